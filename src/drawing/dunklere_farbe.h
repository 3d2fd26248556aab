#pragma once

#include <QColor>

// A darker shade for outlines: every channel times (1 - faktor), cut towards zero; the
// result is opaque whatever the alpha of the given colour.
QColor ZeichneDunklereFarbe(const QColor& farbe, double faktor);
