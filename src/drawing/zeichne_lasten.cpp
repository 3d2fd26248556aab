// Load arrows of one node and their labels.
#include "drawing/pfeil.h"
#include "drawing/zeichne_phasen.h"
#include "model/stavora_modell.h"
#include "model/winkel.h"

#include <cmath>

qsizetype LastBeschriftungHöchstens(const StavoraModell& m, const KraftDaten& kraft) {
    const qsizetype name = NamenZeichenHöchstens(&kraft.name);
    if (name < 0) return -1;
    return name + 2 + ZahlZeichenHöchstens(kraft.magnitude, m.Dezimalstellen) + 4;
}

QString LastBeschriftung(const StavoraModell& m, const KraftDaten& kraft, qint64 k) {
    return StavoraModell::HoleKraftName(kraft, k) + QStringLiteral(" (") +
           StavoraModell::FormatiereMitDezimalstellen(kraft.magnitude, m.Dezimalstellen) +
           (m.EinheitenAnzeigen ? QStringLiteral(" kN") : QString()) + QStringLiteral(")");
}

void ZeichneLasten(StavoraModell& m, Zeichenflaeche& g, const KnotenDaten& knoten) {
    const double PI = m.PI;
    const double x = knoten.x, z = knoten.z;
    const QColor schwarz(0, 0, 0);
    for (std::size_t k = 0; k < knoten.forces.size(); ++k) {
        const KraftDaten& kraft = knoten.forces[k];
        const double a = WinkelIn360(kraft.angle) * (PI / 180);
        g.setDrawingColor(schwarz);
        g.setPenSize(3);
        // A load whose arrow (within 80 of the node) and label (within three times its reach
        // and 15 of the arrow's middle) lie far outside the view leaves only that set.
        const qsizetype zeichen = LastBeschriftungHöchstens(m, kraft);
        if (zeichen >= 0 &&
            !g.KannSichtbarSein(Zeichenflaeche::UmPunkt(x, z, 3 * Zeichenflaeche::TextReichweite(zeichen, 12) + 15 + 100)))
            continue;
        // The statics angle counts upwards; the drawing's z grows downwards.
        const QPointF spitze(x + 15 * std::cos(a), z - 15 * std::sin(a));
        const QPointF ende(spitze.x() + 65 * std::cos(a), spitze.y() - 65 * std::sin(a));
        ZeichnePfeil(g, ende.x(), ende.y(), spitze.x(), spitze.y(), 15, 1.0);

        const double theta = std::atan2(ende.y() - spitze.y(), ende.x() - spitze.x());
        const QString text = LastBeschriftung(m, kraft, static_cast<qint64>(k));
        // Beside the middle of the arrow and turned about it, the label starts within its reach
        // and the 15 of its offset and ends within its reach of the start; the block below
        // leaves the state as it found it.
        const double reichweite = 3 * Zeichenflaeche::TextReichweite(text, 12) + 15;
        if (!g.KannSichtbarSein(Zeichenflaeche::UmPunkt((spitze.x() + ende.x()) / 2, (spitze.y() + ende.y()) / 2, reichweite)))
            continue;
        g.SaveState();
        g.Translate((spitze.x() + ende.x()) / 2, (spitze.y() + ende.y()) / 2);
        const double rho = (theta > PI / 2 || theta < -PI / 2) ? theta + PI : theta;
        g.Rotate(rho);
        g.setDrawingColor(schwarz);
        g.setFontSize(12);
        g.setBold(false);
        const double h = g.TextHeight();
        const double w = g.TextWidth(text);
        if (std::cos(theta) < 0) g.DrawText(text, 15 - w, -h / 2);
        else g.DrawText(text, -15, -h / 2);
        g.RestoreState();
    }
}
