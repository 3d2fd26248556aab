#pragma once

#include "model/records.h"

// Length and direction of a bar from node1 to node2 in the stored frame (z down):
// length = sqrt(dx² + dz²), angle = atan2(dz, dx) × (180 / pi), in (−180, 180].
struct StabGeometrie {
    double length = 0.0;
    double angle = 0.0;
};

StabGeometrie BerechneStabGeometrie(const KnotenDaten& node1, const KnotenDaten& node2, double pi);

// A coordinate as it is stored: -0.0 becomes +0.0, so that atan2 never sees a negative zero
// and a bar along an axis never gets the angle -180.
inline double OhneNegativeNull(double v) { return v == 0.0 ? 0.0 : v; }
