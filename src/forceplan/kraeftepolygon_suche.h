#pragma once

#include "forceplan/kraftsimulationsauftrag.h"
#include "forceplan/kraftsimulationsergebnis.h"
#include "forceplan/suchsteuerung.h"
#include "forceplan/zufallsquelle.h"

#include <QtGlobal>

// Number of random attempts at an arrow order per search.
inline constexpr qint64 kPermutationsVersuche = 10000;

// The force polygon search of one node. It builds the arrow list, draws up to 10000 random
// orders (one per cyclic name sequence) and lays every order under every choice of senses
// of its bar arrows, smallest sign mask first, until one chain closes and is accepted; the
// order is then left, since every later mask of it has the same key. It stops at the
// solution cap or on a stop request (checked at every step of every loop); either way the
// solutions found so far are filtered (while NurMaxWinkelLösungen) and ranked. An error
// inside the search ends it the same way and is reported in `fehler`; nothing is thrown.
// A stop request made before the search begins holds: it returns at once, stopped, having
// tried nothing and reported no progress.
Kraftsimulationsergebnis SimuliereAllesOptimiert(const Kraftsimulationsauftrag& auftrag, Suchsteuerung& steuerung,
                                                 const Zufallsquelle& zufall);

// Runs the search for a snapshot on the calling thread (the window's worker) and finishes
// it as the window expects: the first solution selected, SimulationBeendet set, whatever
// happened inside. Hands the result to steuerung.meldeErgebnis as well as returning it.
// Throws nothing.
Kraftsimulationsergebnis FühreKraftsimulationAus(const Kraftsimulationsauftrag& auftrag, Suchsteuerung& steuerung,
                                                 const Zufallsquelle& zufall);
