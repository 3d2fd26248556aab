#pragma once

class StavoraModell;

// Moves the pivot mark to the first node in model order, other than the current pivot,
// that carries a support, and runs the whole calculation again about it. The current pivot
// is the first node marked "istDrehpunkt", whether it has a support or not. Without such
// another node it says so in a message box and changes nothing. Returns whether a new run
// took place, so that the calling run can still show its own text when it did not.
bool WechsleDrehpunktUndBerechneNeu(StavoraModell& m);
