/*
 * Draws force plans into an in-memory picture and checks what was drawn, mostly through the calls
 * that Zeichenflaeche records and in places through pixels. A test builds arrows with Pfeil or
 * Ring, wraps them with MitLösung when it goes through ZeichneKraftplan, or hands them straight to
 * the lower drawing functions. Bild supplies the canvas and filters the recorded calls by kind,
 * keeping their order, on which the indexed expectations depend. Painting must be ended through
 * fertig before pixels are read. The locale and the GUI application are shared by all tests and
 * set up once before the first.
 */
#include "support/gebietsschema.h"
#include "support/test_ausgabe.h"
#include "drawing/zeichenflaeche.h"
#include "forceplan/kraftplan_loesung_zeichnen.h"
#include "forceplan/kraftplan_paint.h"
#include "forceplan/kraftplan_pfeil.h"
#include "forceplan/winkelpfeile_test_zeichnung.h"
#include "testknoten.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace KraftplanZeichnung;
using Art = Zeichenflaeche::Aufruf::Art;

namespace {

// Text measures and pictures need a GUI application. The drawing writes its numbers in the
// default locale; the texts expected here are those of the C locale, whatever LANG says, and
// the tests of other locales set theirs for their own run.
class KraftplanGuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        // Set before the early return, so the C locale also applies when an application already
        // exists.
        QLocale::setDefault(QLocale::c());
        if (QCoreApplication::instance()) return;
        // The platform is read while the application is constructed, so this has to come first. A
        // value set from outside is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both must
        // be static.
        static int argc = 1;
        static char name[] = "test_forceplan";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt's own globals go before the test program's statics at exit.
        new QGuiApplication(argc, argv);
    }
};
// The initialiser registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so it must not be deleted here.
const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new KraftplanGuiUmgebung);

// A canvas with its recorder. The members depend on each other in order: painter points at bild
// and g is built on painter, so destruction in reverse order takes the image down last. Because
// painter holds the address of bild, an object must stay where it was built.
struct Bild {
    QImage bild;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<Zeichenflaeche> g;

    explicit Bild(int breite = 600, int höhe = 400) : bild(breite, höhe, QImage::Format_ARGB32) {
        // A new QImage has undefined contents, so it is filled before painting starts.
        bild.fill(Qt::white);
        painter = std::make_unique<QPainter>(&bild);
        g = std::make_unique<Zeichenflaeche>(*painter);
        g->aufzeichnen = true;
    }
    // Ends painting so that the pixels can be read. Later calls just return the image, and the
    // recorded calls remain available, but nothing more can be drawn.
    QImage& fertig() {
        if (painter->isActive()) painter->end();
        return bild;
    }
    // Returns copies in drawing order, so index 0 is the first call of that kind.
    std::vector<Zeichenflaeche::Aufruf> von(Art art) const {
        std::vector<Zeichenflaeche::Aufruf> out;
        for (const auto& a : g->aufrufe)
            if (a.art == art) out.push_back(a);
        return out;
    }
    QStringList texte() const {
        QStringList out;
        for (const auto& a : von(Art::Text)) out << a.text;
        return out;
    }
    // Ends painting through fertig, so it belongs after the last drawing call.
    void speichere(const QString& name) {
        fertig().save(QDir(TestAusgabeOrdner()).filePath(QStringLiteral("kraefteplan_") + name + QStringLiteral(".png")));
    }
};

// Fields without a parameter here keep the defaults of Kraftpfeil. The sign of kraft matters for
// bars: negative is compression, zero and above is drawn as tension.
Kraftpfeil Pfeil(double x1, double z1, double x2, double z2, double kraft, QString typ = QStringLiteral("kraft"),
                 QString name = QStringLiteral("N"), QColor farbe = QColor(128, 128, 128)) {
    Kraftpfeil p;
    p.startX = x1;
    p.startZ = z1;
    p.endX = x2;
    p.endZ = z2;
    p.kraft = kraft;
    p.typ = std::move(typ);
    p.name = std::move(name);
    p.farbe = std::move(farbe);
    return p;
}

// A closed chain through the given corners (each arrow from one corner to the next).
std::vector<Kraftpfeil> Ring(const std::vector<QPointF>& ecken) {
    std::vector<Kraftpfeil> pfeile;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        // The modulo leads the last corner back to the first. One corner therefore gives an arrow
        // onto itself, and two corners give an arrow out and one back.
        const QPointF a = ecken[i], b = ecken[(i + 1) % ecken.size()];
        pfeile.push_back(Pfeil(a.x(), a.y(), b.x(), b.y(), 1.0, QStringLiteral("kraft"), QStringLiteral("F")));
    }
    return pfeile;
}

// Compares each axis on its own, not the distance. A NaN coordinate makes the result false, so it
// fails an EXPECT_TRUE.
bool Nahe(QPointF a, QPointF b, double t = 1e-6) { return std::abs(a.x() - b.x()) <= t && std::abs(a.y() - b.y()) <= t; }

// The state keeps a pointer to l, not a copy, so the vector must outlive the state and must not be
// a temporary. The finished search also keeps the status line out of the recorded texts.
Kraftplanzustand MitLösung(const std::vector<Kräftepolygonlösung>& l, qint64 index = 0) {
    Kraftplanzustand z;
    z.SimulationBeendet = true;
    z.selectedID = 0;
    z.Lösungen = &l;
    z.aktuelleLösungsID = index;
    return z;
}

}  // namespace

TEST(KraftplanPaint, LösungWirdUmDieLeinwandmitteGelegtMitZoomUndVersatz) {
    std::vector<Kräftepolygonlösung> l(1);
    l[0].pfeile = {Pfeil(0, 0, 100, 0, -5.0)};
    l[0].innenwinkelSumme = 0.0;
    struct Fall {
        double zoom, offsetX;
        QPointF start, spitze;
    };
    // The arrow's middle (50, 0) goes to the canvas middle (300, 200), then the offset is added.
    // Zoom 1 gives x = 300 - 50 + 1 = 251, zoom 2 gives 300 - 100 + 1 = 201. Raising the offset by
    // 10 moves the result by 10 at zoom 2 as well, so the offset is not scaled.
    for (const Fall& f : {Fall{1.0, 1.0, {251, 201}, {351, 201}}, Fall{2.0, 1.0, {201, 201}, {401, 201}},
                          Fall{2.0, 11.0, {211, 201}, {411, 201}}}) {
        Bild b(600, 400);
        Kraftplanzustand z = MitLösung(l);
        z.ZoomFactor = f.zoom;
        z.OffsetX = f.offsetX;
        ZeichneKraftplan(*b.g, 600, 400, z);
        const auto linien = b.von(Art::Linie);
        ASSERT_EQ(linien.size(), 1u);
        // The shaft is handed in moved by half the pen width; the head tip is the end point.
        EXPECT_TRUE(Nahe(linien[0].transform.map(linien[0].punkte[0] + QPointF(0.75, 0.75)), f.start))
            << linien[0].geraet(0).x();
        const auto köpfe = b.von(Art::PfadFuellen);
        ASSERT_EQ(köpfe.size(), 1u);
        EXPECT_TRUE(Nahe(köpfe[0].geraet(0), f.spitze)) << köpfe[0].geraet(0).x();
        EXPECT_NEAR(köpfe[0].transform.m11(), f.zoom, 1e-12);  // heads and labels scale with the view
    }
}

TEST(KraftplanPaint, HintergrundStatuszeileUndBeschriftung) {
    // No colour table entry: the fallback background.
    {
        Bild b(300, 200);
        Kraftplanzustand z;
        ZeichneKraftplan(*b.g, 300, 200, z);
        // Read near the lower left corner, away from any text.
        EXPECT_EQ(b.fertig().pixelColor(5, 190), QColor(245, 245, 235));
        EXPECT_TRUE(b.texte().isEmpty());
    }
    // The status line only while a search for a node runs and has not ended.
    Kraftplanzustand lauf;
    lauf.selectedID = 3;
    lauf.SimulationLäuft = true;
    lauf.AnzahlGefundeneLösungen = 7;
    lauf.MaxAnzahlSimulationen = 99999999;
    EXPECT_EQ(Statuszeile(lauf), QStringLiteral("7 von 99999999 möglichen Kräftepolygonen gefunden..."));
    // The permutation text takes precedence although the search flag is still set. The count is 0
    // because this state never sets it.
    lauf.PermutationLäuft = true;
    EXPECT_EQ(Statuszeile(lauf), QStringLiteral("0 Reihenfolgen von Pfeilen sind möglich..."));
    // Each copy below changes one condition of a state that does show the line, so an empty result
    // can be traced to that condition.
    Kraftplanzustand ohneKnoten = lauf;
    ohneKnoten.selectedID = -1;
    EXPECT_TRUE(Statuszeile(ohneKnoten).isEmpty());
    Kraftplanzustand beendet = lauf;
    beendet.SimulationBeendet = true;
    EXPECT_TRUE(Statuszeile(beendet).isEmpty());
    Kraftplanzustand ruht = lauf;
    ruht.SimulationLäuft = false;
    EXPECT_TRUE(Statuszeile(ruht).isEmpty());

    Bild b(600, 400);
    lauf.Hintergrund = QColor(10, 20, 30);
    // PermutationLäuft is still set in lauf, so the single text drawn here is the permutation
    // line.
    ZeichneKraftplan(*b.g, 600, 400, lauf);
    const auto texte = b.von(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].schriftgroesse, 18);
    EXPECT_EQ(texte[0].farbe, QColor(128, 128, 128));
    EXPECT_NEAR(texte[0].punkte[0].y(), 200.0, 1e-9);
    // Centred text starts at (600 - width) / 2, so twice the start plus the width is the canvas
    // width.
    EXPECT_NEAR(texte[0].punkte[0].x() * 2 + b.g->TextWidth(texte[0].text), 600.0, 1e-6);
    EXPECT_EQ(b.fertig().pixelColor(2, 390), QColor(10, 20, 30));
}

TEST(KraftplanPaint, NurEinGültigerIndexZeigtEineLösung) {
    std::vector<Kräftepolygonlösung> l(3);
    for (auto& s : l) s.pfeile = Ring({{0, 0}, {100, 0}, {0, 100}});
    // A triangle's angles add up to 180°, so 540 shows that the caption prints the stored sum and
    // does not work it out from the arrows.
    l[2].innenwinkelSumme = 540.0;
    // One below the range, exactly the size, and well past the end. None may reach into the
    // vector.
    for (qint64 index : {-1, 3, 7}) {
        Bild b;
        ZeichneKraftplan(*b.g, 600, 400, MitLösung(l, index));
        EXPECT_TRUE(b.von(Art::Linie).empty()) << index;
        EXPECT_TRUE(b.texte().isEmpty()) << index;
    }
    {
        Bild b;
        // Needs a name because the state points at it.
        const std::vector<Kräftepolygonlösung> leer;
        ZeichneKraftplan(*b.g, 600, 400, MitLösung(leer, 0));
        EXPECT_TRUE(b.von(Art::Linie).empty());
    }
    Bild b;
    ZeichneKraftplan(*b.g, 600, 400, MitLösung(l, 2));
    EXPECT_EQ(b.von(Art::PfadFuellen).size(), 3u);
    const auto texte = b.von(Art::Text);
    ASSERT_FALSE(texte.empty());
    // The caption comes first in the list, so it is drawn before the arrow labels.
    EXPECT_EQ(texte[0].text, QStringLiteral("∑ Innenwinkel: 540.00°"));
    EXPECT_EQ(texte[0].schriftgroesse, 14);
    EXPECT_TRUE(Nahe(texte[0].geraet(0), QPointF(10, 40)));

    // A solution without a sum: no caption, the arrows all the same.
    Bild ohne;
    ZeichneKraftplan(*ohne.g, 600, 400, MitLösung(l, 0));
    // The list is not empty here because the arrows still carry their labels, so the test looks
    // for the caption alone.
    EXPECT_FALSE(ohne.texte().contains(QStringLiteral("∑ Innenwinkel: 0.00°")));
    EXPECT_EQ(ohne.von(Art::PfadFuellen).size(), 3u);
}

TEST(KraftplanZeichnung, BeschriftungenNachNameUndWertOderProportional) {
    std::vector<Kraftpfeil> pfeile = {Pfeil(0, 0, 10, 0, -12.5), Pfeil(10, 0, 10, 10, 3.0),
                                      Pfeil(10, 10, 0, 0, 0.0, QStringLiteral("lager"), QString())};
    Pfeiloptionen o;
    // Corner marks are texts too and would otherwise appear in the compared lists.
    o.WinkelAnzeigen = false;
    {
        Bild b;
        ZeichnePfeileAusDaten(*b.g, pfeile, {}, 0.01, 60.0, o);
        // A missing name still leaves the space before the bracket.
        EXPECT_EQ(b.texte(), (QStringList{QStringLiteral("N (-12.50)"), QStringLiteral("N (3.00)"),
                                           QStringLiteral(" (0.00)")}));
    }
    o.Proportional = true;
    pfeile = {Pfeil(0, 0, 10, 0, -2), Pfeil(10, 0, 10, 10, 4), Pfeil(10, 10, 0, 0, -8, QStringLiteral("stab"))};
    {
        Bild b;
        ZeichnePfeileAusDaten(*b.g, pfeile, {}, 0.01, 60.0, o);
        // The largest magnitude, 8, stands for the given length 60; the others follow as 2 / 8 *
        // 60 = 15 and 4 / 8 * 60 = 30. The sign is dropped.
        EXPECT_EQ(b.texte(), (QStringList{QStringLiteral("15.00"), QStringLiteral("30.00"), QStringLiteral("60.00")}));
    }
    // With every force zero there is no largest value to divide by; the labels must read 0.00 and
    // not NaN.
    for (auto& p : pfeile) p.kraft = 0.0;
    {
        Bild b;
        ZeichnePfeileAusDaten(*b.g, pfeile, {}, 0.01, 60.0, o);
        EXPECT_EQ(b.texte(), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
    }
    EXPECT_EQ(FormatiereKraftplanZahl(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(FormatiereKraftplanZahl(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(FormatiereKraftplanZahl(1.006), QStringLiteral("1.01"));
    EXPECT_EQ(FormatiereKraftplanZahl(-0.001), QStringLiteral("0.00"));
}

TEST(KraftplanZeichnung, ZahlenImRegionalenFormat) {
    struct Fall {
        double wert;
        int stellen;
        const char* c;
        const char* deutsch;
    };
    const Fall fälle[] = {
        {-10.0, 2, "-10.00", "-10,00"},
        {0.5, 2, "0.50", "0,50"},
        {1.006, 2, "1.01", "1,01"},                         // rounded, not cut
        {-1234567.891, 2, "-1234567.89", "-1234567,89"},  // no grouping in either locale
        {-0.001, 2, "0.00", "0,00"},                      // rounds to zero: no sign
        {-0.0, 2, "0.00", "0,00"},
        {90.0, 1, "90.0", "90,0"},
        {179.98, 1, "180.0", "180,0"},
        {-180.0, 2, "-180.00", "-180,00"},
    };
    for (const Fall& f : fälle) {
        {
            // The inner block ends this locale before the German one is set.
            const Gebietsschema c(QLocale::c());
            EXPECT_EQ(FormatiereKraftplanZahl(f.wert, f.stellen), QString::fromUtf8(f.c)) << f.wert;
        }
        const Gebietsschema deutsch(Gebietsschema::Deutsch());
        EXPECT_EQ(FormatiereKraftplanZahl(f.wert, f.stellen), QString::fromUtf8(f.deutsch)) << f.wert;
    }
    // A locale whose own minus sign is another character still gets the pattern's "-".
    const Gebietsschema schwedisch(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(FormatiereKraftplanZahl(-10.0, 2), QStringLiteral("-10,00"));
}

TEST(KraftplanPaint, DeutscheEinstellungenSchreibenKommaInBeschriftungMarkenUndSumme) {
    std::vector<Kräftepolygonlösung> l(1);
    l[0].pfeile = Ring({{0, 0}, {100, 0}, {0, 100}});
    l[0].pfeile[0].name = QStringLiteral("F₁");
    l[0].pfeile[0].kraft = -10.0;
    l[0].pfeile[1].kraft = 1234.5;
    l[0].innenwinkelSumme = 180.0;
    // Draws afresh on each call, because the numbers are turned into text while drawing, in the
    // locale that is current then.
    const auto texte = [&] {
        Bild b;
        ZeichneKraftplan(*b.g, 600, 400, MitLösung(l));
        return b.texte();
    };
    {
        const Gebietsschema deutsch(Gebietsschema::Deutsch());
        // The order is the sum, then the arrow labels, then the corner marks, the last two
        // following the arrows.
        EXPECT_EQ(texte(), (QStringList{QStringLiteral("∑ Innenwinkel: 180,00°"), QStringLiteral("F₁ (-10,00)"),
                                        QStringLiteral("F (1234,50)"), QStringLiteral("F (1,00)"),
                                        QStringLiteral("90,0°"), QStringLiteral("45,0°"), QStringLiteral("45,0°")}));
    }
    // The German locale ended with its block, so the same state now prints points.
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("∑ Innenwinkel: 180.00°"), QStringLiteral("F₁ (-10.00)"),
                                    QStringLiteral("F (1234.50)"), QStringLiteral("F (1.00)"),
                                    QStringLiteral("90.0°"), QStringLiteral("45.0°"), QStringLiteral("45.0°")}));
}

TEST(KraftplanZeichnung, SchriftgrößeAusDemTextDerAuswahl) {
    struct Fall {
        const char* text;
        int größe;
    };
    // Fractions are cut, so 12.5 gives 12, and values beyond int stop at its maximum. Zero is
    // accepted as a size; text without a number gives 18.
    for (const Fall& f : {Fall{"12", 12}, Fall{"20", 20}, Fall{"", 18}, Fall{"   ", 18}, Fall{"abc", 18},
                          Fall{"0", 0}, Fall{"99", 99}, Fall{"12.5", 12}, Fall{"12.", 12}, Fall{".", 18},
                          Fall{"99999999", 99999999}, Fall{"1e30", 2147483647}})
        EXPECT_EQ(SchriftgrößeAusText(QString::fromLatin1(f.text)), f.größe) << f.text;

    // Every label and corner mark of a drawing takes the size; an empty list sets nothing.
    Pfeiloptionen o;
    o.Schriftgröße = QStringLiteral("20");
    Bild b;
    // Font size and pen are given unusual values so that any change by the empty drawing would
    // show.
    b.g->setFontSize(33);
    b.g->setPenSize(4);
    ZeichnePfeileAusDaten(*b.g, {}, {}, 0.01, 60.0, o);
    EXPECT_EQ(b.g->fontSize(), 33);
    EXPECT_EQ(b.g->penSize(), 4);
    EXPECT_TRUE(b.g->aufrufe.empty());
    ZeichnePfeileAusDaten(*b.g, Ring({{0, 0}, {100, 0}, {0, 100}}), {}, 0.01, 60.0, o);
    for (const auto& t : b.von(Art::Text)) EXPECT_EQ(t.schriftgroesse, 20) << t.text.toStdString();
    // The pen width does not follow the font size. Half of it is the 0.75 by which shafts are
    // shifted elsewhere in these tests.
    for (const auto& l : b.von(Art::Linie)) EXPECT_EQ(l.stift, 1.5);

    // Huge sizes draw (off the picture) without harm.
    for (const char* riesig : {"99999999", "99999999999"}) {
        o.Schriftgröße = QString::fromLatin1(riesig);
        Bild groß;
        ZeichnePfeileAusDaten(*groß.g, Ring({{0, 0}, {100, 0}, {0, 100}}), {}, 0.01, 60.0, o);
        // Three force labels and three corner marks.
        EXPECT_EQ(groß.von(Art::Text).size(), 6u) << riesig;
    }
}

TEST(KraftplanZeichnung, EckwinkelAnDenPfeilanfängen) {
    Pfeiloptionen o;
    // Captures o by reference, so switching off WinkelAnzeigen at the end of the test affects
    // later calls.
    const auto marken = [&](const std::vector<QPointF>& ecken) {
        Bild b;
        ZeichnePfeileAusDaten(*b.g, Ring(ecken), {}, 0.01, 60.0, o);
        std::vector<std::pair<QString, QPointF>> out;
        // The degree sign separates corner marks from the force labels, which have none.
        for (const auto& t : b.von(Art::Text))
            if (t.text.endsWith(QStringLiteral("°"))) {
                EXPECT_EQ(t.farbe, QColor(Qt::black));
                out.push_back({t.text, t.punkte[0]});
            }
        return out;
    };
    using M = std::vector<std::pair<QString, QPointF>>;
    // Each mark sits 15 units right of and 15 below its corner, so (100, 0) gives (115, 15).
    EXPECT_EQ(marken({{0, 0}, {100, 0}, {0, 100}}),
              (M{{QStringLiteral("90.0°"), {15, 15}}, {QStringLiteral("45.0°"), {115, 15}},
                 {QStringLiteral("45.0°"), {15, 115}}}));
    // A straight-on corner gets no mark.
    EXPECT_EQ(marken({{0, 0}, {50, 0}, {100, 0}, {0, 100}}).size(), 3u);
    // A reflex corner shows 360° minus its interior angle.
    const M konkav = marken({{0, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}});
    ASSERT_EQ(konkav.size(), 5u);
    // At (50, 50) the interior angle is 270°, so the mark shows 360 - 270 = 90.
    EXPECT_EQ(konkav[3].first, QStringLiteral("90.0°"));
    EXPECT_EQ(konkav[3].second, QPointF(65, 65));
    // One or two arrows turn back on themselves: no marks.
    EXPECT_TRUE(marken({{0, 0}}).empty());
    EXPECT_TRUE(marken({{0, 0}, {100, 0}}).empty());
    // Reversed order: the same values.
    const M rückwärts = marken({{0, 100}, {100, 0}, {0, 0}});
    ASSERT_EQ(rückwärts.size(), 3u);
    // The right angle at (0, 0) is now the last corner, hence index 2.
    EXPECT_EQ(rückwärts[2].first, QStringLiteral("90.0°"));

    const std::vector<double> w = Eckwinkel({{0, 0}, {100, 0}, {0, 100}});
    EXPECT_NEAR(w[0], 90.0, 1e-9);
    EXPECT_NEAR(w[1], 45.0, 1e-9);

    o.WinkelAnzeigen = false;
    EXPECT_TRUE(marken({{0, 0}, {100, 0}, {0, 100}}).empty());
}

TEST(KraftplanZeichnung, StabpfeilMitZugOderDruckdreiecken) {
    struct Fall {
        double kraft;
        QPointF spitzeAnfang, spitzeEnde;
    };
    // Tension: tips towards the middle (15 units in); compression: towards the ends (5 in).
    for (const Fall& f : {Fall{8.0, {15, 0}, {85, 0}}, Fall{0.0, {15, 0}, {85, 0}}, Fall{-8.0, {5, 0}, {95, 0}}}) {
        Bild b;
        Pfeiloptionen o;
        o.WinkelAnzeigen = false;
        ZeichnePfeileAusDaten(*b.g, {Pfeil(0, 0, 100, 0, f.kraft, QStringLiteral("Stab"), QStringLiteral("S"),
                                            QColor(0, 0, 255))},
                              {}, 0.01, 60, o);
        const auto linien = b.von(Art::Linie);
        ASSERT_EQ(linien.size(), 1u);
        // The end (100, 0) is moved by half the pen width of 1.5 on both axes.
        EXPECT_TRUE(Nahe(linien[0].punkte[1], QPointF(99.25, -0.75)));  // full length, no head
        EXPECT_EQ(linien[0].farbe, QColor(0, 0, 255));
        const auto dreiecke = b.von(Art::PfadFuellen);
        // A normal arrow fills one head. A bar fills two triangles, the first at its start and the
        // second at its end, each with its tip as point 0.
        ASSERT_EQ(dreiecke.size(), 2u);
        EXPECT_TRUE(Nahe(dreiecke[0].punkte[0], f.spitzeAnfang, 1e-9)) << f.kraft;
        EXPECT_TRUE(Nahe(dreiecke[1].punkte[0], f.spitzeEnde, 1e-9)) << f.kraft;
        EXPECT_EQ(b.texte(), QStringList{QStringLiteral("S (") + FormatiereKraftplanZahl(f.kraft) + QStringLiteral(")")});
    }
}

TEST(KraftplanZeichnung, BeschriftungBleibtAufrecht) {
    // The rotation of the label's frame: m11 = cos r, m12 = sin r.
    struct Fall {
        QPointF ende;
        double cosR, sinR;
    };
    // Labels turn between -90° and 90°. An arrow to the left would be at 180° and is turned round
    // to 0°; one just past 90°, such as (-0.01, 100), flips to about -90°, while exactly 90°
    // stays.
    for (const Fall& f : {Fall{{100, 0}, 1, 0}, Fall{{-100, 0}, 1, 0}, Fall{{0, 100}, 0, 1}, Fall{{0, -100}, 0, -1},
                          Fall{{-0.01, 100}, 0, -1}}) {
        Bild b;
        ZeichnePfeil(*b.g, 0, 0, f.ende.x(), f.ende.y(), Qt::red, QStringLiteral("F"));
        const auto texte = b.von(Art::Text);
        ASSERT_EQ(texte.size(), 1u);
        // The tolerance leaves room for the last case, which is tilted by about 0.0001 from the
        // vertical.
        EXPECT_NEAR(texte[0].transform.m11(), f.cosR, 1e-3) << f.ende.x() << "," << f.ende.y();
        EXPECT_NEAR(texte[0].transform.m12(), f.sinR, 1e-3) << f.ende.x() << "," << f.ende.y();
        // The label is grey although the arrow is red.
        EXPECT_EQ(texte[0].farbe, QColor(128, 128, 128));
        EXPECT_FALSE(texte[0].fett);
    }
    // The state is restored: colour and transform of the caller.
    Bild b;
    ZeichnePfeil(*b.g, 0, 0, 50, 50, Qt::red, QStringLiteral("F"));
    // Red is the arrow's own colour; the grey used for the label must not remain set.
    EXPECT_EQ(b.g->drawingColor(), QColor(Qt::red));
    EXPECT_TRUE(b.g->transform().isIdentity());
}

TEST(KraftplanZeichnung, WinkelpfeilTestfächer) {
    Bild b(400, 400);
    ZeichneWinkelPfeileTest(*b.g, 200, 200, 100);
    EXPECT_EQ(b.texte(), (QStringList{"0°", "45°", "90°", "135°", "180°", "225°", "270°", "315°"}));
    const auto punkte = b.von(Art::OvalFuellen);
    // Eight directions with two dots each, a blue one at the start followed by a red one at the
    // tip.
    ASSERT_EQ(punkte.size(), 16u);
    EXPECT_EQ(punkte[0].farbe, QColor(0, 0, 255));
    // An oval is recorded by its upper left corner, 4 units before its centre, so the tip (300,
    // 200) gives (296, 196).
    EXPECT_TRUE(Nahe(punkte[1].punkte[0], QPointF(296, 196)));  // 0°: to the right
    // 90° is the third direction, so its tip dot has index 2 * 2 + 1 = 5. Upwards means a smaller
    // y, here 200 - 100 - 4 = 96.
    EXPECT_TRUE(Nahe(punkte[5].punkte[0], QPointF(196, 96), 1e-9));  // 90°: upwards
    EXPECT_EQ(punkte[1].farbe, QColor(255, 0, 0));
    // The function leaves its last colour and its pen width set on the canvas.
    EXPECT_EQ(b.g->drawingColor(), QColor(255, 0, 0));
    EXPECT_EQ(b.g->penSize(), 2);
    b.speichere(QStringLiteral("winkelpfeile"));

    // Length 0: every tip is the start, so a red dot ends up over it.
    Bild null(400, 400);
    ZeichneWinkelPfeileTest(*null.g, 200, 200, 0);
    const auto nullPunkte = null.von(Art::OvalFuellen);
    EXPECT_TRUE(Nahe(nullPunkte.back().punkte[0], QPointF(196, 196)));
    EXPECT_EQ(nullPunkte.back().farbe, QColor(255, 0, 0));
    // A negative length turns the fan round: "0°" points left.
    Bild negativ(400, 400);
    ZeichneWinkelPfeileTest(*negativ.g, 200, 200, -100);
    EXPECT_TRUE(Nahe(negativ.von(Art::OvalFuellen)[1].punkte[0], QPointF(96, 196)));
}

TEST(KraftplanZeichnung, PfeilOhneLängeZeichnetOhneTeilungDurchNull) {
    Bild b;
    ZeichnePfeil(*b.g, 50, 50, 50, 50, Qt::red, QStringLiteral("F"));
    const auto köpfe = b.von(Art::PfadFuellen);
    ASSERT_EQ(köpfe.size(), 1u);
    EXPECT_TRUE(Nahe(köpfe[0].punkte[0], QPointF(50, 50)));
    EXPECT_LT(köpfe[0].punkte[1].x(), 50.0);  // the head points in +x
    const auto texte = b.von(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    const QPointF anker = texte[0].transform.map(QPointF(0, 0));
    // Dividing by the zero length would put NaN into the label's transform.
    EXPECT_TRUE(std::isfinite(anker.x()) && std::isfinite(anker.y()));
    EXPECT_TRUE(Nahe(anker, QPointF(50, 50)));
    // A bar of no length: triangles on the horizontal through the point.
    Bild s;
    ZeichneStabpfeil(*s.g, 50, 50, 50, 50, 3.0, Qt::blue, QStringLiteral("S"));
    const auto dreiecke = s.von(Art::PfadFuellen);
    ASSERT_EQ(dreiecke.size(), 2u);
    // The direction falls back to +x. Under tension the start tip lies at 50 + 15 = 65 and the end
    // tip at 50 - 15 = 35, so the triangles cross over.
    EXPECT_TRUE(Nahe(dreiecke[0].punkte[0], QPointF(65, 50), 1e-9));
    EXPECT_TRUE(Nahe(dreiecke[1].punkte[0], QPointF(35, 50), 1e-9));
}

TEST(KraftplanZeichnung, GefundeneLösungAlsBild) {
    Testknoten t;
    DreiPfeile(t);
    const Kraftsimulationsergebnis e = t.suche({}, 900);
    // Stops the test here if the search found nothing, as the drawing below shows solution 0.
    ASSERT_FALSE(e.Lösungen.empty());
    Bild b(900, 380);
    // z points into e.Lösungen, so e has to live until the drawing is done.
    Kraftplanzustand z = MitLösung(e.Lösungen);
    ZeichneKraftplan(*b.g, 900, 380, z);
    EXPECT_EQ(b.von(Art::Linie).size(), 3u);
    b.speichere(QStringLiteral("drei_pfeile"));
    // Both compression bars are drawn in their colour, the load in grey.
    int rot = 0;
    const QImage& bild = b.fertig();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Counts clearly red pixels: the load's grey fails on red, the light background on
            // green, and pale blended edges are left out.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rot;
        }
    // A low bound, so the result does not hang on the exact rasterising of the lines.
    EXPECT_GT(rot, 100);
}
