#pragma once

#include <QtGlobal>

class StavoraModell;
struct StabDaten;

// Zero-force rules of step 2. Each takes a node id (a key of m.node), marks the bars it
// identifies (isNullBeam = true), appends one explanation line to m.Ausgabestring and
// returns true; it returns false and writes nothing when it does not apply.

// Rule 1: an unloaded node without support with exactly two bars that do not lie on one
// line: both bars carry no force.
bool PrüfeNullstabRegel1(StavoraModell& m, qint64 nodeID);

// Rule 2: a node without support with exactly two bars not on one line and exactly one load
// along one of them: the other bar carries no force, provided its far node carries no load
// off that line. (A support reaction could load the other bar, so a supported node never
// qualifies.)
bool PrüfeNullstabRegel2(StavoraModell& m, qint64 nodeID);

// Rule 3: an unloaded node without support with exactly three bars, two of them on one
// line: the third bar carries no force.
bool PrüfeNullstabRegel3(StavoraModell& m, qint64 nodeID);

// Far-node test of rule 2: true when the node at the other end of `stab` (seen from nodeID)
// carries no load whose line of action is off the reference direction (degrees, statics
// frame). False when nodeID is not an end of the bar or the far node does not exist.
bool PrüfeKnotenUnbelastet(const StavoraModell& m, qint64 nodeID, const StabDaten& stab, double referenzWinkel);
