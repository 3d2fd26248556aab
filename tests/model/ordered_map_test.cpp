/*
 * Checks a map that keeps its keys in insertion order, and number conversions that use the dot
 * whatever the default locale is. In the map, find gives null for a missing key where at throws.
 * The readers return an empty optional for text that is not a number as a whole.
 */
#include "model/ordered_map.h"
#include "model/zahlen.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

TEST(OrderedMap, KeepsInsertionOrderAcrossEraseAndReinsert) {
    OrderedMap<qint64, int> m;
    for (qint64 k : {5, 1, 3, 0}) m[k] = static_cast<int>(k) * 10;
    m.erase(1);
    m[7] = 70;
    m[1] = 11;  // a removed key comes back at the end
    m[5] = 55;  // an existing key keeps its place
    EXPECT_EQ(m.keys(), (std::vector<qint64>{5, 3, 0, 7, 1}));
    EXPECT_EQ(m.at(5), 55);
    EXPECT_EQ(*m.find(3), 30);
    EXPECT_EQ(m.find(1234), nullptr);
    EXPECT_THROW(m.at(1234), std::out_of_range);
}

TEST(Zahlen, ReadsAndWritesWithDotInEveryLocale) {
    // German writes a decimal comma, so a conversion that followed the default locale would fail
    // here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LiesZahl(u"1.5"), 1.5);
    EXPECT_EQ(LiesZahl(u" -2e3 "), -2000.0);
    EXPECT_EQ(LiesZahl(u"+4"), 4.0);
    EXPECT_FALSE(LiesZahl(u"1,5").has_value());
    EXPECT_FALSE(LiesZahl(u"").has_value());
    EXPECT_FALSE(LiesZahl(u"abc").has_value());
    // A double out of range still yields a value, infinity or zero, whereas an integer out of
    // range yields none.
    EXPECT_TRUE(std::isinf(*LiesZahl(u"1e999")));
    EXPECT_EQ(*LiesZahl(u"1e-999"), 0.0);
    EXPECT_EQ(LiesGanzzahl(u"42"), 42);
    EXPECT_FALSE(LiesGanzzahl(u"4.2").has_value());
    EXPECT_FALSE(LiesGanzzahl(u"99999999999999999999").has_value());
    // One leading plus is allowed, but it must not hide a second sign, not even before a number
    // that overflows.
    for (const char16_t* zweiVorzeichen : {u"+-5", u"++5", u"+-1e999", u" +-0.5"}) {
        EXPECT_FALSE(LiesZahl(zweiVorzeichen).has_value());
        EXPECT_FALSE(LiesGanzzahl(zweiVorzeichen).has_value());
    }
    // A lone sign, a character beyond ASCII (non-breaking space inside, full-width digit,
    // Arabic-Indic digit) and a number longer than any short buffer.
    for (const char16_t* keine : {u"+", u" + ", u"1\u00A02", u"\uFF11", u"\u0661", u"1.5\u00B0"}) {
        EXPECT_FALSE(LiesZahl(keine).has_value());
        EXPECT_FALSE(LiesGanzzahl(keine).has_value());
    }
    EXPECT_EQ(LiesZahl(u"\u00A01.5\u2003"), 1.5);  // Unicode blanks around a number are trimmed
    // 125 ends at the 203rd decimal place, so the value is 125e-203 * 1e201 = 1.25. Cutting the
    // text short would lose these digits or the exponent.
    const QString lang = QStringLiteral("0.") + QString(200, u'0') + QStringLiteral("125e201");
    EXPECT_EQ(LiesZahl(lang), 1.25);
    EXPECT_FALSE(LiesZahl(QString(200, u'1') + u'x').has_value());
    EXPECT_EQ(LiesGanzzahl(u"-7"), -7);
    EXPECT_EQ(LiesGanzzahl(u"+7"), 7);
    EXPECT_EQ(ZahlAlsText(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(ZahlAlsTextKurz(0.1), QStringLiteral("0.1"));
    // The default locale holds for the whole process and would carry over into later tests.
    QLocale::setDefault(QLocale::c());
}

TEST(OrderedMap, TakesTextKeys) {
    OrderedMap<QString, int> m;
    m[QStringLiteral("ZugStab")] = 1;
    m[QStringLiteral("DruckStab")] = 2;
    EXPECT_EQ(m.at(QStringLiteral("ZugStab")), 1);
    EXPECT_TRUE(m.erase(QStringLiteral("ZugStab")));
    EXPECT_EQ(m.keys(), (std::vector<QString>{QStringLiteral("DruckStab")}));
}
