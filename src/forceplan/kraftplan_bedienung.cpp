/*
 * Works out what the window's controls do from plain values, without touching a widget. Radsammler
 * alone keeps state between calls: it turns raw wheel amounts into -1, 0 or +1, the sign
 * convention that ZoomSchritt expects in deltaY. The functions that read text answer unusable
 * input with a fixed default instead of an error.
 */
#include "forceplan/kraftplan_bedienung.h"

#include "model/zahlen.h"

#include <algorithm>
#include <cmath>

qint64 SchritteLösung(qint64 aktuell, qint64 n, int richtung) {
    if (n < 1) return aktuell;
    // The remainder of a negative number is negative in C++, so n is added and the modulo taken
    // again: from -5 with n = 3, -4 % 3 = -1 becomes 2.
    if (richtung > 0) return ((aktuell + 1) % n + n) % n;
    if (richtung < 0) return ((aktuell + n - 1) % n + n) % n;
    return aktuell;
}

QString Lösungsbeschriftung(qint64 aktuelleLösungsID, qint64 n) {
    return QStringLiteral("Nächste Lösung (") + QString::number(aktuelleLösungsID + 1) + QStringLiteral("/") +
           QString::number(n) + QStringLiteral(")");
}

bool IstStopBeschriftung(const QString& beschriftung) {
    return beschriftung.compare(QStringLiteral("Stop"), Qt::CaseInsensitive) == 0;
}

Zoomzustand ZoomSchritt(Zoomzustand z, double x, double y, int deltaY, double minZoom, double maxZoom) {
    const double alt = z.ZoomFactor;
    double neu = alt;
    if (deltaY < 0) neu = std::min(alt + 0.1, maxZoom);
    else if (deltaY > 0) neu = std::max(alt - 0.1, minZoom);
    z.ZoomFactor = neu;
    // Dividing by the old factor gives the unscaled distance from the offset to the mouse, and the
    // new factor scales it again. With x = 100, offset 20 and a step from 1.0 to 1.1 the offset
    // becomes 100 - 80 * 1.1 = 12. The old factor must not be 0.
    z.OffsetX = x - (x - z.OffsetX) / alt * neu;
    z.OffsetY = y - (y - z.OffsetY) / alt * neu;
    return z;
}

int RadZielZeile(int ausgewählt, int zeilen, int deltaY) {
    if (zeilen < 1) return -1;
    // From no row (-1) the next one is row 0.
    if (deltaY > 0) return ausgewählt + 1 < zeilen ? ausgewählt + 1 : 0;
    if (deltaY < 0) return ausgewählt - 1 >= 0 ? ausgewählt - 1 : zeilen - 1;
    return ausgewählt;
}

qint64 MaxAnzahlLösungenAusText(const QString& text) {
    const auto gleich = [&](const char* t) { return text.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
    if (gleich("10")) return 10;
    if (gleich("100")) return 100;
    if (gleich("500")) return 500;
    if (gleich("1000")) return 1000;
    if (gleich("Alle")) return 99999999;
    return 100;
}

double MaxPfeillängeAusText(const QString& text) {
    const std::optional<double> wert = LiesZahl(text);
    // Pasted text can hold what typing cannot ("inf", "nan", "1e999"); none of it is a length.
    if (!wert || !std::isfinite(*wert) || *wert <= 0.0) return 60.0;
    return *wert;
}

bool TasteAbweisen(const QString& taste, const QString& text) {
    if (taste.size() == 1 && taste.at(0) >= QLatin1Char('0') && taste.at(0) <= QLatin1Char('9')) return false;
    if (taste != QStringLiteral(".")) return taste != QStringLiteral("\b");
    return text.contains(QLatin1Char('.'));
}

int Radsammler::Schritt(int winkelDeltaY) {
    // A change of direction drops what gathered the other way.
    if ((summe_ > 0 && winkelDeltaY < 0) || (summe_ < 0 && winkelDeltaY > 0)) summe_ = 0;
    summe_ += winkelDeltaY;
    if (summe_ >= 120) {
        // What exceeds a notch is dropped, not carried over: three amounts of 50 give a step on
        // the third and leave 0, and a single amount of 240 gives one step, not two.
        summe_ = 0;
        return -1;
    }
    if (summe_ <= -120) {
        summe_ = 0;
        return 1;
    }
    return 0;
}
