// Support symbols with their reactions, then the names of the supported nodes on them.
#include "model/farbe.h"
#include "drawing/lager_symbol.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_phasen.h"
#include "model/lagerart.h"
#include "model/stavora_modell.h"

void ZeichneLagerStufe(StavoraModell& m, Zeichenflaeche& g) {
    for (const auto& [id, knoten] : m.node) {
        const int art = LagerartNummer(knoten.support);
        if (art >= 1 && art <= 8) ZeichneLager(m, g, knoten.x, knoten.z, art, knoten.reactionX, knoten.reactionZ, 30, 40);
    }

    // All names after all symbols, so no symbol covers a name.
    for (const auto& [id, knoten] : m.node) {
        g.setFontSize(12);
        g.setBold(false);
        if (knoten.support.isEmpty()) continue;
        const QString name = m.HoleKnotenName(&knoten, id);
        const double w = g.TextWidth(name);
        const double h = g.TextHeight();
        double dx = 0, dy = 0;
        switch (LagerartNummer(knoten.support)) {
        case 1: case 5: dx = w / 2 + 20; dy = h / 4; break;
        case 2: case 6: dx = w / 2 - 20; dy = h / 4; break;
        case 3: case 7: dx = w / 2; dy = h / 4 - 20; break;
        case 4: case 8: dx = w / 2; dy = h / 4 + 20; break;
        default: break;  // not a support kind: at the node, unshifted
        }
        g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("LagerRand"), FarbeMitTransparenz(66, 73, 73)));
        g.DrawText(name, knoten.x - dx, knoten.z + dy);
    }
}
