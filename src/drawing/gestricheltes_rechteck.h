#pragma once

#include <QtGlobal>

class StavoraModell;
class Zeichenflaeche;

// A dashed grey box (dashes 6, gaps 3, pen 1) around the rectangle spanned by (x1, z1) and
// (x2, z2), widened by nX grid steps left and right and nZ steps above and below. Above it the
// grid steps from the first to the second point to the right, right of it those upwards, both
// cut towards zero, negative counts in red. Leaves a solid pen 1, black, font 18 bold.
void ZeichneGestricheltesRechteck(const StavoraModell& m, Zeichenflaeche& g, double x1, double z1, double x2,
                                  double z2, qint64 nX, qint64 nZ);
