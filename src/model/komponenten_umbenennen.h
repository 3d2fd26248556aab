#pragma once

#include "model/komponenten_steuerung.h"

class StavoraModell;

// A changed text in the component list. Only column 1 counts: its text is cut down to the
// allowed name characters (EntferneUnerlaubteZeichen), written back into the cell and stored
// as "name" of the one node, bar or load that the row tag names. Nothing else happens: no
// refresh, no refill, no undo command, no repaint. A tag that names no existing element
// stores nothing; the cell keeps the filtered text all the same.
void Komponenten_CellTextChanged(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte);
