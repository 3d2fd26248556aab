#pragma once

class StavoraModell;

// Step 2 of the solution text: applies zero-force rules 1, 2 and 3 once to every node, in
// the order of m.node, inside the frame "Schritt 2: Nullstäbe bestimmen". The rules mark
// bars with isNullBeam = true and append their explanation lines.
void PrüfeNullstäbeAlle(StavoraModell& m);
