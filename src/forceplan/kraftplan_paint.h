#pragma once

#include "forceplan/kraeftepolygonloesung.h"
#include "forceplan/kraftplan_loesung_zeichnen.h"

#include <QColor>
#include <QtGlobal>

#include <vector>

class Zeichenflaeche;

namespace KraftplanZeichnung {

// What the paint of the force plan canvas reads of its window; the window fills it at
// every paint from its properties and option controls.
struct Kraftplanzustand {
    bool SimulationBeendet = false;
    qint64 selectedID = -1;
    bool SimulationLäuft = false;  // the search thread is running
    bool PermutationLäuft = false;
    qint64 AnzahlPermutationen = 0;
    qint64 AnzahlGefundeneLösungen = 0;
    qint64 MaxAnzahlSimulationen = 500;
    const std::vector<Kräftepolygonlösung>* Lösungen = nullptr;
    qint64 aktuelleLösungsID = -1;
    double OffsetX = 1.0;
    double OffsetY = 1.0;
    double ZoomFactor = 1.0;
    double MaxPfeillänge = 60.0;
    Pfeiloptionen optionen;
    QColor Hintergrund = QColor(245, 245, 235);  // "Hintergrund" of the colour table
};

// The status line of a running search, or empty while none is shown: only while the search
// has not ended, a node is chosen and the thread runs; "n Reihenfolgen von Pfeilen sind
// möglich..." while the orders are drawn, else "found von cap möglichen Kräftepolygonen
// gefunden...".
QString Statuszeile(const Kraftplanzustand& z);

// The whole force plan canvas of size breite x höhe: the background, the status line
// (grey, 18, centred, baseline at half the height), and for a valid aktuelleLösungsID
// the caption "∑ Innenwinkel: " + sum ("0.00", regional decimal mark) + "°" (grey, 14,
// baseline at (10, 40)) and the solution's arrows, a point (x, z) drawn at (OffsetX + W/2 +
// s (x - cx), OffsetY + H/2 + s (z - cz)), s the zoom and (cx, cz) the centre of the box
// around all arrow ends.
// The transforms stay in force afterwards.
void ZeichneKraftplan(Zeichenflaeche& g, double breite, double höhe, const Kraftplanzustand& z);

}  // namespace KraftplanZeichnung
