#pragma once

#include "model/komponenten_steuerung.h"

#include <QString>

class StavoraModell;

// The key filter takes no further character once the name holds this many.
constexpr qsizetype kNamenHöchstlänge = 10;

// Key codes of the control keys as the list reports them.
namespace Tastencode {
constexpr char16_t Rücktaste = 8, Tab = 9, Eingabe = 13, Escape = 27, Links = 28, Rechts = 29, Hoch = 30,
                   Runter = 31, Entfernen = 127;
}

// A key while a name cell is edited, before the editor sees it. True swallows the key.
// Return and Tab move the editing to the next row's name cell (from the last row to the
// first); Backspace, Delete and the arrow keys reach the editor; an allowed character does
// while the cell holds fewer than 10 characters; every other key beeps once and is swallowed.
// Keys for columns other than 1 are left to the list at once.
bool Komponenten_CellKeyDown(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte,
                             const QString& taste);
