/*
 * Checks the force balance at a single node of a truss model: the sums sumFx and sumFz and the
 * German working text that explains them. Each test builds a small model with the fixture, writes
 * solved values such as bar forces, end angles and support reactions straight into it, and then
 * calls the check, so no solver has to run first. Expected sums come from plain trigonometry,
 * expected text from literal lines. The last test compares the variant without a log against the
 * logging one.
 */
#include "fachwerk_fixture.h"

#include "solver/gleichgewichtsbilanz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A at the origin with a support, B 80 units right and 40 units up; one solved bar A-B.
Fachwerk Schraeg() {
    Fachwerk f;
    // Model z grows downwards, so -40 places B above A. The log of the first test shows the scale:
    // 80 and 40 units become 200.0 and 100.0.
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, -40).Stab(0, 0, 1).Last(0, 10, 90).Fertig();
    // The bar's end angle in degrees, about 26.57, computed from the scaled distances 200 and 100
    // just as the log line prints it.
    const double w = std::atan2(100.0, 200.0) * (180.0 / f.m.PI);
    f.S(0).force = 10;
    f.S(0).angle1 = w;
    // Each end stores the direction in which the bar leaves its own node, so the two angles differ
    // by 180°. The check at node 0 reads angle1, the check at node 1 angle2.
    f.S(0).angle2 = w + 180;
    // Stored reactions enter the balance as known forces with their sign: -5 pushes left, 3 pushes
    // up.
    f.K(0).reactionX = -5;
    f.K(0).reactionZ = 3;
    return std::move(f);
}

TEST(Gleichgewichtsbilanz, LastStabUndLagerreaktionenMitIhremLog) {
    Fachwerk f = Schraeg();
    const auto b = PrüfeGleichgewichtAmKnoten(f.m, 0);
    ASSERT_TRUE(b);
    const double c = 10 * std::cos(std::atan2(1.0, 2.0));
    const double s = 10 * std::sin(std::atan2(1.0, 2.0));
    // 10 · cos(26.57°) = 8.94, less the reaction of 5, leaves 3.94. The load adds nothing in x
    // because it acts straight down.
    EXPECT_NEAR(b->sumFx, c - 5, 1e-12);
    // Load -10, bar +4.47 and reaction +3 give -2.53, the value in the sums block of the log.
    EXPECT_NEAR(b->sumFz, -10 + s + 3, 1e-12);
    const QStringList erwartet = {
        "          ┌─ [TITEL_3]Erforderliche Gleichgewichtskräfte zur Stabilisierung des Knotens:[/TITEL_3]",
        "                [TITEL_3]F₁[/TITEL_3] mit einem Wert von 10.0 kN und einem Winkel von 90.0° (4.71 Radiant)",
        "                ▪ Fx: 0.0 kN [TITEL_1]→[/TITEL_1]",
        "                ▪ Fz: -10.0 kN [TITEL_1]↓[/TITEL_1]",
        "                [TITEL_3]Stab S₁[/TITEL_3]",
        "                ▪ Distanz zwischen Knoten 1 und Knoten 2 = X = 200.0, Z = 100.0",
        "                ▪ Winkel = atan2(100.0, 200.0) * 180 / π = 26.57° (0.46 Radiant)",
        "                ▪ Stabkraft: 10.0 kN",
        "                ▪ Fx: 10.0 * cos(26.57°) = 8.94 kN [TITEL_1]→[/TITEL_1]",
        "                ▪ Fz: 10.0 * sin(26.57°) = 4.47 kN [TITEL_1]↑[/TITEL_1]",
        "                [TITEL_3]Lagerreaktion Fx[/TITEL_3] mit einem Wert von -5.0 kN",
        "                ▪ Richtung: 180.0° (3.14 Radiant)",
        "                ▪ Horizontal (Fx): -5.0 kN [TITEL_1]←[/TITEL_1]",
        "                [TITEL_3]Lagerreaktion Fz[/TITEL_3] mit einem Wert von 3.0 kN",
        "                ▪ Richtung: 90.0° (1.57 Radiant)",
        "                ▪ Vertikal (Fz): 3.0 kN [TITEL_1]↑[/TITEL_1]",
        "                [TITEL_3]Summen der bestehenden Kräfte am Knoten:[/TITEL_3]",
        "                ▪ ∑Fx = 3.94 kN [TITEL_1]→[/TITEL_1]",
        "                ▪ ∑Fz = -2.53 kN [TITEL_1]↓[/TITEL_1]",
        "                [TITEL_3]Erforderliche Gleichgewichtskräfte am Knoten:[/TITEL_3]",
        "                ▪ ∑Fx = -3.94 kN [TITEL_1]←[/TITEL_1]",
        "                ▪ ∑Fz = 2.53 kN [TITEL_1]↑[/TITEL_1]",
        "          └──────────",
    };
    // Comparing the whole list pins the order as well as the wording: loads, bars, reactions,
    // sums, and last the required forces, which are the sums with the sign turned.
    EXPECT_EQ(Zeilen(b->log), erwartet);
    // The text closes with its own line break and opens without one, so it can be appended to
    // other text without leaving a blank line.
    EXPECT_TRUE(b->log.endsWith(QStringLiteral("└──────────\r\n")));
    EXPECT_FALSE(b->log.startsWith(QStringLiteral("\r\n")));

    // Reads only: a second call gives the same.
    const auto zweite = PrüfeGleichgewichtAmKnoten(f.m, 0);
    EXPECT_EQ(zweite->log, b->log);
}

TEST(Gleichgewichtsbilanz, LastwinkelWieGespeichertKomponentenDerWirkrichtung) {
    // A load acts along angle + 180°: the line shows the stored degrees beside the radians of
    // the acting direction, and the components follow that direction.
    struct Fall {
        double betrag, winkel;
        const char* zeile;  // first line of the load, after its name
        double fx, fz;
    };
    // Traced through the turn by 180°: 540 becomes 720 and -180 becomes 0, both shown as 0.0
    // radians; 45 becomes 225°, which is 3.93 radians with both components negative. The last two
    // rows sit on either side of the zero limit: 0.001 is kept, 0.000999 counts as 0.
    const Fall fälle[] = {
        {10, 540, " mit einem Wert von 10.0 kN und einem Winkel von 540.0° (0.0 Radiant)", 10, 0},
        {10, -180, " mit einem Wert von 10.0 kN und einem Winkel von -180.0° (0.0 Radiant)", 10, 0},
        {10, 45, " mit einem Wert von 10.0 kN und einem Winkel von 45.0° (3.93 Radiant)", -std::sqrt(50.0),
         -std::sqrt(50.0)},
        {10, 90, " mit einem Wert von 10.0 kN und einem Winkel von 90.0° (4.71 Radiant)", 0, -10},
        {0.001, 180, " mit einem Wert von 0.0 kN und einem Winkel von 180.0° (0.0 Radiant)", 0.001, 0},
        {0.000999, 180, " mit einem Wert von 0.0 kN und einem Winkel von 180.0° (0.0 Radiant)", 0, 0},
    };
    for (const Fall& fall : fälle) {
        Fachwerk f;
        f.Knoten(0, 0, 0).Fertig();
        f.Last(0, fall.betrag, fall.winkel);
        const auto b = PrüfeGleichgewichtAmKnoten(f.m, 0);
        ASSERT_TRUE(b);
        const QStringList z = Zeilen(b->log);
        EXPECT_EQ(z[1], QStringLiteral("                [TITEL_3]F₁[/TITEL_3]") + fall.zeile) << fall.winkel;
        EXPECT_NEAR(b->sumFx, fall.fx, 1e-12) << fall.winkel;
        EXPECT_NEAR(b->sumFz, fall.fz, 1e-12) << fall.winkel;
        // A component below 0.001 is exactly 0 and points right or up.
        if (fall.fx == 0) EXPECT_EQ(z[2], "                ▪ Fx: 0.0 kN [TITEL_1]→[/TITEL_1]") << fall.winkel;
        if (fall.fz == 0) EXPECT_EQ(z[3], "                ▪ Fz: 0.0 kN [TITEL_1]↑[/TITEL_1]") << fall.winkel;
    }
}

// Seen from node 1 the same bar runs left and down, so both distances change sign and the angle is
// 26.57° + 180° = 206.57°. The label still names the nodes in the bar's own order. Load and
// reactions belong to node 0 and must not show up in this sum, which is the bar's -8.94 alone.
TEST(Gleichgewichtsbilanz, AmZweitenEndeZeigtDerStabZurueck) {
    Fachwerk f = Schraeg();
    const auto b = PrüfeGleichgewichtAmKnoten(f.m, 1);
    ASSERT_TRUE(b);
    const QStringList z = Zeilen(b->log);
    EXPECT_TRUE(z.contains("                ▪ Distanz zwischen Knoten 1 und Knoten 2 = X = -200.0, Z = -100.0"));
    EXPECT_TRUE(z.contains("                ▪ Winkel = atan2(-100.0, -200.0) * 180 / π = 206.57° (3.61 Radiant)"));
    EXPECT_NEAR(b->sumFx, -10 * std::cos(std::atan2(1.0, 2.0)), 1e-12);
}

TEST(Gleichgewichtsbilanz, UnbekannterKnotenLeererKnotenUndNullgrenzen) {
    Fachwerk f = Schraeg();
    const QString vorher = f.m.Ausgabestring;
    // An unknown id gives an empty result instead of an exception, and the model's output text
    // stays as it was.
    EXPECT_FALSE(PrüfeGleichgewichtAmKnoten(f.m, 7));
    EXPECT_FALSE(PrüfeGleichgewichtAmKnoten(f.m, -1));
    EXPECT_EQ(f.m.Ausgabestring, vorher);

    Fachwerk leer;
    leer.Knoten(0, 0, 0).Fertig();
    const auto b = PrüfeGleichgewichtAmKnoten(leer.m, 0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->sumFx, 0.0);
    EXPECT_EQ(b->sumFz, 0.0);
    // Without forces the frame remains: heading, three lines for the sums, three for the required
    // forces, and the closing line.
    EXPECT_EQ(Zeilen(b->log).size(), 8);
    // A sum of exactly 0 gets an empty arrow tag, unlike a zero component of a load, which still
    // prints an arrow.
    EXPECT_TRUE(b->log.contains(QStringLiteral("▪ ∑Fx = 0.0 kN [TITEL_1][/TITEL_1]\r\n")));
    EXPECT_TRUE(b->log.contains(QStringLiteral("▪ ∑Fz = 0.0 kN [TITEL_1][/TITEL_1]\r\n")));

    // Two opposite loads that nearly cancel: the running sum drops to zero.
    Fachwerk g;
    g.Knoten(0, 0, 0).Fertig();
    // The first load acts to the left with -10, the second to the right with +10.0005. The rest of
    // 0.0005 lies below the 0.001 limit and becomes 0.
    g.Last(0, 10, 0).Last(0, 10.0005, 180);
    const auto c = PrüfeGleichgewichtAmKnoten(g.m, 0);
    EXPECT_EQ(c->sumFx, 0.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit needs its own test.
    EXPECT_FALSE(std::signbit(c->sumFx));
    EXPECT_TRUE(c->log.contains(QStringLiteral("[TITEL_3]F₁[/TITEL_3] mit einem Wert von 10.0 kN und einem Winkel von 0.0°")));
    EXPECT_TRUE(c->log.contains(QStringLiteral("[TITEL_3]F₂[/TITEL_3]")));

    // Reactions at the zero limit are summed but not listed.
    Fachwerk h;
    h.Knoten(0, 0, 0).Fertig();
    // Listing needs a magnitude above 0.001, while zeroing a sum needs one below it. Exactly 0.001
    // is therefore left out of the list yet survives in the sum; -0.0011 is listed and prints as
    // -0.0 after rounding.
    h.K(0).reactionX = 0.001;
    h.K(0).reactionZ = -0.0011;
    const auto d = PrüfeGleichgewichtAmKnoten(h.m, 0);
    EXPECT_FALSE(d->log.contains(QStringLiteral("Lagerreaktion Fx")));
    EXPECT_TRUE(d->log.contains(QStringLiteral("Lagerreaktion Fz[/TITEL_3] mit einem Wert von -0.0 kN")));
    EXPECT_EQ(d->sumFx, 0.001);
    EXPECT_TRUE(d->log.contains(QStringLiteral("▪ ∑Fx = 0.0 kN [TITEL_1]→[/TITEL_1]")));  // 0.001 stays, shows →
    EXPECT_EQ(d->sumFz, -0.0011);
}

TEST(Gleichgewichtsbilanz, NullstabUnbestimmterStabUndFehlenderWinkel) {
    Fachwerk f = Schraeg();
    // The mark wins over the stored force: the bar still holds 10, but it is neither listed nor
    // summed, leaving only the reaction of -5 in x.
    f.S(0).isNullBeam = true;
    auto b = PrüfeGleichgewichtAmKnoten(f.m, 0);
    EXPECT_FALSE(b->log.contains(QStringLiteral("Stab S₁")));
    EXPECT_NEAR(b->sumFx, -5, 1e-12);

    f.S(0).isNullBeam = false;
    // Without a force the bar is still unknown, so it is skipped silently; only a solved bar
    // without its angle earns an error line.
    f.S(0).force.reset();
    b = PrüfeGleichgewichtAmKnoten(f.m, 0);
    EXPECT_FALSE(b->log.contains(QStringLiteral("Stab S₁")));

    // A solved bar without the end angle of this node: error line with id + 1, nothing summed.
    Fachwerk g = Schraeg();
    g.S(0).angle1.reset();
    // The name is set to show that the error line ignores it and prints the number 1.
    g.S(0).name = QStringLiteral("Diagonale");
    b = PrüfeGleichgewichtAmKnoten(g.m, 0);
    EXPECT_TRUE(b->log.contains(QStringLiteral("\r\n          [FEHLER] Winkel für Stab 1 fehlt!\r\n")));
    EXPECT_NEAR(b->sumFx, -5, 1e-12);
    // Load -10 plus reaction 3; the missing angle drops the bar but does not stop the rest of the
    // balance.
    EXPECT_NEAR(b->sumFz, -7, 1e-12);
}

TEST(Gleichgewichtsbilanz, DruckstabGegenDieRichtung) {
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
    f.S(0).force = -10;
    // Only the end at node 0 needs an angle here. A negative force acts against it, so compression
    // in a bar pointing right pushes the node to the left.
    f.S(0).angle1 = 0.0;
    const auto b = PrüfeGleichgewichtAmKnoten(f.m, 0);
    EXPECT_EQ(b->sumFx, -10);
    EXPECT_EQ(b->sumFz, 0.0);
    EXPECT_TRUE(b->log.contains(QStringLiteral("▪ Stabkraft: -10.0 kN\r\n")));
    EXPECT_TRUE(b->log.contains(QStringLiteral("▪ Fx: -10.0 * cos(0.0°) = -10.0 kN [TITEL_1]←[/TITEL_1]")));
    EXPECT_TRUE(b->log.contains(QStringLiteral("▪ Winkel = atan2(0.0, 200.0) * 180 / π = 0.0° (0.0 Radiant)")));
}

}  // namespace

namespace {

// The check that shows no working takes the same sums, bit for bit, and builds no log:
// loads, a solved bar at either end, a missing end angle, reactions around the zero limit.
TEST(Gleichgewichtsbilanz, OhneLogDieselbenSummen) {
    // The ASSERT inside leaves only this lambda, not the test, so later comparisons still run. The
    // printed node id tells which call failed.
    auto vergleiche = [](const Fachwerk& f, qint64 knoten) {
        const auto mit = PrüfeGleichgewichtAmKnoten(f.m, knoten);
        const auto ohne = PrüfeGleichgewichtAmKnoten(f.m, knoten, false);
        ASSERT_TRUE(mit && ohne);
        // Comparing bytes also catches a difference between 0.0 and -0.0 or in the last digit,
        // which EXPECT_EQ or a tolerance would let through.
        EXPECT_EQ(std::memcmp(&mit->sumFx, &ohne->sumFx, sizeof(double)), 0) << knoten;
        EXPECT_EQ(std::memcmp(&mit->sumFz, &ohne->sumFz, sizeof(double)), 0) << knoten;
        EXPECT_TRUE(ohne->log.isEmpty());
        EXPECT_FALSE(mit->log.isEmpty());
    };
    Fachwerk f = Schraeg();
    vergleiche(f, 0);
    vergleiche(f, 1);
    f.S(0).angle1.reset();
    vergleiche(f, 0);
    Fachwerk g;
    g.Knoten(0, 0, 0).Fertig();
    // The first two loads bring the running sum to 0.0005, which is zeroed before the third is
    // added. A variant that zeroed only at the end would give other bits.
    g.Last(0, 10, 0).Last(0, 10.0005, 180).Last(0, 3, 33);
    g.K(0).reactionX = 0.001;
    g.K(0).reactionZ = -0.0011;
    vergleiche(g, 0);
    EXPECT_FALSE(PrüfeGleichgewichtAmKnoten(g.m, 7, false));
}

}  // namespace
