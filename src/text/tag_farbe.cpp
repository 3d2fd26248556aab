/*
 * Turns a tag argument into a colour, trying the decimal form first, then the hexadecimal one,
 * with black left over. Decimal parts go through Kanal to LiesZahlAmAnfang, hexadecimal pairs
 * through HexPaar to HexWert. Unusable input becomes a number on the way, so no error has to be
 * passed up.
 */
#include "text/tag_farbe.h"

#include <QString>

#include <cmath>

namespace {
bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at the start of the text: sign, digits, fraction, exponent; 0 when there is none.
double LiesZahlAmAnfang(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype ziffernStart = i;
    while (i < n && IstZiffer(text[i])) ++i;
    qsizetype ziffern = i - ziffernStart;
    if (i < n && text[i] == u'.') {
        ++i;
        const qsizetype bruch = i;
        while (i < n && IstZiffer(text[i])) ++i;
        ziffern += i - bruch;
    }
    if (ziffern == 0) return 0.0;
    // The exponent counts only when a digit follows: "1e2" is read whole, while "12e+" leaves i
    // behind the 12 and gives 12.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j < n && IstZiffer(text[j])) {
            while (j < n && IstZiffer(text[j])) ++j;
            i = j;
        }
    }
    bool ok = false;
    const double wert = text.left(i).toString().toDouble(&ok);
    return ok ? wert : 0.0;
}

int Kanal(QStringView teil) {
    const double wert = std::trunc(LiesZahlAmAnfang(teil.trimmed()));
    if (std::isnan(wert) || wert < 0) return 0;
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    if (wert > 255) return 255;
    return static_cast<int>(wert);
}

int HexWert(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

int HexPaar(QChar a, QChar b) {
    const int hoch = HexWert(a);
    if (hoch < 0) return 0;
    const int tief = HexWert(b);
    // A lone first digit counts as the whole value: "7g" gives 7, not 112, and "g7" gives 0.
    return tief < 0 ? hoch : hoch * 16 + tief;
}
}  // namespace

QColor LiesTagFarbe(QStringView argument) {
    if (argument.contains(u',')) {
        const auto teile = argument.split(u',');
        // Any other number of parts goes on to the hexadecimal form: "#12,456" has seven
        // characters and gives 18, 0, 86.
        if (teile.size() == 3) return QColor(Kanal(teile[0]), Kanal(teile[1]), Kanal(teile[2]));
    }
    if (argument.size() == 7 && argument[0] == u'#')
        return QColor(HexPaar(argument[1], argument[2]), HexPaar(argument[3], argument[4]),
                      HexPaar(argument[5], argument[6]));
    return QColor(0, 0, 0);
}
