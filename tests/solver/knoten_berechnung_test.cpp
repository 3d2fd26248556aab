#include "fachwerk_fixture.h"

#include "solver/knoten_berechnung.h"
#include "solver/unbekannte_staebe.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString OhneTags(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\[/?TITEL_\\d\\]|\\[/COLOR_END\\]|\\[COLOR_START:[^\\]]*\\]")));
    return s;
}

// A fixed, B roller, C on top loaded with 10 kN downwards. AB = 5 (tension), AC = BC = -√50.
Fachwerk Dreieck() {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 1, 2).Last(2, 10, 90);
    return std::move(f.Fertig());
}

// Chord A-M-B with the vertical M-C under the top node C; M carries 10 kN downwards.
Fachwerk Vertikale() {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0).Knoten(2, 160, 0, "loslager_unten").Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 1, 3).Stab(3, 0, 3).Stab(4, 3, 2);
    f.Last(1, 10, 90);
    return std::move(f.Fertig());
}

TEST(UnbekannteStaebe, ReihenfolgeWinkelUndAuslassungen) {
    Fachwerk f = Vertikale();
    EXPECT_FALSE(SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(f.m, 9));

    f.S(1).isNullBeam = false;  // counts like no mark
    f.S(2).force = 3.0;         // solved: gets its angle but is no unknown
    const auto u = SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(f.m, 1);
    ASSERT_TRUE(u);
    EXPECT_EQ(*u, (std::vector<qint64>{0, 1}));
    EXPECT_DOUBLE_EQ(*f.S(0).angle2, 180.0);  // M is node2 of A-M: pointing left
    EXPECT_FALSE(f.S(0).angle1);
    EXPECT_EQ(*f.S(1).angle1, 0.0);          // to the right: 0, never 360
    EXPECT_DOUBLE_EQ(*f.S(2).angle1, 90.0);  // straight up

    f.S(3).isNullBeam = true;
    const auto a = SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(f.m, 0);
    EXPECT_EQ(*a, (std::vector<qint64>{0}));
    EXPECT_FALSE(f.S(3).angle1);  // zero-force bars get no angle
    EXPECT_EQ(*f.S(0).angle1, 0.0);
    EXPECT_DOUBLE_EQ(*f.S(0).angle2 - *f.S(0).angle1, 180.0);

    const auto c = SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(f.m, 3);
    EXPECT_EQ(*c, (std::vector<qint64>{4}));  // 2 solved, 3 zero-force
    EXPECT_DOUBLE_EQ(*f.S(2).angle2, 270.0);
    EXPECT_DOUBLE_EQ(*f.S(4).angle1, 315.0);

    Fachwerk leer;
    leer.Knoten(0, 0, 0).Fertig();
    EXPECT_TRUE(SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(leer.m, 0)->empty());
}

TEST(UnbekannteStaebe, WinkelOhneRasterfaktor) {
    for (int raster : {0, -100}) {
        Fachwerk f = Vertikale();
        f.m.Raster = raster;
        ASSERT_TRUE(SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(f.m, 1));
        EXPECT_EQ(*f.S(1).angle1, 0.0) << raster;
        EXPECT_DOUBLE_EQ(*f.S(2).angle1, 90.0) << raster;
        EXPECT_DOUBLE_EQ(*f.S(0).angle2, 180.0) << raster;
    }
}

TEST(UnbekannteStaebe, WinkelBitgleichMitDemArbeitstextDesZweierKnotens) {
    // The end angle comes from the distances in centimetres, as the angle box of a two-unknown
    // node computes it: both are one value, also where the scaling rounds.
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, -200, -174).Knoten(2, -200, 82).Stab(0, 0, 1).Stab(1, 0, 2).Fertig();
    f.m.Dezimalstellen = 14;
    Lösungslauf lauf;
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_EQ(*f.S(0).angle1, std::atan2(174.0 / 40 * 100, -200.0 / 40 * 100) * (180 / f.m.PI));
    EXPECT_EQ(*f.S(1).angle1, std::atan2(-82.0 / 40 * 100, -200.0 / 40 * 100) * (180 / f.m.PI) + 360);
    const QString& text = f.m.Ausgabestring;
    EXPECT_TRUE(text.contains(QStringLiteral("π = [COLOR_START:134, 62, 0][TITEL_3]") +
                              StavoraModell::FormatiereMitDezimalstellen(*f.S(0).angle1, 14) + QStringLiteral("°")));
    EXPECT_TRUE(text.contains(QStringLiteral("π = [COLOR_START:153,51,255][TITEL_3]") +
                              StavoraModell::FormatiereMitDezimalstellen(*f.S(1).angle1, 14) + QStringLiteral("°")));
}

TEST(BerechneKnoten, ZweiUnbekannteDruckstaebeMitArbeitstext) {
    Fachwerk f = Dreieck();
    Lösungslauf lauf;
    BerechneKnoten(f.m, 2, lauf);
    const double erwartet = -std::sqrt(50.0);
    EXPECT_NEAR(*f.S(1).force, erwartet, 1e-12);
    EXPECT_NEAR(*f.S(2).force, erwartet, 1e-12);
    EXPECT_EQ(f.S(1).isNullBeam, false);
    EXPECT_EQ(f.S(2).isNullBeam, false);
    EXPECT_FALSE(f.S(0).force);
    EXPECT_TRUE(lauf.GelösteKnoten.contains(2));
    EXPECT_EQ(lauf.GelösteStäbe.keys(), (std::vector<qint64>{1, 2}));

    const QStringList z = Zeilen(f.m.Ausgabestring);
    ASSERT_GE(z.size(), 20);
    EXPECT_EQ(z.first(), "    ┌─ [TITEL_2]Knoten 3[/TITEL_2]");
    EXPECT_EQ(z[1], "          Es sind zwei unbekannte Stäbe: [TITEL_3]S₂[/TITEL_3], [TITEL_3]S₃[/TITEL_3].");
    EXPECT_EQ(z[2], "          Ein Gleichungssystem wird aufgestellt für (∑Fx) und (∑Fz) und mit der Cramerschen "
                    "Regel für eine 2x2-Matrix gelöst.");
    EXPECT_EQ(z[3], "          ┌─ [TITEL_3]Winkelberechnung von den 2 Unbekannten Stäben:[/TITEL_3]");
    EXPECT_EQ(z[4], "                [COLOR_START:134, 62, 0][TITEL_3]Stab S₂:[/TITEL_3][/COLOR_END]");
    EXPECT_EQ(z[5], "                ▪ Distanz zwischen Knoten 1 und Knoten 3: X = -200.0, Z = -200.0");
    EXPECT_EQ(z[6], "                ▪ Winkel = atan2(-200.0, -200.0) * 180 / π = "
                    "[COLOR_START:134, 62, 0][TITEL_3]225.0°[/TITEL_3][/COLOR_END]");
    EXPECT_EQ(z[7], "                [COLOR_START:153,51,255][TITEL_3]Stab S₃:[/TITEL_3][/COLOR_END]");
    EXPECT_EQ(z[8], "                ▪ Distanz zwischen Knoten 2 und Knoten 3: X = 200.0, Z = -200.0");
    EXPECT_EQ(z[10], "          └──────────");
    EXPECT_TRUE(z[11].startsWith("          ┌─ [TITEL_3]Erforderliche Gleichgewichtskräfte"));

    const QString text = f.m.Ausgabestring;
    EXPECT_TRUE(text.contains(
        "          ┌─ [TITEL_3]Berechnung der Richtungskoeffizienten:[/TITEL_3]\r\n"
        "                [COLOR_START:134, 62, 0][TITEL_3]Stab S₂:[/TITEL_3][/COLOR_END]\r\n"
        "                  ▪ cos([COLOR_START:134, 62, 0][TITEL_3]225.0°[/TITEL_3][/COLOR_END]) horizontal = "
        "[COLOR_START:255, 0, 0][TITEL_3]-0.71[/TITEL_3][/COLOR_END]\r\n"
        "                  ▪ sin([COLOR_START:134, 62, 0][TITEL_3]225.0°[/TITEL_3][/COLOR_END]) vertikal = "
        "[COLOR_START:255, 215, 0][TITEL_3]-0.71[/TITEL_3][/COLOR_END]\r\n"
        "                [COLOR_START:153,51,255][TITEL_3]Stab S₃:[/TITEL_3][/COLOR_END]\r\n"
        "                  ▪ cos([COLOR_START:153,51,255][TITEL_3]315.0°[/TITEL_3][/COLOR_END]) horizontal = "
        "[COLOR_START:50, 205, 50][TITEL_3]0.71[/TITEL_3][/COLOR_END]\r\n"
        "                  ▪ sin([COLOR_START:153,51,255][TITEL_3]315.0°[/TITEL_3][/COLOR_END]) vertikal = "
        "[COLOR_START:70, 130, 180][TITEL_3]-0.71[/TITEL_3][/COLOR_END]\r\n"
        "          └──────────\r\n"
        "          ┌─ [TITEL_3]Determinante der Matrix:[/TITEL_3]\r\n"
        "                 ▪ ([COLOR_START:255, 0, 0][TITEL_3]-0.71[/TITEL_3][/COLOR_END] * "
        "[COLOR_START:70, 130, 180][TITEL_3]-0.71[/TITEL_3][/COLOR_END]) - ("
        "[COLOR_START:50, 205, 50][TITEL_3]0.71[/TITEL_3][/COLOR_END] * "
        "[COLOR_START:255, 215, 0][TITEL_3]-0.71[/TITEL_3][/COLOR_END]) = "
        "[COLOR_START:32, 178, 170][TITEL_3]1.0[/TITEL_3][/COLOR_END]\r\n"
        "          └──────────\r\n"
        "          ┌─ [TITEL_3]Gegebenes Gleichungssystem:[/TITEL_3]\r\n"));
    EXPECT_TRUE(text.endsWith(
        "          ┌─ [TITEL_3]Stabkräfte:[/TITEL_3]\r\n"
        "                ▪ [COLOR_START:134, 62, 0][TITEL_3]Stab S₂: -7.07[/TITEL_3][/COLOR_END] kN\r\n"
        "                ▪ [COLOR_START:153,51,255][TITEL_3]Stab S₃: -7.07[/TITEL_3][/COLOR_END] kN\r\n"
        "          └──────────\r\n"
        "    └──────────\r\n"));
}

TEST(BerechneKnoten, EinUnbekannterStabDannFestlagerReaktionen) {
    Fachwerk f = Dreieck();
    Lösungslauf lauf;
    BerechneKnoten(f.m, 2, lauf);
    f.m.Ausgabestring.clear();

    // A: only A-B is unknown. The still missing reactions of A are 0 there, as they truly are in x.
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_NEAR(*f.S(0).force, 5.0, 1e-12);
    EXPECT_FALSE(f.S(0).isNullBeam);
    const QStringList z = Zeilen(f.m.Ausgabestring);
    EXPECT_EQ(z[0], "    ┌─ [TITEL_2]Knoten 1[/TITEL_2]");
    EXPECT_EQ(z[1], "          Da am Knoten 1 nur der [TITEL_3]Stab S₁[/TITEL_3] unbekannt ist, erfolgt die "
                    "Berechnung der Stabkraft aus dem Kraftungleichgewicht.");
    EXPECT_TRUE(z[2].startsWith("          ┌─ [TITEL_3]Erforderliche Gleichgewichtskräfte"));
    const qsizetype l3 = z.indexOf("          ┌─ Berechnung der benötigten Kräfte am Knoten:");
    ASSERT_GT(l3, 2);
    EXPECT_EQ(z[l3 + 1], "              ▪ Fx = -5.0 kN [TITEL_1]←[/TITEL_1]");
    EXPECT_EQ(z[l3 + 2], "              ▪ Fz = -5.0 kN [TITEL_1]↓[/TITEL_1]");
    EXPECT_EQ(z[l3 + 3], "          └──────────");
    EXPECT_EQ(z[l3 + 4], "          ┌─ Berechnung der fehlenden Kraft für den unbekannten Stab S₁:");
    EXPECT_EQ(z[l3 + 5], "              ▪ Winkel: 0.0° (0.0 Radiant)");
    EXPECT_EQ(z[l3 + 7], "          ┌─ [TITEL_3]Ausführlicher Lösungsweg:[/TITEL_3]");
    EXPECT_EQ(z[l3 + 8], "              ▪ Fx-Komponente = ∑Fx * cos(α) = -5.0 kN * cos(0.0°) = -5.0 kN");
    EXPECT_EQ(z[l3 + 9], "              ▪ Fz-Komponente = ∑Fz * sin(α) = -5.0 kN * sin(0.0°) = 0.0 kN");
    EXPECT_EQ(z[l3 + 10], "              ▪ Berechnung Stabkraft: -(Fx-Komponente + Fz-Komponente) / (cos²α + sin²α)");
    EXPECT_EQ(z[l3 + 11], "              ▪ = -(-5.0 kN + 0.0 kN) / (1.0 + 0.0)");
    EXPECT_EQ(z[l3 + 12], "              ▪ = 5.0 kN (Zug)");
    EXPECT_EQ(z[l3 + 13], "          └──────────");
    EXPECT_EQ(z[l3 + 14], "    └──────────");
    EXPECT_EQ(z.size(), l3 + 15);
    EXPECT_TRUE(lauf.GelösteStäbe.contains(0));
    EXPECT_TRUE(lauf.GelösteKnoten.contains(0));

    // Now every bar at A is known: the fixed support takes what is missing.
    f.m.Ausgabestring.clear();
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_NEAR(f.K(0).reactionX, 0.0, 1e-12);
    EXPECT_NEAR(f.K(0).reactionZ, 5.0, 1e-12);
    const QStringList r = Zeilen(f.m.Ausgabestring);
    EXPECT_EQ(r[1], "          Am Knoten 1 befindet sich ein Festlager. Die Lagerreaktionen werden direkt berechnet, "
                    "um den Knoten ins Gleichgewicht zu bringen.");
    EXPECT_FALSE(f.m.Ausgabestring.contains("Lagerreaktion Fz"));  // the log is taken before the write
    EXPECT_EQ(r[r.size() - 4], "          [TITEL_3]Berechnete Lagerreaktionen:[/TITEL_3]");
    EXPECT_EQ(r[r.size() - 3], "            ▪ Fx: 0.0 kN [TITEL_1]→[/TITEL_1]");
    EXPECT_EQ(r[r.size() - 2], "            ▪ Fz: 5.0 kN [TITEL_1]↑[/TITEL_1]");
    EXPECT_EQ(r.last(), "    └──────────");

    // With its reactions stored the node falls into no case; the roller B neither.
    f.m.Ausgabestring.clear();
    BerechneKnoten(f.m, 0, lauf);
    BerechneKnoten(f.m, 1, lauf);
    EXPECT_TRUE(f.m.Ausgabestring.isEmpty());
    EXPECT_FALSE(lauf.GelösteKnoten.contains(1));

    EXPECT_THROW(BerechneKnoten(f.m, 42, lauf), std::out_of_range);
}

TEST(BerechneKnoten, FestlagerMitNullreaktionenBleibtOffen) {
    // Every bar at the fixed support is known and the node is already balanced: reactions of
    // 0 count as still missing, so every call computes and explains them again.
    Fachwerk f;
    f.Knoten(0, 0, 0, "Festlager_oben").Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
    f.S(0).force = 0.0;
    Lösungslauf lauf;
    BerechneKnoten(f.m, 0, lauf);
    const QString einmal = f.m.Ausgabestring;
    EXPECT_TRUE(einmal.endsWith("          [TITEL_3]Berechnete Lagerreaktionen:[/TITEL_3]\r\n"
                                "            ▪ Fx: 0.0 kN [TITEL_1]→[/TITEL_1]\r\n"
                                "            ▪ Fz: 0.0 kN [TITEL_1]↑[/TITEL_1]\r\n"
                                "    └──────────\r\n"));
    EXPECT_TRUE(lauf.GelösteKnoten.contains(0));
    EXPECT_TRUE(lauf.GelösteStäbe.empty());
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_EQ(f.m.Ausgabestring, einmal + einmal);

    // A roller support, or a "support" holding the empty text, is no fixed support.
    for (const QString& lager : {QStringLiteral("loslager_unten"), QString()}) {
        Fachwerk g;
        g.Knoten(0, 0, 0, lager).Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
        g.S(0).force = 0.0;
        Lösungslauf l;
        BerechneKnoten(g.m, 0, l);
        EXPECT_TRUE(g.m.Ausgabestring.isEmpty()) << lager.toStdString();
        EXPECT_TRUE(l.GelösteKnoten.empty());
    }
}

TEST(BerechneKnoten, EinUnbekannterVorzeichenUndNullstab) {
    struct Fall {
        double winkel;        // end angle of the unknown bar at the node
        double fx, fz;        // load on the node, statics frame
        double kraft;         // expected force, tension positive
        const char* urteil;
        bool nullstab;
    };
    const Fall fälle[] = {
        {90, 0, -10, 10, "(Zug)", false},     // the load hangs on the bar
        {0, 5, 3, -5, "(Druck)", false},      // the cross component plays no part
        {0, 0, 0, 0, "(Zug)", true},
        {89.99, 2, 0, -2 * std::cos(89.99 * 3.141592653589793 / 180), "(Druck)", true},
        {180, 0.001, 0, 0.001, "(Zug)", false},
    };
    for (const Fall& fall : fälle) {
        Fachwerk f;
        f.Knoten(0, 0, 0).Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
        // The known forces enter as a stored reaction, exactly as given.
        f.K(0).reactionX = fall.fx;
        f.K(0).reactionZ = fall.fz;
        f.S(0).angle1 = fall.winkel;
        f.S(0).angle2 = fall.winkel + 180;
        Lösungslauf lauf;
        BerechneKnoten(f.m, 0, lauf);
        ASSERT_TRUE(f.S(0).force) << fall.winkel;
        const double sx = std::fabs(fall.fx) < 0.001 ? 0 : fall.fx;  // the balance zeroes small sums
        const double sz = std::fabs(fall.fz) < 0.001 ? 0 : fall.fz;
        const double r = fall.winkel * f.m.PI / 180;
        const double F = -(sx * std::cos(r) + sz * std::sin(r));
        EXPECT_NEAR(*f.S(0).force, F, 1e-12);
        EXPECT_NEAR(*f.S(0).force, fall.kraft, 1e-3);
        EXPECT_EQ(f.S(0).isNullBeam.value_or(false), fall.nullstab) << fall.winkel;
        if (fall.nullstab && fall.kraft != 0) EXPECT_NE(*f.S(0).force, 0.0);  // the small value stays
        EXPECT_TRUE(f.m.Ausgabestring.contains(QStringLiteral(" kN ") + fall.urteil + "\r\n"));
    }
    // A sum below the zero limit is 0 already in the balance.
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
    f.K(0).reactionX = 0.0004;
    Lösungslauf lauf;
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_EQ(*f.S(0).force, 0.0);  // the balance already gives 0 below 0.001
    EXPECT_TRUE(f.m.Ausgabestring.contains("▪ Fx = 0.0 kN [TITEL_1][/TITEL_1]\r\n"));
}

TEST(BerechneKnoten, FehlenderEndwinkelIstEinFehlerOhneText) {
    Fachwerk f;
    f.Knoten(0, 0, 0).Stab(0, 0, 5).Fertig();  // the far node is gone: the refresh drops the bar
    EXPECT_TRUE(f.m.beams.empty());

    Fachwerk g;
    g.Knoten(0, 0, 0).Knoten(1, 80, 0).Stab(0, 0, 1).Fertig();
    g.m.node.erase(1);  // far node missing: no angle can be derived
    Lösungslauf lauf;
    g.m.Ausgabestring.clear();
    EXPECT_THROW(BerechneKnoten(g.m, 0, lauf), std::runtime_error);
    EXPECT_TRUE(g.m.Ausgabestring.isEmpty());
    EXPECT_FALSE(g.S(0).force);
    EXPECT_TRUE(lauf.GelösteKnoten.empty());
}

TEST(BerechneKnoten, DreiUnbekannteNurWinkel) {
    Fachwerk f = Vertikale();
    Lösungslauf lauf;
    BerechneKnoten(f.m, 1, lauf);
    EXPECT_TRUE(f.m.Ausgabestring.isEmpty());
    EXPECT_TRUE(lauf.GelösteKnoten.empty());
    EXPECT_TRUE(f.S(0).angle2 && f.S(1).angle1 && f.S(2).angle1);
    for (const auto& [id, s] : f.m.beams) EXPECT_FALSE(s.force) << id;
}

TEST(BerechneKnoten, SingulaeresSystemBleibtOffenUndWirdEinmalErklaert) {
    // M with the vertical already solved and two collinear unknown chord bars.
    Fachwerk f = Vertikale();
    f.S(2).force = 10.0;  // M-C in tension carries the load up
    Lösungslauf lauf;
    BerechneKnoten(f.m, 1, lauf);
    EXPECT_FALSE(f.S(0).force);
    EXPECT_FALSE(f.S(1).force);
    EXPECT_FALSE(f.S(0).isNullBeam);
    EXPECT_FALSE(f.S(1).isNullBeam);
    EXPECT_FALSE(lauf.GelösteKnoten.contains(1));
    EXPECT_TRUE(lauf.GelösteStäbe.empty());
    const QString text = f.m.Ausgabestring;
    EXPECT_TRUE(text.contains("[COLOR_START:32, 178, 170][TITEL_3]0.0[/TITEL_3][/COLOR_END]\r\n"));  // determinant
    EXPECT_TRUE(text.contains(
        "          └──────────\r\n"
        "          [FEHLER]: Keine eindeutige Lösung möglich (Determinante ist fast null).\r\n"));
    EXPECT_FALSE(text.contains("Gegebenes Gleichungssystem"));
    EXPECT_FALSE(text.contains("Stabkräfte:"));
    EXPECT_FALSE(text.contains("Nullstab"));
    EXPECT_TRUE(text.endsWith("    └──────────\r\n"));
    EXPECT_EQ(text.count("[FEHLER]"), 1);

    // A later pass of the same run finds it still singular: no second explanation.
    BerechneKnoten(f.m, 1, lauf);
    EXPECT_EQ(f.m.Ausgabestring, text);

    // Once a neighbour has fixed A-M, the node is solved with one unknown.
    f.S(0).force = 5.0;
    BerechneKnoten(f.m, 1, lauf);
    EXPECT_NEAR(*f.S(1).force, 5.0, 1e-12);
    EXPECT_TRUE(lauf.GelösteKnoten.contains(1));

    // A new run explains it again.
    Fachwerk g = Vertikale();
    g.S(2).force = 10.0;
    Lösungslauf neu;
    BerechneKnoten(g.m, 1, neu);
    EXPECT_EQ(g.m.Ausgabestring.count("[FEHLER]"), 1);
}

TEST(BerechneKnoten, KleineKraefteImZweierSystemWerdenNull) {
    // An unloaded corner with two unknown bars: both forces vanish and count as zero-force bars.
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Knoten(2, 0, -80).Stab(0, 0, 1).Stab(1, 0, 2).Fertig();
    Lösungslauf lauf;
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_EQ(*f.S(0).force, 0.0);
    EXPECT_EQ(*f.S(1).force, 0.0);
    EXPECT_EQ(f.S(0).isNullBeam, true);
    EXPECT_EQ(f.S(1).isNullBeam, true);
    EXPECT_EQ(*f.S(0).berechnetAnKnoten, 0);
    EXPECT_TRUE(f.m.Ausgabestring.contains(
        "                ▪ [COLOR_START:134, 62, 0][TITEL_3]Stab S₁[/TITEL_3][/COLOR_END]: Nullstab (Kraft = 0.00 kN)\r\n"
        "                ▪ [COLOR_START:153,51,255][TITEL_3]Stab S₂[/TITEL_3][/COLOR_END]: Nullstab (Kraft = 0.00 kN)\r\n"));
    EXPECT_TRUE(lauf.GelösteStäbe.contains(0) && lauf.GelösteStäbe.contains(1));
}

}  // namespace

namespace {

TEST(BerechneKnoten, ZweierSystemAnDerNullgrenze) {
    // Corner with bars to the right (bar 1) and upwards (bar 2); the known forces enter as
    // stored reactions. 0.001 is no zero-force bar, and the zero-force line keeps "0.00".
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0).Knoten(2, 0, -80).Stab(0, 0, 1).Stab(1, 0, 2).Fertig();
    f.m.Dezimalstellen = 5;
    f.m.isRömisch = true;
    f.K(0).reactionX = -0.001;
    f.K(0).reactionZ = 0.0004;
    Lösungslauf lauf;
    BerechneKnoten(f.m, 0, lauf);
    EXPECT_EQ(*f.S(0).force, 0.001);
    EXPECT_EQ(f.S(0).isNullBeam, false);
    EXPECT_EQ(*f.S(1).force, 0.0);
    EXPECT_EQ(f.S(1).isNullBeam, true);
    EXPECT_TRUE(f.m.Ausgabestring.startsWith("    ┌─ [TITEL_2]Knoten I[/TITEL_2]\r\n"));
    EXPECT_TRUE(f.m.Ausgabestring.contains(
        "                ▪ [COLOR_START:134, 62, 0][TITEL_3]Stab S₁: 0.001[/TITEL_3][/COLOR_END] kN\r\n"
        "                ▪ [COLOR_START:153,51,255][TITEL_3]Stab S₂[/TITEL_3][/COLOR_END]: Nullstab (Kraft = 0.00 kN)\r\n"));
}

}  // namespace
