#include "model/stavora_modell.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace {
struct Fall {
    double wert;
    int stellen;
    const char* text;
};

class Zahlformat : public ::testing::TestWithParam<Fall> {};

TEST_P(Zahlformat, WritesGroupedDigitsWithAtLeastOneDecimal) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Fall f = GetParam();
    EXPECT_EQ(StavoraModell::FormatiereMitDezimalstellen(f.wert, f.stellen), QString::fromUtf8(f.text))
        << f.wert << " mit " << f.stellen;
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
}  // namespace
