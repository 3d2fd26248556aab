#pragma once

#include "forceplan/kraeftepolygonloesung.h"

#include <vector>

// Ranks the solutions in place by "innenwinkelSumme", largest first, by selection sort:
// for every position the strictly largest later sum is swapped in, so equal sums can
// change their relative order (sums 5, 5, 7 give C, B, A). Entries without a sum are
// dropped. Sums compare exactly, without tolerance.
void SortiereLösungenNachInnenwinkel(std::vector<Kräftepolygonlösung>& lösungen);
