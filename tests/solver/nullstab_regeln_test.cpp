#include "fachwerk_fixture.h"

#include "solver/nullstab_pruefung.h"
#include "solver/nullstab_regeln.h"

#include <gtest/gtest.h>

namespace {

const QString ZE = QStringLiteral("\r\n");

// Triangle A-B-C loaded at C, with a two-bar appendix C-D-B whose corner D is unloaded.
Fachwerk Anhang() {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0, "loslager_unten").Knoten(2, 80, -80).Knoten(3, 160, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 1, 2).Stab(3, 2, 3).Stab(4, 1, 3);
    f.Last(2, 10, 90);
    return std::move(f.Fertig());
}

// Square A-B-D-C with a diagonal; C carries a load along the vertical bar A-C, so the top
// chord C-D gets no force.
Fachwerk Rechteck(double lastwinkel = 90) {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0, "loslager_unten").Knoten(2, 0, -80).Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 2, 3).Stab(3, 1, 3).Stab(4, 0, 3);
    f.Last(2, 10, lastwinkel);
    return std::move(f.Fertig());
}

// Bottom chord A-M-B with a vertical M-C under a loaded top node C.
Fachwerk Vertikale() {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0).Knoten(2, 160, 0, "loslager_unten").Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 1, 3).Stab(3, 0, 3).Stab(4, 3, 2);
    f.Last(3, 10, 90);
    return std::move(f.Fertig());
}

int Markiert(const Fachwerk& f) {
    int n = 0;
    for (const auto& [id, s] : f.m.beams) n += s.isNullBeam.value_or(false) ? 1 : 0;
    return n;
}

TEST(NullstabRegel1, UnbelasteteEckeOhneLagerMarkiertBeideStaebe) {
    Fachwerk f = Anhang();
    EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 0));  // support
    EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 2));  // loaded, three bars
    EXPECT_EQ(f.m.Ausgabestring, QString());
    ASSERT_TRUE(PrüfeNullstabRegel1(f.m, 3));
    EXPECT_TRUE(f.S(3).isNullBeam.value_or(false));
    EXPECT_TRUE(f.S(4).isNullBeam.value_or(false));
    EXPECT_EQ(Markiert(f), 2);
    EXPECT_FALSE(f.S(3).force.has_value());
    EXPECT_EQ(f.m.Ausgabestring, QStringLiteral("          ▪ Regel 1: Die Stäbe S₄ und S₅ sind Nullstäbe, da Knoten 4 "
                                                "unbelastet ist und die Stäbe nicht kollinear sind.") +
                                     ZE);
}

TEST(NullstabRegel1, FeuertNichtBeiLastLagerGeraderLinieOderGespeicherterKraft) {
    {
        Fachwerk f = Anhang();
        f.K(3).forces.push_back(KraftDaten{7, 1.0, 0.0, {}});
        EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 3));
    }
    {
        Fachwerk f = Anhang();
        f.K(3).support = QStringLiteral("loslager_oben");
        EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 3));
    }
    {
        Fachwerk f = Anhang();
        f.S(4).force = 0.011;
        EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 3));
        f.S(4).force = -0.01;
        EXPECT_TRUE(PrüfeNullstabRegel1(f.m, 3));
    }
    // Stored angles on one line, also across the ±180 seam.
    for (const auto& [a, b] : {std::pair{0.0, 180.0}, {30.0, -150.0}, {180.0, -180.0}, {179.995, -179.998}, {0.0, 0.009}}) {
        Fachwerk f = Anhang();
        f.S(3).angle = a;
        f.S(4).angle = b;
        EXPECT_FALSE(PrüfeNullstabRegel1(f.m, 3)) << a << " / " << b;
        EXPECT_EQ(Markiert(f), 0);
    }
    Fachwerk f = Anhang();
    f.S(3).angle = 0;
    f.S(4).angle = 179.98;
    EXPECT_TRUE(PrüfeNullstabRegel1(f.m, 3));
}

TEST(NullstabRegel2, LastEntlangEinesStabesMachtDenAnderenZumNullstab) {
    Fachwerk f = Rechteck();
    ASSERT_TRUE(PrüfeNullstabRegel2(f.m, 2));
    EXPECT_TRUE(f.S(2).isNullBeam.value_or(false));
    EXPECT_EQ(Markiert(f), 1);
    EXPECT_EQ(f.m.Ausgabestring,
              QStringLiteral("          ▪ Regel 2: Stab S₃ ist ein Nullstab, da Knoten 3 belastet ist und die Kraft "
                             "(F₁, 10.00 kN, Winkel: 90.00°) auf Stab S₂ wirkt, während der andere Knoten unbelastet "
                             "ist.") +
                  ZE);
}

TEST(NullstabRegel2, WinkelDerLastUndDesFernenKnotens) {
    // Load angles along the vertical bar (either sense, any turn) fire; others do not.
    for (const double w : {90.0, 270.0, -90.0, 450.0, 90.009}) {
        Fachwerk f = Rechteck(w);
        EXPECT_TRUE(PrüfeNullstabRegel2(f.m, 2)) << w;
    }
    for (const double w : {45.0, 90.01, 135.0}) {
        Fachwerk f = Rechteck(w);
        EXPECT_FALSE(PrüfeNullstabRegel2(f.m, 2)) << w;
    }
    // A load at 0 acts along the horizontal bar C-D, so the vertical bar A-C is the other
    // bar; its far node A carries a support but no load, which the far-node test ignores.
    {
        Fachwerk f = Rechteck(0);
        ASSERT_TRUE(PrüfeNullstabRegel2(f.m, 2));
        EXPECT_TRUE(f.S(1).isNullBeam.value_or(false));
        EXPECT_FALSE(f.S(2).isNullBeam.has_value());
        EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral("Regel 2: Stab S₂ ist ein Nullstab")));
        EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral("Winkel: 0.00°) auf Stab S₃ wirkt")));
    }
    // The line shows the load angle as stored, not reduced to one turn.
    {
        Fachwerk f = Rechteck(450);
        ASSERT_TRUE(PrüfeNullstabRegel2(f.m, 2));
        EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral("(F₁, 10.00 kN, Winkel: 450.00°) auf Stab S₂ wirkt")));
    }
    // The far node carries a load off the line: nothing.
    {
        Fachwerk f = Rechteck();
        f.Last(3, 5, 0);
        EXPECT_FALSE(PrüfeNullstabRegel2(f.m, 2));
        EXPECT_EQ(Markiert(f), 0);
        EXPECT_TRUE(f.m.Ausgabestring.isEmpty());
    }
    // Loads on the line at the far node do not count.
    {
        Fachwerk f = Rechteck();
        f.Last(3, 5, 270).Last(3, 2, 90);
        EXPECT_TRUE(PrüfeNullstabRegel2(f.m, 2));
    }
    // The fraction of the load angle counts against the stored bar angle.
    {
        Fachwerk f = Rechteck(30.5);
        f.S(1).angle = -30.5;
        EXPECT_TRUE(PrüfeNullstabRegel2(f.m, 2));
        Fachwerk g = Rechteck(30.5);
        g.S(1).angle = -30;
        EXPECT_FALSE(PrüfeNullstabRegel2(g.m, 2));
    }
}

TEST(NullstabRegel2, NieAnEinemKnotenMitLager) {
    // A support reaction could load the other bar; the rule must not report it as 0 kN.
    for (const QString& lager : {QStringLiteral("loslager_links"), QStringLiteral("festlager_oben")}) {
        Fachwerk f = Rechteck();
        f.K(2).support = lager;
        EXPECT_FALSE(PrüfeNullstabRegel2(f.m, 2)) << lager.toStdString();
        EXPECT_EQ(Markiert(f), 0);
        EXPECT_TRUE(f.m.Ausgabestring.isEmpty());
    }
}

TEST(NullstabRegel2, ZweiLastenOderDreiStaebeOderGeradeLinie) {
    Fachwerk f = Rechteck();
    f.Last(2, 1, 90);
    EXPECT_FALSE(PrüfeNullstabRegel2(f.m, 2));
    Fachwerk g = Rechteck();
    EXPECT_FALSE(PrüfeNullstabRegel2(g.m, 3));  // three bars, no load
    g.S(2).angle = 90;                          // C-D now on the line of A-C
    EXPECT_FALSE(PrüfeNullstabRegel2(g.m, 2));
}

TEST(KnotenUnbelastet, PrueftNurDieLastenAmFernenEnde) {
    Fachwerk f = Rechteck();
    const StabDaten& cd = f.S(2);
    EXPECT_TRUE(PrüfeKnotenUnbelastet(f.m, 2, cd, 90));   // D has no loads
    EXPECT_FALSE(PrüfeKnotenUnbelastet(f.m, 3, cd, 0));   // C carries a load at 90
    EXPECT_TRUE(PrüfeKnotenUnbelastet(f.m, 3, cd, 270));  // ... which lies on the line of 270
    EXPECT_FALSE(PrüfeKnotenUnbelastet(f.m, 0, cd, 90));  // node 0 is no end of C-D
    for (const double w : {90.0, 270.0, 90.009, 269.991}) {
        Fachwerk g = Rechteck();
        g.Last(3, 0.0, w);
        EXPECT_TRUE(PrüfeKnotenUnbelastet(g.m, 2, g.S(2), 90)) << w;
    }
    for (const double w : {90.02, 270.02, 0.0}) {
        Fachwerk g = Rechteck();
        g.Last(3, 2, 270).Last(3, 0.0, w);  // a zero load off the line still counts
        EXPECT_FALSE(PrüfeKnotenUnbelastet(g.m, 2, g.S(2), 90)) << w;
    }
    // A bar ending at node 0 works like any other.
    EXPECT_TRUE(PrüfeKnotenUnbelastet(f.m, 1, f.S(0), 0));
}

TEST(NullstabRegel3, DritterStabAmGeradenDurchgang) {
    Fachwerk f = Vertikale();
    ASSERT_TRUE(PrüfeNullstabRegel3(f.m, 1));
    EXPECT_TRUE(f.S(2).isNullBeam.value_or(false));
    EXPECT_EQ(Markiert(f), 1);
    EXPECT_EQ(f.m.Ausgabestring,
              QStringLiteral("          ▪ Regel 3: Stab S₃ ist ein Nullstab, da Knoten 2 unbelastet ist und die "
                             "beiden anderen Stäbe (Stab S₁, Stab S₂) auf derselben Wirkungslinie liegen.") +
                  ZE);
}

TEST(NullstabRegel3, PaarReihenfolgeUndGrenzen) {
    struct Fall {
        double a, b, c;
        qint64 nullstab;  // -1: none
    };
    const Fall fälle[] = {
        {0, 180, 90, 2}, {90, 0, -90, 1}, {30, 75, 30, 1}, {-90, 0, 180, 0},
        {180, -180, 90, 2},  // one line across the ±180 seam
        {0, 0.02, 90, -1}, {0, 179.98, 90, -1}, {0, 0.009, 90, 2},
    };
    for (const Fall& fall : fälle) {
        Fachwerk f = Vertikale();
        f.S(0).angle = fall.a;
        f.S(1).angle = fall.b;
        f.S(2).angle = fall.c;
        const bool r = PrüfeNullstabRegel3(f.m, 1);
        EXPECT_EQ(r, fall.nullstab >= 0) << fall.a << " " << fall.b << " " << fall.c;
        if (fall.nullstab >= 0) {
            EXPECT_TRUE(f.S(fall.nullstab).isNullBeam.value_or(false));
            EXPECT_EQ(Markiert(f), 1);
        }
    }
    // Angles A 90, B 0, C -90: B is marked and the line lists A, then C.
    Fachwerk f = Vertikale();
    f.S(0).angle = 90;
    f.S(1).angle = 0;
    f.S(2).angle = -90;
    ASSERT_TRUE(PrüfeNullstabRegel3(f.m, 1));
    EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral("Regel 3: Stab S₂ ist ein Nullstab")));
    EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral("(Stab S₁, Stab S₃)")));
}

TEST(NullstabRegel3, NieBeiLastLagerOderGespeicherterKraft) {
    Fachwerk f = Vertikale();
    f.K(1).support = QStringLiteral("loslager_unten");
    EXPECT_FALSE(PrüfeNullstabRegel3(f.m, 1));
    Fachwerk g = Vertikale();
    g.Last(1, 1, 90);
    EXPECT_FALSE(PrüfeNullstabRegel3(g.m, 1));
    Fachwerk h = Vertikale();
    h.S(2).force = 0.011;
    EXPECT_FALSE(PrüfeNullstabRegel3(h.m, 1));
    h.S(2).force = 0.01;
    EXPECT_TRUE(PrüfeNullstabRegel3(h.m, 1));
    EXPECT_FALSE(PrüfeNullstabRegel3(h.m, 3));  // loaded top node
    EXPECT_EQ(Markiert(g) + Markiert(f), 0);
}

const QString kKopf = QStringLiteral("┌── [TITEL_1]Schritt 2: Nullstäbe bestimmen[/TITEL_1]\r\n"
                                     "    Es gibt drei Regeln, um Nullstäbe zu erkennen, die vor der Berechnung "
                                     "angewendet werden, um diese zu erleichtern.\r\n"
                                     "    ┌─ [TITEL_3]Folgende Stäbe wurden als Nullstäbe erkannt:[/TITEL_3]\r\n");
const QString kFuss = QStringLiteral("    └─────\r\n└───────────────────────────────\r\n\r\n");

TEST(NullstaebeAlle, OhneFundSchreibtDenHinweis) {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 1, 2).Last(2, 10, 90).Fertig();
    PrüfeNullstäbeAlle(f.m);
    EXPECT_EQ(f.m.Ausgabestring,
              kKopf +
                  QStringLiteral("          ▪ Mit den drei Regeln wurden keine Nullstäbe gefunden, jedoch können "
                                 "durch nachfolgende Berechnungen noch Nullstäbe bestimmt werden.\r\n") +
                  kFuss);
    EXPECT_EQ(Markiert(f), 0);

    Fachwerk leer;
    PrüfeNullstäbeAlle(leer.m);
    EXPECT_EQ(leer.m.Ausgabestring, QStringLiteral("0") + f.m.Ausgabestring);  // the model starts with "0"
}

TEST(NullstaebeAlle, FundeInKnotenreihenfolge) {
    // Rule 3 at node 2 (the middle of the chord) and rule 1 at node 5 (a free corner).
    Fachwerk f;
    f.Knoten(5, 240, -80);
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0).Knoten(2, 160, 0, "loslager_unten").Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 1, 3).Stab(3, 0, 3).Stab(4, 3, 2).Stab(5, 3, 5).Stab(6, 2, 5);
    f.Last(3, 10, 90).Fertig();
    PrüfeNullstäbeAlle(f.m);
    const QString erwartet =
        kKopf +
        QStringLiteral("          ▪ Regel 1: Die Stäbe S₆ und S₇ sind Nullstäbe, da Knoten 6 unbelastet ist und "
                       "die Stäbe nicht kollinear sind.\r\n"
                       "          ▪ Regel 3: Stab S₃ ist ein Nullstab, da Knoten 2 unbelastet ist und die beiden "
                       "anderen Stäbe (Stab S₁, Stab S₂) auf derselben Wirkungslinie liegen.\r\n") +
        kFuss;
    EXPECT_EQ(f.m.Ausgabestring, erwartet);
    EXPECT_EQ(Markiert(f), 3);
}

}  // namespace
