#include "model/stavora_modell.h"
#include "solver/linien_test.h"
#include "solver/nullstab_regeln.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
// The explanation shows magnitude and angle with two fixed decimals.
QString ZweiStellen(double wert) { return QString::number(Endlich(wert), 'f', 2); }
}  // namespace

// At a joint with two non-collinear bars and one load along one of them, equilibrium across
// that bar leaves the other bar without force, as long as nothing else can load it: its far
// node must carry no load off the load's line, and the joint itself no support reaction.
bool PrüfeNullstabRegel2(StavoraModell& m, qint64 nodeID) {
    const KnotenDaten& knoten = m.node.at(nodeID);
    if (!knoten.support.isEmpty()) return false;
    if (knoten.forces.size() != 1) return false;
    if (knoten.connections.size() != 2) return false;

    const std::vector<qint64> ids = knoten.connections.keys();
    const StabDaten& a = m.beams.at(ids[0]);
    const StabDaten& b = m.beams.at(ids[1]);
    if (LiegenAufEinerLinie(a.angle, b.angle)) return false;

    const KraftDaten& last = knoten.forces.front();
    const double t = std::fmod(last.angle, 360.0);  // keeps sign and fraction

    // A bar stored at phi points along -phi in the statics frame.
    qint64 belastetID = 0, andererID = 0;
    if (IstVielfachesVon180(t + a.angle)) {
        belastetID = ids[0];
        andererID = ids[1];
    } else if (IstVielfachesVon180(t + b.angle)) {
        belastetID = ids[1];
        andererID = ids[0];
    } else {
        return false;
    }

    StabDaten& anderer = m.beams.at(andererID);
    if (!PrüfeKnotenUnbelastet(m, nodeID, anderer, t)) return false;

    anderer.isNullBeam = true;
    const StabDaten& belastet = m.beams.at(belastetID);
    m.Ausgabestring += QStringLiteral("          ▪ Regel 2: Stab ") % StavoraModell::HoleStabName(anderer, andererID) %
                       QStringLiteral(" ist ein Nullstab, da Knoten ") % m.HoleKnotenName(&knoten, nodeID) %
                       QStringLiteral(" belastet ist und die Kraft (") % StavoraModell::HoleKraftName(last, 0) %
                       QStringLiteral(", ") % ZweiStellen(last.magnitude) % QStringLiteral(" kN, Winkel: ") %
                       ZweiStellen(last.angle) % QStringLiteral("°) auf Stab ") %
                       StavoraModell::HoleStabName(belastet, belastetID) %
                       QStringLiteral(" wirkt, während der andere Knoten unbelastet ist.") % Text::ZE;
    return true;
}
