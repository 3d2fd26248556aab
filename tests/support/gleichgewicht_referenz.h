/*
 * Builds a square linear system from a truss model and solves it for reference forces.
 * LöseGleichgewichtDirekt gives each node two rows and each unknown one column, fills matrix and
 * load vector, and has LöseLinearesSystem solve them. The column list made on the way carries the
 * result back: entry j of the solution belongs to the bar or support component in column j.
 */
#pragma once

// The independent check of every solution: the full equilibrium system of a truss (per
// node ∑Fx = 0 and ∑Fz = 0; unknowns are all bar forces, tension positive, and all support
// reaction components), solved by Gaussian elimination with partial pivoting. Geometry
// comes from the coordinates alone, in the statics frame (z up); nothing of the solver's
// code is used.

#include "model/lagerart.h"
#include "model/stavora_modell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

struct GleichgewichtsReferenz {
    std::map<qint64, double> stabkraft;
    std::map<qint64, std::pair<double, double>> reaktion;  // node id -> (x, z); 0 where no support
};

// Both arguments are copies because the elimination overwrites them; the matrix must be square,
// with as many rows as b has entries.
inline std::vector<double> LöseLinearesSystem(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t s = 0; s < n; ++s) {
        std::size_t p = s;
        for (std::size_t i = s + 1; i < n; ++i)
            if (std::fabs(a[i][s]) > std::fabs(a[p][s])) p = i;
        // An absolute limit fits here because the entries start as direction cosines or 1. A
        // smaller pivot means the equations are dependent, as in a movable truss.
        if (std::fabs(a[p][s]) < 1e-12) throw std::runtime_error("singuläres Referenzsystem");
        std::swap(a[p], a[s]);
        std::swap(b[p], b[s]);
        for (std::size_t i = s + 1; i < n; ++i) {
            const double f = a[i][s] / a[s][s];
            for (std::size_t j = s; j < n; ++j) a[i][j] -= f * a[s][j];
            b[i] -= f * b[s];
        }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double summe = b[i];
        for (std::size_t j = i + 1; j < n; ++j) summe -= a[i][j] * x[j];
        x[i] = summe / a[i][i];
    }
    return x;
}

inline GleichgewichtsReferenz LöseGleichgewichtDirekt(const StavoraModell& m) {
    std::map<qint64, std::size_t> zeile;
    // The size is read before the insertion, so nodes get rows 0, 2, 4 and so on: Fx there, Fz one
    // row below.
    for (const auto& [id, k] : m.node) zeile.emplace(id, 2 * zeile.size());
    const std::size_t n = 2 * m.node.size();

    struct Spalte {
        enum { Stab, RX, RZ } art;
        qint64 id;
    };
    std::vector<Spalte> spalten;
    for (const auto& [id, s] : m.beams) spalten.push_back({Spalte::Stab, id});
    for (const auto& [id, k] : m.node) {
        if (k.support.isEmpty()) continue;
        const QString art = k.support.toLower();
        // The ending names the side of the support and with it the direction it holds:
        // "loslager_unten" yields a z reaction.
        const bool x = IstFestlager(art) || art.endsWith(QLatin1String("links")) || art.endsWith(QLatin1String("rechts"));
        const bool z = IstFestlager(art) || art.endsWith(QLatin1String("oben")) || art.endsWith(QLatin1String("unten"));
        if (x) spalten.push_back({Spalte::RX, id});
        if (z) spalten.push_back({Spalte::RZ, id});
    }
    EXPECT_EQ(spalten.size(), n) << "nicht statisch bestimmt";

    std::vector<std::vector<double>> a(n, std::vector<double>(spalten.size(), 0.0));
    std::vector<double> b(n, 0.0);
    for (std::size_t j = 0; j < spalten.size(); ++j) {
        const Spalte& sp = spalten[j];
        if (sp.art == Spalte::Stab) {
            const StabDaten& s = m.beams.at(sp.id);
            const KnotenDaten& k1 = m.node.at(s.node1);
            const KnotenDaten& k2 = m.node.at(s.node2);
            // The model's z grows downwards, so it is negated: from (0, 0) to (80, -120) gives dz
            // = 120 and l = 144.2. Tension pulls node1 towards node2, hence plus at node1 and
            // minus at node2.
            const double dx = k2.x - k1.x, dz = -(k2.z - k1.z);
            const double l = std::hypot(dx, dz);
            a[zeile[s.node1]][j] += dx / l;
            a[zeile[s.node1] + 1][j] += dz / l;
            a[zeile[s.node2]][j] -= dx / l;
            a[zeile[s.node2] + 1][j] -= dz / l;
        } else {
            a[zeile[sp.id] + (sp.art == Spalte::RZ ? 1 : 0)][j] = 1.0;
        }
    }
    for (const auto& [id, k] : m.node)
        for (const KraftDaten& f : k.forces) {
            // Loads move to the right-hand side with their sign turned. A force of 10 at angle 90
            // gives t = 270 degrees, Fz = -10 and so +10 in b.
            const double t = (f.angle + 180.0) * M_PI / 180.0;
            b[zeile[id]] -= f.magnitude * std::cos(t);
            b[zeile[id] + 1] -= f.magnitude * std::sin(t);
        }

    const std::vector<double> x = LöseLinearesSystem(a, b);
    GleichgewichtsReferenz r;
    for (const auto& [id, k] : m.node) r.reaktion[id] = {0.0, 0.0};
    for (std::size_t j = 0; j < spalten.size(); ++j) {
        const Spalte& sp = spalten[j];
        if (sp.art == Spalte::Stab) r.stabkraft[sp.id] = x[j];
        if (sp.art == Spalte::RX) r.reaktion[sp.id].first = x[j];
        if (sp.art == Spalte::RZ) r.reaktion[sp.id].second = x[j];
    }
    return r;
}
