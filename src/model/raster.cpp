#include "model/stabgeometrie.h"
#include "model/stavora_modell.h"

#include <cmath>

// Nearest multiple of GRID_SIZE; a coordinate that snaps to zero is +0.0.
double StavoraModell::SnapToGrid(double value) const {
    return OhneNegativeNull(std::round(value / GRID_SIZE) * GRID_SIZE);
}

// A node blocks the square reaching 10 drawing units from (x, z) along each axis, bounds
// included: half a grid step, so a node blocks at most one grid point.
bool StavoraModell::PrüfeKnotenExistiertAnPosition(double x, double z) const {
    for (const auto& [id, k] : node)
        if (std::fabs(k.x - x) <= 10.0 && std::fabs(k.z - z) <= 10.0) return true;
    return false;
}

bool StavoraModell::PrüfeExistiertVerbindungStabKnoten(qint64 a, qint64 b) const {
    for (const auto& [id, s] : beams)
        if ((s.node1 == a && s.node2 == b) || (s.node1 == b && s.node2 == a)) return true;
    return false;
}
