#pragma once

#include "model/befehl.h"

#include <vector>

class StavoraModell;

// Undo and redo of the recorded additions (nodes, bars, loads, supports). UndoListe and
// RedoListe are stacks whose top is the last element; UndoPush (undo_stapel.h) records a new
// addition and empties RedoListe. Commands name their elements by id only. Command kinds
// ("typ") are compared ignoring letter case.

// Takes the top command (the last element) off the stack and returns it; the others keep
// their order. The caller makes sure the stack is not empty: an empty one fails with
// std::out_of_range before anything is removed.
Befehl Pop(std::vector<Befehl>& stapel);

// --- The edit menu: "&Rückgängig" (Ctrl+Z) and "&Wiederherstellen" (Ctrl+Y).

// Takes the top command off UndoListe and undoes it; false (and nothing happens) when the
// stack is empty.
bool EditUndo_Action(StavoraModell& m);
// Takes the top command off RedoListe, puts it back on top of UndoListe (without emptying
// RedoListe) and redoes it; false when the stack is empty.
bool EditRedo_Action(StavoraModell& m);

// Reverts the addition the command records and puts a command for redoing it on RedoListe:
// the command itself for a node, bar or load (a load command also when its load is gone); for
// a support a new command with the kind just taken away. A support that replaced another kind
// gives that kind back. When the node or bar is gone (deleted, or not in an opened file) the
// command is dropped. Ends with the refresh and the list refill in every case.
void RückgängigVerarbeiteBefehl(StavoraModell& m, Befehl befehl);

// Redoes the command through the handler of its kind; an unknown kind is reported as
// "Unbekannter Redo-Befehl: " + typ. Then refresh, list refill and repaint in every case.
void WiederholeVerarbeiteBefehl(StavoraModell& m, const Befehl& cmd);

// Re-create the element from the recorded values under the recorded ids, without the checks
// of the additions; an id of -1, or a missing node for a load or support, changes nothing and
// skips the refresh. A node comes back bare; a load goes last on its node; a bar comes back
// without a name and is dropped by the refresh when an end node is missing.
void RedoKnotenHinzufügen(StavoraModell& m, const Befehl& cmd);
void RedoStabHinzufügen(StavoraModell& m, const Befehl& cmd);
void RedoKraftHinzufügen(StavoraModell& m, const Befehl& cmd);
void RedoLagerHinzufügen(StavoraModell& m, const Befehl& cmd);

// --- Undo and redo by command kind: the command moves to the other stack first, then the
// per-kind operation runs. Not bound to the menu.

bool EditUndo(StavoraModell& m);
bool EditRedo(StavoraModell& m);
void VerarbeiteUndo(StavoraModell& m, const Befehl& cmd);
void VerarbeiteRedo(StavoraModell& m, const Befehl& cmd);

// Each ends without any change, refresh or refill when its id is -1 or its element is gone.
void UndoKnotenHinzufügen(StavoraModell& m, const Befehl& cmd);
// Removes every load of the node that carries the command's load id.
void UndoKraftHinzufügen(StavoraModell& m, const Befehl& cmd);
void UndoStabHinzufügen(StavoraModell& m, const Befehl& cmd);
// Gives the node back the kind the support addition replaced (none when it had none).
void UndoLagerHinzufügen(StavoraModell& m, const Befehl& cmd);
