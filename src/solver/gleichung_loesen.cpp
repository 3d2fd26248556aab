/*
 * Solves the two force equations of a node with two unknown bars and builds the coloured working
 * text alongside the numbers. The determinant is tested first, so a singular system returns before
 * any bar is looked up or any text is built. The second unknown comes from Cramer's rule and the
 * first from putting it back into one row. The caller's vector is written last, once the whole
 * text exists.
 */
#include "solver/gleichung_loesen.h"

#include "model/stavora_modell.h"
#include "solver/cramer_farbschema.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
// Serves as the limit for the determinant, for a usable divisor in the ∑Fx row and for storing the
// second force as 0.
constexpr double kSingulär = 1e-14;
constexpr double kNull = 0.001;  // kN
const QString kEinzug = QStringLiteral("                 ");  // 17 blanks

// Returning QString joins the pieces here; an unevaluated % expression would still refer to its
// operands.
QString Farbig(const QString& tag, const QString& inhalt) { return tag % inhalt % CramerFarbschema::Ende; }
}  // namespace

Gleichungslösung BerechneGleichungLösen(const StavoraModell& m, const std::array<double, 4>& k,
                                        const std::array<double, 2>& r, std::array<double, 2>& lösungsvektor,
                                        const std::array<qint64, 2>& stäbe) {
    namespace F = CramerFarbschema;
    using Text::ZE;
    Gleichungslösung ergebnis;

    const double det = k[0] * k[3] - k[1] * k[2];
    if (std::fabs(det) < kSingulär) {
        ergebnis.error = kSingulärMeldung;
        return ergebnis;
    }

    const QString label1 = QStringLiteral("Stab ") + StavoraModell::HoleStabName(m.beams.at(stäbe[0]), stäbe[0]);
    const QString label2 = QStringLiteral("Stab ") + StavoraModell::HoleStabName(m.beams.at(stäbe[1]), stäbe[1]);
    // Rounding for display happens only in the text; the calculation goes on with the full values.
    auto N = [&](double v) { return Text::Zahl(m, v); };

    QString log = QStringLiteral("          ┌─ [TITEL_3]Gegebenes Gleichungssystem:[/TITEL_3]") + ZE;
    log += kEinzug % QStringLiteral("▪ ∑Fx: (") % Farbig(F::M0, N(k[0])) % QStringLiteral(") * ") %
           Farbig(F::Stab1, label1) % QStringLiteral(" + (") % Farbig(F::M1, N(k[1])) % QStringLiteral(") * ") %
           Farbig(F::Stab2, label2) % QStringLiteral(" = ") % Farbig(F::R0, N(r[0])) % QStringLiteral(" kN") % ZE;
    log += kEinzug % QStringLiteral("▪ ∑Fz: (") % Farbig(F::M2, N(k[2])) % QStringLiteral(") * ") %
           Farbig(F::Stab1, label1) % QStringLiteral(" + (") % Farbig(F::M3, N(k[3])) % QStringLiteral(") * ") %
           Farbig(F::Stab2, label2) % QStringLiteral(" = ") % Farbig(F::R1, N(r[1])) % QStringLiteral(" kN") % ZE;

    // Cramer's rule for the second unknown.
    const double x2 = (r[1] * k[0] - r[0] * k[2]) / det;
    log += kEinzug % QStringLiteral("▪ ") % Farbig(F::Stab2, label2) % QStringLiteral(" = ((") %
           Farbig(F::R1, N(r[1])) % QStringLiteral(" kN * ") % Farbig(F::M0, N(k[0])) % QStringLiteral(") - (") %
           Farbig(F::R0, N(r[0])) % QStringLiteral(" kN * ") % Farbig(F::M2, N(k[2])) % QStringLiteral(")) / ") %
           Farbig(F::Det, N(det)) % QStringLiteral(" = ") % Farbig(F::Stab2, N(x2)) % QStringLiteral(" kN") % ZE;

    // The first unknown by substitution, into the ∑Fx row unless bar 1 has no x part.
    const bool xZeile = std::fabs(k[0]) > kSingulär;
    // With k = {0, 0.6, 1, 0.8} and r = {3, 5}, det is -0.6 and x2 = (5·0 - 3·1) / -0.6 = 5. As
    // k[0] is 0, the ∑Fz row gives x1 = (5 - 0.8·5) / 1 = 1. When k[0] is 0, a nonzero determinant
    // implies that k[2] is not 0.
    double x1 = xZeile ? (r[0] - k[1] * x2) / k[0] : (r[1] - k[3] * x2) / k[2];
    x1 = Text::NullUnter(x1, kNull);
    // The tags must follow the same row choice as the numbers, so that each value keeps the colour
    // it has in the system printed above.
    const QString& rTag = xZeile ? F::R0 : F::R1;
    const QString& mTag = xZeile ? F::M1 : F::M3;
    const QString& dTag = xZeile ? F::M0 : F::M2;
    log += kEinzug % QStringLiteral("▪ ") % Farbig(F::Stab1, label1) % QStringLiteral(" = (") %
           Farbig(rTag, N(xZeile ? r[0] : r[1])) % QStringLiteral(" kN - (") % Farbig(mTag, N(xZeile ? k[1] : k[3])) %
           QStringLiteral(" * ") % Farbig(F::Stab2, N(x2)) % QStringLiteral(" kN)) / ") %
           Farbig(dTag, N(xZeile ? k[0] : k[2])) % QStringLiteral(" = ") % Farbig(F::Stab1, N(x1)) %
           QStringLiteral(" kN") % ZE;
    log += Text::InnenboxEnde % ZE;

    lösungsvektor[0] = x1;
    // The text shows x2 before this cut-off, whereas x1 was already cut off before it was printed.
    lösungsvektor[1] = std::fabs(x2) < kSingulär ? 0.0 : x2;
    ergebnis.detailedLog = log;
    return ergebnis;
}
