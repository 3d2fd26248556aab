/*
 * Checks the two directions between stored colour values and QColor. ParseColor is run over a
 * table of texts in comma and hex form, where unusable text gives opaque black;
 * FarbeMitTransparenz and TransparenzVon are checked for the reversed alpha scale and for channels
 * outside 0 to 255.
 */
#include "model/farbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ParseFall {
    const char* text;
    int r, g, b;
};

class ParseColorFaelle : public ::testing::TestWithParam<ParseFall> {};

TEST_P(ParseColorFaelle, LiestKommaUndHexForm) {
    const ParseFall f = GetParam();
    const QColor c = ParseColor(QString::fromUtf8(f.text));
    EXPECT_EQ(c.red(), f.r) << f.text;
    EXPECT_EQ(c.green(), f.g) << f.text;
    EXPECT_EQ(c.blue(), f.b) << f.text;
    EXPECT_EQ(c.alpha(), 255) << "always opaque: " << f.text;
}

// Channels are clamped and cut, not rounded: "300, -5, 12.7" gives 255, 0, 12. In hex form each
// pair stands alone, so "#GG10zz" gives 0, 16, 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ParseColorFaelle,
    ::testing::Values(ParseFall{"255, 0, 0", 255, 0, 0}, ParseFall{"153,51,255", 153, 51, 255},
                      ParseFall{" 25,111 , 61 ", 25, 111, 61}, ParseFall{"300, -5, 12.7", 255, 0, 12},
                      ParseFall{"1,2", 0, 0, 0}, ParseFall{"1,2,3,4", 0, 0, 0}, ParseFall{"1,2,3,", 0, 0, 0},
                      ParseFall{"#FF8000", 255, 128, 0}, ParseFall{"#ff8000", 255, 128, 0},
                      ParseFall{"#FFF", 0, 0, 0}, ParseFall{"", 0, 0, 0}, ParseFall{"abc", 0, 0, 0},
                      ParseFall{" #FF8000", 0, 0, 0}, ParseFall{"#FF8000 ", 0, 0, 0},
                      // Two commas always take the comma form, even after a "#".
                      ParseFall{"#1,2,3", 0, 2, 3},
                      // Parts that are no numbers read as 0; huge values stay in range.
                      ParseFall{"x, 1e300, nan", 0, 255, 0}, ParseFall{"#GG10zz", 0, 16, 0}));

TEST(FarbeMitTransparenz, WandeltTransparenzInQtAlphaUndBegrenztDieKanaele) {
    EXPECT_EQ(FarbeMitTransparenz(1, 2, 3, 0).alpha(), 255);
    EXPECT_EQ(FarbeMitTransparenz(1, 2, 3, 255).alpha(), 0);
    // Transparency runs against alpha: 255 - 128 = 127.
    EXPECT_EQ(FarbeMitTransparenz(255, 205, 0, 128).alpha(), 127);
    EXPECT_EQ(TransparenzVon(FarbeMitTransparenz(0, 0, 0, 100)), 100);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QColor c = FarbeMitTransparenz(-0.5, 254.9, 1e12, nan);
    EXPECT_EQ(c.red(), 0);
    EXPECT_EQ(c.green(), 254);
    EXPECT_EQ(c.blue(), 255);
    EXPECT_EQ(c.alpha(), 255) << "NaN transparency reads as 0, opaque";
    // Here NaN becomes 0, 127.9 is cut to 127, and transparency 300 is clamped to 255, which gives
    // alpha 0.
    EXPECT_EQ(FarbeMitTransparenz(nan, -1e300, 127.9, 300).red(), 0);
    EXPECT_EQ(FarbeMitTransparenz(nan, -1e300, 127.9, 300).blue(), 127);
    EXPECT_EQ(FarbeMitTransparenz(nan, -1e300, 127.9, 300).alpha(), 0);
}

}  // namespace
