#include "model/stavora_modell.h"
#include "model/undo_stapel.h"

// The new node goes to the grid point nearest to the cursor or to the canvas centre; while a
// node blocks that point it moves right by whole grid steps. A node blocks at most one of the
// points tried, so the walk ends after at most one step per node.
void StavoraModell::FügehinzuKnoten(bool atCursor) {
    double px = cursorX;
    double py = cursorY;
    if (!atCursor) {
        const QSizeF größe = Canvas1Größe ? Canvas1Größe() : QSizeF(0, 0);
        px = größe.width() * 0.5;
        py = größe.height() * 0.5;
    }
    double x = SnapToGrid((px - OffsetX) / ZoomFactor);
    const double z = SnapToGrid((py - OffsetY) / ZoomFactor);
    for (std::size_t schritte = 0; schritte <= node.size() && PrüfeKnotenExistiertAnPosition(x, z); ++schritte)
        x += GRID_SIZE;

    const qint64 id = nextNodeID++;
    KnotenDaten k;
    k.x = x;
    k.z = z;
    node.insert_or_assign(id, std::move(k));

    Befehl cmd;
    cmd.typ = kBefehlKnoten;
    cmd.nodeID = id;
    cmd.x = x;
    cmd.z = z;
    UndoPush(*this, cmd);

    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
    selectedNodeID = id;
}
