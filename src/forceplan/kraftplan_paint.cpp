/*
 * Paints one frame of the force plan from a state the caller hands in: background, status line,
 * then the caption and the arrows of the chosen solution. Everything up to the caption is placed
 * in plain canvas coordinates, so it has to come before the transforms that pan, zoom and centre
 * the arrows. The arrows themselves are drawn by ZeichnePfeileAusDaten in the solution's own
 * coordinates.
 */
#include "forceplan/kraftplan_paint.h"

#include "drawing/zeichenflaeche.h"

#include <algorithm>

namespace KraftplanZeichnung {

namespace {
const QColor kStatusGrau(128, 128, 128);
}

QString Statuszeile(const Kraftplanzustand& z) {
    if (z.SimulationBeendet || z.selectedID == -1 || !z.SimulationLäuft) return {};
    if (z.PermutationLäuft)
        return QString::number(z.AnzahlPermutationen) + QStringLiteral(" Reihenfolgen von Pfeilen sind möglich...");
    return QString::number(z.AnzahlGefundeneLösungen) + QStringLiteral(" von ") +
           QString::number(z.MaxAnzahlSimulationen) + QStringLiteral(" möglichen Kräftepolygonen gefunden...");
}

void ZeichneKraftplan(Zeichenflaeche& g, double breite, double höhe, const Kraftplanzustand& z) {
    g.setAntiAliased(true);
    g.setHighQuality(true);
    g.setRoundCaps(false);  // projecting square caps
    g.setFontName(QStringLiteral("Geneva"));

    g.setDrawingColor(z.Hintergrund);
    g.FillRect(0, 0, breite, höhe);

    const QString status = Statuszeile(z);
    if (!status.isEmpty()) {
        g.setDrawingColor(kStatusGrau);
        g.setFontSize(18);
        g.setBold(false);
        const double t = g.TextWidth(status);
        g.DrawText(status, (breite - t) * 0.5, höhe * 0.5);
    }

    // The index is tested while still signed, because -1 cast to std::size_t would become a huge
    // position.
    if (!z.Lösungen || z.Lösungen->empty() || z.aktuelleLösungsID < 0 ||
        z.aktuelleLösungsID >= static_cast<qint64>(z.Lösungen->size()))
        return;
    const Kräftepolygonlösung& lösung = (*z.Lösungen)[static_cast<std::size_t>(z.aktuelleLösungsID)];

    if (lösung.innenwinkelSumme) {
        g.setDrawingColor(kStatusGrau);
        g.setFontSize(14);
        g.setBold(false);
        g.DrawText(QStringLiteral("∑ Innenwinkel: ") + FormatiereKraftplanZahl(*lösung.innenwinkelSumme, 2) +
                       QStringLiteral("°"),
                   10, 40);
    }

    // Inverted start values let the first arrow replace them. For a solution without arrows they
    // cancel out and the centre is (0, 0).
    double minX = 1e9, maxX = -1e9, minZ = 1e9, maxZ = -1e9;
    for (const Kraftpfeil& p : lösung.pfeile) {
        minX = std::min({minX, p.startX, p.endX});
        maxX = std::max({maxX, p.startX, p.endX});
        minZ = std::min({minZ, p.startZ, p.endZ});
        maxZ = std::max({maxZ, p.startZ, p.endZ});
    }
    const double s = z.ZoomFactor;
    const double cx = (minX + maxX) * 0.5;
    const double cz = (minZ + maxZ) * 0.5;
    g.Translate(z.OffsetX, z.OffsetY);
    g.Scale(s, s);
    // This shift acts inside the scaled frame, so half the canvas is divided by s: at width 400
    // and s = 2 it is 100 - cx, which the scale turns back into 200 canvas units.
    g.Translate(breite / (2.0 * s) - cx, höhe / (2.0 * s) - cz);

    ZeichnePfeileAusDaten(g, lösung.pfeile, lösung.rückkehrPunkt, 0.01, z.MaxPfeillänge, z.optionen);
}

}  // namespace KraftplanZeichnung
