#pragma once

class StavoraModell;

// The whole solution run on the current structure: empties m.Ausgabestring and refreshes
// the model, refuses a structure that cannot be computed (message through the display),
// then writes steps 1 to 5 of the solution text (determinacy, zero-force bars, load
// decomposition, support reactions from the moment sum about the pivot, bar forces node by
// node), checks every node's equilibrium with one offer to switch the pivot, reports what
// stayed unsolved and hands the text to m.loesungsAnzeige. A value that is no finite number
// ends the run with a "[FEHLER]" line naming the step, the text so far shown and a message
// box. No exception leaves it: a fault is reported as "Bei der Berechnung ist ein Fehler
// aufgetreten: " + detail.
void BerechneAlles(StavoraModell& m);
