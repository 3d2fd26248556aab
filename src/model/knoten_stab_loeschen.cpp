#include "model/loeschfrage.h"
#include "model/stavora_modell.h"

#include <vector>

// Removes the node with every bar that ends at it, after "Ja"; its loads, support and pivot
// mark go with its record. Nothing is recorded for undo.
void StavoraModell::LöschenKnoten(qint64 nodeID) {
    if (!node.contains(nodeID)) return;
    if (!BestaetigeLoeschen(dialog(), QStringLiteral("Möchten Sie den Knoten wirklich löschen?"),
                            QStringLiteral("Alle verbundenen Stäbe werden ebenfalls gelöscht. Diese Aktion kann "
                                           "nicht rückgängig gemacht werden.")))
        return;
    std::vector<qint64> stäbe;
    for (const auto& [id, s] : beams)
        if (s.node1 == nodeID || s.node2 == nodeID) stäbe.push_back(id);
    for (qint64 id : stäbe) beams.erase(id);
    node.erase(nodeID);
    selectedNodeID = -1;
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}

// Removes one bar after "Ja"; both end nodes stay.
void StavoraModell::LöscheStab(qint64 beamID) {
    const StabDaten* s = beams.find(beamID);
    if (!s) return;
    const QString frage =
        QStringLiteral("Möchten Sie den Stab ") + HoleStabName(*s, beamID) + QStringLiteral(" wirklich löschen?");
    if (!BestaetigeLoeschen(dialog(), frage)) return;
    s = beams.find(beamID);
    if (!s) return;
    for (qint64 ende : {s->node1, s->node2})
        if (KnotenDaten* k = node.find(ende)) k->connections.erase(beamID);
    beams.erase(beamID);
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}
