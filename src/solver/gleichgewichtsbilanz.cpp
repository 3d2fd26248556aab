/*
 * Adds up the forces acting on one node and, on request, writes the explanation of the same steps.
 * Loads come first, then the bar forces, then the stored support reactions, all into one running
 * pair of sums. The model is only read, so the result reflects the bar forces and reactions stored
 * up to the moment of the call. BerechneEinenUnbekanntenStab takes its sums and the opening of its
 * text from such a balance.
 */
#include "solver/gleichgewichtsbilanz.h"

#include "model/stavora_modell.h"
#include "model/winkel.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
// ein_unbekannter_stab.cpp has a constant of its own with the same value for marking zero-force
// bars; changing one does not change the other.
constexpr double kNull = 0.001;  // kN
const QString kEinzug = QStringLiteral("                ");  // 16 blanks
}  // namespace

// Sums loads, solved bar forces and stored reactions at one node; the log explains each
// contribution. The required forces are the sums reversed.
std::optional<Gleichgewichtsbilanz> PrüfeGleichgewichtAmKnoten(const StavoraModell& m, qint64 nodeID, bool mitLog) {
    // An unknown node is the one case without a balance; a node without any forces still gives
    // one, with zero sums.
    const KnotenDaten* knoten = m.node.find(nodeID);
    if (!knoten) return std::nullopt;

    using Text::ZE;
    QString log;
    // Without a log the formatting is skipped and the text stays empty, while the sums go through
    // the same steps.
    if (mitLog)
        log = QStringLiteral("          ┌─ [TITEL_3]Erforderliche Gleichgewichtskräfte zur Stabilisierung des "
                             "Knotens:[/TITEL_3]") +
              ZE;
    double sumFx = 0.0;
    double sumFz = 0.0;

    // Loads act along angle + 180°.
    for (std::size_t i = 0; i < knoten->forces.size(); ++i) {
        const KraftDaten& last = knoten->forces[i];
        const double F = last.magnitude;
        const double alpha = last.angle;
        const double t = Wirkrichtung(alpha);
        const double r = (m.PI / 180.0) * t;
        // Removes the rounding residue of the trigonometric functions. A load of 10 kN at 90° acts
        // along 270°, where the cosine comes out near 1e-16 instead of 0; fx becomes 0 and fz is
        // -10 kN.
        const double fx = Text::NullUnter(F * std::cos(r), kNull);
        const double fz = Text::NullUnter(F * std::sin(r), kNull);
        sumFx += fx;
        sumFz += fz;
        if (mitLog) {
            log += kEinzug % QStringLiteral("[TITEL_3]") %
                   StavoraModell::HoleKraftName(last, static_cast<qint64>(i) + 1) %
                   QStringLiteral("[/TITEL_3] mit einem Wert von ") % Text::Zahl(m, F) %
                   QStringLiteral(" kN und einem Winkel von ") % Text::Zahl(m, alpha) % QStringLiteral("° (") %
                   Text::Zahl(m, r) % QStringLiteral(" Radiant)") % ZE;
            log += kEinzug % QStringLiteral("▪ Fx: ") % Text::Zahl(m, fx) % QStringLiteral(" kN ") %
                   Text::Pfeil(Text::PfeilX(fx)) % ZE;
            log += kEinzug % QStringLiteral("▪ Fz: ") % Text::Zahl(m, fz) % QStringLiteral(" kN ") %
                   Text::Pfeil(Text::PfeilZ(fz)) % ZE;
        }
        // The running sums are cleared after each load, not just at the end: 5 kN and -4.9995 kN
        // leave 0.0005 kN, which is dropped before the next load is added.
        sumFx = Text::NullUnter(sumFx, kNull);
        sumFz = Text::NullUnter(sumFz, kNull);
    }

    // Continues the same two sums with the bar forces, so it has to stand between the loads and
    // the reactions for the log to keep its order. A null pointer asks for no text.
    FügeStabkraftBeiträgeHinzu(m, nodeID, *knoten, sumFx, sumFz, mitLog ? &log : nullptr);

    // Stored reactions: listed above the zero limit, summed always, exactly as stored.
    const double rx = knoten->reactionX;
    const double rz = knoten->reactionZ;
    // The value keeps its sign and the angle names the matching axis direction: a horizontal
    // reaction of -5 kN is listed as -5 kN at 180°, a vertical one of -8 kN at 270°. It writes to
    // `log`, so both calls depend on mitLog.
    const auto reaktionsZeilen = [&](const QString& titel, const QString& achse, double wert, double grad,
                                     const QString& pfeil) {
        log += kEinzug % QStringLiteral("[TITEL_3]") % titel % QStringLiteral("[/TITEL_3] mit einem Wert von ") %
               Text::Zahl(m, wert) % QStringLiteral(" kN") % ZE;
        log += kEinzug % QStringLiteral("▪ Richtung: ") % Text::Zahl(m, grad) % QStringLiteral("° (") %
               Text::Zahl(m, grad * m.PI / 180.0) % QStringLiteral(" Radiant)") % ZE;
        log += kEinzug % QStringLiteral("▪ ") % achse % QStringLiteral(": ") % Text::Zahl(m, wert) %
               QStringLiteral(" kN ") % Text::Pfeil(pfeil) % ZE;
    };
    if (mitLog && std::fabs(rx) > kNull)
        reaktionsZeilen(QStringLiteral("Lagerreaktion Fx"), QStringLiteral("Horizontal (Fx)"), rx, rx < 0 ? 180.0 : 0.0,
                        Text::PfeilX(rx));
    if (mitLog && std::fabs(rz) > kNull)
        reaktionsZeilen(QStringLiteral("Lagerreaktion Fz"), QStringLiteral("Vertikal (Fz)"), rz, rz < 0 ? 270.0 : 90.0,
                        Text::PfeilZ(rz));
    sumFx += rx;
    sumFz += rz;

    // The limit is applied to copies, so the reversed values below start from the full sums. A
    // load part of -10 kN and a reaction of 9.9995 kN leave -0.0005 kN, and both the sum and the
    // required force become 0.
    const double sx = Text::NullUnter(sumFx, kNull);
    const double sz = Text::NullUnter(sumFz, kNull);
    const double ex = Text::NullUnter(-sumFx, kNull);
    const double ez = Text::NullUnter(-sumFz, kNull);
    auto zeileX = [&](double v) {
        return kEinzug + QStringLiteral("▪ ∑Fx = ") + Text::Zahl(m, v) + QStringLiteral(" kN ") +
               Text::Pfeil(Text::PfeilXOhneNull(v)) + ZE;
    };
    auto zeileZ = [&](double v) {
        return kEinzug + QStringLiteral("▪ ∑Fz = ") + Text::Zahl(m, v) + QStringLiteral(" kN ") +
               Text::Pfeil(Text::PfeilZOhneNull(v)) + ZE;
    };
    if (mitLog) {
        log += kEinzug % QStringLiteral("[TITEL_3]Summen der bestehenden Kräfte am Knoten:[/TITEL_3]") % ZE;
        log += zeileX(sx) % zeileZ(sz);
        log += kEinzug % QStringLiteral("[TITEL_3]Erforderliche Gleichgewichtskräfte am Knoten:[/TITEL_3]") % ZE;
        log += zeileX(ex) % zeileZ(ez);
        log += Text::InnenboxEnde % ZE;
    }

    // The sums of the existing forces are returned; the reversed ones appear in the log alone. A
    // caller that wants the balancing force has to change the sign itself.
    return Gleichgewichtsbilanz{sx, sz, log};
}
