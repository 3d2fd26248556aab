/*
 * Checks that resetting the view sets the zoom to 1 and picks offsets that centre the nodes on the
 * canvas, and that painting shifts nodes by such offsets. Each test fills its own StavoraModell,
 * whose callbacks count redraws or supply the canvas size.
 */
#include "drawing/ansicht_zuruecksetzen.h"
#include "drawing/canvas_paint.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsichtZuruecksetzen, OhneKnotenUrsprungObenLinks) {
    StavoraModell m;
    int neu = 0;
    m.neuZeichnen = [&] { ++neu; };
    m.ZoomFactor = 2.5;
    m.OffsetX = m.OffsetY = 77;
    ZeichneZoomZurücksetzenUndZentrieren(m, 900, 380);
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.OffsetX, 0.0);
    EXPECT_EQ(m.OffsetY, 0.0);
    EXPECT_EQ(neu, 1);
}

// The bounding box counts, not the mean of the nodes: x spans 0 to 400, so 450 - 200 = 250; y
// spans -160 to 0, so 190 + 80 = 270, where the mean would give about 243.
TEST(AnsichtZuruecksetzen, MitteDerKnotenInDieMitteDerLeinwand) {
    StavoraModell m;
    Knoten(m, 0, 0, 0);
    Knoten(m, 1, 400, 0);
    Knoten(m, 2, 200, -160);
    m.selectedNodeID = 2;
    m.isPanning = true;
    m.ZoomFactor = 2.5;
    ZeichneZoomZurücksetzenUndZentrieren(m, 900, 380);
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.OffsetX, 250.0);
    EXPECT_EQ(m.OffsetY, 270.0);
    EXPECT_EQ(m.selectedNodeID, 2) << "the selection stays";
    EXPECT_TRUE(m.isPanning);

    // The canvas size comes from the window when it is hooked up; fractional halves stay.
    m.Canvas1Größe = [] { return QSizeF(901, 380); };
    ZeichneZoomZurücksetzenUndZentrieren(m);
    EXPECT_EQ(m.OffsetX, 250.5);
    ZeichneZoomZurücksetzenUndZentrieren(m);
    EXPECT_EQ(m.OffsetX, 250.5) << "a second call gives the same view";
}

TEST(CanvasPaint, ZeichnetDasGanzeBildMitAnsicht) {
    StavoraModell m;
    Knoten(m, 0, 40, 40);
    m.OffsetX = 100;
    m.OffsetY = 60;
    QImage bild(400, 300, QImage::Format_ARGB32);
    bild.fill(Qt::black);
    {
        // The painter must be gone before the pixels are read, hence the inner block.
        QPainter p(&bild);
        Canvas1_Paint(m, p, 400, 300);
    }
    // Background from the fallback (no colour table loaded), node at (140, 100) in standard fill.
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(390, 290), QColor(245, 245, 235), 3));
    EXPECT_TRUE(FarbeNahe(bild.pixelColor(130, 95), QColor(191, 201, 202), 3));
}

}  // namespace
