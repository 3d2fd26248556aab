// Bar lines, their marks and their labels.
#include "model/farbe.h"
#include "drawing/pfeil.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_phasen.h"
#include "model/stavora_modell.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the presence of a force is asked, so a force of 0 counts as computed. While a node is
// dragged no bar counts, and the label's length part then goes by the switch for uncomputed bars.
bool istBerechnet(const StavoraModell& m, const StabDaten& stab) {
    return (stab.force.has_value() || stab.isNullBeam.value_or(false)) && !m.isDraggingNode;
}

// The label at M: along the bar, upright, moved off the line by (q / 3)·|sin θ|.
void zeichneBeschriftung(StavoraModell& m, Zeichenflaeche& g, const QString& text, QPointF M, double theta,
                         QPointF normale, double q) {
    const double PI = m.PI;
    // cos(θ - π/2) is sin θ, so a level bar keeps its label on the line and a vertical one moves
    // it furthest: with q = 4 and θ = π/2, d is -4/3, normale is (-1, 0) and P lies 4/3 to the
    // right of M.
    const double d = -(q / 3) * std::cos(theta - PI * 0.5);
    QPointF P;
    double phi;
    // Past a quarter turn the text would stand on its head, so it gets half a turn more: 135°
    // becomes 315°, the same as -45°.
    if (theta > PI * 0.5 || theta < -PI * 0.5) {
        P = M - d * normale;
        phi = theta + PI;
    } else {
        P = M + d * normale;
        phi = theta;
    }
    // Set before the view test, so that a label left out leaves the same colour and font behind as
    // a drawn one.
    g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Pfeil"), FarbeMitTransparenz(0, 0, 0)));
    g.setFontSize(12);
    g.setBold(false);
    // Centred on P and turned about it, the label lies within twice its reach of P.
    if (!g.KannSichtbarSein(Zeichenflaeche::UmPunkt(P.x(), P.y(), 2 * Zeichenflaeche::TextReichweite(text, 12)))) return;
    g.SaveState();
    g.Translate(P.x(), P.y());
    g.Rotate(phi);
    const double w = g.TextWidth(text);
    const double h = g.TextHeight();
    g.DrawText(text, -w / 2, -h / 2);
    g.RestoreState();
}

}  // namespace

QString StabBeschriftung(const StavoraModell& m, qint64 id, const StabDaten& stab, double laenge) {
    QString text = StavoraModell::HoleStabName(stab, id);
    const double kraft = stab.force.value_or(0.0);
    const bool nullStab = stab.isNullBeam.value_or(false);
    if (m.StabWertAnzeigen && !nullStab && std::abs(kraft) > 0.01 && !m.isDraggingNode)
        text += QStringLiteral(" (") + StavoraModell::FormatiereMitDezimalstellen(kraft, m.Dezimalstellen) +
                (m.EinheitenAnzeigen ? QStringLiteral(" kN)") : QStringLiteral(")"));
    const bool berechnet = istBerechnet(m, stab);
    if ((m.StabDistanzAnzeigen && berechnet) || (m.StabDistanzAnzeigenUnberechnet && !berechnet)) {
        // Drawing units become grid widths, then centimetres by Raster, then metres: a bar two
        // grid widths long at a Raster of 50 gives 2 * 50 / 100 = 1.
        const double meter = laenge / m.GRID_SIZE * static_cast<double>(m.Raster) / 100;
        text += QStringLiteral(" [") + StavoraModell::FormatiereMitDezimalstellen(meter, m.Dezimalstellen) +
                (m.EinheitenAnzeigen ? QStringLiteral(" m]") : QStringLiteral("]"));
    }
    return text;
}

int ZahlZeichenHöchstens(double wert, int places) {
    const int stellen = std::clamp(places, 0, 100);
    if (!std::isfinite(wert)) return 6 + stellen;  // "-inf.0"
    const double betrag = std::abs(wert);
    // The digits of the whole part, one more for a carry of the rounding.
    const int ganz = betrag < 1 ? 2 : static_cast<int>(std::log10(betrag)) + 2;
    // 1234.5 with 2 places: log10 gives 3, ganz is 5 and the sum is 1 + 5 + 1 + 1 + 2 = 10. Below
    // 1 no logarithm is taken, since that of 0 is infinite and has no int value.
    return 1 + ganz + ganz / 3 + 1 + std::max(1, stellen);
}

qsizetype NamenZeichenHöchstens(const QString* name) {
    constexpr qsizetype kStandard = 1 + 20;  // letter, sign and 19 digits
    if (!name) return kStandard;
    if (name->contains(u'\t')) return -1;
    return std::max(kStandard, name->size());
}

qsizetype StabBeschriftungHöchstens(const StavoraModell& m, const StabDaten& stab, double laenge) {
    const qsizetype name = NamenZeichenHöchstens(stab.name ? &*stab.name : nullptr);
    if (name < 0) return -1;
    const double meter = laenge / m.GRID_SIZE * static_cast<double>(m.Raster) / 100;
    // Counts every part StabBeschriftung can add, whatever the display options: a default name,
    // 12.5 kN and 3 m at 2 places give 21 + 2 + 8 + 4 + 2 + 6 + 3 = 46. A part added there must be
    // counted here too, or a bar whose label reaches into the view could be skipped.
    return name + 2 + ZahlZeichenHöchstens(stab.force.value_or(0.0), m.Dezimalstellen) + 4 + 2 +
           ZahlZeichenHöchstens(meter, m.Dezimalstellen) + 3;
}

void ZeichneStäbe(StavoraModell& m, Zeichenflaeche& g, const std::optional<Zeichenflaeche::Schatten>& schatten) {
    const double PI = m.PI;
    for (const qint64 id : m.beams.keys()) {
        const StabDaten& stab = m.beams.at(id);
        const KnotenDaten& n1 = m.node.at(stab.node1);
        const KnotenDaten& n2 = m.node.at(stab.node2);
        const double x1 = n1.x, z1 = n1.z, x2 = n2.x, z2 = n2.z;
        const double dx = x2 - x1, dz = z2 - z1;
        const double L = std::sqrt(dx * dx + dz * dz);
        const double theta = std::atan2(dz, dx);

        g.setPenSize(4.0);
        const double p = g.penSize();
        const double kraft = stab.force.value_or(0.0);

        QColor farbe;
        // The highlight during dragging comes before the force colours. Those go by sign alone, so
        // a force of 0.005 colours the bar but brings no triangles and no number.
        if ((stab.node1 == m.selectedNodeID || stab.node2 == m.selectedNodeID) && m.isDraggingNode)
            farbe = HoleZeichenFarbe(m, QStringLiteral("KnotenAktiv"), FarbeMitTransparenz(255, 205, 0, 128));
        else if (kraft < 0)
            farbe = HoleZeichenFarbe(m, QStringLiteral("DruckStab"), FarbeMitTransparenz(255, 106, 97));
        else if (kraft > 0)
            farbe = HoleZeichenFarbe(m, QStringLiteral("ZugStab"), FarbeMitTransparenz(107, 188, 200));
        else
            farbe = HoleZeichenFarbe(m, QStringLiteral("NeutralStab"), FarbeMitTransparenz(149, 165, 166));
        g.setDrawingColor(farbe);

        const bool nullStab = stab.isNullBeam.value_or(false);
        // A bar whose line, marks and label all lie far outside the view: only what drawing
        // it would leave set (the pen of a zero-force mark, the label's colour and font).
        const qsizetype zeichen = StabBeschriftungHöchstens(m, stab, L);
        // A bar without length has its own branch below, and a bound of -1 gives no area to test,
        // so neither takes this shortcut.
        if (L != 0 && zeichen >= 0) {
            const double rand = 2 * Zeichenflaeche::TextReichweite(zeichen, 12) + 60;
            const QRectF bereich = QRectF(QPointF(x1, z1), QPointF(x2, z2)).normalized().adjusted(-rand, -rand, rand, rand);
            if (!g.KannSichtbarSein(bereich)) {
                if (nullStab && !m.isDraggingNode) g.setPenSize(2.0);
                g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Pfeil"), FarbeMitTransparenz(0, 0, 0)));
                g.setFontSize(12);
                g.setBold(false);
                continue;
            }
        }

        const QString text = StabBeschriftung(m, id, stab, L);

        // Two nodes on one point leave the bar without a direction: no line and no marks,
        // only the label, level at the node.
        if (L == 0) {
            // The shift -p / 2 + p / 5 is the one M gets below; at angle 0 the move off the line
            // vanishes, so the normal has no effect.
            zeichneBeschriftung(m, g, text, QPointF(x1 - p / 2 + p / 5, z1 - p / 2 + p / 5), 0.0, QPointF(0, 1), p);
            continue;
        }

        const double h = p * 0.5;
        // With p = 4 and nodes at (0, 0) and (100, 0), P1 is (13, -2), P2 is (83, -2) and M
        // becomes (48.8, -1.2).
        const QPointF P1(x1 + 15 * dx / L - h, z1 + 15 * dz / L - h);
        const QPointF P2(x2 - 15 * dx / L - h, z2 - 15 * dz / L - h);

        // The shadow is cleared before the second pass, so that the marks and the label cast none.
        if (schatten) {
            g.setShadow(schatten);
            g.DrawLine(P1.x(), P1.y(), P2.x(), P2.y());
            g.setShadow(std::nullopt);
        }
        g.DrawLine(P1.x(), P1.y(), P2.x(), P2.y());

        const double p2 = g.penSize();
        const QPointF M((P1.x() + P2.x()) * 0.5 + p2 / 5, (P1.y() + P2.y()) * 0.5 + p2 / 5);

        if (!nullStab && std::abs(kraft) > 0.01 && !m.isDraggingNode) {
            if (kraft < 0) {
                ZeichneStabDreieck(g, P1.x(), P1.y(), theta, 15.0, true, -20.0);
                ZeichneStabDreieck(g, P2.x(), P2.y(), theta, 15.0, false, -20.0);
            } else {
                ZeichneStabDreieck(g, P1.x(), P1.y(), theta, 15.0, false, 5.0);
                ZeichneStabDreieck(g, P2.x(), P2.y(), theta, 15.0, true, 5.0);
            }
        } else if (nullStab && !m.isDraggingNode) {
            g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("LagerRand"), FarbeMitTransparenz(66, 73, 73)));
            g.setPenSize(2.0);
            // Two strokes 10 long, 6 apart along the bar and at 45° to it: for a level bar b is
            // (0.71, -0.71), so each runs from lower left to upper right.
            const double beta = theta + PI * (-0.25);
            const QPointF u(std::cos(theta), std::sin(theta));
            const QPointF b(std::cos(beta), std::sin(beta));
            for (const QPointF C : {M + 3 * u, M - 3 * u})
                g.DrawLine(C.x() - 5 * b.x(), C.y() - 5 * b.y(), C.x() + 5 * b.x(), C.y() + 5 * b.y());
        }

        // The pen is read anew instead of using p: after zero-force strokes it is 2, so the label
        // of such a bar shifts by at most 2/3.
        zeichneBeschriftung(m, g, text, M, theta, QPointF(-dz / L, dx / L), g.penSize());
    }
}
