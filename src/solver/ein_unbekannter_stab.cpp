/*
 * Solves a node at which a single bar force is still unknown. The force sums from the balance
 * handed in are projected onto the bar's direction, and the reversed result becomes the bar force.
 * The working goes into `block` step by step, from the balance's own log to the closing line. The
 * bar's record and the solved marks in `lauf` are written after all the text is built, so an
 * exception on the way leaves both as they were, though `block` may already hold part of the text.
 */
#include "model/stavora_modell.h"
#include "solver/knoten_faelle.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>
#include <stdexcept>

namespace {
// Compared strictly with the magnitude of F: 0.0005 kN marks a zero-force bar, exactly 0.001 kN
// does not.
constexpr double kNull = 0.001;  // kN
const QString kEinzug = QStringLiteral("              ");  // 14 blanks
}  // namespace

// The bar force balances the known forces along the bar's direction at this node:
// F = -(∑Fx·cos α + ∑Fz·sin α) / (cos²α + sin²α). Tension is positive.
bool BerechneEinenUnbekanntenStab(StavoraModell& m, qint64 nodeID, qint64 stabID, const Gleichgewichtsbilanz& bilanz,
                                  QString& block, Lösungslauf& lauf) {
    using Text::ZE;
    // A reference, because the result is written through it into the model at the end.
    StabDaten& stab = m.beams.at(stabID);
    const QString label = QStringLiteral("Stab ") + StavoraModell::HoleStabName(stab, stabID);
    const KnotenDaten& knoten = m.node.at(nodeID);
    const QString knotenName = m.HoleKnotenName(&knoten, nodeID);

    block += QStringLiteral("          Da am Knoten ") % knotenName % QStringLiteral(" nur der [TITEL_3]") % label %
             QStringLiteral("[/TITEL_3] unbekannt ist, erfolgt die Berechnung der Stabkraft aus dem "
                            "Kraftungleichgewicht.") %
             ZE;
    // Empty when the balance was made without a log; the block then goes straight on to the sums.
    block += bilanz.log;

    // These sums describe the forces already present at the node, not their reversal. The minus
    // sign in the formula for F turns them round, so reversing them here as well would swap
    // tension and compression.
    const double sumFx = bilanz.sumFx;
    const double sumFz = bilanz.sumFz;
    block += QStringLiteral("          ┌─ Berechnung der benötigten Kräfte am Knoten:") % ZE;
    block += kEinzug % QStringLiteral("▪ Fx = ") % Text::Zahl(m, sumFx) % QStringLiteral(" kN ") %
             Text::Pfeil(Text::PfeilXOhneNull(sumFx)) % ZE;
    block += kEinzug % QStringLiteral("▪ Fz = ") % Text::Zahl(m, sumFz) % QStringLiteral(" kN ") %
             Text::Pfeil(Text::PfeilZOhneNull(sumFz)) % ZE;
    block += Text::InnenboxEnde % ZE;

    // Each end of a bar has its own angle. A node that is not node1 is taken to be node2, so the
    // caller must pass a bar that ends at nodeID. F is positive for tension only if this angle
    // points from the node into the bar.
    const std::optional<double>& endwinkel = nodeID == stab.node1 ? stab.angle1 : stab.angle2;
    // toStdString yields UTF-8, matching the fromUtf8 with which BerechneAlles turns the exception
    // text back into a message.
    if (!endwinkel)
        throw std::runtime_error(QStringLiteral("%1 hat keinen Winkel am Knoten %2.")
                                     .arg(label, knotenName)
                                     .toStdString());
    const double alpha = *endwinkel;
    const double rad = (m.PI / 180.0) * alpha;

    block += QStringLiteral("          ┌─ Berechnung der fehlenden Kraft für den unbekannten ") % label %
             QStringLiteral(":") % ZE;
    block += kEinzug % QStringLiteral("▪ Winkel: ") % Text::Zahl(m, alpha) % QStringLiteral("° (") %
             Text::Zahl(m, rad) % QStringLiteral(" Radiant)") % ZE;
    block += Text::InnenboxEnde % ZE;

    const double c = std::cos(rad);
    const double s = std::sin(rad);
    const double fxKomponente = sumFx * c;
    const double fzKomponente = sumFz * s;
    // Only the part along the bar is balanced. With sumFx = 3, sumFz = 4 and α = 0° the result is
    // F = -3 kN, compression; the 4 kN across the bar do not enter and are not reported here. The
    // divisor is 1 apart from rounding and mirrors the formula printed below.
    const double F = -(fxKomponente + fzKomponente) / (std::pow(s, 2.0) + std::pow(c, 2.0));
    // A force of exactly zero is labelled as tension, since only F < 0 counts as compression.
    const QString urteil = F < 0 ? QStringLiteral("(Druck)") : QStringLiteral("(Zug)");

    const QString aText = Text::Zahl(m, alpha);
    block += QStringLiteral("          ┌─ [TITEL_3]Ausführlicher Lösungsweg:[/TITEL_3]") % ZE;
    block += kEinzug % QStringLiteral("▪ Fx-Komponente = ∑Fx * cos(α) = ") % Text::Zahl(m, sumFx) %
             QStringLiteral(" kN * cos(") % aText % QStringLiteral("°) = ") % Text::Zahl(m, fxKomponente) %
             QStringLiteral(" kN") % ZE;
    block += kEinzug % QStringLiteral("▪ Fz-Komponente = ∑Fz * sin(α) = ") % Text::Zahl(m, sumFz) %
             QStringLiteral(" kN * sin(") % aText % QStringLiteral("°) = ") % Text::Zahl(m, fzKomponente) %
             QStringLiteral(" kN") % ZE;
    block += kEinzug %
             QStringLiteral("▪ Berechnung Stabkraft: -(Fx-Komponente + Fz-Komponente) / (cos²α + sin²α)") % ZE;
    block += kEinzug % QStringLiteral("▪ = -(") % Text::Zahl(m, fxKomponente) % QStringLiteral(" kN + ") %
             Text::Zahl(m, fzKomponente) % QStringLiteral(" kN) / (") % Text::Zahl(m, std::pow(c, 2.0)) %
             QStringLiteral(" + ") % Text::Zahl(m, std::pow(s, 2.0)) % QStringLiteral(")") % ZE;
    block += kEinzug % QStringLiteral("▪ = ") % Text::Zahl(m, F) % QStringLiteral(" kN ") % urteil % ZE;
    block += Text::InnenboxEnde % ZE;
    block += Text::KnotenblockEnde % ZE;

    // The small value itself stays in "force"; only the mark says it counts as zero.
    stab.force = F;
    if (std::fabs(F) < kNull) stab.isNullBeam = true;
    lauf.GelösteStäbe[stabID] = true;
    lauf.GelösteKnoten[nodeID] = true;
    return true;
}
