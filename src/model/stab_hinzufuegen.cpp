#include "model/stabgeometrie.h"
#include "model/stavora_modell.h"
#include "model/undo_stapel.h"

// Two nodes get at most one bar, in either order. A call with a missing node or with the
// same node twice stores nothing: no bar may end at a node that does not exist.
void StavoraModell::FügehinzuStab(qint64 node1, qint64 node2) {
    if (PrüfeExistiertVerbindungStabKnoten(node1, node2)) return;
    const KnotenDaten* k1 = node.find(node1);
    const KnotenDaten* k2 = node.find(node2);
    if (!k1 || !k2 || node1 == node2) return;

    const qint64 id = nextBeamID++;
    const StabGeometrie g = BerechneStabGeometrie(*k1, *k2, PI);
    StabDaten s;
    s.node1 = node1;
    s.node2 = node2;
    s.length = g.length;
    s.angle = g.angle;
    s.name = QString();
    beams.insert_or_assign(id, std::move(s));
    AktualisierenKnotenVerbindung(node1, id, node2);
    AktualisierenKnotenVerbindung(node2, id, node1);

    Befehl cmd;
    cmd.typ = kBefehlStab;
    cmd.beamID = id;
    cmd.node1ID = node1;
    cmd.node2ID = node2;
    cmd.length = g.length;
    cmd.angle = g.angle;
    UndoPush(*this, cmd);

    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}

// Enters the bar in the node's connections; only the key carries meaning, and the refresh
// rebuilds the dictionary anyway.
void StavoraModell::AktualisierenKnotenVerbindung(qint64 nodeID, qint64 barID, qint64 /*otherNodeID*/) {
    if (KnotenDaten* k = node.find(nodeID)) k->connections[barID] = true;
}
