// The solution run on the model: input checks, text frame, pivot choice and switch, run end
// and hand-over, reports, and the fixed-support reaction test.

#include "solver/berechne_alles.h"
#include "solver/drehpunkt_wechsel.h"
#include "solver/festlager_reaktion.h"
#include "solver/fachwerk_fixture.h"
#include "support/skript_dialog.h"
#include "text/loesungs_anzeige.h"
#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Stands in for the solution display and records each text in a list per kind of call, so a test
// can count the calls as well as read them.
struct Anzeige : LoesungsAnzeige {
    QStringList ohneTags, formatierung, fehler;
    // When set, the first hand-over throws before anything is recorded, which imitates a display
    // that fails.
    bool werfen = false;
    void zeigeTextOhneTags(const QString& t) override {
        if (werfen) throw std::runtime_error("Anzeige kaputt");
        ohneTags << t;
    }
    void starteFormatierung(const QString& t) override { formatierung << t; }
    void zeigeEingabefehler(const QString& t) override { fehler << t; }
};

// Gives each test a fresh structure, a dialog with scripted answers and a recording display. The
// model gets only the addresses of the last two, so a test that builds its own Fachwerk has to
// connect them itself.
struct Lauf : ::testing::Test {
    Fachwerk f;
    SkriptDialog dialog;
    Anzeige anzeige;
    void SetUp() override {
        f.m.setzeDialog(&dialog);
        f.m.loesungsAnzeige = &anzeige;
    }
    // Fixed support, roller, load at the top: statically determinate.
    void Dreieck(double winkel = 90.0) { BaueDreieck(f, winkel); }
    // Static and given its target, so that tests can build the same triangle in a Fachwerk of
    // their own. The base is 4 m, the height 3 m, and the load of 10 at the top sits midway
    // between the supports. Fertig comes last, after all nodes, bars and loads are in.
    static void BaueDreieck(Fachwerk& w, double winkel = 90.0) {
        w.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, -120);
        w.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 2, 0).Last(2, 10, winkel).Fertig();
    }
    // The stored text, in which a completed run writes ¶ for line breaks and keeps the style tags.
    QString Text() const { return f.m.Ausgabestring; }
};

// A support whose name begins with "festlager", in upper or lower case, counts as having a
// reaction only if one component is larger than 0.001 in size; exactly 0.001 is not enough. Any
// other support passes at once. NaN fails the comparison and gives false, infinity gives true.
TEST(FestlagerReaktion, Tabelle) {
    StavoraModell m;
    struct Fall {
        const char* lager;
        double rx, rz;
        bool soll;
    } faelle[] = {
        {"", 0, 0, true},
        {"loslager_unten", 0, 0, true},
        {"festlager_unten", 0, 0, false},
        {"festlager_links", 0.001, -0.001, false},
        {"festlager_links", 0.0011, 0, true},
        {"festlager_oben", 0, -2.5, true},
        {"Festlager_unten", 0, 0, false},
        {"festlager", 0, 0, false},
        {"festlage", 0, 0, true},
        {"festlager_unten", std::numeric_limits<double>::quiet_NaN(), 0, false},
        {"festlager_unten", std::numeric_limits<double>::infinity(), 0, true},
    };
    for (const auto& fall : faelle) {
        KnotenDaten k;
        k.support = QString::fromUtf8(fall.lager);
        k.reactionX = fall.rx;
        k.reactionZ = fall.rz;
        EXPECT_EQ(PrüfeObFestlagerReaktionVorhanden(m, k), fall.soll) << fall.lager << " " << fall.rx << " " << fall.rz;
    }
}

TEST_F(Lauf, AbgelehnteEingabeWirdAngezeigtUndBeendetDenLauf) {
    // Empty structure.
    BerechneAlles(f.m);
    EXPECT_EQ(anzeige.fehler, QStringList{"Es müssen mindestens zwei Knoten vorhanden sein."});
    // A refusal is stored with CR LF at its end, unlike the text of a completed run. It reaches
    // the display as an input error and opens no dialog.
    EXPECT_EQ(Text(), QStringLiteral("Es müssen mindestens zwei Knoten vorhanden sein.\r\n"));
    EXPECT_TRUE(anzeige.ohneTags.isEmpty());
    EXPECT_TRUE(anzeige.formatierung.isEmpty());

    // A grid size of 0 (only a file brings it) would make every length 0.
    Dreieck();
    f.m.Raster = 0;
    BerechneAlles(f.m);
    EXPECT_EQ(anzeige.fehler.last(), QStringLiteral("Die Rastergröße muss größer als 0 sein."));
    f.m.Raster = -100;
    BerechneAlles(f.m);
    EXPECT_EQ(anzeige.fehler.last(), QStringLiteral("Die Rastergröße muss größer als 0 sein."));
    EXPECT_EQ(Text(), QStringLiteral("Die Rastergröße muss größer als 0 sein.\r\n"));

    // With a valid grid again, the unknown support kind is the only thing left to refuse.
    f.m.Raster = 100;
    f.K(1).support = QStringLiteral("gleitlager");
    // A named node appears in the message under its name instead of its number.
    f.K(1).name = QStringLiteral("B");
    BerechneAlles(f.m);
    EXPECT_EQ(anzeige.fehler.last(), QStringLiteral("Unbekannte Lagerart am Knoten B: gleitlager"));
    EXPECT_TRUE(anzeige.ohneTags.isEmpty());
    EXPECT_TRUE(dialog.protokoll.empty());
}

// Nodes 1 and 2 lie on one line to the right of node 0, so its two bars point the same way. This
// conflict is reported through the dialog, not as an input error, and the display gets nothing.
TEST_F(Lauf, RichtungskonfliktEndetOhneText) {
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, 0);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Last(1, 1, 90).Fertig();
    BerechneAlles(f.m);
    EXPECT_EQ(Text(), QString());
    EXPECT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(anzeige.fehler.isEmpty());
    EXPECT_TRUE(anzeige.ohneTags.isEmpty());
}

TEST_F(Lauf, ÜbergabeAmEndeUndWiederholterLauf) {
    Dreieck();
    BerechneAlles(f.m);
    ASSERT_EQ(anzeige.ohneTags.size(), 1);
    ASSERT_EQ(anzeige.formatierung.size(), 1);
    const QString text = Text();
    EXPECT_FALSE(text.contains(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.contains(u'\t'));
    EXPECT_TRUE(text.startsWith(QStringLiteral("¶┌── [TITEL_1]Schritt 1")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("¶└───────────────────────────────¶")));
    // The styled area gets the text with its tags, the immediate view the same text without them.
    // Both have to come from one run, or the view would change its content when the styling is
    // done.
    EXPECT_EQ(anzeige.formatierung[0], text);
    EXPECT_EQ(anzeige.ohneTags[0], EntferneTextTags(text));
    // What is shown at once is what the styled area will hold.
    const Formatierungsergebnis formatiert = VerarbeiteTextformatierung(text);
    EXPECT_EQ(formatiert.plainText, anzeige.ohneTags[0]);
    EXPECT_FALSE(formatiert.styles.empty());
    EXPECT_TRUE(dialog.protokoll.empty());

    // The second supported node became the pivot and stays it.
    EXPECT_TRUE(f.K(1).istDrehpunkt.value_or(false));
    // The mark is absent here, not set to false.
    EXPECT_FALSE(f.K(0).istDrehpunkt.has_value());
    // The load of 10 stands in the middle, so each support carries 5.
    EXPECT_NEAR(f.K(0).reactionZ, 5.0, 1e-9);
    EXPECT_NEAR(f.K(1).reactionZ, 5.0, 1e-9);
    EXPECT_TRUE(f.S(0).force.has_value());

    // A second run replaces the text, never adds to it.
    BerechneAlles(f.m);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(anzeige.ohneTags.size(), 2);
}

TEST_F(Lauf, OhneNullstabprüfungFolgtSchritt3AufSchritt1) {
    Dreieck();
    // The remaining steps keep their numbers: without the zero-force check, step 3 follows step 1
    // directly.
    f.m.NullStabPrüfung = false;
    BerechneAlles(f.m);
    EXPECT_FALSE(Text().contains(QStringLiteral("Schritt 2")));
    EXPECT_TRUE(Text().contains(QStringLiteral("───¶¶┌── [TITEL_1]Schritt 3: Kraftzerlegung an den Knoten[/TITEL_1]¶")));
}

TEST_F(Lauf, NichtGenauZweiLagerUndZweiFestlager) {
    Dreieck();
    // One support is left. The run writes a single line in place of step 4 and still goes on to
    // step 5.
    f.K(1).support.clear();
    BerechneAlles(f.m);
    EXPECT_TRUE(Text().contains(QStringLiteral("└───────────────────────────────¶"
                                               "  Es sind nicht genau zwei Lager vorhanden. Berechnung nicht möglich.¶"
                                               "¶┌── [TITEL_1]Schritt 5")));

    // Two fixed supports are a case of their own: step 4 is left out without the line about the
    // number of supports.
    f.K(1).support = QStringLiteral("festlager_unten");
    BerechneAlles(f.m);
    EXPECT_FALSE(Text().contains(QStringLiteral("Schritt 4")));
    EXPECT_FALSE(Text().contains(QStringLiteral("nicht genau zwei Lager")));
    // A title followed at once by its closing line, then step 5: the frame in between stays empty.
    EXPECT_TRUE(Text().contains(QStringLiteral("[/TITEL_1]¶└───────────────────────────────¶¶┌── [TITEL_1]Schritt 5")));
}

TEST_F(Lauf, AufgeschobeneStäbeMeldenGrenzeUndBerichtEinmal) {
    // A square with both diagonals: every node has three unknown bars.
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 160, -160).Knoten(3, 0, -160);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 2, 3).Stab(3, 3, 0).Stab(4, 0, 2).Stab(5, 1, 3).Last(2, 10, 90).Last(3, 10, 90).Fertig();
    BerechneAlles(f.m);
    const QStringList meldungen = dialog.meldungen();
    // Two messages in a fixed order: first the limit on iterations, then the reason why bars
    // remain open. ASSERT protects the two index accesses below.
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[0], QStringLiteral("Die Berechnung wurde gestoppt, da die maximale Anzahl von 12 Iterationen erreicht "
                                           "wurde. Überprüfe die Struktur auf mögliche Inkonsistenzen."));
    EXPECT_EQ(meldungen[1], QStringLiteral("Die Berechnungen wurden nicht abgeschlossen. Gründe:\n"
                                           "- Knoten mit zu vielen unbekannten Stäben\n"));
    // One warning for each of the six bars, since none could be solved. Bars are numbered from 1
    // in the text, so S₁ is the bar with ID 0.
    EXPECT_EQ(Text().count(QStringLiteral("¶Warnung: Stab ")), 6);
    EXPECT_TRUE(Text().contains(QStringLiteral("¶Warnung: Stab S₁ wurde nicht berechnet.¶")));
    EXPECT_TRUE(Text().endsWith(QStringLiteral("wurde nicht berechnet.¶└───────────────────────────────¶")));
    EXPECT_EQ(anzeige.ohneTags.size(), 1);
    // No node is judged while bars are open.
    for (const auto& [id, k] : f.m.node) EXPECT_FALSE(k.color.has_value());
}

TEST_F(Lauf, GleichgewichtsfarbenAusDerTabelleOderErsatz) {
    Dreieck();
    BerechneAlles(f.m);
    for (const auto& [id, k] : f.m.node) EXPECT_EQ(k.color, QColor(214, 239, 152)) << id;
    // The color is looked up again in each run, so an entry set between two runs takes effect in
    // the next.
    f.m.ZeichenFarben.insert_or_assign(QStringLiteral("KnotenGleichgewicht"), QColor(1, 2, 3));
    BerechneAlles(f.m);
    for (const auto& [id, k] : f.m.node) EXPECT_EQ(k.color, QColor(1, 2, 3)) << id;
}

// One fixed support only: the loads cannot be balanced at node 2.
void EinLager(Fachwerk& f) {
    // Node 1 has no support here, so step 4 has no pair of supports to compute reactions for, and
    // the loads stay unbalanced.
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0).Knoten(2, 80, -120);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 2, 0).Last(2, 10, 90).Last(1, 3, 0).Fertig();
}

TEST_F(Lauf, UngleichgewichtAbbrechenMeldetNurEinmal) {
    EinLager(f);
    BerechneAlles(f.m);
    // No answer is queued, and the run continues as with "Abbrechen". The offer is made once for
    // the whole run, not once per node.
    ASSERT_EQ(dialog.fragen().size(), 1);
    // Message, then the explanation: the sums, the offer and its hope, one line each.
    EXPECT_TRUE(dialog.fragen()[0].startsWith(QStringLiteral("3 ist nicht im Gleichgewicht!\n\nFx = ")))
        << dialog.fragen()[0].toStdString();
    EXPECT_TRUE(dialog.fragen()[0].endsWith(
        QStringLiteral("\nMöchtest du versuchen, den Drehpunkt auf das andere Lager umzuschalten?"
                       "\nDas kann manchmal das Gleichgewicht herstellen.")));
    EXPECT_EQ(dialog.protokoll[0].knoepfe, (QStringList{"Ja (Drehpunkt wechseln)", "Abbrechen"}));
    // The counter rises only when a switch is tried, so the next run may make the offer again.
    EXPECT_EQ(f.m.DrehpunktWechselVersuche, 0);
    EXPECT_EQ(anzeige.ohneTags.size(), 1);
    bool ungleich = false;
    // At least one node must have the color for a missing equilibrium; which one is left open.
    for (const auto& [id, k] : f.m.node) ungleich |= k.color == QColor(247, 220, 111);
    EXPECT_TRUE(ungleich);
}

TEST_F(Lauf, DrehpunktwechselOhneAnderesLagerZeigtDenTextTrotzdem) {
    EinLager(f);
    // The only support is already the pivot, so the search for another one finds nothing.
    f.K(0).istDrehpunkt = true;
    // Button 0 is "Ja (Drehpunkt wechseln)".
    dialog.antworteKnopf(0);
    BerechneAlles(f.m);
    EXPECT_TRUE(dialog.meldungen().contains(QStringLiteral("Kein alternatives Lager zum Wechseln des Drehpunkts gefunden.")));
    // The attempt counts although no switch was possible.
    EXPECT_EQ(f.m.DrehpunktWechselVersuche, 1);
    // No inner run took place, so this run has to show its text itself.
    ASSERT_EQ(anzeige.ohneTags.size(), 1);
    EXPECT_TRUE(anzeige.ohneTags[0].contains(QStringLiteral("Schritt 5")));
    EXPECT_TRUE(f.K(0).istDrehpunkt.value_or(false));

    // The next imbalance gives up at once, with the single button "Ok", and resets the offer.
    dialog.leeren();
    // The counter is kept in the model between runs. It is still 1, so this run goes straight to
    // the final message.
    BerechneAlles(f.m);
    ASSERT_EQ(dialog.fragen().size(), 1);
    EXPECT_EQ(dialog.fragen()[0],
              QStringLiteral("Gleichgewicht nicht erreichbar!\n\n"
                             "Trotz Wechsel des Drehpunkts konnte das Gleichgewicht für 3 nicht hergestellt werden.\n"
                             "Bitte überprüfe deine Struktur (z.B. fehlende Lager oder fehlerhafte Stäbe).\n"
                             "Die Berechnung wird fortgesetzt, aber Ungleichgewichte werden nicht mehr gemeldet."));
    EXPECT_EQ(dialog.protokoll[0].knoepfe, QStringList{"Ok"});
    // Back at 0, a later run may offer the switch again.
    EXPECT_EQ(f.m.DrehpunktWechselVersuche, 0);
}

TEST_F(Lauf, DrehpunktwechselRechnetNeuUndZeigtNurDenNeuenLauf) {
    // Two supports whose reactions cannot hold the load: the roller's reaction passes
    // through the fixed support.
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_links").Knoten(2, 80, -120);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 2, 0).Last(2, 10, 90).Fertig();
    dialog.antworteKnopf(0);
    // "Ja" moves the pivot mark and starts a complete inner run. That run meets the same
    // imbalance, finds the counter at 1, gives up and shows its text. The outer run then ends
    // without a hand-over, or the older text would replace the newer one.
    BerechneAlles(f.m);
    EXPECT_TRUE(f.K(0).istDrehpunkt.value_or(false));
    EXPECT_FALSE(f.K(1).istDrehpunkt.has_value());
    EXPECT_EQ(anzeige.ohneTags.size(), 1);  // the outer run shows nothing
    EXPECT_TRUE(Text().contains(QStringLiteral("(Drehpunkt: Lager von Knoten 1):")));
    EXPECT_TRUE(Text().contains(QStringLiteral("[FEHLER] Die Lager können das Moment nicht aufnehmen")));
    EXPECT_EQ(f.m.DrehpunktWechselVersuche, 0);  // the inner run gave up
    EXPECT_EQ(f.K(1).reactionX, 0.0);  // step 4 wrote no reaction, step 5 none for a roller
}

TEST_F(Lauf, WechsleDrehpunktWähltDasAndereLager) {
    Dreieck();
    f.K(1).istDrehpunkt = true;
    // True means that another support was found and the structure computed again with it.
    EXPECT_TRUE(WechsleDrehpunktUndBerechneNeu(f.m));
    EXPECT_TRUE(f.K(0).istDrehpunkt.value_or(false));
    EXPECT_FALSE(f.K(1).istDrehpunkt.has_value());
    // A second call brings the mark back to the first pivot, so the two supports take turns.
    EXPECT_TRUE(WechsleDrehpunktUndBerechneNeu(f.m));
    EXPECT_TRUE(f.K(1).istDrehpunkt.value_or(false));

    // A stray mark on a node without support counts as the current pivot and moves.
    f.K(1).istDrehpunkt.reset();
    f.K(2).istDrehpunkt = true;
    EXPECT_TRUE(WechsleDrehpunktUndBerechneNeu(f.m));
    // Neither support held the mark, so both were possible; the one with the lower ID received it.
    EXPECT_TRUE(f.K(0).istDrehpunkt.value_or(false));
    EXPECT_FALSE(f.K(2).istDrehpunkt.has_value());

    // Only one support, and it is the pivot: nothing to switch to.
    f.K(1).support.clear();
    dialog.leeren();
    // The switches above each ran a computation that showed its text. Only with an empty list does
    // the last check prove that no new run was started.
    anzeige.ohneTags.clear();
    EXPECT_FALSE(WechsleDrehpunktUndBerechneNeu(f.m));
    EXPECT_EQ(dialog.meldungen(), QStringList{"Kein alternatives Lager zum Wechseln des Drehpunkts gefunden."});
    // A failed switch leaves the old pivot in place, so the structure is not left without one.
    EXPECT_TRUE(f.K(0).istDrehpunkt.value_or(false));
    EXPECT_TRUE(anzeige.ohneTags.isEmpty());
}

TEST_F(Lauf, KeinFehlerVerlässtDenLauf) {
    Dreieck();
    // The display throws during the hand-over, when the text is already finished. The run catches
    // this too and reports it in one message box, so the caller needs no handling of its own.
    anzeige.werfen = true;
    EXPECT_NO_THROW(BerechneAlles(f.m));
    EXPECT_EQ(dialog.meldungen(), QStringList{"Bei der Berechnung ist ein Fehler aufgetreten: Anzeige kaputt"});
}

TEST_F(Lauf, AufwärtslastSchreibtDieGleichungMitVorzeichen) {
    Dreieck(270.0);
    BerechneAlles(f.m);
    // An upward load of 10 counts as -10 and each support holds it down with -5. A negative number
    // after a minus sign is put in brackets, so that no two signs meet.
    EXPECT_TRUE(Text().contains(QStringLiteral("aus vertikalem Gleichgewicht: -10.0 kN - (-5.0) kN = -5.0 kN")))
        << Text().toStdString();
}

// 1e20 is 280 modulo 360. The load acts the same; only its angle as written differs.
TEST_F(Lauf, RiesigerLastwinkelWirktWieSeinRest) {
    // Each call builds its own structure, so neither a pivot mark nor old results pass from one
    // angle to the other.
    const auto rechne = [&](double winkel) {
        Fachwerk w;
        w.m.setzeDialog(&dialog);
        BaueDreieck(w, winkel);
        BerechneAlles(w.m);
        QString text = w.m.Ausgabestring;
        // The angle as written is the one part of the text that may differ. It is replaced by # so
        // that the rest can be compared as a whole.
        text.replace(QStringLiteral("Winkel von ") + StavoraModell::FormatiereMitDezimalstellen(winkel, w.m.Dezimalstellen),
                     QStringLiteral("Winkel von #"));
        std::vector<double> werte;
        for (const auto& [id, k] : w.m.node) werte.insert(werte.end(), {k.reactionX, k.reactionZ});
        // A bar without a force is entered as -1, which keeps it apart from a bar whose computed
        // force is 0.
        for (const auto& [id, stab] : w.m.beams) werte.push_back(stab.force.value_or(-1.0));
        return std::make_pair(text, werte);
    };
    const auto rest = rechne(280.0);
    const auto riesig = rechne(1e20);
    EXPECT_EQ(riesig.first, rest.first);
    // Compared without a tolerance: both angles reduce to the same direction before anything is
    // computed from them.
    EXPECT_EQ(riesig.second, rest.second);
    // Acting along 100°.
    EXPECT_TRUE(rest.first.contains(QStringLiteral("Winkel von #° (1.75 Radiant)"))) << rest.first.toStdString();
}

// The reason alone, without the error tag, because the message box and the error line in the text
// both have to carry the same words.
QString Abbruchgrund(int schritt) {
    return QStringLiteral("Die Berechnung wurde abgebrochen: In Schritt ") + QString::number(schritt) +
           QStringLiteral(" ergibt sich ein Wert, der keine endliche Zahl ist (Zahlenüberlauf). "
                          "Die Lasten oder Abstände der Struktur sind zu groß.");
}

// A value that is no finite number ends the run in the step that made it: one error line and
// the closing line of the frame end the text, which is shown, and one message box says why.
// Nothing shows "inf" or "nan", and no record keeps such a value.
TEST_F(Lauf, NichtEndlicheWerteBeendenDenLaufMitFehlerzeileUndMeldung) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* was;
        // Changes the finished triangle just before the run, so each case differs from a solvable
        // structure only in the values it sets.
        std::function<void(Fachwerk&)> bau;
        // The step that must be named in the message as the one where the value arose.
        int schritt;
        const char* davor;  // a line the text holds before the error line
    } fälle[] = {
        {"unendliche Last", [&](Fachwerk& w) { w.K(2).forces[0].magnitude = inf; }, 3, "Schritt 3: Kraftzerlegung"},
        {"Lastsumme läuft über",
         [](Fachwerk& w) { w.Last(2, 1e308, 90).Last(2, 1e308, 90); }, 3, "Schritt 3: Kraftzerlegung"},
        {"Winkel keine Zahl",
         [](Fachwerk& w) { w.K(2).forces[0].angle = std::numeric_limits<double>::quiet_NaN(); }, 3,
         "Schritt 3: Kraftzerlegung"},
        // A finite load whose moment (2 m lever arm) overflows.
        {"Moment läuft über", [](Fachwerk& w) { w.K(2).forces[0].magnitude = 1e308; }, 4,
         "Summen aller Knotenkräfte"},
        // The moment is finite, but the supports stand 1e-8 m apart across the moment's direction.
        {"Lagerkraft läuft über",
         [](Fachwerk& w) {
             // 4e-7 drawing units are 1e-8 m, the lever arm between the two vertical reactions.
             w.K(1).x = 4e-7;
             w.K(1).z = -240;
             // With a lever arm of 2 m the moment is 2e300 and still finite. Divided by 1e-8 m it
             // becomes 2e308, above the largest double of about 1.8e308.
             w.K(2).forces[0].magnitude = 1e300;
         },
         4, "Summe aller Lasten"},
        // Sums and moments stay finite; the bars of a flat triangle carry about 29 times the load.
        {"Stabkraft läuft über",
         [](Fachwerk& w) { w.K(2).z = -1.4; w.K(2).forces[0].magnitude = 1e307; }, 5, "Schritt 4: Berechnung"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Fachwerk w;
        w.m.setzeDialog(&dialog);
        w.m.loesungsAnzeige = &anzeige;
        // Dialog and display are shared by all cases, so the records of the case before have to go
        // first.
        dialog.leeren();
        anzeige.ohneTags.clear();
        BaueDreieck(w);
        fall.bau(w);
        EXPECT_NO_THROW(BerechneAlles(w.m));
        const QString text = w.m.Ausgabestring;

        const QString grund = Abbruchgrund(fall.schritt);
        EXPECT_EQ(dialog.meldungen(), QStringList{grund});
        // The text ends with ¶, so the last part is empty. Before it stands the closing line of
        // the frame, and before that the error line.
        const QStringList zeilen = text.split(QStringLiteral("¶"));
        // Stops here if the text is too short, because the index size() - 3 below would otherwise
        // be negative.
        ASSERT_GE(zeilen.size(), 3);
        EXPECT_EQ(zeilen[zeilen.size() - 3], QStringLiteral("    [FEHLER] ") + grund);
        EXPECT_EQ(zeilen[zeilen.size() - 2], QStringLiteral("└───────────────────────────────"));
        EXPECT_TRUE(zeilen.last().isEmpty());
        // What was written before the failing step stays in the text; the run does not discard it.
        EXPECT_TRUE(text.contains(QString::fromUtf8(fall.davor))) << text.toStdString();
        ASSERT_EQ(anzeige.ohneTags.size(), 1);
        EXPECT_TRUE(anzeige.ohneTags[0].contains(QStringLiteral("[FEHLER] ") + grund));
        // Covers the usual spellings of such values as well as the sign ∞ that
        // FormatiereMitDezimalstellen writes for an infinity.
        const QRegularExpression unzahl(QStringLiteral("inf|nan|∞"), QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(text.contains(unzahl)) << text.toStdString();
        EXPECT_FALSE(anzeige.ohneTags[0].contains(unzahl));
        for (const auto& [id, k] : w.m.node) {
            EXPECT_TRUE(std::isfinite(k.reactionX) && std::isfinite(k.reactionZ)) << id;
            // Step 4 stores its reactions only when all four are finite.
            if (fall.schritt <= 4) EXPECT_TRUE(k.reactionX == 0.0 && k.reactionZ == 0.0) << id;
        }
        for (const auto& [id, stab] : w.m.beams) {
            // Bars that the run did not reach have no force, which is allowed; a force that was
            // stored must be finite.
            EXPECT_TRUE(!stab.force || std::isfinite(*stab.force)) << id;
        }
    }
}

}  // namespace

namespace {

// Asks only that some text comes back for each value. Which signs are written is checked in the
// tests of the number format.
TEST(DriverZahlen, NichtEndlicheWerteWerdenGeschriebenOhneAbsturz) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(StavoraModell::FormatiereMitDezimalstellen(v, 2).isEmpty());
}

}  // namespace
