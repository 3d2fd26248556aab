#pragma once

#include "model/befehl.h"

class StavoraModell;

// Records an addition: appends it to UndoListe and empties RedoListe.
void UndoPush(StavoraModell& m, Befehl cmd);
