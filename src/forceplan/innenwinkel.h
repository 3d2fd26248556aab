#pragma once

#include "forceplan/kraeftepolygonloesung.h"
#include "forceplan/kraftpfeil.h"

#include <vector>

// Interior angle sum of a closed chain, (c - 2) * 180°, with c the number of corners at
// which the outline really turns: corner k is the start of arrow k, its angle θ in
// [0, 180] between the directions to the previous and the next corner, and it counts when
// 0.1 < θ < 179.9. So 0 for fewer than three arrows, -360 when nothing turns (all arrows
// on one line), at most (n - 2) * 180.
double BerechneInnenwinkelSumme(const std::vector<Kraftpfeil>& pfeile);

// The solutions whose "innenwinkelSumme" lies less than 1.0 below the largest one of the
// list (a missing sum counts as 0.0), in list order. The largest value is the real
// maximum of the list, so a list whose sums are all negative keeps its best ones.
std::vector<Kräftepolygonlösung> FiltereLösungenMitMaxInnenwinkel(const std::vector<Kräftepolygonlösung>& lösungen);
