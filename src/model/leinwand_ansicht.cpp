/*
 * Maps canvas pixels to drawing coordinates and finds the node there; the reach is in drawing
 * units, so at zoom 2 its 10 units cover 20 pixels each way.
 */
#include "model/leinwand_ansicht.h"

#include "model/stavora_modell.h"

#include <cmath>

double PixelZuZeichnungX(const StavoraModell& m, double pixelX) { return (pixelX - m.OffsetX) / m.ZoomFactor; }

double PixelZuZeichnungZ(const StavoraModell& m, double pixelY) { return (pixelY - m.OffsetY) / m.ZoomFactor; }

qint64 HoleKnotenAnPosition(const StavoraModell& m, double x, double z, qint64 passOver) {
    for (const auto& [id, k] : m.node) {
        if (std::fabs(k.x - x) > kKnotenReichweite) continue;
        if (std::fabs(k.z - z) > kKnotenReichweite) continue;
        if (id == passOver) continue;
        return id;
    }
    return -1;
}
