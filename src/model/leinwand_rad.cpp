/*
 * Zooms around the pointer; the old zoom is kept because the new offsets need both values.
 */
#include "model/leinwand_zoom.h"
#include "model/stavora_modell.h"

#include <algorithm>

bool Canvas1_MouseWheel(StavoraModell& m, qint64 x, qint64 y, qint64 /*deltaX*/, qint64 deltaY, bool control) {
    const double schritt = control ? 1.0 : 0.1;
    const double alt = m.ZoomFactor;
    if (deltaY < 0) m.ZoomFactor = std::min(alt + schritt, m.MaxZoom);
    else if (deltaY > 0) m.ZoomFactor = std::max(alt - schritt, m.MinZoom);
    const double neu = m.ZoomFactor;

    const double X = static_cast<double>(x);
    const double Y = static_cast<double>(y);
    // With pixel 300, offset 100 and a zoom going from 1 to 2, the point under the pointer is 200
    // and the offset becomes 300 − 200 × 2 = −100.
    m.OffsetX = X - ((X - m.OffsetX) / alt) * neu;
    m.OffsetY = Y - ((Y - m.OffsetY) / alt) * neu;
    m.FordereNeuzeichnenAn();
    return true;
}
