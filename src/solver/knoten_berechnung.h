#pragma once

#include "solver/loesungslauf.h"

#include <QtGlobal>

class StavoraModell;

// Solves one node by the method of joints and appends its node block to m.Ausgabestring:
// - a fixed support whose bars are all known and which has no reactions yet gets
//   reactionX = -∑Fx and reactionZ = -∑Fz;
// - one unknown bar gets its force from the node's balance;
// - two unknown bars get theirs from a 2×2 system (Cramer's rule); a singular system is left
//   open (nothing recorded, node not solved) and explained at most once per run;
// - three or more unknown bars: nothing but the missing end angles.
// Solved nodes and bars are entered into lauf.GelösteKnoten / lauf.GelösteStäbe.
// Throws std::out_of_range for an unknown node id and std::runtime_error for a broken
// record (e.g. a missing end angle); the node block is then not appended.
void BerechneKnoten(StavoraModell& m, qint64 nodeID, Lösungslauf& lauf);
