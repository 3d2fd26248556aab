#include "model/stavora_modell.h"
#include "solver/linien_test.h"
#include "solver/nullstab_regeln.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
constexpr double kKraftGrenze = 0.01;  // kN, a stored force up to this counts as none
}

// At an unloaded joint without support where only two non-collinear bars meet, equilibrium
// in two independent directions forces both bar forces to zero.
bool PrüfeNullstabRegel1(StavoraModell& m, qint64 nodeID) {
    const KnotenDaten& knoten = m.node.at(nodeID);
    if (!knoten.support.isEmpty()) return false;
    if (!knoten.forces.empty()) return false;
    if (knoten.connections.size() != 2) return false;

    const std::vector<qint64> ids = knoten.connections.keys();
    StabDaten& a = m.beams.at(ids[0]);
    StabDaten& b = m.beams.at(ids[1]);
    if (LiegenAufEinerLinie(a.angle, b.angle)) return false;
    if (std::fabs(a.force.value_or(0.0)) > kKraftGrenze) return false;
    if (std::fabs(b.force.value_or(0.0)) > kKraftGrenze) return false;

    a.isNullBeam = true;
    b.isNullBeam = true;
    m.Ausgabestring += QStringLiteral("          ▪ Regel 1: Die Stäbe ") % StavoraModell::HoleStabName(a, ids[0]) %
                       QStringLiteral(" und ") % StavoraModell::HoleStabName(b, ids[1]) %
                       QStringLiteral(" sind Nullstäbe, da Knoten ") % m.HoleKnotenName(&knoten, nodeID) %
                       QStringLiteral(" unbelastet ist und die Stäbe nicht kollinear sind.") % Text::ZE;
    return true;
}
