#pragma once

#include "drawing/zeichenflaeche.h"
#include "model/records.h"

#include <QString>

#include <optional>

class StavoraModell;

// The element phases of the drawing pass, in their order. Each draws in drawing units under
// the transform the pass set up and sets the colour, pen and font it draws with.

// Every bar in key order: line, tension/compression triangles or zero-force strokes, label.
// schatten: the bar shadow brush while the option is on.
void ZeichneStäbe(StavoraModell& m, Zeichenflaeche& g, const std::optional<Zeichenflaeche::Schatten>& schatten);

// The label text of a bar whose node centres lie laenge units apart: name, force part and
// length part as the display options ask.
QString StabBeschriftung(const StavoraModell& m, qint64 id, const StabDaten& stab, double laenge);

// Upper bounds of the labels' lengths, found without building them, so that the labels of
// elements far outside the view need not be built; -1 when a tab in a name leaves the width
// of the label without bound.
qsizetype StabBeschriftungHöchstens(const StavoraModell& m, const StabDaten& stab, double laenge);
qsizetype LastBeschriftungHöchstens(const StavoraModell& m, const KraftDaten& kraft);

// At most as many characters as FormatiereMitDezimalstellen(wert, places) writes.
int ZahlZeichenHöchstens(double wert, int places);
// At most as many characters as a default name ("S" or "F" and the subscript digits of an
// id + 1) or the given name has; -1 for a name with a tab.
qsizetype NamenZeichenHöchstens(const QString* name);

// The loads of one node: arrows 65 long whose tips lie 15 from the centre, with labels.
void ZeichneLasten(StavoraModell& m, Zeichenflaeche& g, const KnotenDaten& knoten);

// The label of the load at position k of a node: name and magnitude.
QString LastBeschriftung(const StavoraModell& m, const KraftDaten& kraft, qint64 k);

// Every node in key order: its loads, circle, outline and (without a support) its name.
void ZeichneKnoten(StavoraModell& m, Zeichenflaeche& g);

// The support symbols with their reactions, then the names of all supported nodes.
void ZeichneLagerStufe(StavoraModell& m, Zeichenflaeche& g);
