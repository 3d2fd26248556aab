/*
 * Tests a force chain for self-crossing: each arrow becomes a segment from its start to its end,
 * and segments that are not neighbours go pairwise through the line test until the first hit.
 */
#include "forceplan/polygon_kreuzung.h"

#include <cmath>
#include <utility>

bool LinienSchneidenSich(QPointF p1, QPointF p2, QPointF p3, QPointF p4) {
    const double x1 = p1.x(), z1 = p1.y(), x2 = p2.x(), z2 = p2.y();
    const double x3 = p3.x(), z3 = p3.y(), x4 = p4.x(), z4 = p4.y();
    const double d = (x2 - x1) * (z4 - z3) - (z2 - z1) * (x4 - x3);
    if (std::abs(d) < 0.0001) return false;
    // t is the position along P3-P4 and u the one along P1-P2. For (0,0)-(2,2) and (0,2)-(2,0), d
    // = -8 and t = u = 0.5, a crossing.
    const double t = ((x2 - x1) * (z1 - z3) - (z2 - z1) * (x1 - x3)) / d;
    const double u = ((x4 - x3) * (z1 - z3) - (z4 - z3) * (x1 - x3)) / d;
    return 0.0 < t && t < 1.0 && 0.0 < u && u < 1.0;
}

bool PolygonHatKreuzung(const std::vector<Kraftpfeil>& pfeile) {
    std::vector<std::pair<QPointF, QPointF>> seiten;
    seiten.reserve(pfeile.size());
    for (const Kraftpfeil& p : pfeile) seiten.emplace_back(QPointF(p.startX, p.startZ), QPointF(p.endX, p.endZ));

    const std::size_t n = seiten.size();
    if (n < 4) return false;
    const std::size_t letzte = n - 1;
    for (std::size_t i = 0; i < letzte; ++i) {
        for (std::size_t j = i + 2; j <= letzte; ++j) {
            // With n = 4 this leaves the pairs (0,2) and (1,3).
            if (i == 0 && j == letzte) continue;
            if (LinienSchneidenSich(seiten[i].first, seiten[i].second, seiten[j].first, seiten[j].second)) return true;
        }
    }
    return false;
}
