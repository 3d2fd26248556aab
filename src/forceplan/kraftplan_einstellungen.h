#pragma once

#include "forceplan/kraftsimulationsauftrag.h"

#include <QtGlobal>

// The force plan window's settings that a search start reads.
struct KraftplanEinstellungen {
    qint64 selectedID = -1;  // active node, -1 for none
    Suchoptionen optionen;
    int CanvasWidth = 200;  // pixels
    double ZoomFactor = 1.0;
};
