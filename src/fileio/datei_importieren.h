#pragma once

#include <QString>

class StavoraModell;

// Files larger than this are refused before they are read.
inline constexpr qint64 kGroessteStrukturDatei = 16 * 1024 * 1024;

// Opens a structure file: reads and decodes it whole, parses it apart from the model and only
// then puts its nodes, bars and grid size in place of the current ones, empties both undo
// stacks (their commands name elements of the old structure by id), and finishes with the
// "Raster" menu, the view reset, the refresh and the list refill. A missing file gives
// "Die angegebene Datei existiert nicht."; a file that cannot be read or is refused gives
// "Fehler beim Importieren der Datei: " and the reason; in both cases the structure, the grid
// size, the counters and the stacks stay as they were (only the selection is cleared).
void DateiImportieren(StavoraModell& m, const QString& path);
