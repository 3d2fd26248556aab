#pragma once

#include "forceplan/kraftsimulationsergebnis.h"

#include <QtGlobal>

#include <atomic>
#include <functional>

// What the search shares with the window while it runs on a worker thread: the stop
// request and the counters of its status line, all atomic so that the GUI thread may read
// and set them at any time. The window makes one per run.
struct Suchstand {
    qint64 AnzahlGefundeneLösungen = 0;
    qint64 AnzahlVersuchteReihenfolgen = 0;
    qint64 AnzahlReihenfolgen = 0;  // orders drawn
    bool PermutationLäuft = false;
};

class Suchsteuerung {
public:
    // Asks the running search to stop; it keeps, filters and ranks what it found so far.
    void stoppe() { Stoppen.store(true); }

    Suchstand stand() const {
        return {AnzahlGefundeneLösungen.load(), AnzahlVersuchteReihenfolgen.load(), AnzahlReihenfolgen.load(),
                PermutationLäuft.load()};
    }

    std::atomic<bool> Stoppen{false};
    std::atomic<qint64> AnzahlGefundeneLösungen{0};
    std::atomic<qint64> AnzahlVersuchteReihenfolgen{0};
    std::atomic<qint64> AnzahlReihenfolgen{0};
    std::atomic<bool> PermutationLäuft{false};

    // Called on the search thread when the drawing of the random orders begins and ends and
    // after every accepted solution. The window posts it on to its own thread (queued);
    // it must not touch the model or widgets directly.
    std::function<void(const Suchstand&)> meldeFortschritt;
    // Called once on the search thread with the finished result; the window posts it on and
    // drops it when its run number is not the current one.
    std::function<void(const Kraftsimulationsergebnis&)> meldeErgebnis;
};
