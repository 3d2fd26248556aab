#include "solver/unbekannte_staebe.h"

#include "model/stavora_modell.h"
#include "model/winkel.h"

#include <cmath>

// The end angle is recomputed from the positions until both ends have one; within a run the
// positions do not change, so a recomputed value equals the stored one.
std::optional<std::vector<qint64>> SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(StavoraModell& m,
                                                                                     qint64 nodeID) {
    const KnotenDaten* knoten = m.node.find(nodeID);
    if (!knoten) return std::nullopt;

    std::vector<qint64> unbekannt;
    for (const qint64 stabID : knoten->connections.keys()) {
        StabDaten* stab = m.beams.find(stabID);
        if (!stab || stab->isNullBeam.value_or(false)) continue;

        const bool amAnfang = nodeID == stab->node1;
        const qint64 fernID = amAnfang ? stab->node2 : stab->node1;
        const KnotenDaten* fern = m.node.find(fernID);
        if (!(stab->angle1 && stab->angle2) && fern) {
            // Measured in centimetres like the working of a two-unknown node, so both give the
            // same angle to the last bit. A Raster of 0 or below would turn or erase the
            // direction; the positions alone then give it.
            const bool inZentimetern = m.Raster > 0;
            const double dx = fern->x - knoten->x;
            const double dz = -(fern->z - knoten->z);
            const double X = inZentimetern ? dx / m.GRID_SIZE * static_cast<double>(m.Raster) : dx;
            const double Z = inZentimetern ? dz / m.GRID_SIZE * static_cast<double>(m.Raster) : dz;
            const double alpha = WinkelIn360(std::atan2(Z, X) * (180.0 / m.PI));
            if (amAnfang)
                stab->angle1 = alpha;
            else
                stab->angle2 = alpha;
        }
        if (!stab->force) unbekannt.push_back(stabID);
    }
    return unbekannt;
}
