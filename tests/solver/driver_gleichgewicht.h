#pragma once

// A structure described independently of the model, and the solution of its full
// equilibrium system (every node, ∑Fx = 0 and ∑Fz = 0, all bar forces and support
// reaction components unknown) by Gaussian elimination, for checking the solution run.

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

// Independent solution: per node ∑Fx = 0 and ∑Fz = 0 with every bar force (tension
// positive) and every support reaction component unknown; Gaussian elimination.
struct Lösung {
    std::map<qint64, double> kraft;
    std::map<qint64, std::pair<double, double>> reaktion;
};

inline Lösung LöseGleichgewicht(const Struktur& s) {
    std::map<qint64, int> zeile;
    for (const auto& k : s.knoten) zeile[k.id] = static_cast<int>(zeile.size());
    struct Unbekannte {
        bool istStab;
        qint64 id;
        bool inX;
    };
    std::vector<Unbekannte> u;
    for (const auto& b : s.staebe) u.push_back({true, b.id, false});
    for (const auto& k : s.knoten) {
        const QString l = k.lager.toLower();
        if (l.startsWith(QLatin1String("festlager")) || l == QLatin1String("loslager_links") || l == QLatin1String("loslager_rechts"))
            u.push_back({false, k.id, true});
        if (l.startsWith(QLatin1String("festlager")) || l == QLatin1String("loslager_oben") || l == QLatin1String("loslager_unten"))
            u.push_back({false, k.id, false});
    }
    const int n = 2 * static_cast<int>(s.knoten.size());
    EXPECT_EQ(static_cast<int>(u.size()), n) << "nicht statisch bestimmt";
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    std::map<qint64, const Knoten*> knoten;
    for (const auto& k : s.knoten) knoten[k.id] = &k;
    for (int j = 0; j < n; ++j) {
        if (u[j].istStab) {
            const Stab* b = nullptr;
            for (const auto& st : s.staebe)
                if (st.id == u[j].id) b = &st;
            const Knoten* k1 = knoten[b->n1];
            const Knoten* k2 = knoten[b->n2];
            const double dx = k2->x - k1->x, dz = -(k2->z - k1->z);
            const double l = std::hypot(dx, dz);
            a[2 * zeile[b->n1]][j] += dx / l;
            a[2 * zeile[b->n1] + 1][j] += dz / l;
            a[2 * zeile[b->n2]][j] -= dx / l;
            a[2 * zeile[b->n2] + 1][j] -= dz / l;
        } else {
            a[2 * zeile[u[j].id] + (u[j].inX ? 0 : 1)][j] = 1.0;
        }
    }
    for (const auto& k : s.knoten)
        for (const auto& l : k.lasten) {
            const double t = (l.winkel + 180.0) * M_PI / 180.0;
            a[2 * zeile[k.id]][n] -= l.betrag * std::cos(t);
            a[2 * zeile[k.id] + 1][n] -= l.betrag * std::sin(t);
        }
    for (int c = 0; c < n; ++c) {
        int best = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[best][c])) best = r;
        std::swap(a[c], a[best]);
        EXPECT_GT(std::abs(a[c][c]), 1e-9) << "singuläres Gleichungssystem";
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const double f = a[r][c] / a[c][c];
            for (int k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Lösung lsg;
    for (const auto& k : s.knoten) lsg.reaktion[k.id] = {0.0, 0.0};
    for (int j = 0; j < n; ++j) {
        const double v = a[j][n] / a[j][j];
        if (u[j].istStab)
            lsg.kraft[u[j].id] = v;
        else if (u[j].inX)
            lsg.reaktion[u[j].id].first = v;
        else
            lsg.reaktion[u[j].id].second = v;
    }
    return lsg;
}


}  // namespace driver_test
