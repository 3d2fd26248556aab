#include "model/stabgeometrie.h"

#include <cmath>

StabGeometrie BerechneStabGeometrie(const KnotenDaten& node1, const KnotenDaten& node2, double pi) {
    const double dx = OhneNegativeNull(node2.x) - OhneNegativeNull(node1.x);
    const double dz = OhneNegativeNull(node2.z) - OhneNegativeNull(node1.z);
    StabGeometrie g;
    g.length = std::sqrt(dx * dx + dz * dz);
    const double faktor = 180.0 / pi;
    g.angle = std::atan2(dz, dx) * faktor;
    // atan2 gives -pi only for a negative zero dz; the stored range ends at +180.
    if (g.angle <= -180.0) g.angle = 180.0;
    return g;
}
