/*
 * Checks the solver for two bar forces at a node: two equations, ∑Fx and ∑Fz, solved by Cramer's
 * rule for the second bar and by substitution for the first. The caller passes coefficients,
 * right-hand sides, a solution array to fill and two bar ids, and gets back either an error or a
 * working text. The tests cover the numbers, the singular limit, and the text with its colour
 * tags. The fixture model supplies bar names and number format, while the system itself comes from
 * the arguments.
 */
#include "fachwerk_fixture.h"

#include "solver/gleichung_loesen.h"
#include "solver/nicht_endlicher_wert.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Strips the title and colour tags so that a test can compare the readable formula alone. Tests
// that care which quantity a number stands for look at the tagged text instead.
QString OhneTags(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\[/?TITEL_\\d\\]|\\[/COLOR_END\\]|\\[COLOR_START:[^\\]]*\\]")));
    return s;
}

// Bar 0 runs right and bar 1 up from node 0, but the tests pass their coefficients by hand, so a
// case may describe other directions than this geometry.
Fachwerk ZweiStaebe() {
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Knoten(2, 0, -80).Stab(0, 0, 1).Stab(1, 0, 2).Fertig();
    return std::move(f);
}

// k holds the matrix row by row: k[0] and k[1] are the ∑Fx factors of the first and second bar,
// k[2] and k[3] the ∑Fz factors. r holds the right-hand sides in the same row order.
struct Fall {
    std::array<double, 4> k;
    std::array<double, 2> r;
    std::array<double, 2> lösung;
};

TEST(GleichungLoesen, CramerUndEinsetzenNachPosition) {
    // The last case has two slanted bars: the determinant is 0.5 + 0.5 = 1, the second force is 10
    // · √0.5 = √50, and substitution gives the first the same value. Its mixed signs would expose
    // swapped rows and columns, which the symmetric cases cannot.
    const Fall fälle[] = {
        {{1, 0, 0, 1}, {3, 4}, {3, 4}},
        {{0, 1, 1, 0}, {2, 5}, {5, 2}},            // bar 1 vertical: substitution into the ∑Fz row
        {{1, 0, 0, 1}, {0.0004, 0.0004}, {0, 0.0004}},  // x1 zeroed below 0.001, x2 only below 1e-14
        {{1, 0, 0, 1}, {0.001, 0}, {0.001, 0}},
        {{std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(0.5), std::sqrt(0.5)}, {0, 10}, {std::sqrt(50.0), std::sqrt(50.0)}},
    };
    for (const Fall& fall : fälle) {
        Fachwerk f = ZweiStaebe();
        std::array<double, 2> l{0, 0};
        const Gleichungslösung g = BerechneGleichungLösen(f.m, fall.k, fall.r, l, {0, 1});
        ASSERT_FALSE(g.error);
        ASSERT_TRUE(g.detailedLog);
        EXPECT_NEAR(l[0], fall.lösung[0], 1e-12);
        EXPECT_NEAR(l[1], fall.lösung[1], 1e-12);
        // The log shows each number of the system; it is the caller's, not the model's text.
        EXPECT_TRUE(f.m.Ausgabestring.isEmpty());
    }
}

TEST(GleichungLoesen, SingulaerLaesstDenLoesungsvektorUnberuehrt) {
    Fachwerk f = ZweiStaebe();
    std::array<double, 2> l{0, 0};
    // The ∑Fz row is all zero, so the determinant is 1 · 0 - (-1) · 0 = 0. The result then carries
    // only the error, and the array keeps its old content.
    auto g = BerechneGleichungLösen(f.m, {1, -1, 0, 0}, {1, 2}, l, {0, 1});
    ASSERT_TRUE(g.error);
    EXPECT_EQ(*g.error, QStringLiteral("Keine eindeutige Lösung möglich (Determinante ist fast null)."));
    EXPECT_FALSE(g.detailedLog);
    EXPECT_EQ(l[0], 0.0);
    EXPECT_EQ(l[1], 0.0);

    // |det| exactly 1e-14 is solved, anything below it is singular.
    g = BerechneGleichungLösen(f.m, {1, 0, 0, 1e-14}, {1, 1e-14}, l, {0, 1});
    EXPECT_FALSE(g.error);
    // Second bar: (1e-14 · 1 - 1 · 0) / 1e-14 = 1; first bar: (1 - 0 · 1) / 1 = 1. Both divisions
    // are exact, so plain equality holds.
    EXPECT_EQ(l[0], 1.0);
    EXPECT_EQ(l[1], 1.0);
    // Here bar 1 has no x part to substitute into, and its z part is 0 too: 0 / 0 is no
    // number, and no "nan" is written.
    EXPECT_THROW(BerechneGleichungLösen(f.m, {1e-14, 0, 0, 1}, {1e-14, 0}, l, {0, 1}), NichtEndlicherWert);
    // Just under the limit the call returns its error before any substitution, so the division by
    // zero of the previous case is not reached.
    g = BerechneGleichungLösen(f.m, {0.9e-14, 0, 0, 1}, {1, 0}, l, {0, 1});
    EXPECT_TRUE(g.error);
    // Ids that name no bar fail only after the singular test.
    EXPECT_NO_THROW(BerechneGleichungLösen(f.m, {0, 0, 0, 0}, {1, 2}, l, {7, 8}));
    // The system is solvable here, so the call goes on to look up the bars and fails on the
    // unknown ids.
    EXPECT_THROW(BerechneGleichungLösen(f.m, {1, 0, 0, 1}, {1, 2}, l, {7, 8}), std::out_of_range);
}

TEST(GleichungLoesen, ArbeitstextMitFarbenUndZeichen) {
    Fachwerk f = ZweiStaebe();
    std::array<double, 2> l{0, 0};
    const auto g = BerechneGleichungLösen(f.m, {1, 0, 0, 1}, {3, 4}, l, {0, 1});
    const QStringList z = Zeilen(*g.detailedLog);
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], "          ┌─ [TITEL_3]Gegebenes Gleichungssystem:[/TITEL_3]");
    // A colour belongs to a quantity, not to a place in the text: the red of the first ∑Fx factor
    // returns in the Cramer line below, so a reader can follow each number.
    EXPECT_EQ(z[1],
              "                 ▪ ∑Fx: ([COLOR_START:255, 0, 0][TITEL_3]1.0[/TITEL_3][/COLOR_END]) * "
              "[COLOR_START:134, 62, 0][TITEL_3]Stab S₁[/TITEL_3][/COLOR_END] + "
              "([COLOR_START:50, 205, 50][TITEL_3]0.0[/TITEL_3][/COLOR_END]) * "
              "[COLOR_START:153,51,255][TITEL_3]Stab S₂[/TITEL_3][/COLOR_END] = "
              "[COLOR_START:100, 149, 237][TITEL_3]3.0[/TITEL_3][/COLOR_END] kN");
    EXPECT_EQ(z[2],
              "                 ▪ ∑Fz: ([COLOR_START:255, 215, 0][TITEL_3]0.0[/TITEL_3][/COLOR_END]) * "
              "[COLOR_START:134, 62, 0][TITEL_3]Stab S₁[/TITEL_3][/COLOR_END] + "
              "([COLOR_START:70, 130, 180][TITEL_3]1.0[/TITEL_3][/COLOR_END]) * "
              "[COLOR_START:153,51,255][TITEL_3]Stab S₂[/TITEL_3][/COLOR_END] = "
              "[COLOR_START:255, 140, 0][TITEL_3]4.0[/TITEL_3][/COLOR_END] kN");
    // The second bar comes first because the first is derived from it: (4 · 1 - 3 · 0) / 1 = 4.
    EXPECT_EQ(z[3],
              "                 ▪ [COLOR_START:153,51,255][TITEL_3]Stab S₂[/TITEL_3][/COLOR_END] = (("
              "[COLOR_START:255, 140, 0][TITEL_3]4.0[/TITEL_3][/COLOR_END] kN * "
              "[COLOR_START:255, 0, 0][TITEL_3]1.0[/TITEL_3][/COLOR_END]) - ("
              "[COLOR_START:100, 149, 237][TITEL_3]3.0[/TITEL_3][/COLOR_END] kN * "
              "[COLOR_START:255, 215, 0][TITEL_3]0.0[/TITEL_3][/COLOR_END])) / "
              "[COLOR_START:32, 178, 170][TITEL_3]1.0[/TITEL_3][/COLOR_END] = "
              "[COLOR_START:153,51,255][TITEL_3]4.0[/TITEL_3][/COLOR_END] kN");
    EXPECT_EQ(OhneTags(z[4]), "                 ▪ Stab S₁ = (3.0 kN - (0.0 * 4.0 kN)) / 1.0 = 3.0 kN");
    EXPECT_EQ(z[5], "          └──────────");

    // Bar 1 vertical: the ∑Fz form with r1, m3 and m2.
    const auto h = BerechneGleichungLösen(f.m, {0, 1, 1, 0}, {2, 5}, l, {0, 1});
    const QStringList y = Zeilen(OhneTags(*h.detailedLog));
    EXPECT_EQ(y[3], "                 ▪ Stab S₂ = ((5.0 kN * 0.0) - (2.0 kN * 1.0)) / -1.0 = 2.0 kN");
    EXPECT_EQ(y[4], "                 ▪ Stab S₁ = (5.0 kN - (0.0 * 2.0 kN)) / 1.0 = 5.0 kN");
    // Several factors of this system print as 0.0, so only the colours prove that the right-hand
    // side and factor of the ∑Fz row were used.
    EXPECT_TRUE(Zeilen(*h.detailedLog)[4].contains(
        "[COLOR_START:255, 140, 0][TITEL_3]5.0[/TITEL_3][/COLOR_END] kN - ([COLOR_START:70, 130, 180][TITEL_3]0.0"));
}

TEST(GleichungLoesen, NamenUndKleineWerte) {
    Fachwerk f;
    // The second bar has id 11 but position 1, which shows that names are looked up by id: without
    // a name of its own it prints as S₁₂, id + 1.
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Stab(0, 0, 1).Stab(11, 1, 0).Fertig();
    // The spaces around the name are kept in the text, hence the double blanks in the expected
    // line.
    f.S(0).name = QStringLiteral(" Gurt ");
    std::array<double, 2> l{0, 0};
    auto g = BerechneGleichungLösen(f.m, {1, 0, 0, 1}, {0.0004, 0.0004}, l, {0, 11});
    const QStringList z = Zeilen(OhneTags(*g.detailedLog));
    EXPECT_TRUE(z[1].contains("(1.0) * Stab  Gurt  + (0.0) * Stab S₁₂ = 0.0 kN"));
    EXPECT_TRUE(z[4].endsWith("= 0.0 kN"));  // bar 1 zeroed
    // More decimals reveal that the second force was only rounded for display before, whereas the
    // first is really 0 in the solution array.
    f.m.Dezimalstellen = 4;
    g = BerechneGleichungLösen(f.m, {1, 0, 0, 1}, {0.0004, 0.0004}, l, {0, 11});
    EXPECT_TRUE(Zeilen(OhneTags(*g.detailedLog))[3].endsWith("= 0.0004 kN"));
    EXPECT_EQ(l[0], 0.0);
    EXPECT_EQ(l[1], 0.0004);
}

}  // namespace
