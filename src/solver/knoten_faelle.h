#pragma once

#include "solver/gleichgewichtsbilanz.h"
#include "solver/loesungslauf.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class StavoraModell;

// The cases of BerechneKnoten. Each appends its lines to the node block (which already
// holds the header line), writes its records and returns whether the block is to be
// appended to the solution text. `bilanz` is the node's balance as it stands before the
// case writes anything; its log is the working the block shows.

// The only unknown bar: F = -(∑Fx·cos α + ∑Fz·sin α) / (cos²α + sin²α).
bool BerechneEinenUnbekanntenStab(StavoraModell& m, qint64 nodeID, qint64 stabID, const Gleichgewichtsbilanz& bilanz,
                                  QString& block, Lösungslauf& lauf);

// Two unknown bars: a 2×2 system of ∑Fx and ∑Fz in their forces, solved by Cramer's rule.
bool BerechneZweiUnbekannteStäbe(StavoraModell& m, qint64 nodeID, const std::vector<qint64>& unbekannt,
                                 const Gleichgewichtsbilanz& bilanz, QString& block, Lösungslauf& lauf);
