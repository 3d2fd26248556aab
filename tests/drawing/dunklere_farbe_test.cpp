/*
 * Runs a table of colours and factors through ZeichneDunklereFarbe and expects each channel scaled
 * by 1 - factor, cut to a whole number, with full opacity whatever alpha went in.
 */
#include "drawing/dunklere_farbe.h"

#include <gtest/gtest.h>

namespace {

struct DunklerFall {
    int r, g, b, alpha;
    double faktor;
    int er, eg, eb;
};

class DunklereFarbeFaelle : public ::testing::TestWithParam<DunklerFall> {};

TEST_P(DunklereFarbeFaelle, MultipliziertMitEinsMinusFaktorUndWirdDeckend) {
    const DunklerFall f = GetParam();
    const QColor c = ZeichneDunklereFarbe(QColor(f.r, f.g, f.b, f.alpha), f.faktor);
    EXPECT_EQ(c.red(), f.er);
    EXPECT_EQ(c.green(), f.eg);
    EXPECT_EQ(c.blue(), f.eb);
    EXPECT_EQ(c.alpha(), 255);
}

// 255 * 0.7 = 178.5 gives 178, so rounding to nearest would fail here. 180 * 0.7 gives 125, not
// 126, because the product in double lies just below 126; integer or float arithmetic could change
// that result.
INSTANTIATE_TEST_SUITE_P(Tabelle, DunklereFarbeFaelle,
                         ::testing::Values(DunklerFall{255, 205, 0, 127, 0.0, 255, 205, 0},
                                           DunklerFall{255, 205, 0, 127, 0.3, 178, 143, 0},
                                           DunklerFall{180, 100, 255, 155, 0.3, 125, 70, 178},
                                           DunklerFall{210, 200, 180, 255, 0.5, 105, 100, 90},
                                           DunklerFall{255, 255, 255, 255, 0.5, 127, 127, 127},
                                           DunklerFall{12, 200, 99, 255, 1.0, 0, 0, 0},
                                           DunklerFall{245, 248, 255, 255, 0.2, 196, 198, 204},
                                           DunklerFall{255, 255, 204, 255, 0.4, 153, 153, 122}));

}  // namespace
