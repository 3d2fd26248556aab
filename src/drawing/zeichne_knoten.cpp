// Node circles, their colours and the names of nodes without a support.
#include "drawing/dunklere_farbe.h"
#include "model/farbe.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_phasen.h"
#include "model/stavora_modell.h"

// Draws each node in one go: loads, then the filled circle over them, then its outline and, for a
// node without a support, the name. Names of supported nodes are left to ZeichneLagerStufe, which
// runs later in the pass.
void ZeichneKnoten(StavoraModell& m, Zeichenflaeche& g) {
    // Only the first pivot in key order counts.
    qint64 drehpunkt = -1;
    for (const auto& [id, knoten] : m.node)
        if (knoten.istDrehpunkt.value_or(false)) {
            drehpunkt = id;
            break;
        }

    for (const qint64 id : m.node.keys()) {
        const KnotenDaten& knoten = m.node.at(id);
        const double x = knoten.x, z = knoten.z;
        ZeichneLasten(m, g, knoten);

        QColor fuellung;
        bool gefaerbt = true;
        // The order is the priority: selection beats pivot, and pivot beats the node's own colour.
        if (id == m.selectedNodeID)
            fuellung = HoleZeichenFarbe(m, QStringLiteral("KnotenAktiv"), FarbeMitTransparenz(255, 205, 0, 128));
        else if (id == drehpunkt)
            fuellung = HoleZeichenFarbe(m, QStringLiteral("KnotenDrehpunkt"), FarbeMitTransparenz(180, 100, 255, 100));
        else if (knoten.color)
            fuellung = FarbeMitTransparenz(knoten.color->red(), knoten.color->green(), knoten.color->blue(), 100);
        else {
            fuellung = HoleZeichenFarbe(m, QStringLiteral("KnotenStandard"), FarbeMitTransparenz(191, 201, 202));
            gefaerbt = false;
        }
        g.setDrawingColor(fuellung);
        g.FillOval(x - 15, z - 15, 30, 30);

        // A standard node gets a fixed rim colour; the others get a darker shade of their fill, so
        // the rim follows the selection or pivot colour.
        g.setDrawingColor(gefaerbt ? ZeichneDunklereFarbe(fuellung, 0.3) : FarbeMitTransparenz(66, 73, 73));
        g.setPenSize(2);
        // With a pen of 2 the rim covers 14 to 16 from the centre, half of it over the fill.
        g.DrawOval(x - 15, z - 15, 30, 30);

        const QString name = m.HoleKnotenName(&knoten, id);
        g.setFontSize(12);
        g.setBold(false);
        if (knoten.support.isEmpty()) {
            g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("LagerRand"), FarbeMitTransparenz(66, 73, 73)));
            // Centred on the node, the name lies within twice its reach of it.
            if (g.KannSichtbarSein(Zeichenflaeche::UmPunkt(x, z, 2 * Zeichenflaeche::TextReichweite(name, 12)))) {
                const double w = g.TextWidth(name);
                const double h = g.TextHeight();
                // The baseline lies a quarter of the text height below the centre: a height of 16
                // puts it 4 lower.
                g.DrawText(name, x - w / 2, z + h / 4);
            }
        }
    }
}
