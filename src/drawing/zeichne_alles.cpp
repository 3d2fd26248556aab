/*
 * Paints the whole scene in layers, later ones lying over earlier ones. On the screen the
 * background, the overlay picture, the grid and the axis cross come first, all but the grid in
 * window coordinates; then the view transform is applied for the structure. An export skips all
 * that and draws in the coordinate space the caller has set up. The structure's own layers run
 * from bars to dimension chains and are left out when the model has no nodes.
 */
#include "drawing/zeichne_alles.h"

#include "drawing/dunklere_farbe.h"
#include "model/farbe.h"
#include "drawing/overlay_bild.h"
#include "drawing/pfeil.h"
#include "drawing/vermassung.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_phasen.h"
#include "model/stavora_modell.h"

#include <cmath>

namespace {

// Grid lines on the multiples of the grid step, from at or before the canvas's top-left
// corner to at least one step beyond its right and bottom edges.
void zeichneRaster(const StavoraModell& m, Zeichenflaeche& g, double breite, double hoehe) {
    const double s = std::trunc(m.GRID_SIZE);
    // Rounding up before negating puts the first line at or left of the edge. With OffsetX 130,
    // zoom 2 and step 50, 1.3 becomes 2, sx is 100 and the first line at -100 lands on pixel 130 -
    // 200 = -70.
    const double sx = std::ceil(m.OffsetX / m.ZoomFactor / s) * s;
    const double sy = std::ceil(m.OffsetY / m.ZoomFactor / s) * s;
    const double links = -sx, oben = -sy;
    const double rechts = breite / m.ZoomFactor - sx + 2 * s;
    const double unten = hoehe / m.ZoomFactor - sy + 2 * s;
    for (double x = links; x <= rechts; x += s) g.DrawLine(x, oben, x, unten);
    for (double y = oben; y <= unten; y += s) g.DrawLine(links, y, rechts, y);
}

void zeichneAchsenkreuz(Zeichenflaeche& g) {
    ZeichnePfeil(g, 40, 40, 60, 40, 10, 0.6);
    ZeichnePfeil(g, 40, 40, 20, 40, 10, 0.6);
    ZeichnePfeil(g, 40, 40, 40, 20, 10, 0.6);
    ZeichnePfeil(g, 40, 40, 40, 60, 10, 0.6);
    g.DrawText(QStringLiteral("x"), 65, 44);
    // Subtracting the width makes the label end at 15, whatever the font.
    g.DrawText(QStringLiteral("-x"), 15 - g.TextWidth(QStringLiteral("-x")), 44);
    g.DrawText(QStringLiteral("z"), 40 - g.TextWidth(QStringLiteral("z")) / 2, 15);
    g.DrawText(QStringLiteral("-z"), 40 - g.TextWidth(QStringLiteral("-z")) / 2, 60 + g.TextHeight() / 2);
}

}  // namespace

void ZeichneAllesGrafisch(StavoraModell& m, Zeichenflaeche& g, bool isExport, double /*zahl*/, double breite,
                          double hoehe) {
    g.setAntiAliased(true);
    g.setRoundCaps(true);
    g.setFontName(QStringLiteral("Geneva"));
    if (!isExport) {
        g.setHighQuality(true);
        g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Hintergrund"), FarbeMitTransparenz(245, 245, 235)));
        g.FillRect(0, 0, breite, hoehe);
        // The grid divides by the zoom, so a 0 must be replaced first; the change stays in the
        // model.
        if (m.ZoomFactor == 0) m.ZoomFactor = 1;
    }

    std::optional<Zeichenflaeche::Schatten> schatten;
    if (m.StabSchattenAnzeigen) schatten = Zeichenflaeche::Schatten{{2, 2}, 10, FarbeMitTransparenz(0, 0, 0, 200)};

    if (!isExport) {
        // Built once at the current size and reused while it is not null.
        if (m.aefefwew.isNull())
            m.aefefwew = ErstelleOverlayBild(breite, hoehe, HoleOverlayText(m), FarbeMitTransparenz(0, 0, 0, 240),
                                             m.watermarkPosY);
        g.DrawPicture(m.aefefwew, 0, 0);

        const QColor rasterFarbe = HoleZeichenFarbe(m, QStringLiteral("Raster"), FarbeMitTransparenz(210, 200, 180));
        g.SaveState();
        g.Translate(m.OffsetX, m.OffsetY);
        g.Scale(m.ZoomFactor, m.ZoomFactor);
        g.setDrawingColor(rasterFarbe);
        zeichneRaster(m, g, breite, hoehe);
        // Takes the view transform back, so that the axis cross keeps its place and size.
        g.RestoreState();

        g.setPenSize(1);
        g.setFontSize(12);
        g.setBold(false);
        g.setDrawingColor(ZeichneDunklereFarbe(rasterFarbe, 0.5));
        g.setAntiAliased(true);
        g.setHighQuality(true);
        zeichneAchsenkreuz(g);

        g.Translate(m.OffsetX, m.OffsetY);
        g.Scale(m.ZoomFactor, m.ZoomFactor);
    }

    if (m.node.empty()) return;

    ZeichneStäbe(m, g, schatten);
    ZeichneKnoten(m, g);
    ZeichneLagerStufe(m, g);
    ZeichneVermassung(m, g);
}
