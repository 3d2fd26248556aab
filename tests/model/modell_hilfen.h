/*
 * Test helpers that write nodes, bars and loads directly into a model's maps. Nodes come first,
 * because a load is appended to a node that must already exist, while a bar stores its two end ids
 * unchecked.
 */
#pragma once

#include "model/stavora_modell.h"

// Builds structures straight into the records, without the editing operations.
inline void SetzeKnoten(StavoraModell& m, qint64 id, double x, double z, const QString& support = {}) {
    KnotenDaten k;
    k.x = x;
    k.z = z;
    k.support = support;
    m.node.insert_or_assign(id, k);
}

inline void SetzeStab(StavoraModell& m, qint64 id, qint64 n1, qint64 n2) {
    StabDaten s;
    s.node1 = n1;
    s.node2 = n2;
    m.beams.insert_or_assign(id, s);
}

inline void SetzeKraft(StavoraModell& m, qint64 nodeId, qint64 kraftId, double magnitude = 10, double angle = 90) {
    KraftDaten k;
    k.id = kraftId;
    k.magnitude = magnitude;
    k.angle = angle;
    m.node.at(nodeId).forces.push_back(k);
}
