/*
 * Builds node and bar records that set just a position or two end node ids.
 */
#pragma once

#include "model/records.h"

// Bare records for test structures.
inline KnotenDaten KnotenBei(double x, double z) {
    KnotenDaten k;
    k.x = x;
    k.z = z;
    return k;
}

inline StabDaten StabZwischen(qint64 a, qint64 b) {
    StabDaten s;
    s.node1 = a;
    s.node2 = b;
    return s;
}
