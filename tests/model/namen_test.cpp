/*
 * Checks the texts a model shows for nodes, bars and loads, together with the number forms and
 * character filters they use. Default names count from one, so id n shows as n + 1: for nodes in
 * Roman or decimal digits, as isRömisch says, for bars and loads in subscript digits behind a
 * letter. The ids at the limits of qint64 appear in several tests because n + 1 no longer fits the
 * type at the upper end.
 */
#include "model/stavora_modell.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(Roemisch, NumeralTableAndTheGrowthBeyond3999) {
    StavoraModell m;
    m.isRömisch = true;
    // Above 3999 the text grows by repeating M, so 4000 is MMMM. Zero and negative numbers have no
    // Roman form and give an empty text, while the decimal form keeps them, sign included.
    const std::pair<qint64, const char*> fälle[] = {{1, "I"},     {4, "IV"},   {9, "IX"},        {14, "XIV"},
                                                   {40, "XL"},   {90, "XC"},  {400, "CD"},      {1994, "MCMXCIV"},
                                                   {3999, "MMMCMXCIX"},        {4000, "MMMM"}, {0, ""}, {-5, ""}};
    for (const auto& [n, text] : fälle) EXPECT_EQ(m.ZuRömischerZahl(n), u8(text)) << n;
    m.isRömisch = false;
    EXPECT_EQ(m.ZuRömischerZahl(1000), "1000");
    EXPECT_EQ(m.ZuRömischerZahl(-5), "-5");
}

TEST(Roemisch, HugeNumbersGiveABoundedText) {
    StavoraModell m;
    m.isRömisch = true;
    // Written out in full, 1 << 40 would take more than a billion letters M, so the length has to
    // be capped. One million, with its 1000 letters M, is still spelled in full.
    for (qint64 n : {std::numeric_limits<qint64>::max(), qint64{1} << 40, qint64{1'000'001}})
        EXPECT_LE(m.ZuRömischerZahl(n).size(), 1100) << n;
    EXPECT_EQ(m.ZuRömischerZahl(1'000'000).size(), 1000);
}

TEST(KnotenName, UnnamedNodesShowTheirNumberInTheChosenForm) {
    StavoraModell m;
    const std::tuple<qint64, const char*, const char*> fälle[] = {
        {0, "I", "1"}, {3, "IV", "4"}, {8, "IX", "9"}, {13, "XIV", "14"}, {39, "XL", "40"}, {999, "M", "1000"}};
    for (const auto& [id, römisch, dezimal] : fälle) {
        m.isRömisch = true;
        EXPECT_EQ(m.HoleKnotenName(nullptr, id), u8(römisch));
        m.isRömisch = false;
        EXPECT_EQ(m.HoleKnotenName(nullptr, id), u8(dezimal));
    }
}

// An own name wins in both number forms. Blanks only, a null string and no value at all count
// alike as unnamed, so id 3 falls back to IV or 4.
TEST(KnotenName, NameIsTrimmedAndBlankNameMeansNumber) {
    StavoraModell m;
    KnotenDaten k;
    k.name = QStringLiteral("  Auflager A \t");
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "Auflager A");
    m.isRömisch = true;
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "Auflager A");
    k.name = QStringLiteral("   ");
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "IV");
    k.name = QString();
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "IV");
    k.name.reset();
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "IV");
    m.isRömisch = false;
    EXPECT_EQ(m.HoleKnotenName(&k, 3), "4");
}

TEST(KnotenName, AnyIdGivesANonEmptyBoundedName) {
    StavoraModell m;
    for (bool römisch : {false, true}) {
        m.isRömisch = römisch;
        // Negative ids have no Roman form after the + 1 either, yet a node must never be shown
        // without a label, so the empty text of the numeral conversion may not reach the caller.
        for (qint64 id : {qint64{-1}, qint64{-7}, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                          std::numeric_limits<qint64>::max() - 1}) {
            const QString name = m.HoleKnotenName(nullptr, id);
            EXPECT_FALSE(name.isEmpty()) << id;
            EXPECT_LE(name.size(), 1100) << id;
        }
    }
    m.isRömisch = false;
    // The upper limit plus one exceeds qint64 by one, so the sum must not be formed in that type.
    // At the lower limit the sum still fits.
    EXPECT_EQ(m.HoleKnotenName(nullptr, std::numeric_limits<qint64>::max()), "9223372036854775808");
    EXPECT_EQ(m.HoleKnotenName(nullptr, std::numeric_limits<qint64>::min()), "-9223372036854775807");
}

TEST(Tiefgestellt, SubscriptDigits) {
    EXPECT_EQ(StavoraModell::Tiefgestellt(0), u8("₀"));
    EXPECT_EQ(StavoraModell::Tiefgestellt(12), u8("₁₂"));
    EXPECT_EQ(StavoraModell::Tiefgestellt(1000), u8("₁₀₀₀"));
    EXPECT_EQ(StavoraModell::Tiefgestellt(-3), u8("₋₃"));
    // A minus sign and 19 digits. The amount of the lowest qint64 does not fit the type, so the
    // digits cannot come from a plain negation.
    EXPECT_EQ(StavoraModell::Tiefgestellt(std::numeric_limits<qint64>::min()).size(), 20);
}

TEST(StabName, DefaultAndOwnNames) {
    StabDaten s;
    EXPECT_EQ(StavoraModell::HoleStabName(s, 0), u8("S₁"));
    EXPECT_EQ(StavoraModell::HoleStabName(s, 99), u8("S₁₀₀"));
    s.name = QString();
    EXPECT_EQ(StavoraModell::HoleStabName(s, 11), u8("S₁₂"));
    s.name = QStringLiteral(" \t ");
    EXPECT_EQ(StavoraModell::HoleStabName(s, 11), u8("S₁₂"));
    s.name = QStringLiteral(" Obergurt ");
    // Node names are trimmed, bar names are not: the blank test only decides whether the default
    // applies.
    EXPECT_EQ(StavoraModell::HoleStabName(s, 11), " Obergurt ");  // as stored, blanks included
    s.name = u8("S₁");
    EXPECT_EQ(StavoraModell::HoleStabName(s, 5), u8("S₁"));  // names need not be unique
}

// Id 4 gives F₅ at position 0 as well as at 17, so a load keeps its label when others before it
// are removed.
TEST(KraftName, DefaultFollowsTheIdNotThePosition) {
    KraftDaten k;
    k.id = 4;
    EXPECT_EQ(StavoraModell::HoleKraftName(k, 0), u8("F₅"));
    EXPECT_EQ(StavoraModell::HoleKraftName(k, 17), u8("F₅"));
    k.id = 0;
    EXPECT_EQ(StavoraModell::HoleKraftName(k, 3), u8("F₁"));
    k.name = QStringLiteral("Wind ");
    EXPECT_EQ(StavoraModell::HoleKraftName(k, 3), "Wind ");
}

TEST(BauteilName, AnyIdGivesABoundedName) {
    for (qint64 id : {qint64{-1}, qint64{-2}, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        KraftDaten k;
        k.id = id;
        // The longest case is the lower limit: a letter, a minus sign and 19 digits make 21
        // characters.
        EXPECT_LE(StavoraModell::HoleStabName(StabDaten{}, id).size(), 22) << id;
        EXPECT_LE(StavoraModell::HoleKraftName(k, 0).size(), 22) << id;
        EXPECT_GE(StavoraModell::HoleStabName(StabDaten{}, id).size(), 2) << id;
    }
    EXPECT_EQ(StavoraModell::HoleStabName(StabDaten{}, std::numeric_limits<qint64>::max()),
              u8("S₉₂₂₃₃₇₂₀₃₆₈₅₄₇₇₅₈₀₈"));
    EXPECT_EQ(StavoraModell::HoleStabName(StabDaten{}, -1), u8("S₀"));
}

TEST(Namensfilter, KeepsAsciiLettersDigitsAndUnderscore) {
    const std::pair<const char*, const char*> fälle[] = {
        {"", ""},           {"Knoten 1", "Knoten1"}, {"A-B.2", "AB2"},    {"Träger", "Trger"},
        {"Fuß", "Fu"},      {"Stab_B12", "Stab_B12"}, {"äöü ,;|\t\n", ""}, {"abcdefghijklmn", "abcdefghijklmn"},
        {"K\u212Aelvin", "Kelvin"}, {"€1😀2", "12"}};
    for (const auto& [ein, aus] : fälle) {
        EXPECT_EQ(StavoraModell::EntferneUnerlaubteZeichen(u8(ein)), u8(aus)) << ein;
        // Filtering a second time must change nothing.
        EXPECT_EQ(StavoraModell::EntferneUnerlaubteZeichen(u8(aus)), u8(aus)) << aus;
    }
}

TEST(Namensfilter, ReverseKeepsCharactersWhole) {
    EXPECT_EQ(StavoraModell::lolStringRueckwaerts(""), "");
    EXPECT_EQ(StavoraModell::lolStringRueckwaerts("abc"), "cba");
    // The emoji takes two UTF-16 units in a QString. Reversing unit by unit would swap them and
    // leave an invalid pair.
    EXPECT_EQ(StavoraModell::lolStringRueckwaerts(u8("a😀ä")), u8("ä😀a"));
}
}  // namespace
