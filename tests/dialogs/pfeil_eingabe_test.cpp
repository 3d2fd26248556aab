// Pointer input of the force canvas: snapping, the three states and the arrow store.
#include "dialogs/pfeil_eingabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;

TEST(PfeilRaster, SnapToGridNaechstesVielfaches) {
    PfeilEingabe e;
    const double faelle[][2] = {{0, 0},     {19, 0},    {21, 40},   {40, 40},   {59, 40},   {61, 80},
                                {-19, 0},   {-21, -40}, {-59, -40}, {-61, -80}, {20, 40},   {-20, -40},
                                {60, 80},   {1e6 + 1, 1e6}};
    for (const auto& f : faelle) EXPECT_EQ(e.SnapToGrid(f[0]), f[1]) << f[0];
}

TEST(PfeilRaster, DruckSchneidetZurNullHinUndFaengtDann) {
    PfeilEingabe e;
    EXPECT_TRUE(e.Canvas1_MouseDown(75, 18, false));  // 74.5 -> 74 -> 80; 17.5 -> 17 -> 0
    EXPECT_EQ(e.arrowStartX, 80);
    EXPECT_EQ(e.arrowstartZ, 0);
    EXPECT_TRUE(e.isDrawing);

    PfeilEingabe verschoben;
    verschoben.OffsetX = 100.5;
    verschoben.Canvas1_MouseDown(50, 0, false);  // -50.5 -> -50 (toward zero) -> -40
    EXPECT_EQ(verschoben.arrowStartX, -40);
}

TEST(PfeilZustand, ZiehenUndLoslassenSpeichertGenauEinenPfeil) {
    PfeilEingabe e;
    e.Canvas1_Opening();
    ASSERT_TRUE(e.arrows.has_value());
    EXPECT_TRUE(e.arrows->empty());

    e.Canvas1_MouseDown(200, 120, false);
    EXPECT_TRUE(e.Canvas1_MouseDrag(230, 150));
    EXPECT_EQ(e.arrowEndX, 240);
    // The release point counts, not the last drag step.
    EXPECT_TRUE(e.Canvas1_MouseUp(281, 160));
    EXPECT_FALSE(e.isDrawing);
    ASSERT_EQ(e.arrows->size(), 1u);
    const Eingabepfeil* p = e.gespeicherterPfeil();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, (Eingabepfeil{200, 120, 280, 160, 17, 1}));

    // A second arrow replaces the first whole.
    e.Canvas1_MouseDown(0, 0, false);
    e.Canvas1_MouseUp(0, 45);
    ASSERT_EQ(e.arrows->size(), 1u);
    EXPECT_EQ(*e.gespeicherterPfeil(), (Eingabepfeil{0, 0, 0, 40, 17, 1}));
}

TEST(PfeilZustand, LoslassenAufDemStartpunktBehaeltDenAltenPfeil) {
    PfeilEingabe e;
    e.Canvas1_Opening();
    e.Canvas1_MouseDown(40, 40, false);
    e.Canvas1_MouseUp(120, 40);
    const Eingabepfeil alt = *e.gespeicherterPfeil();

    // Press and release at one pixel: nothing stored, no repaint, the end equals the start.
    e.Canvas1_MouseDown(300, 300, false);
    EXPECT_FALSE(e.Canvas1_MouseUp(300, 300));
    EXPECT_FALSE(e.isDrawing);
    EXPECT_EQ(e.arrowEndX, e.arrowStartX);
    EXPECT_EQ(e.arrowEndZ, e.arrowstartZ);
    EXPECT_EQ(*e.gespeicherterPfeil(), alt);

    // However far the pointer went, a release that snaps onto the start stores nothing.
    e.Canvas1_MouseDown(300, 300, false);
    e.Canvas1_MouseDrag(500, 500);
    EXPECT_FALSE(e.Canvas1_MouseUp(290, 270));
    EXPECT_EQ(*e.gespeicherterPfeil(), alt);
}

TEST(PfeilZustand, OhneSpeicherLegtDasLoslassenIhnAn) {
    PfeilEingabe e;
    EXPECT_FALSE(e.arrows.has_value());
    e.Canvas1_MouseDown(0, 0, false);
    EXPECT_TRUE(e.Canvas1_MouseUp(80, 0));
    ASSERT_TRUE(e.arrows.has_value());
    EXPECT_NE(e.gespeicherterPfeil(), nullptr);
}

TEST(PfeilZustand, RechtsZiehenVerschiebtNurDieAnsicht) {
    PfeilEingabe e;
    e.Canvas1_Opening();
    e.Canvas1_MouseDown(0, 0, false);
    e.Canvas1_MouseUp(80, 40);
    const Eingabepfeil pfeil = *e.gespeicherterPfeil();

    EXPECT_TRUE(e.Canvas1_MouseDown(100, 100, true));
    EXPECT_TRUE(e.isPanning);
    EXPECT_FALSE(e.isDrawing);
    EXPECT_TRUE(e.Canvas1_MouseDrag(110, 95));
    EXPECT_TRUE(e.Canvas1_MouseDrag(130, 90));
    EXPECT_FALSE(e.Canvas1_MouseUp(130, 90));
    EXPECT_FALSE(e.isPanning);
    EXPECT_DOUBLE_EQ(e.OffsetX, 30.5);
    EXPECT_DOUBLE_EQ(e.OffsetY, -9.5);
    EXPECT_EQ(*e.gespeicherterPfeil(), pfeil);
    EXPECT_EQ(e.arrowEndX, 80);

    // With neither flag set a drag does nothing.
    EXPECT_FALSE(e.Canvas1_MouseDrag(500, 500));
    EXPECT_DOUBLE_EQ(e.OffsetX, 30.5);
}

TEST(PfeilZustand, GetippterWinkelDrehtDenPfeilUmSeineSpitze) {
    // The stored arrow, tip (280, 160), length sqrt(80^2 + 40^2), turns about its tip.
    const double länge = std::sqrt(80.0 * 80 + 40 * 40);
    const struct {
        double grad, sx, sz;
    } faelle[] = {{90, 280, 160 - länge}, {0, 280 + länge, 160}, {270, 280, 160 + länge},
                  {135, 280 - länge / std::sqrt(2.0), 160 - länge / std::sqrt(2.0)}};
    for (const auto& f : faelle) {
        PfeilEingabe e;
        e.Canvas1_Opening();
        e.Canvas1_MouseDown(200, 120, false);
        e.Canvas1_MouseUp(280, 160);
        e.SetzeGetipptenWinkel(f.grad, 456, 256.5);
        EXPECT_EQ(e.CurrentAngle, f.grad);
        ASSERT_EQ(e.arrows->size(), 1u);
        const Eingabepfeil* p = e.gespeicherterPfeil();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->endX, 280);
        EXPECT_EQ(p->endZ, 160);
        EXPECT_NEAR(p->startX, f.sx, 1e-9) << f.grad;
        EXPECT_NEAR(p->startZ, f.sz, 1e-9) << f.grad;
        EXPECT_EQ(p->winkel, f.grad);
        // Measured back from its points the arrow points the typed way.
        EXPECT_NEAR(PfeilWinkelRadiant(p->startX, p->startZ, p->endX, p->endZ, PI) * 180 / PI, f.grad, 1e-9);
    }

    // No arrow yet: three grid steps, the tip on the grid point nearest the given pixel (the
    // canvas's middle), counted from the view offset.
    PfeilEingabe leer;
    leer.Canvas1_Opening();
    leer.OffsetX = 100.5;
    leer.SetzeGetipptenWinkel(180, 456, 256.5);  // 355.5 -> 355 -> 360; 256 -> 240
    const Eingabepfeil* neu = leer.gespeicherterPfeil();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->endX, 360);
    EXPECT_EQ(neu->endZ, 240);
    EXPECT_NEAR(neu->startX, 240, 1e-9);
    EXPECT_NEAR(neu->startZ, 240, 1e-9);

    // A drag under way stays as it is; its release replaces the typed arrow whole.
    PfeilEingabe zug;
    zug.Canvas1_Opening();
    zug.Canvas1_MouseDown(0, 0, false);
    zug.Canvas1_MouseDrag(80, 0);
    zug.SetzeGetipptenWinkel(45, 456, 256.5);
    EXPECT_TRUE(zug.isDrawing);
    EXPECT_EQ(zug.arrowEndX, 80);
    zug.Canvas1_MouseUp(80, 0);
    EXPECT_EQ(*zug.gespeicherterPfeil(), (Eingabepfeil{0, 0, 80, 0, 17, 1}));
}

TEST(PfeilWinkel, RichtungVonDerSpitzeZumSchwanz) {
    // Tail S, tip T; one grid step is 40.
    const struct {
        double sx, sz, tx, tz, grad;
    } faelle[] = {
        {0, 0, 40, 0, 180},   {40, 0, 0, 0, 0},     {0, 0, 0, 40, 90},    {0, 40, 0, 0, 270},
        {0, 0, 40, 40, 135},  {0, 40, 40, 0, 225},  {40, 40, 0, 0, 315},  {40, 0, 0, 40, 45},
        {0, 0, 80, 40, 153.43494882292202},
    };
    for (const auto& f : faelle) {
        const double grad = PfeilWinkelRadiant(f.sx, f.sz, f.tx, f.tz, PI) * 180 / PI;
        EXPECT_NEAR(grad, f.grad, 1e-9) << f.sx << "," << f.sz << " -> " << f.tx << "," << f.tz;
        EXPECT_GE(grad, 0);
        EXPECT_LT(grad, 360);
    }
    // Exactly pi to the right, never -pi.
    EXPECT_EQ(PfeilWinkelRadiant(0, 120, 40, 120, PI), PI);
}

}  // namespace
