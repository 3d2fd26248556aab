#include "model/loeschfrage.h"
#include "model/stavora_modell.h"
#include "model/undo_stapel.h"

#include <QDebug>

// At most two nodes carry a support; the node of the call counts too, so while two are
// supported even a new kind for one of them is refused. A pivot keeps its mark.
void StavoraModell::FügehinzuLager(qint64 nodeID, const QString& supportType) {
    KnotenDaten* k = node.find(nodeID);
    if (!k) return;
    int gelagert = 0;
    for (const auto& [id, n] : node)
        if (!n.support.isEmpty()) ++gelagert;
    if (gelagert >= 2) {
        dialog().meldung(QStringLiteral("Es sind bereits zwei Lager definiert."), {}, Benutzerdialog::Symbol::Keins);
        return;
    }
    const QString vorher = k->support;
    k->support = supportType;
    qDebug().noquote() << QStringLiteral("RedoLager gesetzt für Node ") + QString::number(nodeID) +
                              QStringLiteral(" auf Support: ") + supportType;

    Befehl cmd;
    cmd.typ = kBefehlLager;
    cmd.nodeID = nodeID;
    cmd.supportType = supportType;
    cmd.vorherigeSupportType = vorher;
    UndoPush(*this, cmd);

    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}

// One pivot at most: the mark goes to the given node and leaves every other one. An id
// without a node leaves no pivot at all.
void StavoraModell::FügehinzuDrehpunktZuLager(qint64 nodeID) {
    for (auto& [id, k] : node) {
        if (id == nodeID)
            k.istDrehpunkt = true;
        else
            k.istDrehpunkt.reset();
    }
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}

void StavoraModell::LöscheLager(qint64 nodeID) {
    if (!node.contains(nodeID)) return;
    if (!BestaetigeLoeschen(dialog(), QStringLiteral("Möchten Sie das Lager wirklich löschen?"))) return;
    KnotenDaten* k = node.find(nodeID);
    if (!k) return;
    k->support.clear();
    if (k->istDrehpunkt.value_or(false)) k->istDrehpunkt = false;  // the refresh drops the key
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}
