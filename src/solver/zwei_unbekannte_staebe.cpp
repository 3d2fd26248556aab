/*
 * Solves a node with two unknown bar forces from its two equilibrium equations and writes the full
 * working. The angles of both bars give a 2x2 matrix of cosines and sines, the known forces in the
 * balance give the right-hand side, and the solver returns the two forces, which are then stored
 * in the bars and recorded in the run state. Index 0 and 1 mean the same bar in each array, from
 * the matrix columns to the text colours. The helpers append to one block, so their call order is
 * also the order of the text.
 */
#include "model/stavora_modell.h"
#include "model/winkel.h"
#include "solver/cramer_farbschema.h"
#include "solver/gleichung_loesen.h"
#include "solver/knoten_faelle.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <array>
#include <cmath>

namespace {

namespace F = CramerFarbschema;
using Text::ZE;

// Applies to the solved forces in StabkräfteEintragen; the far smaller limit below is for the
// dimensionless cosines and sines.
constexpr double kNull = 0.001;      // kN
// In floating point cos(90°) comes out near 6e-17 instead of 0. Left in, such a remainder would
// keep the determinant of two bars on one line from being exactly 0.
constexpr double kWinzig = 1e-14;    // coefficient that counts as zero
const QString kEinzug16 = QStringLiteral("                ");
const QString kEinzug18 = QStringLiteral("                  ");

QString Farbig(const QString& tag, const QString& inhalt) { return tag % inhalt % F::Ende; }
const QString& StabFarbe(std::size_t i) { return i == 0 ? F::Stab1 : F::Stab2; }
QString Label(const StavoraModell& m, qint64 stabID) {
    return QStringLiteral("Stab ") + StavoraModell::HoleStabName(m.beams.at(stabID), stabID);
}

// The directions from the node to the far ends of the two bars, computed anew from the
// coordinates (they equal the stored end angles), with their working.
std::array<double, 2> Stabwinkel(const StavoraModell& m, qint64 nodeID, const std::array<qint64, 2>& stäbe,
                                 QString& block) {
    // An entry stays at 0.0 if its bar or one of the nodes cannot be found.
    std::array<double, 2> winkel{0.0, 0.0};
    block += QStringLiteral("          ┌─ [TITEL_3]Winkelberechnung von den 2 Unbekannten Stäben:[/TITEL_3]") % ZE;
    for (std::size_t i = 0; i < 2; ++i) {
        const StabDaten* stab = m.beams.find(stäbe[i]);
        if (!stab) continue;
        const qint64 fernID = stab->node1 == nodeID ? stab->node2 : stab->node1;
        const KnotenDaten* knoten = m.node.find(nodeID);
        const KnotenDaten* fern = m.node.find(fernID);
        if (!knoten || !fern) continue;

        // Keep the same sequence of operations as in
        // SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe; a regrouped formula could round
        // differently and give another last bit than the stored angle.
        const double X = (fern->x - knoten->x) / m.GRID_SIZE * static_cast<double>(m.Raster);
        const double Z = -(fern->z - knoten->z) / m.GRID_SIZE * static_cast<double>(m.Raster);
        // Example: a far node one grid step to the right and one up has X = Z and gives 45°; one
        // straight below has atan2 = -90°, which becomes 270°.
        const double alpha = WinkelIn360(std::atan2(Z, X) * (180.0 / m.PI));

        const QString& farbe = StabFarbe(i);
        block += kEinzug16 % farbe % QStringLiteral("Stab ") % StavoraModell::HoleStabName(*stab, stäbe[i]) %
                 QStringLiteral(":") % F::Ende % ZE;
        block += kEinzug16 % QStringLiteral("▪ Distanz zwischen Knoten ") %
                 m.HoleKnotenName(m.node.find(stab->node1), stab->node1) % QStringLiteral(" und Knoten ") %
                 m.HoleKnotenName(m.node.find(stab->node2), stab->node2) % QStringLiteral(": X = ") %
                 Text::Zahl(m, X) % QStringLiteral(", Z = ") % Text::Zahl(m, Z) % ZE;
        block += kEinzug16 % QStringLiteral("▪ Winkel = atan2(") % Text::Zahl(m, Z) % QStringLiteral(", ") %
                 Text::Zahl(m, X) % QStringLiteral(") * 180 / π = ") % farbe % Text::Zahl(m, alpha) %
                 QStringLiteral("°") % F::Ende % ZE;
        winkel[i] = alpha;
    }
    block += Text::InnenboxEnde % ZE;
    return winkel;
}

// cos and sin of both directions, row by row: the ∑Fx row, then the ∑Fz row.
std::array<double, 4> Richtungskoeffizienten(const StavoraModell& m, const Gleichgewichtsbilanz& bilanz,
                                             const std::array<qint64, 2>& stäbe,
                                             const std::array<double, 2>& winkel, QString& block) {
    // Layout: k[0] and k[1] are the cosines of bar 0 and bar 1, k[2] and k[3] their sines. The
    // solver call and the determinant rely on this order.
    std::array<double, 4> k{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < 2; ++i) {
        const double rad = winkel[i] * (m.PI / 180.0);
        k[i] = Text::NullUnter(std::cos(rad), kWinzig);
        k[i + 2] = Text::NullUnter(std::sin(rad), kWinzig);
    }

    // The balance was worked out earlier, but its text belongs between the angles and the
    // coefficients.
    block += bilanz.log;

    block += QStringLiteral("          ┌─ [TITEL_3]Berechnung der Richtungskoeffizienten:[/TITEL_3]") % ZE;
    // Coefficients are coloured by their place in the matrix, so column j uses M0 and M2 or M1 and
    // M3, while the angle keeps the colour of its bar.
    const QString* cosFarbe[2] = {&F::M0, &F::M1};
    const QString* sinFarbe[2] = {&F::M2, &F::M3};
    for (std::size_t j = 0; j < 2; ++j) {
        const QString& farbe = StabFarbe(j);
        const QString wText = Text::Zahl(m, winkel[j]);
        block += kEinzug16 % farbe % Label(m, stäbe[j]) % QStringLiteral(":") % F::Ende % ZE;
        block += kEinzug18 % QStringLiteral("▪ cos(") % farbe % wText % QStringLiteral("°") % F::Ende %
                 QStringLiteral(") horizontal = ") % Farbig(*cosFarbe[j], Text::Zahl(m, k[j])) % ZE;
        block += kEinzug18 % QStringLiteral("▪ sin(") % farbe % wText % QStringLiteral("°") % F::Ende %
                 QStringLiteral(") vertikal = ") % Farbig(*sinFarbe[j], Text::Zahl(m, k[j + 2])) % ZE;
    }
    block += Text::InnenboxEnde % ZE;
    return k;
}

// Shows the determinant for the reader; the result is not handed on. For directions a and b it
// equals sin(b - a): bars at 0° and 90° give 1 * 1 - 0 * 0 = 1, bars at 0° and 180° give 1 * 0 -
// (-1) * 0 = 0.
void Determinantenbox(const StavoraModell& m, const std::array<double, 4>& k, QString& block) {
    const double p1 = k[0] * k[3];
    const double p2 = k[1] * k[2];
    const double D = p1 - p2;
    block += QStringLiteral("          ┌─ [TITEL_3]Determinante der Matrix:[/TITEL_3]") % ZE;
    block += QStringLiteral("                 ▪ (") % Farbig(F::M0, Text::Zahl(m, k[0])) % QStringLiteral(" * ") %
             Farbig(F::M3, Text::Zahl(m, k[3])) % QStringLiteral(") - (") % Farbig(F::M1, Text::Zahl(m, k[1])) %
             QStringLiteral(" * ") % Farbig(F::M2, Text::Zahl(m, k[2])) % QStringLiteral(")") %
             QStringLiteral(" = ") % Farbig(F::Det, Text::Zahl(m, D)) % ZE;
    block += Text::InnenboxEnde % ZE;
}

// Writes both forces; a force below the zero limit is stored as 0 and marks a zero-force bar.
void StabkräfteEintragen(StavoraModell& m, qint64 nodeID, const std::array<qint64, 2>& stäbe,
                         const std::array<double, 2>& lösung, QString& block, Lösungslauf& lauf) {
    block += QStringLiteral("          ┌─ [TITEL_3]Stabkräfte:[/TITEL_3]") % ZE;
    for (std::size_t j = 0; j < 2; ++j) {
        StabDaten& stab = m.beams.at(stäbe[j]);
        const QString label = QStringLiteral("Stab ") + StavoraModell::HoleStabName(stab, stäbe[j]);
        double kraft = lösung[j];
        // Tested on the unrounded force: 0.0004 kN makes a zero-force bar, -0.5 kN stays as
        // compression.
        if (std::fabs(kraft) < kNull) {
            stab.isNullBeam = true;
            block += kEinzug16 % QStringLiteral("▪ ") % StabFarbe(j) % label % F::Ende %
                     QStringLiteral(": Nullstab (Kraft = 0.00 kN)") % ZE;
            kraft = 0.0;
        } else {
            stab.isNullBeam = false;
            block += kEinzug16 % QStringLiteral("▪ ") % StabFarbe(j) % label % QStringLiteral(": ") %
                     Text::Zahl(m, kraft) % F::Ende % QStringLiteral(" kN") % ZE;
        }
        // Set for a zero-force bar as well, so that the bar has a known force from here on.
        stab.force = kraft;
        stab.berechnetAnKnoten = nodeID;
        lauf.GelösteStäbe[stäbe[j]] = true;
    }
    block += Text::InnenboxEnde % ZE;
    block += Text::KnotenblockEnde % ZE;
    // Reached only after both forces are stored; a node with a singular system is not marked as
    // solved.
    lauf.GelösteKnoten[nodeID] = true;
}

}  // namespace

// Needs at least two entries in unbekannt, each a bar in m.beams, and a balance of the same node
// that holds just its known forces. Returns true when block holds something to show, either the
// solution or the first report of a singular system, and false when that report was already given;
// block has been extended by then too.
bool BerechneZweiUnbekannteStäbe(StavoraModell& m, qint64 nodeID, const std::vector<qint64>& unbekannt,
                                 const Gleichgewichtsbilanz& bilanz, QString& block, Lösungslauf& lauf) {
    const std::array<qint64, 2> stäbe{unbekannt.at(0), unbekannt.at(1)};

    QString namen;
    for (const qint64 id : stäbe)
        namen += QStringLiteral("[TITEL_3]") % StavoraModell::HoleStabName(m.beams.at(id), id) %
                 QStringLiteral("[/TITEL_3], ");
    // Removes the comma and blank after the last name.
    namen.chop(2);
    block += QStringLiteral("          Es sind zwei unbekannte Stäbe: ") % namen % QStringLiteral(".") % ZE;
    block += QStringLiteral("          Ein Gleichungssystem wird aufgestellt für (∑Fx) und (∑Fz) und mit der "
                            "Cramerschen Regel für eine 2x2-Matrix gelöst.") %
             ZE;

    const std::array<double, 2> winkel = Stabwinkel(m, nodeID, stäbe, block);
    const std::array<double, 4> k = Richtungskoeffizienten(m, bilanz, stäbe, winkel, block);
    // The unknown forces must cancel the known sums, hence the signs. Example: sums (0, -10) with
    // bars at 45° and 0° give the right side (0, 10) and the forces 14.14 kN and -10 kN.
    const std::array<double, 2> rechteSeite{-bilanz.sumFx, -bilanz.sumFz};
    std::array<double, 2> lösung{0.0, 0.0};

    const Gleichungslösung ergebnis = BerechneGleichungLösen(m, k, rechteSeite, lösung, stäbe);
    // Written before the error check, so the determinant also appears in the text of a singular
    // node.
    Determinantenbox(m, k, block);

    if (ergebnis.error) {
        // Two bars on one line cannot balance the node. Record nothing: once a neighbour has
        // fixed one of the bars, a later pass solves this node with one unknown. Explain it
        // only the first time in a run.
        if (lauf.SingulärGemeldeteKnoten.contains(nodeID)) return false;
        lauf.SingulärGemeldeteKnoten[nodeID] = true;
        block += QStringLiteral("          [FEHLER]: ") % *ergebnis.error % ZE;
        block += QStringLiteral("          Die Kräfte von ") % Label(m, stäbe[0]) % QStringLiteral(" und ") %
                 Label(m, stäbe[1]) %
                 QStringLiteral(" bleiben an diesem Knoten offen; der Knoten wird erneut berechnet, sobald einer "
                                "der beiden Stäbe an einem anderen Knoten bestimmt ist.") %
                 ZE;
        block += Text::KnotenblockEnde % ZE;
        // True although no force was entered: the explanation is new text.
        return true;
    }

    block += *ergebnis.detailedLog;
    StabkräfteEintragen(m, nodeID, stäbe, lösung, block, lauf);
    return true;
}
