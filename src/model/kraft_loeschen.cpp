/*
 * Deletes one load or all loads of a node, then refreshes the model and refills the component
 * list; a missing node, a bad index or a declined question leaves before anything changes.
 */
#include "model/loeschfrage.h"
#include "model/stavora_modell.h"

#include <QDebug>

// index −1 clears all loads of the node without asking; 0 to the last position removes that
// one load after "Ja". Later loads move down one position; ids stay.
void StavoraModell::LöscheKraft(qint64 nodeID, qint64 index) {
    KnotenDaten* k = node.find(nodeID);
    if (!k) {
        dialog().meldung(QStringLiteral("Der angegebene Knoten existiert nicht."), {}, Benutzerdialog::Symbol::Keins);
        return;
    }
    if (index == -1) {
        k->forces.clear();
        qDebug().noquote() << QStringLiteral("Alle Kräfte von Knoten ") + QString::number(nodeID) +
                                  QStringLiteral(" wurden entfernt.");
    } else {
        // With two loads only 0 and 1 pass; a node without loads accepts no index but −1.
        if (index < -1 || index >= static_cast<qint64>(k->forces.size())) {
            dialog().meldung(QStringLiteral("Ungültiger Index für die zu entfernende Kraft."), {},
                             Benutzerdialog::Symbol::Keins);
            return;
        }
        if (!BestaetigeLoeschen(dialog(), QStringLiteral("Möchten Sie diese Kraft wirklich löschen?"))) return;
        // Node and index are checked again after the question, so a model that changed while the
        // dialog was open leads neither to a stale pointer nor to an erase past the end.
        k = node.find(nodeID);
        if (!k || index >= static_cast<qint64>(k->forces.size())) return;
        k->forces.erase(k->forces.begin() + index);
        qDebug().noquote() << QStringLiteral("Kraft ") + QString::number(index + 1) + QStringLiteral(" wurde von Knoten ") +
                                  QString::number(nodeID) + QStringLiteral(" entfernt.");
    }
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}
