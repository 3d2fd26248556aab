#pragma once

#include "forceplan/kraeftepolygonloesung.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The outcome of one search, handed back to the window as a whole.
struct Kraftsimulationsergebnis {
    qint64 laufNummer = 0;
    qint64 knotenID = -1;
    std::vector<Kräftepolygonlösung> Lösungen;  // filtered (while asked) and ranked
    qint64 aktuelleLösungsID = -1;              // 0 when there are solutions
    bool SimulationBeendet = false;
    qint64 AnzahlGefundeneLösungen = 0;  // accepted, before the filter
    qint64 AnzahlVersuchteReihenfolgen = 0;
    qint64 AnzahlReihenfolgen = 0;  // orders drawn
    bool gestoppt = false;          // ended on a stop request
    QString fehler;                 // German text of an error that ended the search, else empty
};
