// Paint of the force canvas, checked on the recorded drawing calls.
#include "dialog_hilfe.h"
#include "dialogs/kraft_leinwand_zeichnen.h"
#include "dialogs/pfeil_eingabe.h"
#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using Aufruf = Zeichenflaeche::Aufruf;

// Each test sets up colours in m_ and input state in e_, calls Male() and then reads aufrufe_
// through the filter helpers. The calls keep their drawing order, so tests may address them by
// index and also check what lies on top of what.
class KraftLeinwand : public ::testing::Test {
protected:
    void SetUp() override { DialogApp(); }

    // Paints once into a picture of the canvas's opening size and keeps the calls.
    std::optional<double> Male(double breite = 912, double hoehe = 513) {
        // The picture is never filled, since just the recorded calls are examined and not its
        // pixels.
        bild_ = QImage(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_ARGB32);
        QPainter p(&bild_);
        Zeichenflaeche g(p);
        // Recording has to be on before the canvas is drawn, otherwise g.aufrufe holds nothing of
        // this paint.
        g.aufzeichnen = true;
        auto winkel = ZeichneKraftLeinwand(g, m_, e_, breite, hoehe);
        // g dies with this function, so the calls are copied out. Each paint replaces the previous
        // list, which makes pointers and references into aufrufe_ from an earlier paint invalid.
        aufrufe_ = g.aufrufe;
        return winkel;
    }

    // Returns copies in drawing order, so these results, unlike those of Text(), outlive the next
    // Male().
    std::vector<Aufruf> Mit(Aufruf::Art art) const {
        std::vector<Aufruf> out;
        for (const Aufruf& a : aufrufe_)
            if (a.art == art) out.push_back(a);
        return out;
    }
    // Finds the first text call that matches in full: "0°" does not find "0.0°". The pointer leads
    // into aufrufe_ and is null when the text was not drawn, so tests assert it before reading
    // through it.
    const Aufruf* Text(const QString& text) const {
        for (const Aufruf& a : aufrufe_)
            if (a.art == Aufruf::Text && a.text == text) return &a;
        return nullptr;
    }
    // Lines drawn in the given colour with no translation (the grid).
    std::vector<Aufruf> Rasterlinien(const QColor& farbe) const {
        // The arrow and its helper lines are drawn under a translation by the offset, while the
        // grid has its shift worked into the coordinates. The identity transform therefore
        // separates the two even if their colours should match.
        std::vector<Aufruf> out;
        for (const Aufruf& a : Mit(Aufruf::Linie))
            if (a.farbe == farbe && a.transform.isIdentity()) out.push_back(a);
        return out;
    }

    // The first pair is the arrow's tail, the second its tip. Canvas1_Opening() has to come first
    // because arrows is an optional that the next line dereferences without asking.
    void Speichere(double sx, double sz, double tx, double tz) {
        e_.Canvas1_Opening();
        e_.arrows->insert_or_assign(kAktuellerPfeil, Eingabepfeil{sx, sz, tx, tz, 17, 1});
    }

    StavoraModell m_;
    PfeilEingabe e_;
    QImage bild_;
    std::vector<Aufruf> aufrufe_;
};

// Without an arrow the paint returns no angle and leaves CurrentAngle at 0; background, grid and
// hints still appear.
TEST_F(KraftLeinwand, HintergrundRasterUndHinweiseOhnePfeil) {
    e_.Canvas1_Opening();
    EXPECT_FALSE(Male().has_value());
    EXPECT_EQ(e_.CurrentAngle, 0.0);

    const auto flaechen = Mit(Aufruf::RechteckFuellen);
    ASSERT_EQ(flaechen.size(), 1u);
    EXPECT_EQ(flaechen[0].farbe, QColor(245, 245, 235));
    EXPECT_EQ(flaechen[0].punkte.at(1), QPointF(912, 513));

    const auto linien = Rasterlinien(QColor(173, 216, 230));
    // At a spacing of 40, the width 912 holds lines at 0 to 880, which is 23, and the height 513
    // holds lines at 0 to 480, which is 13.
    ASSERT_EQ(linien.size(), 23u + 13u);
    EXPECT_EQ(linien[0].punkte.at(0), QPointF(0, 0));
    EXPECT_EQ(linien[0].punkte.at(1), QPointF(0, 513));
    EXPECT_EQ(linien[22].punkte.at(0), QPointF(880, 0));  // bounds are inclusive
    // The vertical lines come first, from left to right, so index 23 is the first horizontal one
    // and 35 the last.
    EXPECT_EQ(linien[23].punkte.at(0), QPointF(0, 0));
    EXPECT_EQ(linien[35].punkte.at(0), QPointF(0, 480));
    EXPECT_EQ(linien[35].punkte.at(1), QPointF(912, 480));

    // Two hints below an empty first line at (10, 10), grey, size 13, not bold, never moved.
    const Aufruf* links = Text(QStringLiteral(" Linksklick: Ziehen um Pfeil zu erstellen"));
    const Aufruf* rechts = Text(QStringLiteral(" Rechtsklick: Ziehen zum verschieben"));
    ASSERT_TRUE(links && rechts);
    EXPECT_EQ(links->farbe, QColor(128, 128, 128));
    EXPECT_EQ(links->schriftgroesse, 13);
    EXPECT_FALSE(links->fett);
    EXPECT_EQ(links->punkte.at(0).x(), 10);
    EXPECT_GT(links->punkte.at(0).y(), 10);
    // With a line height h the hints stand at 10 + h and 10 + 2h. Comparing the two gaps proves
    // this for whatever h the font gives.
    EXPECT_DOUBLE_EQ(rechts->punkte.at(0).y() - links->punkte.at(0).y(), links->punkte.at(0).y() - 10);
    EXPECT_TRUE(links->transform.isIdentity());
    EXPECT_EQ(Mit(Aufruf::Oval).size(), 0u);
}

// The first grid line lies at the offset cut to a whole number, modulo 40, with the sign kept:
// 65.5 becomes 65 and leaves 25, and -65.5 becomes -65 and leaves -25, just off the left edge.
// -0.5 is cut towards zero and gives 0; rounding down would give -1.
TEST_F(KraftLeinwand, RasterFolgtDemGanzenTeilDesVersatzes) {
    const struct {
        double offset;
        double ersteLinie;
    } faelle[] = {{65.5, 25}, {80.5, 0}, {-65.5, -25}, {100.5, 20}, {-100.5, -20}, {-0.5, 0}};
    for (const auto& f : faelle) {
        e_.OffsetX = f.offset;
        e_.OffsetY = f.offset;
        Male();
        const auto linien = Rasterlinien(QColor(173, 216, 230));
        ASSERT_FALSE(linien.empty());
        // The vertical lines are drawn first, so the front one carries the x shift.
        EXPECT_EQ(linien.front().punkte.at(0).x(), f.ersteLinie) << f.offset;
    }
    // A resized canvas is filled and gridded to its new edges.
    e_.OffsetX = e_.OffsetY = 0.5;
    Male(1200, 800);
    EXPECT_EQ(Mit(Aufruf::RechteckFuellen)[0].punkte.at(1), QPointF(1200, 800));
    // 1200 / 40 = 30 and 800 / 40 = 20 divide evenly, so a line on the far edge itself counts too:
    // 31 and 21.
    EXPECT_EQ(Rasterlinien(QColor(173, 216, 230)).size(), 31u + 21u);
}

// insert_or_assign sets the colour whether or not the model already has an entry under that name.
// Each name is given a colour of its own, so a mixed-up lookup would show.
TEST_F(KraftLeinwand, FarbenAusDerTabelle) {
    m_.ZeichenFarben.insert_or_assign(QStringLiteral("Hintergrund"), QColor(10, 20, 30));
    m_.ZeichenFarben.insert_or_assign(QStringLiteral("Raster"), QColor(1, 2, 3));
    m_.ZeichenFarben.insert_or_assign(QStringLiteral("Hilfslinie"), QColor(218, 210, 205));
    m_.ZeichenFarben.insert_or_assign(QStringLiteral("Winkelbogen"), QColor(200, 0, 0));
    // The tail is right of and above the tip by 40 each, an arrow at 45°, so there is an angle arc
    // to look at.
    Speichere(240, 80, 200, 120);
    Male();
    EXPECT_EQ(Mit(Aufruf::RechteckFuellen)[0].farbe, QColor(10, 20, 30));
    EXPECT_EQ(Rasterlinien(QColor(1, 2, 3)).size(), 36u);
    ASSERT_EQ(Mit(Aufruf::Oval).size(), 1u);
    EXPECT_EQ(Mit(Aufruf::Oval)[0].farbe, QColor(218, 210, 205));
    // The finished arc takes "Winkelbogen": border 80 %, fill 15 %.
    const auto bogen = Mit(Aufruf::Pfad);
    ASSERT_EQ(bogen.size(), 1u);
    // rgb() leaves the opacity out, which is why alphaF() is compared on its own, with a tolerance
    // for the rounding of the stored value.
    EXPECT_EQ(bogen[0].farbe.rgb(), QColor(200, 0, 0).rgb());
    EXPECT_NEAR(bogen[0].farbe.alphaF(), 0.8, 0.01);
    EXPECT_EQ(bogen[0].stift, 2);

    // While dragging, the arc keeps its fixed colour.
    e_.Canvas1_MouseDown(200.5, 120.5, false);
    // Less the offset of 0.5 the two points are exactly the grid points (200, 120) and (240, 160).
    // The stored arrow is still there, yet a single arc is expected: the running drag replaces it
    // in the picture.
    e_.Canvas1_MouseDrag(240.5, 160.5);
    Male();
    const auto zugBogen = Mit(Aufruf::Pfad);
    ASSERT_EQ(zugBogen.size(), 1u);
    EXPECT_EQ(zugBogen[0].farbe.rgb(), QColor(174, 214, 241).rgb());
}

// With an arrow 40 long and its tip at (200, 120), every expected position below follows from the
// tip and that length.
TEST_F(KraftLeinwand, FertigerPfeilMitWinkelKreisKreuzUndMarken) {
    Speichere(240, 120, 200, 120);  // tail right of the tip: 0°
    const auto winkel = Male();
    ASSERT_TRUE(winkel.has_value());
    EXPECT_EQ(*winkel, 0.0);
    EXPECT_EQ(e_.CurrentAngle, 0.0);

    const auto ovale = Mit(Aufruf::Oval);
    ASSERT_EQ(ovale.size(), 1u);
    // The circle is centred on the tip with the arrow's length as radius: its corner is (200 - 40,
    // 120 - 40), and the second recorded point is its size of 80 by 80, not a corner.
    EXPECT_EQ(ovale[0].punkte.at(0), QPointF(160, 80));
    EXPECT_EQ(ovale[0].punkte.at(1), QPointF(80, 80));
    EXPECT_EQ(ovale[0].farbe, QColor(170, 170, 170));
    // Everything of the arrow is moved by the exact offset.
    EXPECT_EQ(ovale[0].geraet(0), QPointF(160.5, 80.5));

    std::vector<Aufruf> kreuz;
    for (const Aufruf& a : Mit(Aufruf::Linie))
        if (a.gestrichelt) kreuz.push_back(a);
    ASSERT_EQ(kreuz.size(), 2u);
    // Each arm of the cross reaches 60 from the tip, 20 past the circle.
    EXPECT_EQ(kreuz[0].punkte, QPolygonF({QPointF(140, 120), QPointF(260, 120)}));
    EXPECT_EQ(kreuz[1].punkte, QPolygonF({QPointF(200, 60), QPointF(200, 180)}));
    EXPECT_EQ(kreuz[0].farbe, QColor(128, 128, 128));

    // The arrow: black, pen 2, head filled at the tip.
    const auto koepfe = Mit(Aufruf::PfadFuellen);
    // Other filled paths may be recorded as well, so the head is recognised by its black colour
    // and by its first point lying on the tip.
    bool kopfAnDerSpitze = false;
    for (const Aufruf& k : koepfe)
        if (k.farbe == QColor(0, 0, 0) && k.punkte.at(0) == QPointF(200, 120)) kopfAnDerSpitze = true;
    EXPECT_TRUE(kopfAnDerSpitze);

    const Aufruf* null = Text(QStringLiteral("0°"));
    const Aufruf* hundertachtzig = Text(QStringLiteral("180°"));
    const Aufruf* neunzig = Text(QStringLiteral("90°"));
    const Aufruf* zweisiebzig = Text(QStringLiteral("270°"));
    ASSERT_TRUE(null && hundertachtzig && neunzig && zweisiebzig);
    // "0°" starts 5 to the right of the circle: 200 + 40 + 5. The other marks also depend on the
    // text's size in the current font, so they are just held to the outer side of a limit.
    EXPECT_EQ(null->punkte.at(0).x(), 245);
    EXPECT_LT(hundertachtzig->punkte.at(0).x(), 155);
    EXPECT_LT(neunzig->punkte.at(0).y(), 75);
    EXPECT_GT(zweisiebzig->punkte.at(0).y(), 180);
    // The arrow's own label has one decimal, which tells it apart from the mark "0°".
    const Aufruf* beschriftung = Text(QStringLiteral("0.0°"));
    ASSERT_TRUE(beschriftung);
    EXPECT_EQ(beschriftung->schriftgroesse, 14);
    EXPECT_EQ(beschriftung->farbe, QColor(0, 0, 0));
}

// The angle is the direction from the tip to the tail, counted counter-clockwise on screen
// although z grows downwards. A tail at (120, 80) is 80 left of and 40 above the tip (200, 120):
// atan2(40, -80) is 153.43°, labelled "153.4°".
TEST_F(KraftLeinwand, WinkelDerGespeichertenPfeile) {
    const struct {
        double sx, sz, grad;
        const char* text;
    } faelle[] = {{240, 120, 0, "0.0°"},     {200, 80, 90, "90.0°"},   {160, 120, 180, "180.0°"},
                  {200, 160, 270, "270.0°"}, {240, 80, 45, "45.0°"},   {120, 80, 153.434948822922, "153.4°"}};
    for (const auto& f : faelle) {
        Speichere(f.sx, f.sz, 200, 120);
        const auto winkel = Male();
        ASSERT_TRUE(winkel.has_value());
        // The way through radians leaves a rounding error, hence the tolerance; the label is then
        // compared as rounded text.
        EXPECT_NEAR(*winkel, f.grad, 1e-9) << f.text;
        EXPECT_NE(Text(QString::fromUtf8(f.text)), nullptr) << f.text;
    }
}

TEST_F(KraftLeinwand, GetippterWinkelGiltWieGetippt) {
    // The points of a typed arrow carry the rounding of cos and sin; the angle is the typed one.
    for (double grad : {90.0, 270.0, 33.3, 359.9}) {
        e_.Canvas1_Opening();
        // (456, 256.5) is the middle of the 912 by 513 canvas. The store was just emptied, so this
        // call has to create the arrow itself.
        e_.SetzeGetipptenWinkel(grad, 456, 256.5);
        // -1 is no possible angle, so the later comparison shows that the paint has written the
        // value.
        e_.CurrentAngle = -1;
        const auto winkel = Male();
        ASSERT_TRUE(winkel.has_value());
        // Compared exactly on purpose: an angle measured back from the points could miss 33.3 in
        // the last digits.
        EXPECT_EQ(*winkel, grad);
        EXPECT_EQ(e_.CurrentAngle, grad);
        EXPECT_NE(Text(QString::number(grad, 'f', 1) + QStringLiteral("°")), nullptr) << grad;
    }
}

// The drag is set up directly through the members, so the coordinates are taken as already
// snapped. The tail lies 40 left of and 40 above the tip, which gives 135°.
TEST_F(KraftLeinwand, PfeilImZugMitKastenOhneKreuz) {
    Speichere(0, 0, 400, 400);  // must not show while a drag runs
    e_.arrowStartX = 200;
    e_.arrowstartZ = 120;
    e_.arrowEndX = 240;
    e_.arrowEndZ = 160;
    e_.isDrawing = true;
    const auto winkel = Male();
    ASSERT_TRUE(winkel.has_value());
    EXPECT_NEAR(*winkel, 135, 1e-9);

    const auto ovale = Mit(Aufruf::Oval);
    ASSERT_EQ(ovale.size(), 1u);
    // The length is sqrt(40² + 40²) = 56.57, so the circle starts at 240 - 56.57 = 183.43 and is
    // 113.14 wide.
    EXPECT_NEAR(ovale[0].punkte.at(0).x(), 183.43, 0.01);
    EXPECT_NEAR(ovale[0].punkte.at(1).x(), 113.14, 0.01);

    // The dashed lines are the box's four sides only, no axis cross.
    std::vector<Aufruf> gestrichelt;
    for (const Aufruf& a : Mit(Aufruf::Linie))
        if (a.gestrichelt) gestrichelt.push_back(a);
    ASSERT_EQ(gestrichelt.size(), 4u);
    EXPECT_EQ(gestrichelt[0].punkte.at(0), QPointF(200, 120));
    EXPECT_EQ(gestrichelt[0].punkte.at(1), QPointF(240, 120));

    // The box counts grid steps from tail to tip, 40 / 40 = 1 each way. Up is positive, so the
    // downward step reads "-1" and is red.
    const Aufruf* nx = Text(QStringLiteral("1"));
    const Aufruf* nz = Text(QStringLiteral("-1"));
    ASSERT_TRUE(nx && nz);
    EXPECT_EQ(nx->farbe, QColor(0, 0, 0));
    EXPECT_EQ(nz->farbe, QColor(255, 0, 0));
    EXPECT_TRUE(nx->fett);
    EXPECT_EQ(nx->schriftgroesse, 18);

    // The arrow comes last, on top of the box.
    const Aufruf& letzter = aufrufe_.back();
    EXPECT_EQ(letzter.art, Aufruf::PfadFuellen);
    EXPECT_EQ(letzter.punkte.at(0), QPointF(240, 160));
    // The stored arrow is not drawn meanwhile.
    for (const Aufruf& a : Mit(Aufruf::PfadFuellen)) EXPECT_NE(a.punkte.at(0), QPointF(400, 400));
}

// A drag that has not left its starting point has no direction: no angle is returned, CurrentAngle
// is left alone, and the stored arrow stays hidden as well. The 77 is a marker that a write would
// destroy.
TEST_F(KraftLeinwand, PfeilImZugOhneLaengeZeichnetNichts) {
    Speichere(240, 120, 200, 120);
    Male();  // sets 0
    e_.CurrentAngle = 77;
    e_.arrowStartX = e_.arrowEndX = 80;
    e_.arrowstartZ = e_.arrowEndZ = 40;
    e_.isDrawing = true;
    EXPECT_FALSE(Male().has_value());
    EXPECT_EQ(e_.CurrentAngle, 77);
    EXPECT_TRUE(Mit(Aufruf::Oval).empty());
    EXPECT_TRUE(Mit(Aufruf::PfadFuellen).empty());
}

// Steps are cut towards zero, so -100 at a spacing of 40 is -2.5 and reads "-2". The last two
// arguments widen the box by whole steps on both sides without changing the numbers: with 1 and 2
// the 80 by 120 box becomes 160 by 280.
TEST_F(KraftLeinwand, MassKastenZaehltGanzeRasterschritte) {
    QImage bild(400, 400, QImage::Format_ARGB32);
    QPainter p(&bild);
    Zeichenflaeche g(p);
    g.aufzeichnen = true;

    const struct {
        double x1, z1, x2, z2;
        qint64 mx, mz;
        QRectF kasten;
        const char* nx;
        const char* nz;
        bool nxRot, nzRot;
    } faelle[] = {
        {0, 0, 80, -120, 0, 0, QRectF(0, -120, 80, 120), "2", "3", false, false},
        {120, 80, 40, 80, 0, 0, QRectF(40, 80, 80, 0), "-2", "0", true, false},
        {40, 0, 40, 80, 0, 0, QRectF(40, 0, 0, 80), "0", "-2", false, true},
        {0, 0, -100, 0, 0, 0, QRectF(-100, 0, 100, 0), "-2", "0", true, false},
        {0, 0, 80, -120, 1, 2, QRectF(-40, -200, 160, 280), "2", "3", false, false},
    };
    for (const auto& f : faelle) {
        // The same g serves every case, so the list is emptied to make the indexes start at 0
        // again.
        g.aufrufe.clear();
        DrawDashedRectangle(g, 40, f.x1, f.z1, f.x2, f.z2, f.mx, f.mz);
        // Four sides come first, then the x number and the z number; the indexes 4 and 5 below
        // rest on this order.
        ASSERT_EQ(g.aufrufe.size(), 6u);
        const auto& oben = g.aufrufe[0];
        EXPECT_TRUE(oben.gestrichelt);
        EXPECT_EQ(oben.farbe, QColor(128, 128, 128));
        EXPECT_EQ(oben.punkte.at(0), f.kasten.topLeft());
        EXPECT_EQ(oben.punkte.at(1), f.kasten.topRight());
        EXPECT_EQ(g.aufrufe[1].punkte.at(1), f.kasten.bottomRight());

        const auto& textX = g.aufrufe[4];
        const auto& textZ = g.aufrufe[5];
        EXPECT_EQ(textX.text, QString::fromUtf8(f.nx));
        EXPECT_EQ(textZ.text, QString::fromUtf8(f.nz));
        EXPECT_EQ(textX.farbe, f.nxRot ? QColor(255, 0, 0) : QColor(0, 0, 0));
        EXPECT_EQ(textZ.farbe, f.nzRot ? QColor(255, 0, 0) : QColor(0, 0, 0));
        EXPECT_FALSE(textX.gestrichelt);
        EXPECT_DOUBLE_EQ(textX.punkte.at(0).y(), f.kasten.top() - 20);
        // The number is centred over the box. TextWidth() measures with the font g has now, which
        // works because the call leaves its own font set.
        EXPECT_NEAR(textX.punkte.at(0).x() + g.TextWidth(textX.text) / 2, f.kasten.center().x(), 1e-9);
        EXPECT_DOUBLE_EQ(textZ.punkte.at(0).x(), f.kasten.right() + 10);
    }
    // Colour, bold and size stay set on g after the call, so whatever is drawn next has to choose
    // its own.
    EXPECT_EQ(g.drawingColor(), QColor(0, 0, 0));
    EXPECT_TRUE(g.bold());
    EXPECT_EQ(g.fontSize(), 18);
}

}  // namespace
