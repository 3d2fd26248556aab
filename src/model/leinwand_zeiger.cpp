#include "model/leinwand_ansicht.h"
#include "model/leinwand_maus.h"
#include "model/stavora_modell.h"

void Canvas1_MouseMove(StavoraModell& m, qint64 x, qint64 y, bool alt) {
    m.cursorX = static_cast<double>(x);
    m.cursorY = static_cast<double>(y);
    const double px = PixelZuZeichnungX(m, m.cursorX);
    const double pz = PixelZuZeichnungZ(m, m.cursorY);

    if (alt && !m.node.empty()) {
        // The selected node never counts, so the pointer still on it reaches the next one.
        const qint64 hovered = HoleKnotenAnPosition(m, px, pz, m.selectedNodeID);
        if (hovered >= 0) {
            if (m.selectedNodeID < 0) {
                m.selectedNodeID = hovered;
            } else {
                // The join hands the selection on only through the next event that still
                // finds the pointer on the joined node.
                const qint64 s = m.selectedNodeID;
                if (!m.PrüfeExistiertVerbindungStabKnoten(s, hovered)) m.FügehinzuStab(s, hovered);
                m.selectedNodeID = -1;
            }
            m.FordereNeuzeichnenAn();
        }
    }
    m.FordereNeuzeichnenAn();
}
