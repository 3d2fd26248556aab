/*
 * Turns a mouse press into a selection, a pan, a node drag or a new bar. A press that starts a
 * drag only sets a flag and the start pixel, besides the selection; the drag handler works from
 * these until the release clears the flag.
 */
#include "model/leinwand_ansicht.h"
#include "model/leinwand_maus.h"
#include "model/stavora_modell.h"

bool Canvas1_MouseDown(StavoraModell& m, qint64 x, qint64 y, bool kontextKlick,
                       const std::function<void(qint64, qint64)>& KontextmenüAnzeigen) {
    const double px = PixelZuZeichnungX(m, static_cast<double>(x));
    const double pz = PixelZuZeichnungZ(m, static_cast<double>(y));
    const qint64 k = HoleKnotenAnPosition(m, px, pz);

    if (kontextKlick) {
        if (k < 0) return false;
        // Set before the menu opens, because the menu actions take their node from selectedNodeID.
        m.selectedNodeID = k;
        if (KontextmenüAnzeigen) KontextmenüAnzeigen(x, y);
        m.FordereNeuzeichnenAn();
        return true;
    }

    if (k < 0) {
        m.selectedNodeID = -1;
        m.isPanning = true;
        m.LastMouseX = static_cast<double>(x);
        m.LastMouseY = static_cast<double>(y);
        m.FordereNeuzeichnenAn();
        return true;
    }
    // This test must precede the bar case, or a press on the selected node would go on to join it
    // to itself.
    if (k == m.selectedNodeID) {
        m.isDraggingNode = true;
        m.LastMouseX = static_cast<double>(x);
        m.LastMouseY = static_cast<double>(y);
        return true;
    }
    if (m.selectedNodeID < 0) {
        m.selectedNodeID = k;
        m.FordereNeuzeichnenAn();
        return true;
    }
    // The bar runs from the node picked first to the node pressed now.
    const qint64 s = m.selectedNodeID;
    if (!m.PrüfeExistiertVerbindungStabKnoten(s, k)) m.FügehinzuStab(s, k);
    m.selectedNodeID = -1;
    m.FordereNeuzeichnenAn();
    return true;
}

void Canvas1_MouseUp(StavoraModell& m) {
    if (m.isPanning) m.isPanning = false;
    if (m.isDraggingNode) {
        m.isDraggingNode = false;
        m.selectedNodeID = -1;
        m.AktualisierenAlleElemente();
    }
}
