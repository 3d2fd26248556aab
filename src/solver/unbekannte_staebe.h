#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class StavoraModell;

// The bars at node nodeID whose force is still unknown (in m.beams, not isNullBeam, no
// "force"), in the order of the node's connections; nullopt when the node does not exist.
// On the way every non-zero-force bar at the node whose far node exists and that lacks
// angle1 or angle2 gets this end's angle (angle1 at node1, else angle2): the direction to the
// far node in the statics frame, atan2(Z, X) in degrees, brought into [0, 360).
std::optional<std::vector<qint64>> SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(StavoraModell& m,
                                                                                     qint64 nodeID);
