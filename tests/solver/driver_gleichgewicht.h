#pragma once

// A structure described independently of the model, and the solution of its full
// equilibrium system, for checking the solution run.

#include "model/stavora_modell.h"
#include "support/gleichgewicht_referenz.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <map>
#include <vector>

namespace driver_test {

struct Last {
    double betrag;
    double winkel;  // statics frame, towards the arrow's tail
};

struct Knoten {
    qint64 id;
    double x, z;  // drawing units, z downwards
    QString lager;
    std::vector<Last> lasten;
};

struct Stab {
    qint64 id, n1, n2;
};

struct Struktur {
    std::vector<Knoten> knoten;
    std::vector<Stab> staebe;
    int raster = 100;
};

// The model of a structure, refreshed as every run starts.
inline void BaueModell(const Struktur& s, StavoraModell& m) {
    qint64 lastID = 0;
    for (const auto& k : s.knoten) {
        KnotenDaten d;
        d.x = k.x;
        d.z = k.z;
        d.support = k.lager;
        for (const auto& l : k.lasten) d.forces.push_back({lastID++, l.betrag, l.winkel, QString()});
        m.node.insert_or_assign(k.id, d);
    }
    for (const auto& b : s.staebe) {
        StabDaten d;
        d.node1 = b.n1;
        d.node2 = b.n2;
        m.beams.insert_or_assign(b.id, d);
    }
    m.Raster = s.raster;
    m.AktualisierenAlleElemente();
}

struct Lösung {
    std::map<qint64, double> kraft;
    std::map<qint64, std::pair<double, double>> reaktion;
};

inline Lösung LöseGleichgewicht(const Struktur& s) {
    StavoraModell m;
    BaueModell(s, m);
    const GleichgewichtsReferenz r = LöseGleichgewichtDirekt(m);
    return {r.stabkraft, r.reaktion};
}

}  // namespace driver_test
