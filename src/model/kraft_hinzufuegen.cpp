#include "model/stavora_modell.h"
#include "model/undo_stapel.h"

// Values are stored as given; the new force dialog has checked them. The node that received
// the load is selected afterwards.
void StavoraModell::FügehinzuKraft(qint64 nodeID, double magnitude, double angle, const QString& name) {
    KnotenDaten* k = node.find(nodeID);
    if (!k) {
        dialog().meldung(QStringLiteral("Knoten existiert nicht."), {}, Benutzerdialog::Symbol::Keins);
        return;
    }
    KraftDaten kraft;
    kraft.id = GlobaleKraftNummer;
    kraft.magnitude = magnitude;
    kraft.angle = angle;
    kraft.name = name;
    ++GlobaleKraftNummer;
    k->forces.push_back(kraft);

    Befehl cmd;
    cmd.typ = kBefehlKraft;
    cmd.nodeID = nodeID;
    cmd.kraftID = kraft.id;
    cmd.magnitude = magnitude;
    cmd.angle = angle;
    cmd.name = name;
    UndoPush(*this, cmd);

    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
    selectedNodeID = nodeID;
}
