#pragma once

#include <QPointF>

#include <optional>
#include <utility>

class StavoraModell;
class Zeichenflaeche;

// One support at the node (x, z): the symbol of kind art (LagerartNummer 1..8; any other
// number draws the symbol of kind 4) and then the reactions whose size exceeds 0.01 kN as black
// arrows 40 long with their values. The symbol is built below the node and turned about it by
// +90° (kinds 1, 5: left), -90° (2, 6: right) or 180° (3, 7: above). The last two numbers
// are the symbol size and the arrow length the drawing passes (30, 40); the sizes are fixed.
// Leaves font size 12, bold off and the caller's transform, pen size and colour (black after a
// reaction arrow).
void ZeichneLager(StavoraModell& m, Zeichenflaeche& g, double x, double z, int art, double reactionX,
                  double reactionZ, double groesse = 30, double pfeilLaenge = 40);

// One hatch stroke from (s, G) along (dx, dz), its ends brought into the band [links, rechts] x
// [oben, unten] by sliding them along the stroke; nullopt when it is skipped (no end in the band,
// or both ends on one point so that the stroke has no direction left).
std::optional<std::pair<QPointF, QPointF>> SchraffurStrich(QPointF p1, QPointF p2, double links, double rechts,
                                                           double oben, double unten);
