// Step 5: the bar forces joint by joint. Each pass lists the nodes with two and with one
// unknown bar (counted before anything of the pass is solved), solves the first list and
// then the second, and drops the solved bars from the open ones. Passes are bounded by
// max(10, 2 × number of bars). Once no bar is open, fixed supports that still lack their
// reactions get them from their node's balance.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/festlager_reaktion.h"
#include "solver/knoten_berechnung.h"
#include "solver/text_bausteine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

QString FehlerText(const std::exception& e) { return QString::fromUtf8(e.what()); }

void LöseGelisteteKnoten(StavoraModell& m, Berechnungslauf& lauf, const std::vector<qint64>& liste) {
    for (qint64 id : liste) {
        try {
            const KnotenDaten& knoten = m.node.at(id);
            if (!PrüfeObFestlagerReaktionVorhanden(m, knoten)) continue;
            BerechneKnoten(m, id, lauf.knoten);
            for (const auto& [stabID, _] : m.node.at(id).connections)
                if (lauf.knoten.GelösteStäbe.contains(stabID)) lauf.OffeneStäbe.erase(stabID);
        } catch (const std::exception& e) {
            // Once per node and run: a node that keeps failing is listed again every pass.
            if (lauf.FehlerGemeldet.contains(id)) continue;
            lauf.FehlerGemeldet.insert_or_assign(id, true);
            m.dialog().meldung(QStringLiteral("Fehler bei der Verarbeitung von Knoten ") +
                                   m.HoleKnotenName(m.node.find(id), id) + QStringLiteral(": ") + FehlerText(e),
                               QString(), Benutzerdialog::Symbol::Fehler);
        }
    }
}

}  // namespace

void DurchlaufeKnoten(StavoraModell& m, Berechnungslauf& lauf) {
    m.Ausgabestring += Text::ZE + QStringLiteral("┌──") + QStringLiteral(" [TITEL_1]Schritt 5: Berechnung der Stabkräfte:[/TITEL_1]") +
                       Text::ZE;

    lauf.knoten = Lösungslauf{};
    lauf.OffeneStäbe.clear();
    for (const auto& [id, stab] : m.beams)
        if (!stab.isNullBeam.value_or(false)) lauf.OffeneStäbe.insert_or_assign(id, true);
    lauf.Iterationsgrenze = std::max(10, 2 * static_cast<int>(m.beams.size()));
    lauf.Iterationszähler = 0;

    while (!lauf.OffeneStäbe.empty() && lauf.Iterationszähler < lauf.Iterationsgrenze) {
        std::vector<qint64> zweiUnbekannte;
        std::vector<qint64> eineUnbekannte;
        for (const auto& [id, knoten] : m.node) {
            int unbekannt = 0;
            bool alleGelöst = true;
            for (const auto& [stabID, _] : knoten.connections) {
                if (lauf.knoten.GelösteStäbe.contains(stabID)) continue;
                alleGelöst = false;
                const StabDaten* stab = m.beams.find(stabID);
                if (!stab || !stab->isNullBeam.value_or(false)) ++unbekannt;
            }
            const bool belastet = !knoten.forces.empty();
            const bool mitReaktion = !knoten.support.isEmpty() &&
                                     (std::abs(knoten.reactionX) > 0.001 || std::abs(knoten.reactionZ) > 0.001);
            if (!belastet && !mitReaktion && alleGelöst) continue;
            if (unbekannt == 0)
                lauf.knoten.GelösteKnoten.insert_or_assign(id, true);
            else if (unbekannt == 1)
                eineUnbekannte.push_back(id);
            else if (unbekannt == 2)
                zweiUnbekannte.push_back(id);
        }
        LöseGelisteteKnoten(m, lauf, zweiUnbekannte);
        LöseGelisteteKnoten(m, lauf, eineUnbekannte);
        ++lauf.Iterationszähler;

        if (lauf.OffeneStäbe.empty()) {
            for (qint64 id : m.node.keys()) {
                const KnotenDaten& knoten = m.node.at(id);
                if (!IstFestlager(knoten.support) || PrüfeObFestlagerReaktionVorhanden(m, knoten)) continue;
                try {
                    BerechneKnoten(m, id, lauf.knoten);
                } catch (const std::exception& e) {
                    m.dialog().meldung(QStringLiteral("Letzter Festlager-Knoten ohne Reaktionen konnte nicht berechnet werden: ") +
                                           m.HoleKnotenName(m.node.find(id), id) + QStringLiteral("\n") + FehlerText(e),
                                       QString(), Benutzerdialog::Symbol::Fehler);
                }
            }
        }
    }
}
