#pragma once

#include "forceplan/kraftsimulationsauftrag.h"
#include "forceplan/pfeilquelle.h"

#include <atomic>
#include <vector>

// Turns a node's loads, support reactions and bars into the arrow list of the search:
// loads first, then reactions, then bars, each in input order. An entry whose value is 0
// (exactly) or not a number gives no arrow, and neither does a bar marked as zero-force
// member. Loads get "kraft" = -|magnitude|, so they point along angle + 180° (the way they
// act); reactions and bars keep their sign. Names: the load's and bar's display names,
// "L" + axis letter + subscript(position + 1) for reactions. The inputs are only read.
// A set stop flag ends the passes early with the arrows made so far.
std::vector<Pfeilquelle> ErstellePfeilliste(const std::vector<KraftDaten>& lasten, const std::vector<StabDaten>& stäbe,
                                            const std::vector<Reaktionseintrag>& reaktionen,
                                            const std::atomic<bool>* stoppen = nullptr);
