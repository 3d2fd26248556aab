#pragma once

#include "model/komponenten_steuerung.h"
#include "model/zeilenkennung.h"

#include <QString>

#include <vector>

class StavoraModell;

// The component list: one row per node, bar and load, in three columns: 0 kind and number
// ("Knoten 3", "Stab 2", "Kraft 5 @ Knoten 3"), 1 the element's own name as stored (the only
// editable cell), 2 the delete cell, tagged "IconLöschen".
inline const QString kZellTagLöschen = QStringLiteral("IconLöschen");
inline const QString kKomponentenSpaltenbreiten = QStringLiteral("100,*,30");
constexpr int kKomponentenZeilenhöhe = 24;

struct KomponentenZeile {
    Komponentenart art = Komponentenart::Knoten;
    QString element;  // column 0
    QString name;     // column 1
    QString kennung;  // row tag
};

// The rows in list order: all nodes in the order of `node`, then all bars in the order of
// `beams`, then the loads node by node (order of `node`), each node's in array order.
// Node numbers are ZuRömischerZahl(id + 1); bar and load numbers always decimal; a load's
// number is its "id" + 1. Column 0 never shows a name; column 1 shows "name" untrimmed, empty
// when the record has none.
std::vector<KomponentenZeile> BaueKomponentenZeilen(const StavoraModell& m);

// The list's opening: three columns headed "ID", "Name", " ", row height 24, widths
// "100,*,30", column 1 editable; no rows.
void Komponenten_Opening(KomponentenListeSteuerung& liste);

// Rebuilds every row from the records (headers "Element", "Name", " "); the selected row
// index is selected again while it still exists, and the scroll position is set back as it
// was, after the selection. Writes the list only.
void AktualisiereKomponentenListe(const StavoraModell& m, KomponentenListeSteuerung& liste);
