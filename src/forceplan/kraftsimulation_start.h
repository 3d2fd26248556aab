#pragma once

#include "forceplan/kraftplan_einstellungen.h"
#include "forceplan/kraftsimulationsauftrag.h"

#include <optional>

class StavoraModell;

// The search start for the window's active node, on the GUI thread: copies the node's
// loads, its bars that carry a computed "force" (in the order of its "connections"; every
// bar of the node gets its own id written under "id" in the model) and its two support
// reactions into a snapshot that a worker thread can search. nullopt when the model has no
// nodes or the active node does not exist.
//
// Größtbetrag = max(5.0, |every load, bar force and reaction|);
// Pfeilmaßstab = CanvasWidth * 0.5 / Größtbetrag * ZoomFactor (a canvas not yet laid out
// counts with the default width 200, a zoom that is not positive as 1.0);
// Schließtoleranz = 0.1 % of the node's largest force, in drawing units, so that whether
// a polygon closes does not depend on the canvas width or the zoom.
std::optional<Kraftsimulationsauftrag> StarteKraftsimulationVomAktivenKnoten(StavoraModell& m,
                                                                             const KraftplanEinstellungen& einstellungen,
                                                                             qint64 laufNummer = 0);

// The closing tolerance relative to the node's largest force.
inline constexpr double kRelativeSchließtoleranz = 0.001;
