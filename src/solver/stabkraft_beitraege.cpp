/*
 * Sums the x and z components of the bar forces already known at one node, so that the equilibrium
 * there is left with the unknown bars alone. Each connected bar is looked up in m.beams, split
 * into two components with the angle stored for this end, and added to sumFx and sumFz, which keep
 * whatever the caller put in them before. With a log the working is appended too; the sums do not
 * depend on it.
 */
#include "model/stavora_modell.h"
#include "model/winkel.h"
#include "solver/gleichgewichtsbilanz.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {
// Limit for a single component, not for the bar force: 100 kN at 90° leaves a cosine part of about
// 6e-15 kN, which becomes 0.
constexpr double kNull = 0.001;  // kN
const QString kEinzug = QStringLiteral("                ");  // 16 blanks
}  // namespace

// A bar in tension pulls the node towards its other end, along its end angle at this node;
// so the force on the node is force × (cos α, sin α) with the signed bar force.
void FügeStabkraftBeiträgeHinzu(const StavoraModell& m, qint64 nodeID, const KnotenDaten& knoten, double& sumFx,
                                double& sumFz, QString* log) {
    using Text::ZE;
    for (const qint64 stabID : knoten.connections.keys()) {
        const StabDaten* stab = m.beams.find(stabID);
        // Bars without a force are the unknowns of the node and must stay out of the sums; a
        // zero-force bar has nothing to add.
        if (!stab || stab->isNullBeam.value_or(false) || !stab->force) continue;

        const double F = *stab->force;
        const qint64 anderes = nodeID == stab->node1 ? stab->node2 : stab->node1;

        // The angles of the two ends point in opposite directions, so taking the other end's angle
        // would reverse both components. A bar without an angle at this end is left out of the
        // sums.
        double alpha = 0.0;
        if (stab->angle1 && nodeID == stab->node1) {
            alpha = *stab->angle1;
        } else if (stab->angle2 && nodeID == stab->node2) {
            alpha = *stab->angle2;
        } else {
            if (log)
                *log += QStringLiteral("          [FEHLER] Winkel für Stab ") % QString::number(stabID + 1) %
                        QStringLiteral(" fehlt!") % ZE;
            continue;
        }

        const double rad = (m.PI / 180.0) * alpha;
        const double fx = Text::NullUnter(F * std::cos(rad), kNull);
        const double fz = Text::NullUnter(F * std::sin(rad), kNull);

        const KnotenDaten* fern = m.node.find(anderes);
        if (fern && log) {
            const double X = (fern->x - knoten.x) / m.GRID_SIZE * static_cast<double>(m.Raster);
            // Stored z grows downwards while the text counts Z upwards, hence the minus.
            const double Z = -(fern->z - knoten.z) / m.GRID_SIZE * static_cast<double>(m.Raster);
            const double D = WinkelIn360(std::atan2(Z, X) * (180.0 / m.PI));
            const QString fText = Text::Zahl(m, F);
            const QString aText = Text::Zahl(m, alpha);
            const QString xText = Text::Zahl(m, X);
            const QString zText = Text::Zahl(m, Z);
            *log += kEinzug % QStringLiteral("[TITEL_3]Stab ") % StavoraModell::HoleStabName(*stab, stabID) %
                    QStringLiteral("[/TITEL_3]") % ZE;
            *log += kEinzug % QStringLiteral("▪ Distanz zwischen Knoten ") %
                    m.HoleKnotenName(m.node.find(stab->node1), stab->node1) % QStringLiteral(" und Knoten ") %
                    m.HoleKnotenName(m.node.find(stab->node2), stab->node2) % QStringLiteral(" = X = ") % xText %
                    QStringLiteral(", Z = ") % zText % ZE;
            *log += kEinzug % QStringLiteral("▪ Winkel = atan2(") % zText % QStringLiteral(", ") % xText %
                    QStringLiteral(") * 180 / π = ") % Text::Zahl(m, D) % QStringLiteral("° (") % Text::Zahl(m, rad) %
                    QStringLiteral(" Radiant)") % ZE;
            *log += kEinzug % QStringLiteral("▪ Stabkraft: ") % fText % QStringLiteral(" kN") % ZE;
            *log += kEinzug % QStringLiteral("▪ Fx: ") % fText % QStringLiteral(" * cos(") % aText %
                    QStringLiteral("°) = ") % Text::Zahl(m, fx) % QStringLiteral(" kN ") % Text::Pfeil(Text::PfeilX(fx)) %
                    ZE;
            *log += kEinzug % QStringLiteral("▪ Fz: ") % fText % QStringLiteral(" * sin(") % aText %
                    QStringLiteral("°) = ") % Text::Zahl(m, fz) % QStringLiteral(" kN ") % Text::Pfeil(Text::PfeilZ(fz)) %
                    ZE;
        }
        // Outside the log branch, so a bar counts even when no working is written. Example: F =
        // -10 kN at 0° adds -10 to sumFx (a compressed bar pushes the node left) and 0 to sumFz.
        sumFx += fx;
        sumFz += fz;
    }
}
