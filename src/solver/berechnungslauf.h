#pragma once

#include "model/ordered_map.h"
#include "solver/loesungslauf.h"

#include <QString>
#include <QtGlobal>

class StavoraModell;

// The values one solution run passes from phase to phase. A nested run (after a pivot
// switch) has its own.
struct Berechnungslauf {
    // Input checks and pivot choice
    int AnzahlLager = 0;
    int AnzahlKräfte = 0;
    OrderedMap<qint64, QString> GelagerteKnoten;  // node id -> support kind, model order
    qint64 GewählterDrehpunkt = -1;

    // Step 3: resultant of all loads, kN, statics frame
    double GesamtFx = 0.0;
    double GesamtFz = 0.0;

    // Step 4
    qint64 DrehpunktID = -1;
    qint64 GegenlagerID = -1;
    QString DrehpunktLagerart;
    QString GegenlagerLagerart;
    double DrehpunktX = 0.0, DrehpunktZ = 0.0;  // m, z downwards
    double GegenlagerX = 0.0, GegenlagerZ = 0.0;
    bool HorizontalesLoslager = false;
    double Momentensumme = 0.0;  // kNm, clockwise positive

    // Step 5
    Lösungslauf knoten;                       // nodes and bars solved so far
    OrderedMap<qint64, bool> OffeneStäbe;     // bars not yet solved, model order
    int Iterationsgrenze = 0;
    int Iterationszähler = 0;
    OrderedMap<qint64, bool> FehlerGemeldet;  // nodes whose failure box was shown

    // Equilibrium check
    bool UngleichgewichteNichtMelden = false;
};

// The phases of a run, in their order. A phase that returns false has ended the run.
bool PrüfeEingabeUndWähleDrehpunkt(StavoraModell& m, Berechnungslauf& lauf);  // checks, steps 1, 2
void ZerlegeLasten(StavoraModell& m, Berechnungslauf& lauf);                    // step 3
bool BildeMomentensumme(StavoraModell& m, Berechnungslauf& lauf);  // step 4 first half; false: no step 4
void BerechneLagerreaktionen(StavoraModell& m, Berechnungslauf& lauf);          // step 4 second half
void DurchlaufeKnoten(StavoraModell& m, Berechnungslauf& lauf);                 // step 5
bool PrüfeGleichgewichtAllerKnoten(StavoraModell& m, Berechnungslauf& lauf);   // false: pivot switched
void BeendeLauf(StavoraModell& m, Berechnungslauf& lauf);                       // warnings, hand-over

// The hand-over that ends a run: repaint, tabs to blanks, CR LF to "¶", the text without tags
// shown at once and its formatting started.
void ÜbergibLösungstext(StavoraModell& m);
