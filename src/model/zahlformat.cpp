#include "model/stavora_modell.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Whether `betrag` (finite, above zero) lies exactly halfway between two numbers of `stellen`
// decimals: betrag · 10^stellen = M · 5^stellen · 2^(e + stellen) with M odd is an odd number
// of halves exactly when e = -(stellen + 1).
bool LiegtGenauInDerMitte(double betrag, int stellen) {
    int e = 0;
    const double m = std::frexp(betrag, &e);
    auto mantisse = static_cast<std::uint64_t>(std::ldexp(m, 53));
    e -= 53;
    while ((mantisse & 1u) == 0) {
        mantisse >>= 1;
        ++e;
    }
    return e == -(stellen + 1);
}

// The digits of `betrag` (not below zero) with `stellen` decimals, as QString::number(betrag,
// 'f', stellen) writes them: exact, rounded to the nearest, a value halfway rounded up ("inf"
// and "nan" for those). std::to_chars rounds halfway to even, so such a value is written with
// one decimal more, which is then exact and ends in 5, and rounded up by hand.
// Returns the number of characters written to `aus` (room for 512).
int Ziffern(double betrag, int stellen, char* aus) {
    if (std::isnan(betrag)) return static_cast<int>(std::copy_n("nan", 3, aus) - aus);
    if (std::isinf(betrag)) return static_cast<int>(std::copy_n("inf", 3, aus) - aus);
    char* const grenze = aus + 512;
    if (betrag == 0.0 || !LiegtGenauInDerMitte(betrag, stellen))
        return static_cast<int>(std::to_chars(aus, grenze, betrag, std::chars_format::fixed, stellen).ptr - aus);

    char* const anfang = aus + 1;  // room for a carry into a new first digit
    char* ende = std::to_chars(anfang, grenze, betrag, std::chars_format::fixed, stellen + 1).ptr;
    --ende;                       // the 5
    if (stellen == 0) --ende;     // and the point before it
    char* z = ende - 1;
    for (; z >= anfang; --z) {
        if (*z == '.') continue;
        if (*z != '9') {
            ++*z;
            break;
        }
        *z = '0';
    }
    if (z >= anfang) {
        std::copy(anfang, ende, aus);
        return static_cast<int>(ende - anfang);
    }
    aus[0] = '1';
    return static_cast<int>(ende - aus);
}

}  // namespace

// The text of a number in the solution text and the drawing labels: the absolute value
// rounded to at most `places` decimals, trailing zeros dropped but at least one decimal
// (".0"), "'" between groups of three integer digits, "." as decimal mark in every locale,
// and "-" whenever the value is below zero, also when its digits round to zero. A value that
// is not finite never shows as "inf" or "nan": "∞", "-∞" or "?".
// Built in one buffer: the solution text holds a number in nearly every line.
QString StavoraModell::FormatiereMitDezimalstellen(double value, int places) {
    if (std::isnan(value)) return QStringLiteral("?");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    const int stellen = std::clamp(places, 0, 100);
    char z[512];
    const int n = Ziffern(std::fabs(value), stellen, z);

    int punkt = 0;
    while (punkt < n && z[punkt] != '.') ++punkt;
    int ende = n;
    if (punkt < n)
        while (ende > punkt + 1 && z[ende - 1] == '0') --ende;

    QVarLengthArray<QChar, 64> aus;
    if (value < 0) aus.append(u'-');
    // Digits of the whole part with a "'" before every group of three that a digit precedes.
    for (int i = 0; i < punkt; ++i) {
        aus.append(QLatin1Char(z[i]));
        const int rest = punkt - 1 - i;  // digits still to come
        if (rest > 0 && rest % 3 == 0 && z[i] >= '0' && z[i] <= '9') aus.append(u'\'');
    }
    aus.append(u'.');
    if (punkt + 1 < ende)
        for (int i = punkt + 1; i < ende; ++i) aus.append(QLatin1Char(z[i]));
    else
        aus.append(u'0');
    return QString(aus.constData(), aus.size());
}
