// Number reading and writing of the dialog fields and the key filters of both dialogs.
#include "dialogs/tastenfilter.h"
#include "dialogs/zahl_eingabe.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace {

// A German default locale must not change how the fields read or write numbers.
class DeutschesGebietsschema : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(vorher_); }
    QLocale vorher_;
};

using ZahlLesen = DeutschesGebietsschema;
using ZahlSchreiben = DeutschesGebietsschema;

TEST_F(ZahlLesen, NimmtDieZahlAmAnfangUndSonstNull) {
    const struct {
        const char* text;
        double wert;
    } faelle[] = {
        {"12.5", 12.5},    {"  12.5  ", 12.5}, {"12.5kN", 12.5}, {".5", 0.5},     {"5.", 5.0},
        {"-3.25", -3.25},  {"+7", 7.0},        {"1.2.3", 1.2},   {"0.000", 0.0},  {"", 0.0},
        {".", 0.0},        {"-", 0.0},         {"-.", 0.0},      {"kN12", 0.0},   {"12,5", 12.0},
        {"1e3", 1.0},      {"007", 7.0},       {"-0", 0.0},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(LiesZahlAmAnfang(QString::fromUtf8(f.text)), f.wert) << f.text;
}

TEST_F(ZahlLesen, ZuVieleZiffernGebenUnendlichStattMuell) {
    const QString riesig = QString(400, u'9');
    EXPECT_TRUE(std::isinf(LiesZahlAmAnfang(riesig)));
    EXPECT_LT(LiesZahlAmAnfang(QStringLiteral("-") + riesig), 0);
    // Many decimals are harmless.
    EXPECT_NEAR(LiesZahlAmAnfang(QStringLiteral("0.") + QString(400, u'3')), 1.0 / 3, 1e-15);
}

TEST_F(ZahlLesen, GetippterWinkelAufDenVollkreis) {
    const struct {
        const char* text;
        double grad;
    } faelle[] = {
        {"90", 90},    {" 90 ", 90},   {"450", 90},   {"-90", 270},  {"360", 0},        {"720", 0},
        {"45.", 45},   {".5", 0.5},    {"359.5", 359.5}, {"-0", 0},  {"-1e-20", 0},     {"1e3", 280},
        {"1e20", 280},  // exact remainder: a - 360 * floor(a / 360) gives 180 here
    };
    for (const auto& f : faelle) {
        const std::optional<double> grad = LiesWinkelFeld(QString::fromUtf8(f.text));
        ASSERT_TRUE(grad.has_value()) << f.text;
        EXPECT_EQ(*grad, f.grad) << f.text;
        EXPECT_FALSE(std::signbit(*grad)) << f.text;
    }
    // No number: nothing, so the angle stays as it was. "12,5" is no number with "." as the mark.
    for (const char* text : {"", "  ", ".", "abc", "12,5", "90°", "inf", "nan", "-", "1e400"})
        EXPECT_FALSE(LiesWinkelFeld(QString::fromUtf8(text)).has_value()) << text;
}

TEST_F(ZahlSchreiben, FesteMusterMitPunkt) {
    EXPECT_EQ(WinkelFeldText(153.43494882292202), QStringLiteral("153.434949"));
    EXPECT_EQ(WinkelFeldText(0.0), QStringLiteral("0.000000"));
    EXPECT_EQ(WinkelFeldText(-0.0), QStringLiteral("0.000000"));
    EXPECT_EQ(WinkelFeldText(12345.5), QStringLiteral("12345.500000"));  // no thousands separator
    EXPECT_EQ(WinkelBeschriftung(153.43494882292202), QStringLiteral("153.4°"));
    EXPECT_EQ(WinkelBeschriftung(0.0), QStringLiteral("0.0°"));
    EXPECT_EQ(KoordinatenText(100.0), QStringLiteral("100.00"));
    EXPECT_EQ(KoordinatenText(-150.0), QStringLiteral("-150.00"));
    EXPECT_EQ(KoordinatenText(31.25), QStringLiteral("31.25"));
    EXPECT_EQ(KoordinatenText(12345678.0), QStringLiteral("12345678.00"));
    EXPECT_EQ(KoordinatenText(0.5), QStringLiteral("0.50"));
    // Zero is never written with a sign, also not a negative zero or a tiny negative value.
    EXPECT_EQ(KoordinatenText(-0.0), QStringLiteral("0.00"));
    EXPECT_EQ(KoordinatenText(-0.001), QStringLiteral("0.00"));
}

// Types keys one after the other through a filter, as the field would take them.
QString Tippe(bool (*filter)(const QString&, const QString&), QString text, const QStringList& tasten) {
    for (const QString& t : tasten) {
        if (filter(text, t)) continue;
        if (t == QStringLiteral("\b")) {
            text.chop(1);
        } else if (t.size() == 1 && t.at(0).unicode() >= 32) {
            text += t;
        }
    }
    return text;
}

TEST(ZahlFeldFilter, ZiffernEinPunktUndVierSteuertasten) {
    const QStringList durch = {"0", "5", "9", ".", "\b", "\t", "\r", "\x1b"};
    for (const QString& t : durch) EXPECT_FALSE(ZahlFeldTasteSchlucken(QString(), t)) << t.toStdString();
    const QStringList geschluckt = {"-", "+", ",", " ", "a", "E", "e", "\x7f", "\x01", "\x16", "", "12", "²"};
    for (const QString& t : geschluckt) EXPECT_TRUE(ZahlFeldTasteSchlucken(QString(), t)) << t.toStdString();
    // A second point is swallowed wherever the first one stands.
    EXPECT_TRUE(ZahlFeldTasteSchlucken(QStringLiteral("1.2"), QStringLiteral(".")));
    EXPECT_TRUE(ZahlFeldTasteSchlucken(QStringLiteral("."), QStringLiteral(".")));

    auto filter = &ZahlFeldTasteSchlucken;
    EXPECT_EQ(Tippe(filter, {}, {"1", ".", "2", ".", "3"}), QStringLiteral("1.23"));
    EXPECT_EQ(Tippe(filter, {}, {"5", ",", "5"}), QStringLiteral("55"));
    EXPECT_EQ(Tippe(filter, {}, {"-", "4", "\b", "7"}), QStringLiteral("7"));
}

TEST(KoordinatenFilter, RegelnInIhrerReihenfolge) {
    const struct {
        const char* text;
        const char* taste;
        bool schlucken;
    } faelle[] = {
        {"", "0", false},        {"12.50", "9", false},   {"-", "3", false},      // digits anywhere
        {"", ".", false},        {"-", ".", false},       {"1.00", ".", true},    // one point
        {"", "-", false},        {"0.00", "-", true},     {"-", "-", true},       // minus only first
        {"", "\b", false},       {"1", "\b", false},                              // backspace
        {"", "\r", true},        {"", "\t", true},        {"", "\x1b", true},     // other controls
        {"", "\x7f", true},      {"", "", true},          {"", ",", true},
        {"", "+", true},         {"", " ", true},         {"", "a", true},
        {"", "Z", true},         {"", "09", true},        {"", "²", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KoordinatenTasteSchlucken(QString::fromUtf8(f.text), QString::fromUtf8(f.taste)), f.schlucken)
            << "'" << f.text << "' + '" << f.taste << "'";

    auto filter = &KoordinatenTasteSchlucken;
    // A shown value takes no sign until backspace has emptied it.
    EXPECT_EQ(Tippe(filter, QStringLiteral("1.00"), {"-", "\b", "\b", "\b", "\b", "-", "2", ".", "5", "."}),
              QStringLiteral("-2.5"));
    EXPECT_EQ(Tippe(filter, {}, {"-", "."}), QStringLiteral("-."));
}

}  // namespace
