#pragma once

#include "model/ordered_map.h"

#include <QtGlobal>

// Id -> true; which nodes or bars a calculation has solved so far.
using GelösteMenge = OrderedMap<qint64, bool>;

// What one calculation run carries from node to node. The driver makes one per run and
// passes it by reference to every BerechneKnoten of that run.
struct Lösungslauf {
    GelösteMenge GelösteKnoten;  // nodes solved in this run
    GelösteMenge GelösteStäbe;   // bars whose force this run has written
    // Nodes whose singular two-bar system has already been explained in this run; a later
    // pass that still finds it singular writes nothing again.
    GelösteMenge SingulärGemeldeteKnoten;
};
