/*
 * Converts numbers or text to QColor and reads a colour's transparency back. In ParseColor the
 * comma form goes through FarbeMitTransparenz, while hex pairs go straight to QColor, since they
 * cannot leave 0..255. Unreadable parts become 0 instead of failing, so the result is a valid
 * colour for any text.
 */
#include "model/farbe.h"

#include "model/zahlen.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

int kanal(double wert) {
    // std::clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(wert)) return 0;
    // Clamping first keeps the cast within int: 300 gives 255, -5 gives 0 and 254.9 gives 254.
    return static_cast<int>(std::trunc(std::clamp(wert, 0.0, 255.0)));
}

// A part of the comma form: a number with "." as decimal mark; anything else reads as 0.
double liesTeil(const QString& teil) {
    const auto zahl = LiesZahl(QStringView(teil).trimmed());
    return zahl ? *zahl : 0.0;
}

int hexZiffer(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}

// A pair of hexadecimal digits; a pair that holds anything else reads as 0.
int hexPaar(QChar a, QChar b) {
    const int hi = hexZiffer(a), lo = hexZiffer(b);
    return (hi < 0 || lo < 0) ? 0 : hi * 16 + lo;
}

}  // namespace

QColor FarbeMitTransparenz(double rot, double gruen, double blau, double transparenz) {
    return QColor(kanal(rot), kanal(gruen), kanal(blau), 255 - kanal(transparenz));
}

int TransparenzVon(const QColor& farbe) { return 255 - farbe.alpha(); }

QColor ParseColor(const QString& text) {
    if (text.contains(u',')) {
        const QStringList teile = text.split(u',', Qt::KeepEmptyParts);
        // Another number of parts does not end here; the text still goes through the "#" test
        // below.
        if (teile.size() == 3) return FarbeMitTransparenz(liesTeil(teile[0]), liesTeil(teile[1]), liesTeil(teile[2]));
    }
    if (text.startsWith(u'#')) {
        const QString ziffern = text.mid(1);
        if (ziffern.size() != 6) return QColor(0, 0, 0);
        // "#1G2030" gives (0, 32, 48): a bad digit clears its own pair and leaves the others.
        return QColor(hexPaar(ziffern[0], ziffern[1]), hexPaar(ziffern[2], ziffern[3]), hexPaar(ziffern[4], ziffern[5]));
    }
    return QColor(0, 0, 0);
}
