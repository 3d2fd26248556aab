/*
 * Pins down how FormatiereMitDezimalstellen turns a double into text: digits in groups of three
 * with apostrophes, a point, and decimals without trailing zeros but with at least one. A table of
 * examples comes first, then rules for separators, signs and values that are not finite. The last
 * test compares the function with a reference built on Qt's own digits, over chosen values and a
 * seeded random series.
 */
#include "model/stavora_modell.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {
struct Fall {
    double wert;
    // An upper limit, not a fixed count: 1.1 with 3 places stays 1.1. A negative count works like
    // 0, so 3 with -1 gives 3.0.
    int stellen;
    const char* text;
};

class Zahlformat : public ::testing::TestWithParam<Fall> {};

TEST_P(Zahlformat, WritesGroupedDigitsWithAtLeastOneDecimal) {
    // German number rules use a comma for decimals and a point for groups; the expected texts hold
    // only if the function ignores the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Fall f = GetParam();
    EXPECT_EQ(StavoraModell::FormatiereMitDezimalstellen(f.wert, f.stellen), QString::fromUtf8(f.text))
        << f.wert << " mit " << f.stellen;
    // The default locale is global to the process. EXPECT above does not leave the test on a
    // mismatch, so this reset still runs.
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Zahlformat,
    ::testing::Values(Fall{1234567, 2, "1'234'567.0"}, Fall{123.456, 2, "123.46"}, Fall{123.456, 0, "123.0"},
                      Fall{-1234, 1, "-1'234.0"}, Fall{-12.34, 1, "-12.3"}, Fall{123456, 3, "123'456.0"},
                      Fall{1000, 2, "1'000.0"}, Fall{999.999, 2, "1'000.0"}, Fall{42.195, 3, "42.195"},
                      Fall{12.7, 0, "13.0"}, Fall{5, 0, "5.0"}, Fall{3, -1, "3.0"}, Fall{2.001, 2, "2.0"},
                      Fall{1.05, 2, "1.05"}, Fall{1.1, 3, "1.1"}, Fall{0.25, 14, "0.25"},
                      Fall{0.30000000000000004, 14, "0.3"}, Fall{0, 2, "0.0"}, Fall{-0.0, 2, "0.0"},
                      Fall{-0.004, 2, "-0.0"}, Fall{-0.006, 2, "-0.01"}, Fall{123.5, 1, "123.5"},
                      Fall{1000000.5, 1, "1'000'000.5"}, Fall{-0.02, 1, "-0.0"}, Fall{3.7, 0, "4.0"}));

TEST(ZahlformatRegeln, ZeroIsZeroPointZeroForEveryPlaces) {
    for (int p = 0; p <= 14; ++p) EXPECT_EQ(StavoraModell::FormatiereMitDezimalstellen(0.0, p), "0.0") << p;
}

TEST(ZahlformatRegeln, NeverShowsCommaOrBlankAndApostropheNeverStandsFirst) {
    // The nine digits of 987654321 fill three groups exactly, the case in which a careless loop
    // would put an apostrophe right after the minus sign.
    for (double v : {1e15, -987654321.123, 12345.678, 1e300, -1e-300})
        for (int p : {0, 2, 14}) {
            const QString t = StavoraModell::FormatiereMitDezimalstellen(v, p);
            EXPECT_FALSE(t.contains(u',')) << t.toStdString();
            EXPECT_FALSE(t.contains(u' ')) << t.toStdString();
            EXPECT_FALSE(t.startsWith(u'\'')) << t.toStdString();
            EXPECT_FALSE(t.startsWith(QStringLiteral("-'"))) << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("'."))) << t.toStdString();
            EXPECT_EQ(t.count(u'.'), 1) << t.toStdString();
        }
}

TEST(ZahlformatRegeln, NonFiniteValuesGiveAShortTextWithTheSignRule) {
    const double inf = std::numeric_limits<double>::infinity();
    const QString nan = StavoraModell::FormatiereMitDezimalstellen(std::numeric_limits<double>::quiet_NaN(), 2);
    EXPECT_FALSE(nan.startsWith(u'-'));
    EXPECT_LT(nan.size(), 10);
    EXPECT_TRUE(StavoraModell::FormatiereMitDezimalstellen(-inf, 2).startsWith(u'-'));
    EXPECT_FALSE(StavoraModell::FormatiereMitDezimalstellen(inf, 2).startsWith(u'-'));
    // Never the C library's words.
    EXPECT_EQ(StavoraModell::FormatiereMitDezimalstellen(inf, 2), QStringLiteral("∞"));
    EXPECT_EQ(StavoraModell::FormatiereMitDezimalstellen(-inf, 0), QStringLiteral("-∞"));
    EXPECT_EQ(nan, QStringLiteral("?"));
}

// The number as QString::number writes its digits (halfway rounded away from zero), then
// trimmed, grouped and signed: the reference for every finite value and every number of
// places (values that are not finite have their own signs, tested above).
QString ÜberQStringNumber(double value, int places) {
    // The sign is taken off first, so that the grouping below meets digits only.
    const QString ziffern = QString::number(std::fabs(value), 'f', std::clamp(places, 0, 100));
    const qsizetype punkt = ziffern.indexOf(u'.');
    const QString ganz = punkt < 0 ? ziffern : ziffern.left(punkt);
    QString nachkomma = punkt < 0 ? QString() : ziffern.mid(punkt + 1);
    while (nachkomma.endsWith(u'0')) nachkomma.chop(1);
    if (nachkomma.isEmpty()) nachkomma = QStringLiteral("0");
    QString gruppiert;
    int zähler = 0;
    for (qsizetype i = ganz.size() - 1; i >= 0; --i) {
        gruppiert.prepend(ganz[i]);
        // The test for i > 0 keeps an apostrophe from standing first: 123456 gets one before 456
        // and none before 123.
        if (++zähler == 3 && i > 0 && ganz[i - 1].isDigit()) {
            gruppiert.prepend(u'\'');
            zähler = 0;
        }
    }
    // -0.004 is below 0 and keeps its minus even when its digits round to 0.0; -0.0 is not below 0
    // and gets none.
    return (value < 0 ? QStringLiteral("-") : QString()) + gruppiert + u'.' + nachkomma;
}

// Values exactly halfway between two roundings (0.125 to two places, 2.5 to none, 999.5 to
// none with a carry into a new digit), random bit patterns from the smallest to the largest
// double, and places from below 0 to above 100.
TEST(ZahlformatRegeln, GleichDenZiffernVonQStringNumber) {
    const double besondere[] = {0.125, 2.5, 0.5, 9.5, 999.5, 99.95, 0.0625, 5e-324, 1.7976931348623157e308,
                                4503599627370496.5, 1e22, -2.5, -0.125};
    for (double v : besondere)
        for (int p = -2; p <= 102; ++p)
            ASSERT_EQ(StavoraModell::FormatiereMitDezimalstellen(v, p), ÜberQStringNumber(v, p)) << v << " mit " << p;

    // The fixed seed gives the same series in every run, so a failure can be repeated.
    std::mt19937_64 zufall(42);
    for (int i = 0; i < 100000; ++i) {
        int p = static_cast<int>(zufall() % 12);
        // Every fiftieth value gets up to 100 places instead of at most 11.
        if (i % 50 == 0) p = static_cast<int>(zufall() % 101);
        double v = 0.0;
        switch (i % 4) {
        case 0: {
            const std::uint64_t bits = zufall();
            // Copies the bits unchanged. Some patterns are infinities or NaN, which are skipped
            // further down.
            std::memcpy(&v, &bits, sizeof v);
            break;
        }
        case 1:  // an odd number of halves of the last place: exactly halfway
            // With p = 2 and the odd number 1 this is 1/8 = 0.125, halfway between 0.12 and 0.13.
            v = std::ldexp(static_cast<double>(zufall() % 100000) * 2 + 1, -(p + 1));
            break;
        case 2:
            v = static_cast<double>(static_cast<std::int64_t>(zufall() % 2000001) - 1000000) / 1000.0;
            break;
        default:
            v = std::tan(static_cast<double>(zufall() % 100000)) * std::pow(10.0, static_cast<int>(zufall() % 16) - 6);
        }
        if (zufall() % 2) v = -v;
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(StavoraModell::FormatiereMitDezimalstellen(v, p), ÜberQStringNumber(v, p)) << v << " mit " << p;
    }
}
}  // namespace
