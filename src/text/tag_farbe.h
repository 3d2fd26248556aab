#pragma once

#include <QColor>
#include <QStringView>

// The colour of a colour tag's argument, always opaque, never failing:
//  - exactly two commas: red, green, blue, each trimmed and read as a number from its
//    beginning (no number reads 0), truncated toward zero and clamped to 0..255;
//  - otherwise "#" and exactly six characters: three hexadecimal pairs, each read as far
//    as it holds hexadecimal digits (none gives 0);
//  - anything else: black.
QColor LiesTagFarbe(QStringView argument);
