/*
 * Converts between field text and numbers without using the locale, in both directions. The
 * lenient reader serves the magnitude, the strict one the angle.
 */
#include "dialogs/zahl_eingabe.h"

#include "model/winkel.h"
#include "model/zahlen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double LiesZahlAmAnfang(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negativ = text[i] == u'-';
        ++i;
    }
    std::string ganz;
    std::string bruch;
    bool punkt = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        // Only ASCII digits count; digits of other scripts end the number.
        if (c >= u'0' && c <= u'9') {
            (punkt ? bruch : ganz) += static_cast<char>(c.unicode());
        } else if (c == u'.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (ganz.empty() && bruch.empty()) return 0.0;
    // Both sides of the mark are filled in, so ".5" is parsed as "0.5" and "5." as "5.0".
    const std::string zahl = (ganz.empty() ? std::string("0") : ganz) + "." + (bruch.empty() ? std::string("0") : bruch);
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        // Too many digits before the mark: the value lies beyond every double. Tiny values
        // cannot occur here (no exponent), so out of range means too large.
        wert = std::numeric_limits<double>::infinity();
    } else if (fehler != std::errc()) {
        // The text holds only digits and one mark, so this branch is a fallback.
        return 0.0;
    }
    return negativ ? -wert : wert;
}

std::optional<double> LiesWinkelFeld(QStringView text) {
    const std::optional<double> zahl = LiesZahl(text);
    if (!zahl || !std::isfinite(*zahl)) return std::nullopt;
    return WinkelIn360(*zahl);
}

// Adding 0.0 turns a negative zero into a positive one, which would otherwise show as "-0.000000".
QString WinkelFeldText(double grad) { return QString::number(grad + 0.0, 'f', 6); }

QString WinkelBeschriftung(double grad) { return QString::number(grad + 0.0, 'f', 1) + QStringLiteral("°"); }

QString KoordinatenText(double zentimeter) {
    QString text = QString::number(zentimeter, 'f', 2);
    // Rounding can leave a bare sign: -0.004 is formatted as "-0.00", while -0.006 stays "-0.01".
    if (text == QStringLiteral("-0.00")) text = QStringLiteral("0.00");
    return text;
}
