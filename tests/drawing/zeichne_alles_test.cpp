/*
 * Draws small structures through ZeichneAllesGrafisch into a recording canvas and checks the
 * recorded calls and, in places, single pixels. The fixture holds one model with a fixed view; a
 * test fills it, adds results where it needs them, and draws. Recorded calls are picked out by
 * kind, colour, pen width, size or text. Since drawing can change the model, the order of passes
 * within a test matters. The tests at the end place bar labels from a table of cases and check
 * label texts without drawing.
 */
#include "model/farbe.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_alles.h"
#include "drawing/zeichne_phasen.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Art = Zeichenflaeche::Aufruf::Art;

// Default labels count from one: bar id 0 reads S₁, id 1 reads S₂.
const QString S1 = QStringLiteral("S\u2081");
const QString S2 = QStringLiteral("S\u2082");
const QString S3 = QStringLiteral("S\u2083");

class Zeichnung : public ::testing::Test {
protected:
    StavoraModell m;
    static constexpr int B = 800, H = 600;

    void SetUp() override {
        LadeZeichenFarben(m, QString());
        // Puts the drawing origin at canvas pixel (300, 300). Negative z runs upwards, so node 2
        // of the triangle at z = -80 lands on row 220.
        m.OffsetX = 300;
        m.OffsetY = 300;
    }

    // Triangle truss: 0 (0, 0) fixed below, 1 (120, 0) roller below, 2 (60, -80) with a load.
    void dreieck() {
        Knoten(m, 0, 0, 0, QStringLiteral("festlager_unten"));
        Knoten(m, 1, 120, 0, QStringLiteral("loslager_unten"));
        Knoten(m, 2, 60, -80);
        // Bars come after the nodes because each one is entered in the connections of both ends.
        // Bar 0 is 120 long; bars 1 and 2 are hypot(60, 80) = 100 long.
        Stab(m, 0, 0, 1);
        Stab(m, 1, 0, 2);
        Stab(m, 2, 1, 2);
        Last(m, 2, 0, 10, 90);
    }
    // Results as a calculation writes them.
    void geloest() {
        // Needs dreieck() first, since the ids are looked up with at(). Positive force is tension
        // and negative is compression, so the three bars cover tension, compression and zero
        // force.
        m.beams.at(0).force = 10.0;
        m.beams.at(1).force = -12.5;
        m.beams.at(2).force = 0.0;
        m.beams.at(2).isNullBeam = true;
        m.node.at(0).reactionZ = 5;
        m.node.at(0).reactionX = -2.5;
        m.node.at(1).reactionZ = 5;
        for (auto& [id, k] : m.node) k.color = m.ZeichenFarben.at(QStringLiteral("KnotenGleichgewicht"));
    }

    // The canvas is handed out by pointer because its painter refers to the image by address;
    // moving the canvas would leave the painter pointing at the old place. The model is drawn
    // directly, so changes made by the pass stay in m.
    std::unique_ptr<Leinwand> zeichne(bool isExport = false) {
        auto l = std::make_unique<Leinwand>(B, H);
        ZeichneAllesGrafisch(m, *l->g, isExport, 1.0, B, H);
        return l;
    }
    // Canvas pixel of a drawing point under the view.
    QPoint px(double x, double z) const {
        // floor picks the pixel that contains the point, also left of or above the origin. With
        // zoom 1, (50, -86) gives pixel (350, 214).
        return QPoint(int(std::floor(m.OffsetX + m.ZoomFactor * x)), int(std::floor(m.OffsetY + m.ZoomFactor * z)));
    }
};

TEST_F(Zeichnung, LeereZeichnungHatHintergrundRasterAchsenkreuzUndSonstNichts) {
    auto l = zeichne();
    EXPECT_FALSE(m.aefefwew.isNull()) << "the overlay picture is built on the first pass";
    EXPECT_EQ(l->von(Art::Oval).size(), 0u);
    EXPECT_EQ(l->von(Art::Bild).size(), 1u);

    QImage& bild = l->fertig();
    SpeichereBild(bild, QStringLiteral("leer"));
    // Grid lines run every 40 pixels from 300, so (310, 310) lies between them and shows plain
    // background.
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(310, 310), QColor(245, 245, 235), 3));
    // The grid line through the origin covers the pixel column right of it.
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(300, 317), QColor(210, 200, 180), 3));
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(340, 317), QColor(210, 200, 180), 3));
    // Axis cross: the head of the right arrow (tip at (60, 40)) in the darkened grid colour.
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(55, 40), QColor(105, 100, 90), 3));
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(40, 55), QColor(105, 100, 90), 3));
    EXPECT_EQ(l->texte(QStringLiteral("-z")).size(), 1u);

    // Nodes without bars table content: the dimension chains, but no bar.
    m.node.clear();
    auto leer = zeichne();
    EXPECT_TRUE(leer->texte(QStringLiteral("0.0 m")).empty());
}

TEST_F(Zeichnung, RasterLinienLiegenAufVielfachenDesRasters) {
    m.OffsetX = 100;
    m.OffsetY = 50;
    Leinwand l(1100, 700);
    ZeichneAllesGrafisch(m, *l.g, false, 1.0, 1100, 700);
    std::vector<Zeichenflaeche::Aufruf> raster;
    for (const auto& a : l.von(Art::Linie))
        if (a.farbe == QColor(210, 200, 180)) raster.push_back(a);
    // With offset (100, 50) the visible area begins at (-100, -50), and the grid begins at the
    // next multiples of 40 outside it. Vertical lines run from x = -120 to 1040, which makes 30;
    // horizontal ones from z = -80 to 680, which makes 20.
    ASSERT_EQ(raster.size(), 30u + 20u);
    EXPECT_TRUE(PunktNahe(raster.front().punkte[0], {-120, -80}));
    EXPECT_TRUE(PunktNahe(raster.front().punkte[1], {-120, 700}));
    // All vertical lines are recorded before the horizontal ones, so index 29 is the last vertical
    // and index 30 the first horizontal.
    EXPECT_TRUE(PunktNahe(raster[29].punkte[0], {1040, -80}));
    EXPECT_TRUE(PunktNahe(raster[30].punkte[1], {1060, -80}));
    EXPECT_TRUE(PunktNahe(raster.back().punkte[0], {-120, 680}));
    // The recorded points stay in drawing coordinates; the offset is found only in the transform.
    EXPECT_EQ(raster.front().transform, QTransform::fromTranslate(100, 50));
}

TEST_F(Zeichnung, ZoomNullWirdAufDemSchirmEinsImExportNicht) {
    dreieck();
    m.ZoomFactor = 0;
    // The export has to run first: the screen pass writes 1 into m.ZoomFactor, after which the
    // zero would be gone.
    zeichne(true);
    EXPECT_EQ(m.ZoomFactor, 0);
    zeichne(false);
    EXPECT_EQ(m.ZoomFactor, 1);
}

TEST_F(Zeichnung, ZoomSkaliertStrukturAberNichtDasAchsenkreuz) {
    dreieck();
    m.ZoomFactor = 2;
    auto l = zeichne();
    // front() relies on the axis cross being painted before the structure, so the first filled
    // path is its right arrow head.
    const auto koepfe = l->von(Art::PfadFuellen);
    EXPECT_TRUE(koepfe.front().transform.isIdentity()) << "axis cross in canvas pixels";
    EXPECT_TRUE(PunktNahe(koepfe.front().geraet(0), {60, 40}));
    const auto kreis = l->von(Art::OvalFuellen).front();
    // The circle of node 0 has its corner at (-15, -15). Doubled and moved by 300, the corner
    // lands on 270.
    EXPECT_TRUE(PunktNahe(kreis.geraet(0), {300 - 30, 300 - 30}));
    EXPECT_TRUE(PunktNahe(kreis.transform.map(QPointF(15, 15)), {330, 330})) << "radius 30 pixels";
    SpeichereBild(l->fertig(), QStringLiteral("zoom2"));
}

TEST_F(Zeichnung, ExportOhneHintergrundRasterUndAnsicht) {
    dreieck();
    // A zoom other than 1 makes a wrongly applied view visible: the corner of node 0 would land on
    // 300 - 37.5 = 262.5 instead of -15.
    m.ZoomFactor = 2.5;
    auto l = zeichne(true);
    EXPECT_TRUE(l->von(Art::RechteckFuellen).empty());
    EXPECT_TRUE(l->von(Art::Bild).empty());
    EXPECT_TRUE(m.aefefwew.isNull()) << "no overlay picture is built for an export";
    // "x" is a label of the axis cross, so its absence shows that the cross is left out as well.
    EXPECT_TRUE(l->texte(QStringLiteral("x")).empty());
    const auto ovale = l->von(Art::OvalFuellen);
    ASSERT_FALSE(ovale.empty());
    EXPECT_TRUE(PunktNahe(ovale[0].geraet(0), {-15, -15})) << "node 0 at its drawing coordinates";
}

TEST_F(Zeichnung, UngeloestAlleStaebeNeutralMitLaenge) {
    dreieck();
    auto l = zeichne();
    // A grid step of 40 units counts as 1.0 here, so the 120 long bar reads 3.0 and the 100 long
    // ones read 2.5.
    EXPECT_EQ(l->texte(S1 + QStringLiteral(" [3.0]")).size(), 1u);
    EXPECT_EQ(l->texte(S2 + QStringLiteral(" [2.5]")).size(), 1u);
    EXPECT_EQ(l->texte(QStringLiteral("F\u2081 (10.0)")).size(), 1u);
    EXPECT_EQ(l->von(Art::PfadFuellen).size(), 4u + 1u + 2u) << "axis heads, load head, support triangles only";

    QImage& bild = l->fertig();
    SpeichereBild(bild, QStringLiteral("ungeloest"));
    // Bar 0 along z = 0, 45 units from node 0: the line in "NeutralStab".
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(px(45, 0)), QColor(160, 154, 150), 3));
    // Node 2, standard fill, left of its name.
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(px(50, -86)), QColor(200, 190, 185), 3));
}

TEST_F(Zeichnung, GeloestZugDruckNullstabReaktionenUndKnotenfarben) {
    dreieck();
    geloest();
    // Makes node 0 the pivot, so that one picture covers both the pivot colour and the verdict
    // colour.
    m.node.at(0).istDrehpunkt = true;
    auto l = zeichne();

    // Labels: forces shown, none on the zero-force bar; no lengths on computed bars.
    EXPECT_EQ(l->texte(S1 + QStringLiteral(" (10.0)")).size(), 1u);
    EXPECT_EQ(l->texte(S2 + QStringLiteral(" (-12.5)")).size(), 1u);
    EXPECT_EQ(l->texte(S3).size(), 1u);

    // Triangles: tension tips 35 from each node pointing inwards, compression tips 20 from
    // each node pointing outwards; none on the zero-force bar.
    std::vector<Zeichenflaeche::Aufruf> dreiecke;
    // Filtering by the tension and compression colours leaves out the heads of axes and loads and
    // the support triangles.
    for (const auto& a : l->von(Art::PfadFuellen))
        if (a.farbe == QColor(107, 188, 200) || a.farbe == QColor(255, 106, 97)) dreiecke.push_back(a);
    ASSERT_EQ(dreiecke.size(), 4u);
    // Bar 0 runs along x, so 35 from each end gives 35 and 120 - 35 = 85. Bar 1 has direction
    // (0.6, -0.8) and length 100: 20 from node 0 is (12, -16), and 20 from node 2 is 80 along the
    // bar, (48, -64).
    EXPECT_TRUE(PunktNahe(dreiecke[0].punkte[0], {35, 0}, 1e-9));
    EXPECT_TRUE(PunktNahe(dreiecke[1].punkte[0], {85, 0}, 1e-9));
    EXPECT_TRUE(PunktNahe(dreiecke[2].punkte[0], {12, -16}, 1e-9));
    EXPECT_TRUE(PunktNahe(dreiecke[3].punkte[0], {48, -64}, 1e-9));
    EXPECT_EQ(dreiecke[2].farbe, QColor(255, 106, 97));

    // Zero-force strokes: two lines of pen 2 in "LagerRand", crossing bar 2 at 45°.
    std::vector<Zeichenflaeche::Aufruf> striche;
    // Pen and colour alone do not single out the strokes; the length of 10 does.
    for (const auto& a : l->von(Art::Linie))
        if (a.stift == 2 && a.farbe == QColor(73, 68, 65) &&
            std::abs(QLineF(a.punkte[0], a.punkte[1]).length() - 10) < 1e-9)
            striche.push_back(a);
    ASSERT_EQ(striche.size(), 2u);
    const QPointF s = striche[0].punkte[1] - striche[0].punkte[0];
    EXPECT_NEAR(std::hypot(s.x(), s.y()), 10, 1e-9);

    // Node fills: pivot, verdict colour at transparency 100, outlines 30 % darker.
    const auto fuellungen = l->von(Art::OvalFuellen);
    std::vector<QColor> knotenFarben;
    // A size of 30 by 30 marks the node circles among the ovals; they appear in node order.
    for (const auto& a : fuellungen)
        if (a.punkte[1] == QPointF(30, 30)) knotenFarben.push_back(a.farbe);
    ASSERT_EQ(knotenFarben.size(), 3u);
    EXPECT_EQ(knotenFarben[0], FarbeMitTransparenz(180, 100, 255, 100));
    EXPECT_EQ(knotenFarben[1], FarbeMitTransparenz(214, 239, 152, 100));
    std::vector<QColor> raender;
    for (const auto& a : l->von(Art::Oval))
        if (a.punkte[1] == QPointF(30, 30)) raender.push_back(a.farbe);
    EXPECT_EQ(raender[0], QColor(125, 70, 178));
    // 0.7 times (214, 239, 152) is (149.8, 167.3, 106.4), and the fractions are cut off, not
    // rounded.
    EXPECT_EQ(raender[1], QColor(149, 167, 106));

    // Reactions with values.
    EXPECT_EQ(l->texte(QStringLiteral("5.0")).size(), 2u);
    EXPECT_EQ(l->texte(QStringLiteral("-2.5")).size(), 1u);

    QImage& bild = l->fertig();
    SpeichereBild(bild, QStringLiteral("geloest"));
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(px(45, 1)), QColor(107, 188, 200), 3)) << "tension bar";
    // Bar 1 is sampled 42 units along, on the bare line, at pixel (325, 266). The later sample at
    // 27.5 units falls inside the triangle, whose tip lies at 20.
    const QPoint druck = px(0.6 * 42, -0.8 * 42);
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(druck), QColor(255, 106, 97), 3)) << "compression bar";
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(px(0.6 * 27.5, -0.8 * 27.5)), QColor(255, 106, 97), 3))
        << "compression triangle";
}

TEST_F(Zeichnung, KnotenfarbenVorrangAuswahlVorDrehpunktVorUrteil) {
    Knoten(m, 0, 0, 0).istDrehpunkt = true;
    Knoten(m, 1, 80, 0).istDrehpunkt = true;  // a second pivot: drawn by the other rules
    Knoten(m, 2, 160, 0);
    for (auto& [id, k] : m.node) k.color = QColor(214, 239, 152);
    // Without a verdict colour node 2 falls back to the standard fill and outline.
    m.node.at(2).color.reset();
    // Node 0 is now selected, pivot and coloured by verdict at once, so its fill shows which of
    // the three wins.
    m.selectedNodeID = 0;
    auto l = zeichne();
    std::vector<QColor> fuellung, rand;
    for (const auto& a : l->von(Art::OvalFuellen))
        if (a.punkte[1] == QPointF(30, 30)) fuellung.push_back(a.farbe);
    for (const auto& a : l->von(Art::Oval))
        if (a.punkte[1] == QPointF(30, 30)) rand.push_back(a.farbe);
    ASSERT_EQ(fuellung.size(), 3u);
    ASSERT_EQ(rand.size(), 3u);
    EXPECT_EQ(fuellung[0], FarbeMitTransparenz(255, 205, 0, 128)) << "selected beats pivot and verdict";
    EXPECT_EQ(rand[0], QColor(178, 143, 0));
    EXPECT_EQ(fuellung[1], FarbeMitTransparenz(214, 239, 152, 100)) << "only the first pivot counts";
    EXPECT_EQ(fuellung[2], QColor(200, 190, 185));
    EXPECT_EQ(rand[2], QColor(66, 73, 73)) << "standard outline is fixed, not from the table";
}

TEST_F(Zeichnung, AchsenkreuzBeschriftungenAnIhrenPfeilspitzen) {
    auto l = zeichne();
    // TextWidth and TextHeight measure with the font size set at the moment, so the size of the
    // labels has to be restored before expected positions are worked out.
    l->g->setFontSize(12);
    const double h = l->g->TextHeight();
    const auto lage = [&](const QString& t) { return l->texte(t).at(0).geraet(0); };
    EXPECT_TRUE(PunktNahe(lage(QStringLiteral("x")), {65, 44}));
    // The arms reach 20 pixels from (40, 40). The left tip is at 20, and its label ends 5 before
    // it; the "x" label begins 5 after the right tip at 60.
    EXPECT_TRUE(PunktNahe(lage(QStringLiteral("-x")), {15 - l->g->TextWidth(QStringLiteral("-x")), 44}));
    EXPECT_TRUE(PunktNahe(lage(QStringLiteral("z")), {40 - l->g->TextWidth(QStringLiteral("z")) / 2, 15}));
    EXPECT_TRUE(PunktNahe(lage(QStringLiteral("-z")), {40 - l->g->TextWidth(QStringLiteral("-z")) / 2, 60 + h / 2}));
    EXPECT_EQ(l->texte(QStringLiteral("z")).at(0).farbe, QColor(105, 100, 90));
}

TEST_F(Zeichnung, EinheitenUndAndereAnzeigeoptionen) {
    dreieck();
    geloest();
    m.node.at(2).forces[0].name = QStringLiteral("Wind");
    m.EinheitenAnzeigen = true;
    m.StabDistanzAnzeigen = true;
    auto l = zeichne();
    // Force and length are separate pieces, each with its own unit. The zero-force bar skips the
    // force piece and goes straight to the length.
    EXPECT_EQ(l->texte(S2 + QStringLiteral(" (-12.5 kN) [2.5 m]")).size(), 1u);
    EXPECT_EQ(l->texte(S3 + QStringLiteral(" [3.0 m]")).size(), 0u) << "bar 2 is 100 long";
    EXPECT_EQ(l->texte(S3 + QStringLiteral(" [2.5 m]")).size(), 1u);
    EXPECT_EQ(l->texte(QStringLiteral("Wind (10.0 kN)")).size(), 1u);
    EXPECT_EQ(l->texte(QStringLiteral("5.0 kN")).size(), 2u);
    SpeichereBild(l->fertig(), QStringLiteral("einheiten"));

    m.StabWertAnzeigen = false;
    m.StabDistanzAnzeigen = false;
    m.EinheitenAnzeigen = false;
    auto ohne = zeichne();
    // With values and lengths both off, a computed bar keeps just its name, although it still has
    // a force of -12.5.
    EXPECT_EQ(ohne->texte(S2).size(), 1u);
}

TEST_F(Zeichnung, WaehrendDesZiehensKeineMarkenUndLaengen) {
    dreieck();
    geloest();
    m.selectedNodeID = 2;
    m.isDraggingNode = true;
    auto l = zeichne();
    // During a drag the labels fall back to lengths even though the bars carry results.
    EXPECT_EQ(l->texte(S1 + QStringLiteral(" [3.0]")).size(), 1u);
    EXPECT_EQ(l->texte(S2 + QStringLiteral(" [2.5]")).size(), 1u);
    std::vector<QColor> stabFarben;
    for (const auto& a : l->von(Art::Linie))
        if (a.stift == 4) stabFarben.push_back(a.farbe);
    ASSERT_EQ(stabFarben.size(), 3u);
    // Bar 0 does not touch the dragged node 2 and keeps its tension colour; bars 1 and 2 end there
    // and take the half-transparent selection colour.
    EXPECT_EQ(stabFarben[0], QColor(107, 188, 200));
    EXPECT_EQ(stabFarben[1], QColor(255, 205, 0, 127));
    EXPECT_EQ(stabFarben[2], QColor(255, 205, 0, 127));
    for (const auto& a : l->von(Art::PfadFuellen))
        EXPECT_NE(a.farbe, QColor(107, 188, 200)) << "no triangles while dragging";
}

TEST_F(Zeichnung, SchattenZeichnetJedeStablinieZweimal) {
    dreieck();
    m.StabSchattenAnzeigen = true;
    auto l = zeichne();
    int mit = 0, ohne = 0;
    // Each of the three bars is expected once with a shadow and once more without one, which gives
    // six lines of pen 4.
    for (const auto& a : l->von(Art::Linie))
        if (a.stift == 4) (a.mitSchatten ? mit : ohne)++;
    EXPECT_EQ(mit, 3);
    EXPECT_EQ(ohne, 3);
    // The shadow has to be off again after the pass, or later drawing on the same adapter would
    // carry it.
    EXPECT_FALSE(l->g->hasShadow());
    SpeichereBild(l->fertig(), QStringLiteral("schatten"));
}

TEST_F(Zeichnung, JederKnotenWirdGenauEinmalBenannt) {
    // One node per support kind in a row, plus one without a support and one with an unknown kind.
    const char* arten[] = {"festlager_links", "festlager_rechts", "festlager_oben", "festlager_unten",
                           "loslager_links",  "loslager_rechts",  "loslager_oben",  "loslager_unten"};
    // Two rows of four, 160 apart: i = 5 stands at (160, 160). Left, right, top and bottom repeat
    // in each row, so i % 4 tells the side of the support.
    for (int i = 0; i < 8; ++i) Knoten(m, i, (i % 4) * 160, (i / 4) * 160, QString::fromLatin1(arten[i]));
    Knoten(m, 8, 640, 0);
    Knoten(m, 9, 640, 160, QStringLiteral("gibt_es_nicht")).name = QStringLiteral("  Neun ");
    for (auto& [id, k] : m.node) {
        // Nodes 8 and 9 get reactions too, yet each value is expected eight times: without a known
        // support none is drawn.
        k.reactionX = 3;
        k.reactionZ = -4;
    }
    m.OffsetX = 80;
    m.OffsetY = 150;
    auto l = zeichne();
    const double h = l->g->TextHeight();  // the dimension chains left font size 10 set
    (void)h;
    l->g->setFontSize(12);
    const double h12 = l->g->TextHeight();
    for (int i = 0; i < 9; ++i) {
        const QString name = QString::number(i + 1);
        const auto t = l->texte(name);
        ASSERT_EQ(t.size(), 1u) << i;
        const double w = l->g->TextWidth(name);
        const KnotenDaten& k = m.node.at(i);
        // Starts from a name centred on the node; the switch then moves it 20 units towards the
        // side that the support kind names.
        QPointF erwartet(k.x - w / 2, k.z + h12 / 4);
        switch (i % 4) {
        case 0: erwartet += QPointF(-20, 0); break;
        case 1: erwartet += QPointF(20, 0); break;
        case 2: erwartet += QPointF(0, -20); break;
        case 3: erwartet += QPointF(0, 20); break;
        }
        // Node 8 has no support, but 8 % 4 is 0 and the switch has shifted it left, so the centred
        // position is set again.
        if (i == 8) erwartet = QPointF(k.x - w / 2, k.z + h12 / 4);
        EXPECT_TRUE(PunktNahe(t[0].punkte[0], erwartet, 1e-9)) << i;
    }
    const auto neun = l->texte(QStringLiteral("Neun"));
    ASSERT_EQ(neun.size(), 1u);
    // The name is drawn without its surrounding blanks.
    EXPECT_TRUE(PunktNahe(neun[0].punkte[0], {640, 160})) << "unknown kind: at the node, unshifted";
    EXPECT_EQ(l->texte(QStringLiteral("3.0")).size(), 8u);
    EXPECT_EQ(l->texte(QStringLiteral("-4.0")).size(), 8u);
    SpeichereBild(l->fertig(), QStringLiteral("acht_lager"));
}

// 1e20 is 280 modulo 360: the arrow and its label lie where those of 280° lie.
TEST_F(Zeichnung, RiesigerLastwinkelZeichnetWieSeinRest) {
    dreieck();
    m.node.at(2).forces[0].angle = 280;
    // The copy shares the pixel data with the canvas image and keeps it alive after the temporary
    // canvas is gone.
    QImage rest = zeichne()->fertig();
    m.node.at(2).forces[0].angle = 1e20;
    QImage riesig = zeichne()->fertig();
    EXPECT_TRUE(rest == riesig);
    m.node.at(2).forces[0].angle = 180;
    // Shows that comparing the pictures does react to a changed angle.
    EXPECT_FALSE(zeichne()->fertig() == rest);  // what 1e20 gave before
}

TEST_F(Zeichnung, LastBeschriftungenUndLage) {
    Knoten(m, 0, 0, 0);
    Last(m, 0, 0, 10, 0);
    Last(m, 0, 1, 1234.5, 180, QStringLiteral("Wind"));
    // A name of blanks counts as no name, so the label becomes F₃; a load of magnitude 0 is still
    // drawn and labelled.
    Last(m, 0, 2, 0, 90, QStringLiteral("   "));
    auto l = zeichne();
    l->g->setFontSize(12);
    const auto k0 = l->texte(QStringLiteral("F\u2081 (10.0)"));
    ASSERT_EQ(k0.size(), 1u);
    // 0°: arrow right of the node pointing left, label starting 32.5 right of the centre.
    EXPECT_TRUE(PunktNahe(k0[0].transform.map(k0[0].punkte[0]) - QPointF(m.OffsetX, m.OffsetY),
                          {32.5, -l->g->TextHeight() / 2}, 1e-6));
    EXPECT_EQ(l->texte(QStringLiteral("Wind (1'234.5)")).size(), 1u);
    EXPECT_EQ(l->texte(QStringLiteral("F\u2083 (0.0)")).size(), 1u);
    const auto koepfe = l->von(Art::PfadFuellen);
    bool gefunden = false;
    // The node circle has radius 15, so a tip at (15, 0) lies exactly on its edge.
    for (const auto& a : koepfe)
        if (PunktNahe(a.punkte[0], {15, 0}, 1e-9)) gefunden = true;
    EXPECT_TRUE(gefunden) << "the tip of the 0° load touches the circle";
    SpeichereBild(l->fertig(), QStringLiteral("lasten"));
}

// The bar label: centred on P, baseline half a line above it, along the bar and never upside
// down; P lies off the label point M = midpoint - 1.2 by (q / 3)·|sin θ| across the bar.
struct LabelFall {
    QPointF n1, n2;
    bool nullStab;
    QPointF p;         // expected label point
    QPointF richtung;  // expected reading direction
};

class StabBeschriftungLage : public ::testing::TestWithParam<LabelFall> {};

TEST_P(StabBeschriftungLage, PunktUndLeserichtung) {
    const LabelFall f = GetParam();
    StavoraModell m;
    // Without the length the label is exactly S₁, which the search by text below depends on.
    m.StabDistanzAnzeigenUnberechnet = false;
    Knoten(m, 0, f.n1.x(), f.n1.y());
    Knoten(m, 1, f.n2.x(), f.n2.y());
    if (f.nullStab) Stab(m, 0, 0, 1).isNullBeam = true;
    else Stab(m, 0, 0, 1);
    Leinwand l(400, 400);
    // Drawing as an export leaves out the view offset, so the recorded transforms can be compared
    // with drawing coordinates directly.
    ZeichneAllesGrafisch(m, *l.g, true, 20.0, 400, 400);
    const auto t = l.texte(QStringLiteral("S\u2081"));
    ASSERT_EQ(t.size(), 1u);
    // The text has its own turned frame: its origin maps to the label point, and a unit step along
    // its x axis maps to the reading direction.
    EXPECT_TRUE(PunktNahe(t[0].transform.map(QPointF(0, 0)), f.p, 1e-9));
    EXPECT_TRUE(PunktNahe(t[0].transform.map(QPointF(1, 0)) - t[0].transform.map(QPointF(0, 0)), f.richtung, 1e-9));
    l.g->setFontSize(12);
    EXPECT_TRUE(PunktNahe(t[0].punkte[0], {-l.g->TextWidth(t[0].text) / 2, -l.g->TextHeight() / 2}, 1e-9));
    EXPECT_EQ(t[0].schriftgroesse, 12);
    EXPECT_FALSE(t[0].fett);
    EXPECT_EQ(t[0].farbe, QColor(0, 0, 0)) << "\"Pfeil\" falls back to black";
}

// For the level bar the midpoint (60, 0) less 1.2 in both coordinates is (58.8, -1.2), and sin θ =
// 0 adds no shift. For an upright bar sin θ = 1 and pen 4 give 4/3 sideways. For the zero-force
// bar the midpoint (30, -40) becomes (28.8, -41.2), then moves 2/3 · 0.8 along (0.8, 0.6).
INSTANTIATE_TEST_SUITE_P(
    Tabelle, StabBeschriftungLage,
    ::testing::Values(
        // Level, either node order: reads to the right, no shift across.
        LabelFall{{0, 0}, {120, 0}, false, {58.8, -1.2}, {1, 0}},
        LabelFall{{120, 0}, {0, 0}, false, {58.8, -1.2}, {1, 0}},
        // Upright: down from node1 when node2 is below, up when it is above; 4/3 across.
        LabelFall{{0, 0}, {0, 120}, false, {-1.2 + 4.0 / 3, 58.8}, {0, 1}},
        LabelFall{{0, 120}, {0, 0}, false, {-1.2 + 4.0 / 3, 58.8}, {0, -1}},
        // Rising to the right; after the zero-force strokes the pen is 2: shift 2/3 · 0.8.
        LabelFall{{0, 0}, {60, -80}, true, QPointF(28.8, -41.2) + (2.0 / 3 * 0.8) * QPointF(0.8, 0.6), {0.6, -0.8}},
        // Rising to the left: turned half round, reading down to the right.
        LabelFall{{0, 0}, {-60, -80}, false, QPointF(-31.2, -41.2) - (4.0 / 3 * 0.8) * QPointF(0.8, -0.6),
                  {0.6, 0.8}}));

TEST(StabBeschriftungText, SchwellenUndStuecke) {
    StavoraModell m;
    StabDaten s;
    EXPECT_EQ(StabBeschriftung(m, 0, s, 120), QStringLiteral("S\u2081 [3.0]"));
    s.force = 0.01;
    // A force of 0.01 still counts as zero and shows no value, but the bar now counts as computed,
    // so the length goes as well.
    EXPECT_EQ(StabBeschriftung(m, 0, s, 120), QStringLiteral("S\u2081"));
    s.force = -0.011;
    EXPECT_EQ(StabBeschriftung(m, 0, s, 120), QStringLiteral("S\u2081 (-0.01)"));
    m.StabDistanzAnzeigen = true;
    m.Raster = 1000;
    // 4940 units are 123.5 grid steps; with Raster 1000 a step counts 10, which gives 1'235.0.
    EXPECT_EQ(StabBeschriftung(m, 0, s, 4940), QStringLiteral("S\u2081 (-0.01) [1'235.0]"));
    s.name = QStringLiteral(" Gurt ");
    s.isNullBeam = true;
    s.force = 5;
    // An own name replaces the numbered one and keeps its blanks. The zero-force flag hides the
    // force of 5, and 40 units are one step of 10.
    EXPECT_EQ(StabBeschriftung(m, 11, s, 40), QStringLiteral(" Gurt  [10.0]"));
}

}  // namespace
