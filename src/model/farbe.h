#pragma once

#include <QColor>
#include <QString>

// Colours of the colour file and the colour tags give their alpha as a transparency:
// 0 opaque, 255 invisible. Qt counts the other way. These two functions are the one place
// where the two senses meet.
//
// The colour of red, green, blue and transparency; every channel is clamped to 0..255 and
// then cut towards zero (NaN reads as 0).
QColor FarbeMitTransparenz(double rot, double gruen, double blau, double transparenz = 0);
// The transparency (0 opaque, 255 invisible) of a Qt colour.
int TransparenzVon(const QColor& farbe);

// The colour of a colour tag's text: "r, g, b" (each part trimmed, read with "." as decimal
// mark, cut towards zero, clamped to 0..255) or "#RRGGBB"; any other text gives black.
// The result is opaque. Pure; safe on any thread.
QColor ParseColor(const QString& text);
