/*
 * Starts a new branch of editing: commands undone earlier no longer follow from the current
 * structure.
 */
#include "model/undo_stapel.h"

#include "model/stavora_modell.h"

void UndoPush(StavoraModell& m, Befehl cmd) {
    m.UndoListe.push_back(std::move(cmd));
    m.RedoListe.clear();
}
