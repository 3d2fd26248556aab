/*
 * Draws labelled arrows in eight directions around one point, which shows how ZeichnePfeil renders
 * each of them.
 */
#include "forceplan/winkelpfeile_test_zeichnung.h"

#include "drawing/zeichenflaeche.h"
#include "forceplan/kraftplan_pfeil.h"

#include <cmath>

namespace KraftplanZeichnung {

void ZeichneWinkelPfeileTest(Zeichenflaeche& g, double x, double y, double L) {
    constexpr double PI = 3.141592653589793;
    g.setPenSize(2);
    g.setFontSize(14);
    g.setBold(true);
    g.setAntiAliased(true);
    g.setHighQuality(true);
    for (int a = 0; a <= 315; a += 45) {
        const double r = (PI / 180.0) * a;
        const double ex = x + std::cos(r) * L;
        // Screen y grows downward, so the sine is subtracted: at a = 90 the tip is at y - L, above
        // the start.
        const double ey = y - std::sin(r) * L;
        ZeichnePfeil(g, x, y, ex, ey, QColor(0, 0, 0), QString::number(a) + QStringLiteral("°"));
        // The dots follow the arrow, so they lie over its ends.
        g.setDrawingColor(QColor(0, 0, 255));
        g.FillOval(x - 4, y - 4, 8, 8);
        g.setDrawingColor(QColor(255, 0, 0));
        g.FillOval(ex - 4, ey - 4, 8, 8);
    }
}

}  // namespace KraftplanZeichnung
