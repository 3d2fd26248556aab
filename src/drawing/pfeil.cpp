/*
 * Computes arrow and triangle shapes from a direction angle and fills them with the state already
 * set on g, reading its pen size for the half-pen shifts.
 */
#include "drawing/pfeil.h"

#include "drawing/zeichenflaeche.h"

#include <cmath>

namespace {
constexpr double PI = 3.141592653589793;
}

void ZeichnePfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, double kopfLaenge,
                  double kopfWinkel) {
    const double t = std::atan2(z2 - z1, x2 - x1);
    const double h = g.penSize() / 2;
    // The shaft stops at the head's base so that a thick pen does not blunt the tip. From (0, 0)
    // to (40, 0) with head 17 and pen 2 it runs from (-1, -1) to (22, -1).
    g.DrawLine(x1 - h, z1 - h, x2 - kopfLaenge * std::cos(t) - h, z2 - kopfLaenge * std::sin(t) - h);
    const QPolygonF kopf({QPointF(x2, z2),
                          QPointF(x2 - kopfLaenge * std::cos(t + kopfWinkel / 2), z2 - kopfLaenge * std::sin(t + kopfWinkel / 2)),
                          QPointF(x2 - kopfLaenge * std::cos(t - kopfWinkel / 2), z2 - kopfLaenge * std::sin(t - kopfWinkel / 2))});
    g.FillPath(kopf);
}

void ZeichneStabDreieck(Zeichenflaeche& g, double x, double z, double winkel, double groesse, bool umgekehrt,
                        double versatz) {
    const double phi = umgekehrt ? winkel + PI : winkel;
    const double h = g.penSize() * 0.5;
    const QPointF d(std::cos(phi), std::sin(phi));
    // For x = z = winkel = 0, pen 2, groesse 10 and versatz 5, the base centre is (6, 1) and the
    // tip (16, 1).
    const QPointF basis = QPointF(x + h, z + h) + versatz * d;
    const QPointF spitze = basis + groesse * d;
    const QPointF c1 = basis - (groesse * 0.5) * QPointF(std::cos(phi + PI * 0.5), std::sin(phi + PI * 0.5));
    const QPointF c2 = basis - (groesse * 0.5) * QPointF(std::cos(phi - PI * 0.5), std::sin(phi - PI * 0.5));
    g.FillPath(QPolygonF({spitze, c1, c2}));
}
