/*
 * Checks that PrüfeGleicheWinkelGlobal returns true and reports through the dialog when bars leave
 * a node in nearly the same direction or a bar has length zero. Each test fills the model with
 * plain nodes and bars, runs the check and compares the text recorded by the SkriptDialog. Just
 * the first test refreshes the derived data beforehand; the others rely on coordinates alone. A
 * test that runs the check again empties the dialog first, because otherwise the earlier message
 * would be read.
 */
#include "model/stavora_modell.h"
#include "solver/gleiche_winkel.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

class GleicheWinkel : public ::testing::Test {
protected:
    void SetUp() override { m.setzeDialog(&dialog); }
    void Knoten(qint64 id, double x, double z) {
        KnotenDaten k;
        k.x = x;
        k.z = z;
        m.node.insert_or_assign(id, k);
    }
    void Stab(qint64 id, qint64 a, qint64 b) {
        StabDaten s;
        s.node1 = a;
        s.node2 = b;
        m.beams.insert_or_assign(id, s);
    }
    // Node 0 at the origin and one bar to each point, in this order.
    void Stern(std::initializer_list<std::pair<double, double>> enden) {
        Knoten(0, 0, 0);
        qint64 i = 1;
        for (const auto& [x, z] : enden) {
            Knoten(i, x, z);
            Stab(i - 1, 0, i);
            ++i;
        }
    }
    // value(0) gives an empty string when nothing was reported, so a missing message fails the
    // comparison instead of reading out of range.
    QString Meldung() const { return dialog.meldungen().value(0); }

    // Declared before the model, which receives its address, so that it is destroyed after the
    // model.
    SkriptDialog dialog;
    StavoraModell m{&dialog};
};

TEST_F(GleicheWinkel, NoConflictShowsNothing) {
    // The bars to (-80, 1) and (-80, -1) each lie about 0.72° from the one to (-80, 0), which must
    // already be outside the tolerance.
    Stern({{80, 0}, {-80, 0}, {0, 40}, {-80, 1}, {-80, -1}});
    m.AktualisierenAlleElemente();
    const KnotenMap vorher = m.node;
    EXPECT_FALSE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_EQ(m.node, vorher);
}

TEST_F(GleicheWinkel, TwoBarsInOneDirection) {
    Knoten(0, 0, 0);
    Knoten(1, 80, 40);
    Knoten(2, 160, 80);
    Stab(0, 0, 1);
    Stab(1, 0, 2);
    // The angle atan(40/80) must still appear as 26.57, so the text does not follow this setting.
    m.Dezimalstellen = 5;
    const StabMap vorher = m.beams;
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_EQ(dialog.meldungen(),
              QStringList{u8("Konflikte gefunden:\n\nKnoten 1 hat mehrere Stäbe mit gleichem Winkel (26.57°):\n  → S₁, S₂")});
    EXPECT_EQ(m.beams, vorher);
}

TEST_F(GleicheWinkel, AnglesInTheStoredFrame) {
    Stern({{0, 40}, {0, 80}});
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(Meldung().contains(u8("(90.0°)")));
    dialog.leeren();
    m.node.clear();
    m.beams.clear();
    Stern({{0, -40}, {0, -80}});
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(Meldung().contains(u8("(-90.0°)")));
}

TEST_F(GleicheWinkel, DirectionsAreComparedAcrossTheWrap) {
    // The directions are about 179.86° and -179.86°: 359.7° apart as plain numbers, but 0.29°
    // across the wrap. The message shows the angle of the first bar, so swapping the bars flips
    // the sign.
    Stern({{-400, 1}, {-400, -1}});
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(Meldung().contains(u8("(179.86°)")));
    dialog.leeren();
    m.node.clear();
    m.beams.clear();
    Stern({{-400, -1}, {-400, 1}});
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(Meldung().contains(u8("(-179.86°)")));
}

TEST_F(GleicheWinkel, ToleranceIsMeasuredFromTheFirstBarOfAGroup) {
    // The directions are about 0°, 0.46° and 0.92°. The third bar is within 0.46° of the second,
    // yet stays out because it is compared with the first.
    Stern({{100, 0}, {100, 0.8}, {100, 1.6}});
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_EQ(Meldung(), u8("Konflikte gefunden:\n\nKnoten 1 hat mehrere Stäbe mit gleichem Winkel (0.0°):\n  → S₁, S₂"));
    dialog.leeren();
    m.node.clear();
    m.beams.clear();
    Stern({{100, 0}, {100, 1.5}, {100, 0.8}});  // the third joins the first group, not the nearer second
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(Meldung().endsWith(u8("  → S₁, S₃")));
}

TEST_F(GleicheWinkel, ThreeBarsGiveTwoLinesAndNodesComeInKeyOrder) {
    Knoten(5, 0, 0);
    Knoten(1, 40, 0);
    Knoten(2, 80, 0);
    Knoten(3, 120, 0);
    Knoten(0, 0, 200);
    Stab(0, 5, 1);
    Stab(1, 5, 2);
    Stab(2, 3, 5);
    Stab(3, 0, 1);
    Stab(4, 0, 2);
    m.isRömisch = true;
    m.node.at(5).name = QStringLiteral("  Ende ");
    m.beams.at(2).name = QStringLiteral(" Gurt");
    m.beams.at(4).name = QStringLiteral("Diagonale");
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    // Each further bar in a group adds an entry that repeats the bars before it. The node name is
    // trimmed but the bar name is not, hence two spaces before Gurt. Bar 2 is stored from node 3
    // to node 5, yet counts as leaving node 5 at 0°.
    const QString erwartet = u8(
        "Konflikte gefunden:\n\n"
        "Knoten Ende hat mehrere Stäbe mit gleichem Winkel (0.0°):\n  → S₁, S₂\n\n"
        "Knoten Ende hat mehrere Stäbe mit gleichem Winkel (0.0°):\n  → S₁, S₂,  Gurt");
    EXPECT_EQ(Meldung(), erwartet);
    // bars 3 and 4 from node 0 differ by more than the tolerance: no line for node I
    EXPECT_FALSE(Meldung().contains(u8("Knoten I ")));
}

TEST_F(GleicheWinkel, TwoBarsBetweenTheSameNodesConflictAtBothEnds) {
    Knoten(0, 0, 0);
    Knoten(1, 40, 0);
    Stab(0, 0, 1);
    Stab(1, 1, 0);
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_EQ(Meldung().count(u8("mehrere Stäbe")), 2);
    EXPECT_TRUE(Meldung().contains(u8("Knoten 2 hat mehrere Stäbe mit gleichem Winkel (180.0°)")));
}

TEST_F(GleicheWinkel, ZeroLengthBarStopsBeforeAnyDirectionTest) {
    Knoten(0, 0, 0);
    Knoten(1, 40, 0);
    Knoten(2, 80, 0);
    Knoten(3, 40, 0);  // on node 1
    Stab(0, 0, 1);
    Stab(1, 0, 2);  // would conflict with bar 0
    Stab(2, 1, 3);
    m.beams.at(2).name = QStringLiteral("Pfosten");
    const KnotenMap vorher = m.node;
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    // Comparing the whole list proves that the conflict of bars 0 and 1 is not reported as well.
    EXPECT_EQ(dialog.meldungen(), QStringList{u8("Der Stab Pfosten hat die Länge 0: seine Knoten liegen aufeinander.")});
    EXPECT_EQ(m.node, vorher);
    dialog.leeren();
    m.beams.at(2).name.reset();
    // Both zero-length bars must share one message, a line each; without a name, bar 2 is shown as
    // S₃.
    Stab(3, 2, 2);  // both ends one node
    EXPECT_TRUE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_EQ(dialog.meldungen(), QStringList{u8("Der Stab S₃ hat die Länge 0: seine Knoten liegen aufeinander.\n"
                                                 "Der Stab S₄ hat die Länge 0: seine Knoten liegen aufeinander.")});
}

TEST_F(GleicheWinkel, EmptyStructureIsNoConflict) {
    EXPECT_FALSE(PrüfeGleicheWinkelGlobal(m));
    EXPECT_TRUE(dialog.protokoll.empty());
}
}  // namespace
