#pragma once

class StavoraModell;

// Stops a solution run when bars leave a node in the same direction. First every bar whose
// two end nodes lie on one point is reported, since it has no direction; otherwise the bars
// at each node are sorted into direction groups (stored frame, tolerance 0.01 rad measured
// from the group's first bar, compared across the ±π wrap) and every bar that joins a group
// gives a conflict line. Shows all lines in one message box and returns true when there is
// one; returns false and shows nothing otherwise. Changes no record.
bool PrüfeGleicheWinkelGlobal(StavoraModell& m);
