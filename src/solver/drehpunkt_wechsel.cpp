/*
 * Finds another supported node for the pivot mark and runs a whole new calculation about it,
 * inside the run that asked for the switch.
 */
#include "solver/drehpunkt_wechsel.h"

#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"

bool WechsleDrehpunktUndBerechneNeu(StavoraModell& m) {
    qint64 aktuell = -1;
    for (const auto& [id, knoten] : m.node) {
        if (knoten.istDrehpunkt.value_or(false)) {
            aktuell = id;
            break;
        }
    }
    qint64 neu = -1;
    for (const auto& [id, knoten] : m.node) {
        // With supports at nodes 3, 7 and 9 and the mark on 3, node 7 is taken.
        if (id != aktuell && !knoten.support.isEmpty()) {
            neu = id;
            break;
        }
    }
    if (neu < 0) {
        // The message alone: no title, no icon.
        m.dialog().meldung(QStringLiteral("Kein alternatives Lager zum Wechseln des Drehpunkts gefunden."), QString(),
                           Benutzerdialog::Symbol::Keins);
        return false;
    }
    // The mark has to move first: the new run chooses its pivot from istDrehpunkt.
    m.FügehinzuDrehpunktZuLager(neu);
    BerechneAlles(m);
    return true;
}
