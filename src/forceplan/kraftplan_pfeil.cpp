/*
 * Draws the two kinds of force plan arrow and their labels. Both kinds set their colour, draw the
 * shape through helpers of the global namespace and end in the same label routine. That routine
 * takes its position from the shaft ends and the current pen size, and it moves and turns the
 * frame only between save and restore, so the caller's transform stays as it was.
 */
#include "forceplan/kraftplan_pfeil.h"

#include "drawing/pfeil.h"
#include "drawing/zeichenflaeche.h"

#include <cmath>

namespace KraftplanZeichnung {

namespace {
constexpr double PI = 3.141592653589793;
const QColor kBeschriftungsGrau(128, 128, 128);
}  // namespace

void ZeichnePfeilbeschriftung(Zeichenflaeche& g, double x1, double z1, double x2, double z2,
                              const QString& beschriftung, bool kantenglättung) {
    const double dx = x2 - x1;
    const double dz = z2 - z1;
    const double a = std::atan2(dz, dx);
    double L = std::sqrt(dx * dx + dz * dz);
    // Coinciding ends would divide by zero; with L = 1 the normal becomes zero and the label sits
    // on the point itself.
    if (L == 0.0) L = 1.0;
    const double nx = -dz / L;
    const double nz = dx / L;
    // cos(a - PI/2) equals sin a, so a horizontal shaft gets no offset, while pen size 1.5 on a
    // vertical one (a = PI/2) gives -0.5.
    const double o = -(g.penSize() / 3.0) * std::cos(a - PI * 0.5);
    const double mx = (x1 + x2) * 0.5;
    const double mz = (z1 + z2) * 0.5;
    const bool gedreht = a > PI * 0.5 || a < -PI * 0.5;
    const double ax = gedreht ? mx - o * nx : mx + o * nx;
    const double az = gedreht ? mz - o * nz : mz + o * nz;
    const double drehung = gedreht ? a + PI : a;

    g.SaveState();
    g.Translate(ax, az);
    g.Rotate(drehung);
    if (kantenglättung) {
        g.setAntiAliased(true);
        g.setHighQuality(true);
    }
    g.setDrawingColor(kBeschriftungsGrau);
    g.setBold(false);
    const double w = g.TextWidth(beschriftung);
    const double h = g.TextHeight();
    g.DrawText(beschriftung, -w / 2.0, -h / 2.0);
    g.RestoreState();
}

void ZeichnePfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, const QColor& c,
                  const QString& beschriftung) {
    g.setAntiAliased(true);
    g.setHighQuality(true);
    g.setDrawingColor(c);
    ::ZeichnePfeil(g, x1, z1, x2, z2, kKopfLänge, 2.0 * kKopfHalbwinkel);
    ZeichnePfeilbeschriftung(g, x1, z1, x2, z2, beschriftung, true);
}

void ZeichneStabpfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, double kraft,
                      const QColor& farbe, const QString& beschriftung) {
    const double a = std::atan2(z2 - z1, x2 - x1);
    const double h = g.penSize() / 2.0;
    g.setDrawingColor(farbe);
    g.DrawLine(x1 - h, z1 - h, x2 - h, z2 - h);
    const bool druck = kraft < 0.0;  // NaN draws as tension
    // One offset serves both ends, and the two calls take opposite direction flags so that the
    // triangles mirror each other. The ends carry the same shift by h as the line, which keeps the
    // triangles on it.
    const double versatz = druck ? -15.0 : 5.0;
    ::ZeichneStabDreieck(g, x1 - h, z1 - h, a, kDreieckGröße, druck, versatz);
    ::ZeichneStabDreieck(g, x2 - h, z2 - h, a, kDreieckGröße, !druck, versatz);
    ZeichnePfeilbeschriftung(g, x1, z1, x2, z2, beschriftung, false);
}

}  // namespace KraftplanZeichnung
