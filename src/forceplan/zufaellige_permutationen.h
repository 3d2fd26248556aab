#pragma once

#include "forceplan/pfeilquelle.h"
#include "forceplan/zufallsquelle.h"

#include <QtGlobal>

#include <atomic>
#include <vector>

// Shuffles an order in place (Fisher-Yates): every arrangement is equally likely.
void MischeReihenfolge(Pfeilreihenfolge& reihenfolge, const Zufallsquelle& zufall);

// Makes n attempts; each shuffles a fresh copy of the arrow list and appends it to
// `reihenfolgen` when the cyclic key of its names is new in this call (keys compared
// ignoring case). So at most one order per cyclic name sequence, in the order found:
// at most (k - 1)! orders for k distinct names, and at most n. The orders point into
// `pfeile`. A set stop flag ends the attempts at once; the orders kept so far stay.
void ErzeugeZufälligePermutationen(const std::vector<Pfeilquelle>& pfeile, std::vector<Pfeilreihenfolge>& reihenfolgen,
                                   qint64 n, const Zufallsquelle& zufall,
                                   const std::atomic<bool>* stoppen = nullptr);
