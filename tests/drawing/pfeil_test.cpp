/*
 * Checks the points of arrows and beam triangles in the recorded calls, and the pixels of one wide
 * arrow. ZeichnePfeil makes two calls, a line for the shaft and then a filled path for the head
 * with its tip on the end point. Pen width and colour come from the caller and are left as they
 * were. ZeichneStabDreieck fills one triangle per call.
 */
#include "drawing/pfeil.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

namespace {

using Art = Zeichenflaeche::Aufruf::Art;

TEST(ZeichnePfeil, SchaftEndetVorDemKopfUndIstUmDenHalbenStiftVerschoben) {
    Leinwand l;
    l.g->setPenSize(3);
    l.g->setDrawingColor(QColor(10, 20, 30));
    ZeichnePfeil(*l.g, 0, 0, 100, 0, 15, 1.0);

    ASSERT_EQ(l.g->aufrufe.size(), 2u);
    const auto& schaft = l.g->aufrufe[0];
    EXPECT_EQ(schaft.art, Art::Linie);
    EXPECT_TRUE(PunktNahe(schaft.punkte[0], {-1.5, -1.5}));
    // The shaft stops one head length before the tip and is shifted by half the pen: 100 - 15 -
    // 1.5 = 83.5.
    EXPECT_TRUE(PunktNahe(schaft.punkte[1], {83.5, -1.5}));
    const auto& kopf = l.g->aufrufe[1];
    EXPECT_EQ(kopf.art, Art::PfadFuellen);
    EXPECT_TRUE(PunktNahe(kopf.punkte[0], {100, 0}));
    // The sides of the head are 15 long and open by 0.5 rad to either side: 100 - 15 cos 0.5 =
    // 86.836 and 15 sin 0.5 = 7.191.
    EXPECT_TRUE(PunktNahe(kopf.punkte[1], {86.836, -7.191}, 0.001));
    EXPECT_TRUE(PunktNahe(kopf.punkte[2], {86.836, 7.191}, 0.001));
    EXPECT_EQ(kopf.farbe, QColor(10, 20, 30));
    EXPECT_EQ(l.g->penSize(), 3) << "sets no state";
    EXPECT_EQ(l.g->drawingColor(), QColor(10, 20, 30));
}

TEST(ZeichnePfeil, KurzeUndLeerePfeile) {
    Leinwand l;
    l.g->setPenSize(1);
    ZeichnePfeil(*l.g, 0, 0, 5, 0, 15, 1.0);
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[0].punkte[0], {-0.5, -0.5}));
    // The arrow is shorter than its head and nothing is clamped, so the shaft runs backwards: 5 -
    // 15 - 0.5 = -10.5.
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[0].punkte[1], {-10.5, -0.5}));

    l.g->aufrufe.clear();
    l.g->setPenSize(3);
    ZeichnePfeil(*l.g, 100, 100, 100, 100, 15, 1.0);  // no length: points to +x
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[0].punkte[0], {98.5, 98.5}));
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[0].punkte[1], {83.5, 98.5}));
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[1].punkte[1], {86.836, 92.809}, 0.001));
    EXPECT_TRUE(PunktNahe(l.g->aufrufe[1].punkte[2], {86.836, 107.191}, 0.001));
}

TEST(ZeichnePfeil, BreiterSchaftTrifftDenKopfOhneLueckeUndOhneVersatz) {
    // A thick vertical arrow: along its axis every pixel from the tail to the tip is painted,
    // and the shaft sits centred on the axis (not pushed right by the pen).
    Leinwand l(100, 100);
    // Without smoothing a pixel is fully black or fully white, which allows exact comparison.
    l.g->setAntiAliased(false);
    l.g->setPenSize(6);
    l.g->setDrawingColor(Qt::black);
    ZeichnePfeil(*l.g, 50, 90, 50, 10, 20, 1.0);
    QImage& bild = l.fertig();
    SpeichereBild(bild, QStringLiteral("pfeil_breit"));
    for (int y = 12; y < 88; ++y) EXPECT_EQ(bild.pixelColor(50, y), QColor(Qt::black)) << "y " << y;
    // Row 60 is below the head, so these pixels belong to the shaft alone. A width of 6 around x =
    // 50 covers columns 47 to 52; 44 and 55 must stay free.
    EXPECT_EQ(bild.pixelColor(47, 60), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(52, 60), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(44, 60), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(55, 60), QColor(Qt::white));
}

TEST(ZeichneStabDreieck, BeispieleMitStiftVier) {
    Leinwand l;
    l.g->setPenSize(4);
    // The start (-2, -2) plus half the pen of 4 is the origin. The base lies 5 along the axis and
    // the tip 15 further, at 20.
    ZeichneStabDreieck(*l.g, -2, -2, 0, 15, false, 5);
    // The flag turns the axis round, so an offset of -20 puts the base at +20 and the tip, 15
    // further along the turned axis, at +5. It covers the same stretch as the first triangle but
    // points back.
    ZeichneStabDreieck(*l.g, -2, -2, 0, 15, true, -20);
    // A quarter turn takes (20, 0) to (0, 20) and (5, -7.5) to (7.5, 5).
    ZeichneStabDreieck(*l.g, -2, -2, M_PI / 2, 15, false, 5);
    const auto d = l.von(Art::PfadFuellen);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(PunktNahe(d[0].punkte[0], {20, 0}));
    EXPECT_TRUE(PunktNahe(d[0].punkte[1], {5, -7.5}));
    EXPECT_TRUE(PunktNahe(d[0].punkte[2], {5, 7.5}));
    EXPECT_TRUE(PunktNahe(d[1].punkte[0], {5, 0}));
    EXPECT_TRUE(PunktNahe(d[1].punkte[1], {20, 7.5}));
    EXPECT_TRUE(PunktNahe(d[1].punkte[2], {20, -7.5}));
    EXPECT_TRUE(PunktNahe(d[2].punkte[0], {0, 20}));
    EXPECT_TRUE(PunktNahe(d[2].punkte[1], {7.5, 5}));
    EXPECT_TRUE(PunktNahe(d[2].punkte[2], {-7.5, 5}));
}

}  // namespace
