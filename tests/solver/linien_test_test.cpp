/*
 * Pins an angle comparison in degrees: two directions share a line when their difference lies less
 * than 0.01 from a multiple of 180, so 0.009 passes and 0.01 itself fails. The table tries pairs
 * of angles, and the second test holds single angles to the same bound.
 */
#include "solver/linien_test.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    double a, b;
    bool aufEinerLinie;
};

TEST(LinienTest, GleicheUndEntgegengesetzteRichtungenInnerhalbDerToleranz) {
    const Fall fälle[] = {
        {0, 0.009, true},      {30, -150, true},      {0, 180, true},         {179.995, -0.004, true},
        {0, 0.01, false},      {0, 0.02, false},      {0, 179.98, false},     {0, 90, false},
        {0.01, 0, false},      {-90, 90, true},        {45, 225.005, true},
        // One direction written near +180 and near -180 is one line (modulo 180).
        {180, -180, true},     {179.995, -179.998, true}, {0.001, 359.995, true}, {10, 190, true},
        {10, -170, true},      {10, 100, false},      {0, 360.02, false},
        // Huge load angles keep their direction: 1e20 is 280 modulo 360, -1e20 is -280.
        {1e20, 100, true},     {1e20, -80, true},     {1e20, 10, false},      {-1e20, 80, true},
        {-1e20, 0, false},
    };
    for (const Fall& f : fälle) {
        // Both argument orders must agree, because the sign of the difference must not matter.
        EXPECT_EQ(LiegenAufEinerLinie(f.a, f.b), f.aufEinerLinie) << f.a << " / " << f.b;
        EXPECT_EQ(LiegenAufEinerLinie(f.b, f.a), f.aufEinerLinie) << f.b << " / " << f.a;
    }
}

TEST(LinienTest, VielfachesVon180) {
    EXPECT_TRUE(IstVielfachesVon180(0));
    // This is 0.009 past -360, so negative angles and whole turns count too.
    EXPECT_TRUE(IstVielfachesVon180(-360.009));
    EXPECT_TRUE(IstVielfachesVon180(179.991));
    EXPECT_FALSE(IstVielfachesVon180(0.01));
    EXPECT_FALSE(IstVielfachesVon180(90));
    EXPECT_FALSE(IstVielfachesVon180(-179.98));
}

}  // namespace
