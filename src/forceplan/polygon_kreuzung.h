#pragma once

#include "forceplan/kraftpfeil.h"

#include <QPointF>

#include <vector>

// True when segment P1-P2 and segment P3-P4 meet at a point strictly inside both.
// d = cross product of the two directions; |d| < 0.0001 (parallel, collinear, zero length)
// is no crossing, nor is a meeting point at an end of either segment (t or u exactly 0 or 1).
bool LinienSchneidenSich(QPointF p1, QPointF p2, QPointF p3, QPointF p4);

// True when two sides of the closed chain that are not neighbours cross. Every arrow is
// one side; consecutive sides and the first with the last side are never compared, so
// chains of fewer than 4 arrows never cross.
bool PolygonHatKreuzung(const std::vector<Kraftpfeil>& pfeile);
