#include "model/stavora_modell.h"
#include "solver/linien_test.h"
#include "solver/nullstab_regeln.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
constexpr double kKraftGrenze = 0.01;  // kN, a stored force up to this counts as none
}

// At an unloaded joint without support where three bars meet and two lie on one line,
// equilibrium across that line leaves the third bar without force.
bool PrüfeNullstabRegel3(StavoraModell& m, qint64 nodeID) {
    const KnotenDaten& knoten = m.node.at(nodeID);
    if (!knoten.support.isEmpty()) return false;
    if (!knoten.forces.empty()) return false;
    if (knoten.connections.size() != 3) return false;

    const std::vector<qint64> ids = knoten.connections.keys();
    const StabDaten* stab[3] = {&m.beams.at(ids[0]), &m.beams.at(ids[1]), &m.beams.at(ids[2])};
    for (const StabDaten* s : stab)
        if (std::fabs(s->force.value_or(0.0)) > kKraftGrenze) return false;

    // Pairs in their order of precedence: {first of the line, second of the line, zero-force bar}.
    static constexpr int kPaare[3][3] = {{0, 1, 2}, {1, 2, 0}, {0, 2, 1}};
    for (const auto& paar : kPaare) {
        if (!LiegenAufEinerLinie(stab[paar[0]]->angle, stab[paar[1]]->angle)) continue;

        const qint64 nullID = ids[paar[2]];
        StabDaten& nullstab = m.beams.at(nullID);
        nullstab.isNullBeam = true;
        auto name = [&](int i) { return QStringLiteral("Stab ") + StavoraModell::HoleStabName(*stab[i], ids[i]); };
        m.Ausgabestring += QStringLiteral("          ▪ Regel 3: ") % name(paar[2]) %
                           QStringLiteral(" ist ein Nullstab, da Knoten ") % m.HoleKnotenName(&knoten, nodeID) %
                           QStringLiteral(" unbelastet ist und die beiden anderen Stäbe (") % name(paar[0]) %
                           QStringLiteral(", ") % name(paar[1]) %
                           QStringLiteral(") auf derselben Wirkungslinie liegen.") % Text::ZE;
        return true;
    }
    return false;
}
