#pragma once

#include <QString>

#include <optional>

class StavoraModell;

// The node edit dialog's position: centimetres, X to the right, Z upwards (the stored "z" grows
// downwards). From the record X = Raster × (x / GRID_SIZE), Z = Raster × (−z / GRID_SIZE); back
// into it x = (X × GRID_SIZE) / Raster, z = −(Z × GRID_SIZE) / Raster, not snapped.

inline const QString kKeinKnoten = QStringLiteral("Kein Knoten ausgewählt oder keine Knoten vorhanden.");
inline const QString kKnotenFehlt = QStringLiteral("Ausgewählter Knoten existiert nicht.");
inline const QString kUngültigX = QStringLiteral("Bitte eine gültige X-Koordinate eingeben.");
inline const QString kUngültigZ = QStringLiteral("Bitte eine gültige Z-Koordinate eingeben.");
inline const QString kFehlerAufgetreten = QStringLiteral("Ein Fehler ist aufgetreten: ");
inline const QString kRasterUngültig =
    QStringLiteral("Die Rastergröße muss mindestens 1 cm betragen, damit die Position übernommen werden kann.");

struct KnotenPositionTexte {
    QString x;
    QString z;
};

// The selected node's position as the two field texts ("-###0.00", "." as mark). No node
// selected: "Kein Knoten ausgewählt oder keine Knoten vorhanden."; an id that names no node:
// "Ausgewählter Knoten existiert nicht."; both give nothing. Changes nothing.
std::optional<KnotenPositionTexte> KnotenPositionAnzeigen(StavoraModell& m);

// Applies the typed texts to the selected node and refreshes the model. The same two checks
// first; then a field that is empty or blank is refused ("Bitte eine gültige X-Koordinate
// eingeben.", X before Z), and so is one whose number is not finite or beyond
// kGrößterEingabewert. A Raster below 1 gives no usable conversion and is refused too. Nothing is
// written unless both fields pass. No undo record, no list refill. A failure while reading,
// writing or refreshing is reported as "Ein Fehler ist aufgetreten: " + its message; what was
// written stays written. Returns normally in every case.
void KnotenPositionÄndern(StavoraModell& m, const QString& textX, const QString& textZ);
