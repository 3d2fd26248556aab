#pragma once

#include "model/komponenten_steuerung.h"

#include <QColor>

class QPainter;

// Painting of the component list's cells. Both work in the cell's own pixel coordinates:
// origin at the cell's top-left corner, y downwards; w and h are the cell's size.

// Colours of the row background.
inline const QColor kKomponentenZeileGerade(234, 242, 248);    // rows 0, 2, 4, ...
inline const QColor kKomponentenZeileUngerade(255, 255, 255);  // rows 1, 3, 5, ...
inline const QColor kKomponentenTrennBasis(245, 248, 255);     // darkened by 0.2 for the separators
inline const QColor kKomponentenNamensfeld(255, 255, 204);     // darkened by 0.4 for its outline
// Colours of the delete icon.
inline const QColor kLöschSymbol(80, 80, 80);
inline const QColor kLöschSymbolGewählt(255, 255, 255);

// The fill colour of a row position (also for positions below the last row).
QColor KomponentenZeilenFarbe(qint64 zeile);

// The background of one cell: the row's fill; in even rows a separator line along the top
// and the bottom edge (so every border between two rows carries one line); in column 1 of an
// existing row a light-yellow box with rounded corners 2 px inside the cell that marks the
// editable name. Always False: the list still marks the selection itself.
bool Komponenten_PaintCellBackground(const KomponentenListeSteuerung& liste, QPainter& g, double w, double h,
                                     qint64 zeile, qint64 spalte);

// The content of a delete cell (column 2 tagged "IconLöschen"): a circle of diameter 16 with
// a 6 x 6 diagonal cross, centred, dark grey, white on the selected row. True when drawn;
// False for every other cell, whose text the list draws.
bool Komponenten_PaintCellText(const KomponentenListeSteuerung& liste, QPainter& g, double w, double h,
                               qint64 zeile, qint64 spalte);
