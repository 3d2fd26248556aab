#include "model/stabgeometrie.h"
#include "model/stavora_modell.h"

#include <limits>

namespace {
// Highest id + 1, or 0 without ids; ids below 0 do not count.
qint64 NächsteID(qint64 höchste) {
    if (höchste < 0) return 0;
    if (höchste == std::numeric_limits<qint64>::max()) return höchste;
    return höchste + 1;
}
}  // namespace

// Rebuilds every node and bar record from its input keys: lengths, angles and connections
// are derived anew, results and bars with a missing end node are dropped, the counters follow
// the highest ids, the selection is cleared and a repaint is requested. The load records
// pass over unchanged; the order of nodes and bars stays.
void StavoraModell::AktualisierenAlleElemente() {
    selectedNodeID = -1;

    KnotenMap neueKnoten;
    neueKnoten.reserve(node.size());
    qint64 höchsterKnoten = -1;
    qint64 höchsteKraft = -1;
    for (auto& [id, alt] : node) {
        KnotenDaten neu;
        neu.x = OhneNegativeNull(alt.x);
        neu.z = OhneNegativeNull(alt.z);
        neu.support = alt.support;
        neu.name = alt.name;
        neu.forces = std::move(alt.forces);
        neu.reactionX = 0.0;
        neu.reactionZ = 0.0;
        if (alt.istDrehpunkt.value_or(false)) neu.istDrehpunkt = true;
        for (const KraftDaten& k : neu.forces) höchsteKraft = std::max(höchsteKraft, k.id);
        höchsterKnoten = std::max(höchsterKnoten, id);
        neueKnoten.insert_or_assign(id, std::move(neu));
    }

    StabMap neueStäbe;
    neueStäbe.reserve(beams.size());
    qint64 höchsterStab = -1;
    for (const auto& [id, alt] : beams) {
        KnotenDaten* k1 = neueKnoten.find(alt.node1);
        KnotenDaten* k2 = neueKnoten.find(alt.node2);
        if (!k1 || !k2) continue;
        StabDaten neu;
        neu.node1 = alt.node1;
        neu.node2 = alt.node2;
        const StabGeometrie g = BerechneStabGeometrie(*k1, *k2, PI);
        neu.length = g.length;
        neu.angle = g.angle;
        neu.name = alt.name;
        k1->connections[id] = true;
        k2->connections[id] = true;
        höchsterStab = std::max(höchsterStab, id);
        neueStäbe.insert_or_assign(id, std::move(neu));
    }

    node = std::move(neueKnoten);
    beams = std::move(neueStäbe);
    nextNodeID = NächsteID(höchsterKnoten);
    nextBeamID = NächsteID(höchsterStab);
    GlobaleKraftNummer = NächsteID(höchsteKraft);
    FordereNeuzeichnenAn();
}
