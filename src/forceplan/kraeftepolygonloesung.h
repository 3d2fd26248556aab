#pragma once

#include "forceplan/kraftpfeil.h"

#include <QPointF>

#include <optional>
#include <vector>

// One closed force polygon: its arrows in laying order, the end of its last arrow (within
// the closing tolerance of the origin, not moved onto it) and its interior angle sum.
// The search always sets the sum; a record without it is dropped by the ranking.
struct Kräftepolygonlösung {
    std::vector<Kraftpfeil> pfeile;
    QPointF rückkehrPunkt;
    std::optional<double> innenwinkelSumme;  // degrees

    friend bool operator==(const Kräftepolygonlösung&, const Kräftepolygonlösung&) = default;
};
