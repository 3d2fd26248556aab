/*
 * Draws support symbols with ZeichneLager on a recording canvas and checks the recorded calls,
 * plus painted pixels for the turned kinds. The fixture loads the default colours and sets a pen
 * and colour of its own, so state that the symbol fails to put back shows up. Parts are picked out
 * of the recording by call type, pen width and drawing order. Recorded points are in the
 * coordinates in force at the call, so turned shapes and labels are compared through geraet() or
 * the recorded transform. Reaction arrows are checked by the tip of the head and the place of the
 * label.
 */
#include "drawing/lager_symbol.h"
#include "drawing/zeichen_farben.h"
#include "model/lagerart.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

namespace {

using Art = Zeichenflaeche::Aufruf::Art;

class Lager : public ::testing::Test {
protected:
    StavoraModell m;
    Leinwand l{400, 400};
    void SetUp() override {
        LadeZeichenFarben(m, QString());  // the defaults
        l.g->setPenSize(2);
        l.g->setDrawingColor(QColor(1, 2, 3));
    }
    // Separates the straight parts of the symbol by pen width: the ground line is expected at 2,
    // the hatching at 1. Comparing doubles with == works because both are small whole numbers that
    // are stored exactly.
    std::vector<Zeichenflaeche::Aufruf> linienMitStift(double stift) const {
        std::vector<Zeichenflaeche::Aufruf> out;
        for (const auto& a : l.von(Art::Linie))
            if (a.stift == stift) out.push_back(a);
        return out;
    }
};

TEST_F(Lager, FestlagerUntenDreieckBodenlinieSchraffurGelenk) {
    const double x = 200, z = 100;
    // Both reactions are zero, so no arrow is drawn and the triangle is the single filled path.
    ZeichneLager(m, *l.g, x, z, 4, 0, 0);

    const auto fuellung = l.von(Art::PfadFuellen);
    ASSERT_EQ(fuellung.size(), 1u);
    EXPECT_TRUE(PunktNahe(fuellung[0].punkte[0], {x, z}));
    EXPECT_TRUE(PunktNahe(fuellung[0].punkte[1], {x - 15, z + 30}));
    EXPECT_TRUE(PunktNahe(fuellung[0].punkte[2], {x + 15, z + 30}));
    EXPECT_EQ(fuellung[0].farbe, QColor(160, 154, 150));
    ASSERT_EQ(l.von(Art::Pfad).size(), 1u);
    EXPECT_EQ(l.von(Art::Pfad)[0].farbe, QColor(73, 68, 65));

    const auto boden = linienMitStift(2);
    ASSERT_EQ(boden.size(), 1u);
    // The line is recorded at z + 29, one unit above the base of the triangle at z + 30. The
    // hatching starts at the same height.
    EXPECT_TRUE(PunktNahe(boden[0].punkte[0], {x - 30, z + 29}));
    EXPECT_TRUE(PunktNahe(boden[0].punkte[1], {x + 30, z + 29}));

    // Eight strokes; the strokes whose ends met while clipping are left out.
    const auto schraffur = linienMitStift(1);
    ASSERT_EQ(schraffur.size(), 8u);
    // A full stroke goes 10.61 left and 10.61 down (15 long at 45 degrees). Starting at -22.61 it
    // would end at -33.21, so it is cut at -29.5: 6.89 to the left and therefore 6.89 down, from
    // 29 to 35.89.
    EXPECT_TRUE(PunktNahe(schraffur[0].punkte[0], {x - 22.61, z + 29}, 0.01));
    EXPECT_TRUE(PunktNahe(schraffur[0].punkte[1], {x - 29.5, z + 35.89}, 0.01));
    // Starts lie 8 apart, continuing from -22.61. These six strokes fit between the side limits
    // and keep their full length.
    const double starts[] = {-14.61, -6.61, 1.39, 9.39, 17.39, 25.39};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(PunktNahe(schraffur[i + 1].punkte[0], {x + starts[i], z + 29}, 0.01)) << i;
        EXPECT_TRUE(PunktNahe(schraffur[i + 1].punkte[1], {x + starts[i] - 10.61, z + 39.61}, 0.01)) << i;
    }
    // The last stroke would start at 33.39, which is 8 after 25.39. It is cut at 30.5, 2.89
    // further left, and so begins 2.89 lower at 31.89; its lower end stays where the uncut stroke
    // has it.
    EXPECT_TRUE(PunktNahe(schraffur[7].punkte[0], {x + 30.5, z + 31.89}, 0.01));
    EXPECT_TRUE(PunktNahe(schraffur[7].punkte[1], {x + 22.79, z + 39.61}, 0.01));

    const auto gelenk = l.von(Art::OvalFuellen);
    ASSERT_EQ(gelenk.size(), 1u) << "no rollers";
    // An oval is recorded as its top left corner followed by its size, so -5 with a size of 10 is
    // centred on the node.
    EXPECT_TRUE(PunktNahe(gelenk[0].punkte[0], {x - 5, z - 5}));
    EXPECT_TRUE(PunktNahe(gelenk[0].punkte[1], {10, 10}));
    EXPECT_EQ(gelenk[0].farbe, QColor(255, 255, 255));

    // The caller's state comes back; font size 12, bold off stay.
    EXPECT_EQ(l.g->penSize(), 2);
    EXPECT_EQ(l.g->drawingColor(), QColor(1, 2, 3));
    EXPECT_TRUE(l.g->transform().isIdentity());
    EXPECT_EQ(l.g->fontSize(), 12);
    EXPECT_FALSE(l.g->bold());
}

TEST_F(Lager, LoslagerHatRollenUndTiefereBodenlinie) {
    const double x = 200, z = 100;
    ZeichneLager(m, *l.g, x, z, 8, 0, 0);
    const auto boden = linienMitStift(2);
    ASSERT_EQ(boden.size(), 1u);
    // Ten lower than the 29 of kind 4, which makes room for the rollers that start at z + 30.
    EXPECT_DOUBLE_EQ(boden[0].punkte[0].y(), z + 39);
    const auto ovale = l.von(Art::OvalFuellen);
    // The hinge is drawn first, then the left and the right roller; the indexes below rely on that
    // order.
    ASSERT_EQ(ovale.size(), 3u);
    EXPECT_TRUE(PunktNahe(ovale[1].punkte[0], {x - 14, z + 30}));
    EXPECT_TRUE(PunktNahe(ovale[2].punkte[0], {x + 4, z + 30}));
    EXPECT_EQ(ovale[1].farbe, QColor(255, 255, 255));
    double tiefste = 0;
    for (const auto& s : linienMitStift(1)) tiefste = std::max({tiefste, s.punkte[0].y(), s.punkte[1].y()});
    // The hatching moves down with the ground line: 39 + 10.61 = 49.61.
    EXPECT_NEAR(tiefste, z + 49.61, 0.01);
}

// Every kind turned to its side: the far corners of the triangle in canvas coordinates.
TEST_F(Lager, DieAchtArtenLiegenAufIhrerSeite) {
    // ecke1 and ecke2 are the second and third points of the triangle path, in that order. The
    // order shows the direction of the turn: kind 4 has its left corner (-15, 30) first, and a
    // quarter turn takes that to (-30, -15) for kind 1. Kinds 5 to 8 repeat the corners of 1 to 4.
    struct Fall {
        int art;
        QPointF ecke1, ecke2;
    };
    const double x = 200, z = 200;
    const Fall faelle[] = {
        {1, {x - 30, z - 15}, {x - 30, z + 15}}, {2, {x + 30, z + 15}, {x + 30, z - 15}},
        {3, {x + 15, z - 30}, {x - 15, z - 30}}, {4, {x - 15, z + 30}, {x + 15, z + 30}},
        {5, {x - 30, z - 15}, {x - 30, z + 15}}, {6, {x + 30, z + 15}, {x + 30, z - 15}},
        {7, {x + 15, z - 30}, {x - 15, z - 30}}, {8, {x - 15, z + 30}, {x + 15, z + 30}},
    };
    for (const Fall& f : faelle) {
        // A new canvas for each kind, because they share one node and earlier symbols would spoil
        // the pixel checks.
        Leinwand bild(400, 400);
        ZeichneLager(m, *bild.g, x, z, f.art, 0, 0);
        const auto dreieck = bild.von(Art::PfadFuellen).at(0);
        EXPECT_TRUE(PunktNahe(dreieck.geraet(1), f.ecke1, 1e-9)) << f.art;
        EXPECT_TRUE(PunktNahe(dreieck.geraet(2), f.ecke2, 1e-9)) << f.art;
        EXPECT_TRUE(bild.g->transform().isIdentity());

        // The fill shows 20 units from the node towards the symbol, the hinge on the node.
        const QPointF mitte = (f.ecke1 + f.ecke2) / 2;
        // The base lies 30 from the node, so the factor 20/30 gives a point inside the triangle.
        // For kind 1 the middle of the base is (170, 200), the inner point (180, 200) and the
        // mirrored one (220, 200).
        const QPointF innen = QPointF(x, z) + (mitte - QPointF(x, z)) * (20.0 / 30.0);
        EXPECT_TRUE(FarbeNahe(bild.pixel(int(innen.x()), int(innen.y())), QColor(160, 154, 150))) << f.art;
        EXPECT_TRUE(FarbeNahe(bild.pixel(int(x), int(z)), QColor(255, 255, 255))) << f.art;
        // Nothing on the opposite side.
        const QPointF gegenueber = QPointF(x, z) - (mitte - QPointF(x, z)) * (20.0 / 30.0);
        EXPECT_EQ(bild.pixel(int(gegenueber.x()), int(gegenueber.y())), QColor(Qt::white)) << f.art;
        SpeichereBild(bild.fertig(), QStringLiteral("lager_art_%1").arg(f.art));
    }
}

TEST_F(Lager, FehlendeFarbenNehmenDenFallbackRollenBleibenWeiss) {
    m.ZeichenFarben.clear();
    // This entry colours the hinge, the first oval. The two rollers do not follow it and stay
    // white, which the red makes visible.
    m.ZeichenFarben.insert_or_assign(QStringLiteral("RolleFüllung"), QColor(255, 0, 0));
    ZeichneLager(m, *l.g, 200, 100, 8, 0, 0);
    EXPECT_EQ(l.von(Art::PfadFuellen)[0].farbe, QColor(149, 165, 166));
    EXPECT_EQ(l.von(Art::Pfad)[0].farbe, QColor(66, 73, 73));
    const auto ovale = l.von(Art::OvalFuellen);
    EXPECT_EQ(ovale[0].farbe, QColor(255, 0, 0));
    EXPECT_EQ(ovale[1].farbe, QColor(255, 255, 255));
    EXPECT_EQ(ovale[2].farbe, QColor(255, 255, 255));
}

TEST_F(Lager, ReaktionspfeileMitWerten) {
    const double x = 200, z = 100;
    // Expected label places are built from these measurements, so they hold for whatever font the
    // machine provides, as long as the label uses the same size.
    const double h = l.g->TextHeight();  // font size 12 is the default of the adapter

    // Kind 4, reactionX -12.5: arrow from x + 20 to x - 20 at z + 70, label above it.
    ZeichneLager(m, *l.g, x, z, 4, -12.5, 0);
    const auto texte = l.texte(QStringLiteral("-12.5"));
    ASSERT_EQ(texte.size(), 1u);
    const double w = l.g->TextWidth(QStringLiteral("-12.5"));
    EXPECT_TRUE(PunktNahe(texte[0].geraet(0), {x - w / 2, z + 70 - h / 2}, 1e-9));
    // The triangle is filled before the arrow, so the last filled path is the arrow head, and its
    // first point is the tip. A negative reactionX gives a tip on the left.
    const auto kopf = l.von(Art::PfadFuellen).back();
    EXPECT_TRUE(PunktNahe(kopf.punkte[0], {x - 20, z + 70}));
    EXPECT_EQ(kopf.farbe, QColor(0, 0, 0));

    // Kind 8, reactionZ 25 with units: upward arrow at x + 45, label reading upwards.
    l.g->aufrufe.clear();
    m.EinheitenAnzeigen = true;
    ZeichneLager(m, *l.g, x, z, 8, 0, 25);
    const auto kopf8 = l.von(Art::PfadFuellen).back();
    EXPECT_TRUE(PunktNahe(kopf8.punkte[0], {x + 45, z + 10}));
    const auto t8 = l.texte(QStringLiteral("25.0 kN"));
    ASSERT_EQ(t8.size(), 1u);
    // Subtracting the mapped origin removes the shift and leaves the direction in which the text
    // runs. The canvas has y growing downwards, so (0, -1) is upwards.
    const QPointF richtung = t8[0].transform.map(QPointF(1, 0)) - t8[0].transform.map(QPointF(0, 0));
    EXPECT_TRUE(PunktNahe(richtung, {0, -1}, 1e-9)) << "reads from bottom to top";
    EXPECT_TRUE(PunktNahe(t8[0].transform.map(QPointF(0, 0)), {x + 45 + h, z + 30}, 1e-9));

    // Kind 1, reactionZ -25: downward arrow at x - 50, label left of it.
    l.g->aufrufe.clear();
    m.EinheitenAnzeigen = false;
    ZeichneLager(m, *l.g, x, z, 1, 0, -25);
    EXPECT_TRUE(PunktNahe(l.von(Art::PfadFuellen).back().punkte[0], {x - 50, z + 20}));
    EXPECT_TRUE(PunktNahe(l.texte(QStringLiteral("-25.0"))[0].transform.map(QPointF(0, 0)), {x - 50 - h, z}, 1e-9));

    // Kind 5, reactionX 3: 10 lower than kind 1.
    l.g->aufrufe.clear();
    ZeichneLager(m, *l.g, x, z, 5, 3, 0);
    // The height of this arrow depends on the font height h, unlike the tips checked above.
    EXPECT_TRUE(PunktNahe(l.von(Art::PfadFuellen).back().punkte[0], {x - 30, z + h + 45}, 1e-9));
}

TEST_F(Lager, ReaktionenBisEinHundertstelZeichnenNichts) {
    // The limit is exclusive and applies to the magnitude: 0.01 and -0.01 are both left out, 0.011
    // is drawn. The recording is not cleared between the two calls, so the one text at the end
    // comes from the second.
    ZeichneLager(m, *l.g, 200, 100, 4, 0.01, -0.01);
    EXPECT_EQ(l.von(Art::Text).size(), 0u);
    EXPECT_EQ(l.von(Art::PfadFuellen).size(), 1u) << "only the triangle";
    ZeichneLager(m, *l.g, 200, 100, 4, 0.011, 0);
    EXPECT_EQ(l.von(Art::Text).size(), 1u);
}

// The arguments are the two ends, then the band from -30 to 31 across and 0 to 15 down. Following
// the first stroke along its 45 degree line to x = -30 leads to (-30, -10) from either end, hence
// the coinciding points.
TEST(Schraffur, StrichOhneRichtungWirdUebersprungen) {
    // Both ends left of the band: the first move brings P1 onto the edge, the second moves
    // P2 onto the very same point; no direction is left, the stroke is skipped.
    EXPECT_FALSE(SchraffurStrich({-40, 0}, {-50.6066, 10.6066}, -30, 31, 0, 15).has_value());
    // Ends that already coincide inside the band stay a (zero-length) stroke.
    EXPECT_TRUE(SchraffurStrich({0, 5}, {0, 5}, -30, 31, 0, 15).has_value());
    // Outside the band entirely.
    EXPECT_FALSE(SchraffurStrich({-100, -50}, {-100, -50}, -30, 31, 0, 15).has_value());
}

}  // namespace
