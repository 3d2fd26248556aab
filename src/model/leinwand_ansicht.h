#pragma once

#include <QtGlobal>

class StavoraModell;

// The view of Canvas1: a drawing point (x, z) lands on the pixel (x × ZoomFactor + OffsetX,
// z × ZoomFactor + OffsetY). Every canvas handler maps a pointer pixel back by subtracting
// the offset first and dividing by the zoom second.
double PixelZuZeichnungX(const StavoraModell& m, double pixelX);
double PixelZuZeichnungZ(const StavoraModell& m, double pixelY);

// Reach of a node for the pointer: a quarter grid step along each axis, bounds included.
inline constexpr double kKnotenReichweite = 10.0;

// The node under the drawing position (x, z): the first node in the collection's order with
// |x − "x"| ≤ 10 and |z − "z"| ≤ 10 (a square, not a circle), not counting the node
// `passOver`. A nearer node later in the order never wins. −1 when no node is in reach.
qint64 HoleKnotenAnPosition(const StavoraModell& m, double x, double z, qint64 passOver = -1);
