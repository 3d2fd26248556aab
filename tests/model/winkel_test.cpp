#include "model/winkel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The reduction the load decomposition used before: exact only while the angle is small.
double AlteWirkrichtung(double a) { return (a + 180.0) - 360.0 * std::floor((a + 180.0) / 360.0); }

TEST(Winkel, ReduziertJedenWinkelExaktAuf0Bis360) {
    struct Fall {
        double grad, soll;
    } fälle[] = {
        {0, 0},       {90, 90},       {359.5, 359.5}, {360, 0},     {-90, 270},      {-360, 0},
        {450, 90},    {-450, 270},    {720.25, 0.25}, {-0.0, 0},    {1e20, 280},     {-1e20, 80},
        // A rest just below 0 would round up to 360 when turned.
        {-1e-20, 0},
    };
    for (const Fall& f : fälle) {
        const double w = WinkelIn360(f.grad);
        EXPECT_EQ(w, f.soll) << f.grad;
        EXPECT_FALSE(std::signbit(w)) << f.grad;
        EXPECT_TRUE(w >= 0.0 && w < 360.0) << f.grad;
    }
    EXPECT_TRUE(std::isnan(WinkelIn360(std::numeric_limits<double>::infinity())));
}

TEST(Winkel, WirkrichtungHugeAnglesKeepTheirDirection) {
    // 1e20 is 280 modulo 360; the load acts along 100.
    EXPECT_EQ(Wirkrichtung(1e20), 100.0);
    EXPECT_EQ(Wirkrichtung(1e20), Wirkrichtung(280.0));
    EXPECT_EQ(Wirkrichtung(-1e20), Wirkrichtung(80.0));
    const double zweiHoch51 = 2251799813685248.0;  // halves are still exact here
    EXPECT_EQ(Wirkrichtung(zweiHoch51 + 360.0), Wirkrichtung(zweiHoch51));
    EXPECT_EQ(Wirkrichtung(zweiHoch51 + 0.5), Wirkrichtung(zweiHoch51) + 0.5);
    EXPECT_NE(AlteWirkrichtung(1e20), 100.0);  // what went wrong before
}

TEST(Winkel, OrdinaryAnglesGiveTheOldResultsBitForBit) {
    // Every angle from -360 to 360 in steps of 0.001 degrees, and some with long fractions.
    for (int i = -360000; i < 360000; ++i) {
        const double a = i / 1000.0;
        ASSERT_EQ(Wirkrichtung(a), AlteWirkrichtung(a)) << a;
        if (a >= 0) ASSERT_EQ(WinkelIn360(a), a) << a;
    }
    for (double a : {1.0 / 3.0, 123.456789012345, -179.99999999999, 299.99999999999997, 0.1 + 0.2})
        EXPECT_EQ(Wirkrichtung(a), AlteWirkrichtung(a)) << a;
}

}  // namespace
