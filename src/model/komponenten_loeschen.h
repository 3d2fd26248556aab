#pragma once

#include "model/komponenten_steuerung.h"

class StavoraModell;

// A click in a component list cell. Column 2 (delete icon): the element named by the row
// tag goes through LöschenKnoten / LöscheStab / LöscheKraft, which confirm, delete, refresh
// and refill the list; a tag that names nothing is ignored. Column 1: the name cell is edited
// in place. True for columns 1 and 2 (the click is consumed, the row is not selected),
// False for any other column.
bool Komponenten_CellPressed(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte);
