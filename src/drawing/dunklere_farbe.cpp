/*
 * Darkens a colour channel by channel: with faktor 0.5, a red of 255 becomes 127.
 */
#include "drawing/dunklere_farbe.h"

#include "model/farbe.h"

#include <cmath>

QColor ZeichneDunklereFarbe(const QColor& farbe, double faktor) {
    const double k = 1.0 - faktor;
    return FarbeMitTransparenz(std::trunc(farbe.red() * k), std::trunc(farbe.green() * k), std::trunc(farbe.blue() * k), 0);
}
