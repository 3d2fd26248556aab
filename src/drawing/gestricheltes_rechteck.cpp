/*
 * Draws the dashed box first and then places the two step counts from its widened edges. The box
 * uses minimum and absolute difference, so the order of the points does not matter to it; the
 * counts keep the sign.
 */
#include "drawing/gestricheltes_rechteck.h"

#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <algorithm>
#include <cmath>

void ZeichneGestricheltesRechteck(const StavoraModell& m, Zeichenflaeche& g, double x1, double z1, double x2,
                                  double z2, qint64 nX, qint64 nZ) {
    const double G = m.GRID_SIZE;
    g.setDashPattern({6, 3});
    g.setDrawingColor(QColor(128, 128, 128));
    g.setPenSize(1);
    g.setAntiAliased(true);

    const double links = std::min(x1, x2) - static_cast<double>(nX) * G;
    const double oben = std::min(z1, z2) - static_cast<double>(nZ) * G;
    const double breite = std::abs(x2 - x1) + 2 * static_cast<double>(nX) * G;
    const double hoehe = std::abs(z2 - z1) + 2 * static_cast<double>(nZ) * G;
    g.DrawRect(links, oben, breite, hoehe);
    // The dash pattern stays on g until replaced, so it is emptied here for later lines.
    g.setDashPattern({});

    const auto zellenX = static_cast<qint64>(std::trunc((x2 - x1) / G));
    // z grows downwards, hence z1 - z2: from z1 = 100 to z2 = 40 with G = 20 gives 3 steps up.
    const auto zellenZ = static_cast<qint64>(std::trunc((z1 - z2) / G));

    g.setFontSize(18);
    g.setBold(true);
    const QColor rot(255, 0, 0), schwarz(0, 0, 0);

    g.setDrawingColor(zellenX < 0 ? rot : schwarz);
    const QString textX = QString::number(zellenX);
    g.DrawText(textX, links + breite / 2 - g.TextWidth(textX) / 2, oben - 20);

    g.setDrawingColor(zellenZ < 0 ? rot : schwarz);
    const QString textZ = QString::number(zellenZ);
    g.DrawText(textZ, links + breite + 10, oben + hoehe / 2 + g.TextHeight() / 2);

    g.setDrawingColor(schwarz);
}
