/*
 * Handles one node per call: it fills in missing end angles, takes the node's balance and passes
 * both to the case that fits the number of unknown bars. The cases write their results into the
 * model and the run's sets, and their text into a local block. That block reaches the solution
 * text only if the case asks for it, so a call that achieves nothing leaves the text unchanged,
 * which the node loop relies on to recognise an idle node.
 */
#include "solver/knoten_berechnung.h"

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "solver/festlager_reaktion.h"
#include "solver/gleichgewichtsbilanz.h"
#include "solver/knoten_faelle.h"
#include "solver/text_bausteine.h"
#include "solver/unbekannte_staebe.h"

#include <QStringBuilder>

namespace {

// A fixed support whose bars are all known takes up what the node still lacks.
void BerechneFestlagerReaktionen(StavoraModell& m, qint64 nodeID, const Gleichgewichtsbilanz& bilanz, QString& block,
                                 Lösungslauf& lauf) {
    using Text::ZE;
    // The support has to cancel the known forces: sums of 3 and -10 kN give reactions of -3 and 10
    // kN.
    const double rx = -bilanz.sumFx;
    const double rz = -bilanz.sumFz;
    KnotenDaten& knoten = m.node.at(nodeID);
    block += QStringLiteral("          Am Knoten ") % m.HoleKnotenName(&knoten, nodeID) %
             QStringLiteral(" befindet sich ein Festlager. Die Lagerreaktionen werden direkt berechnet, um den "
                            "Knoten ins Gleichgewicht zu bringen.") %
             ZE;
    block += bilanz.log;

    // The balance was taken before these are stored; a later balance of this node includes them
    // and so comes out at zero.
    knoten.reactionX = rx;
    knoten.reactionZ = rz;
    lauf.GelösteKnoten[nodeID] = true;

    block += QStringLiteral("          [TITEL_3]Berechnete Lagerreaktionen:[/TITEL_3]") % ZE;
    block += QStringLiteral("            ▪ Fx: ") % Text::Zahl(m, rx) % QStringLiteral(" kN ") %
             Text::Pfeil(Text::PfeilX(rx)) % ZE;
    block += QStringLiteral("            ▪ Fz: ") % Text::Zahl(m, rz) % QStringLiteral(" kN ") %
             Text::Pfeil(Text::PfeilZ(rz)) % ZE;
    block += Text::KnotenblockEnde % ZE;
}

}  // namespace

void BerechneKnoten(StavoraModell& m, qint64 nodeID, Lösungslauf& lauf) {
    (void)m.node.at(nodeID);  // an unknown id is the caller's fault

    // The angles must be set before the balance is taken, because a solved bar without an end
    // angle adds only an error line there and its force would be missing from the sums.
    const auto unbekannt = SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(m, nodeID);
    const auto bilanz = PrüfeGleichgewichtAmKnoten(m, nodeID);
    const KnotenDaten& knoten = m.node.at(nodeID);
    if (!bilanz || !unbekannt) {
        m.Ausgabestring += QStringLiteral("Fehler: Berechnung der bestehenden Kräfte für ") %
                           m.HoleKnotenName(&knoten, nodeID) % QStringLiteral(" fehlgeschlagen!") % Text::ZE;
        return;
    }
    // Two equations cannot determine three forces; the node waits until its neighbours have solved
    // some of its bars, but keeps the angles just set.
    if (unbekannt->size() >= 3) return;

    // The block is collected apart and appended in one piece, so a failure leaves none of it.
    QString block = QStringLiteral("    ┌─ [TITEL_2]Knoten ") + m.HoleKnotenName(&knoten, nodeID) +
                    QStringLiteral("[/TITEL_2]") + Text::ZE;

    bool anhängen = false;
    // With a bar still unknown the sums would be incomplete and the reactions wrong. Once
    // reactions exist, a node without unknown bars matches no case and its block is dropped.
    if (unbekannt->empty() && IstFestlager(knoten.support) && !PrüfeObFestlagerReaktionVorhanden(m, knoten)) {
        BerechneFestlagerReaktionen(m, nodeID, *bilanz, block, lauf);
        anhängen = true;
    } else if (unbekannt->size() == 1) {
        anhängen = BerechneEinenUnbekanntenStab(m, nodeID, unbekannt->front(), *bilanz, block, lauf);
    } else if (unbekannt->size() == 2) {
        anhängen = BerechneZweiUnbekannteStäbe(m, nodeID, *unbekannt, *bilanz, block, lauf);
    }
    if (anhängen) m.Ausgabestring += block;
}
