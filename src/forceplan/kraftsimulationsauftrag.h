#pragma once

#include "model/records.h"

#include <QColor>
#include <QtGlobal>

#include <vector>

// One support reaction of the node as handed to the search: the node's "reactionX"
// ("angle" 0) or "reactionZ" ("angle" 270), value unchanged, sign kept. The angle is in
// the stored frame, so 270 points upwards.
struct Reaktionseintrag {
    double magnitude = 0.0;  // kN
    double angle = 0.0;      // degrees, 0 or 270

    friend bool operator==(const Reaktionseintrag&, const Reaktionseintrag&) = default;
};

// The bar colours of the force plan, looked up once in the colour table.
struct Stabfarben {
    QColor ZugStab = QColor(0, 0, 255);
    QColor DruckStab = QColor(255, 0, 0);
};

// The window's options that steer one search.
struct Suchoptionen {
    qint64 MaxAnzahlSimulationen = 500;  // solution cap
    bool NurMaxWinkelLösungen = true;    // keep only the largest interior angle sum
    bool NurOhneKreuzung = true;         // reject polygons whose sides cross
};

// Everything one search needs, copied from the model and the window, so that the search
// can run on a worker thread while the model stays with the GUI thread.
struct Kraftsimulationsauftrag {
    qint64 laufNummer = 0;  // the window drops results of an older run
    qint64 knotenID = -1;
    std::vector<KraftDaten> Knotenlasten;
    std::vector<StabDaten> Knotenstäbe;  // each with its own id under "id"
    std::vector<Reaktionseintrag> Knotenreaktionen;
    double Größtbetrag = 5.0;      // kN, never below 5.0
    double Pfeilmaßstab = 1.0;     // drawing units per kN
    double Schließtoleranz = 0.0;  // drawing units
    Suchoptionen optionen;
    Stabfarben farben;
};
