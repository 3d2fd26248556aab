/*
 * Centres the structure on a space key; with the zoom at 1, drawing units equal pixels, so the
 * offsets need no scaling.
 */
#include "model/leinwand_zoom.h"
#include "model/stavora_modell.h"

#include <algorithm>

bool Canvas1_KeyDown(StavoraModell& m, const QString& taste) {
    if (taste.compare(QStringLiteral(" "), Qt::CaseInsensitive) != 0) return false;
    m.ZoomFactor = 1.0;
    double minX = 1e308, minZ = 1e308, maxX = -1e308, maxZ = -1e308;
    for (const auto& [id, k] : m.node) {
        minX = std::min(minX, k.x);
        maxX = std::max(maxX, k.x);
        minZ = std::min(minZ, k.z);
        maxZ = std::max(maxZ, k.z);
    }
    // Without nodes both sums are exactly 0: the origin lies in the middle of the canvas.
    const QSizeF groesse = m.Canvas1Größe ? m.Canvas1Größe() : QSizeF(0, 0);
    // A width of 800 and nodes from x = 100 to 300 give 400 − 200 = 200, which puts x = 200 on
    // pixel 400.
    m.OffsetX = groesse.width() * 0.5 - (minX + maxX) * 0.5;
    m.OffsetY = groesse.height() * 0.5 - (minZ + maxZ) * 0.5;
    m.FordereNeuzeichnenAn();
    return true;
}
