#pragma once

#include "model/stavora_modell.h"

// A Warren truss of `felder` panels, ids in insertion order: the lower chord's nodes 0 to
// felder (160 units apart, a fixed support at the left end, a roller at the right), the upper
// nodes felder + 1 to 2 x felder (120 units higher, between them) with 10 kN downwards on
// each; bars: the lower chord, the upper chord, then the two diagonals of every panel. 2 x
// felder + 1 nodes and 4 x felder - 1 bars: statically determinate.
inline void BaueWarrenträger(StavoraModell& m, int felder) {
    m.node.clear();
    m.beams.clear();
    for (int i = 0; i <= felder; ++i) {
        KnotenDaten k;
        k.x = 160.0 * i;
        k.support = i == 0 ? QStringLiteral("festlager_unten") : i == felder ? QStringLiteral("loslager_unten") : QString();
        m.node.insert_or_assign(i, k);
    }
    for (int i = 0; i < felder; ++i) {
        KnotenDaten k;
        k.x = 80.0 + 160.0 * i;
        k.z = -120.0;
        k.forces.push_back({i, 10.0, 90.0, {}});
        m.node.insert_or_assign(felder + 1 + i, k);
    }
    qint64 stab = 0;
    auto verbinde = [&](qint64 a, qint64 b) {
        StabDaten s;
        s.node1 = a;
        s.node2 = b;
        m.beams.insert_or_assign(stab++, s);
    };
    for (int i = 0; i < felder; ++i) verbinde(i, i + 1);
    for (int i = 0; i + 1 < felder; ++i) verbinde(felder + 1 + i, felder + 2 + i);
    for (int i = 0; i < felder; ++i) {
        verbinde(i, felder + 1 + i);
        verbinde(felder + 1 + i, i + 1);
    }
    m.AktualisierenAlleElemente();
}
