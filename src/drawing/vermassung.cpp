#include "drawing/vermassung.h"

#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Intervall = std::pair<double, double>;

// The positions that have a mark already; a position within 1.0 of one of them gets none.
class Positionen {
public:
    bool bekannt(double v) const {
        // Known positions lie more than 1.0 apart, so a window of 2.0 either side holds the
        // few that can be near; the test itself is the one for every position.
        for (auto it = werte_.lower_bound(v - 2.0); it != werte_.end() && *it <= v + 2.0; ++it)
            if (std::abs(*it - v) <= 1.0) return true;
        return false;
    }
    // A position that is no finite number is near none and none is near it.
    void hinzu(double v) {
        if (std::isfinite(v)) werte_.insert(v);
    }

private:
    std::set<double> werte_;
};

// First fit: the first row (column) in which [a, b] overlaps none of the intervals; a new one
// when every row is taken. Touching intervals do not overlap: [a, b] overlaps i when
// i.second > a and b > i.first.
class Reihen {
public:
    std::size_t waehle(double a, double b) {
        for (std::size_t r = 0; r < reihen_.size(); ++r) {
            if (frei(reihen_[r], a, b)) {
                hinzu(reihen_[r], a, b);
                return r;
            }
        }
        reihen_.emplace_back();
        hinzu(reihen_.back(), a, b);
        return reihen_.size() - 1;
    }

private:
    // Intervals of positive width that share a row overlap none of the others there, so in
    // the order of their starts their ends follow too: only the last one that starts before
    // b can reach past a. Others (no width, or reversed) are tried one by one; one with a
    // bound that is no number overlaps nothing.
    struct Reihe {
        std::map<double, double> breite;
        std::vector<Intervall> andere;
    };

    static bool frei(const Reihe& reihe, double a, double b) {
        auto it = reihe.breite.lower_bound(b);
        if (it != reihe.breite.begin() && std::prev(it)->second > a) return false;
        return std::none_of(reihe.andere.begin(), reihe.andere.end(),
                            [&](const Intervall& i) { return i.second > a && b > i.first; });
    }
    static void hinzu(Reihe& reihe, double a, double b) {
        if (std::isnan(a) || std::isnan(b)) return;
        if (b > a)
            reihe.breite.emplace(a, b);
        else
            reihe.andere.emplace_back(a, b);
    }

    std::vector<Reihe> reihen_;
};

double inMetern(const StavoraModell& m, double d) { return (static_cast<double>(m.Raster) * (d / m.GRID_SIZE)) / 100; }

QString masstext(double meter) { return StavoraModell::FormatiereMitDezimalstellen(meter, 3) + QStringLiteral(" m"); }

void vertikaleKette(StavoraModell& m, Zeichenflaeche& g, double minX, double minZ, double maxZ) {
    const double linieX = minX - 100;
    g.DrawLine(linieX, minZ, linieX, maxZ);
    const double th = g.TextHeight();
    const double ascent = g.TextAscent();
    Positionen hoehen;
    Reihen spalten;
    for (const auto& [id, knoten] : m.node) {
        const double z = knoten.z;
        if (hoehen.bekannt(z)) continue;
        hoehen.hinzu(z);
        g.DrawLine(linieX - 5, z, linieX + 5, z);
        const QString text = masstext(inMetern(m, maxZ - z));
        const double w = g.TextWidth(text);
        const double y = z + ascent * 0.5 - th / 7;
        const std::size_t spalte = spalten.waehle(y, y + th);
        g.DrawText(text, linieX - 15 - w - static_cast<double>(spalte) * (w + 10), y);
    }
}

}  // namespace

void ZeichneVermassung(StavoraModell& m, Zeichenflaeche& g) {
    if (m.node.empty()) return;
    g.setPenSize(1);
    g.setDrawingColor(QColor(85, 85, 85));
    g.setFontSize(10);

    double minX = 1e10, maxX = -1e10, minZ = 1e10, maxZ = -1e10;
    for (const auto& [id, knoten] : m.node) {
        minX = std::min(minX, knoten.x);
        maxX = std::max(maxX, knoten.x);
        minZ = std::min(minZ, knoten.z);
        maxZ = std::max(maxZ, knoten.z);
    }

    // Horizontal chain.
    const double linieY = maxZ + 100;
    g.DrawLine(minX, linieY, maxX, linieY);
    const double th = g.TextHeight();
    Positionen positionen;
    Reihen reihen;
    for (const auto& [id, knoten] : m.node) {
        const double x = knoten.x;
        if (positionen.bekannt(x)) continue;
        positionen.hinzu(x);
        g.DrawLine(x, linieY - 5, x, linieY + 5);
        const QString text = masstext(inMetern(m, x - minX));
        const double w = g.TextWidth(text);
        const double links = x + w * (-0.5);
        const std::size_t reihe = reihen.waehle(links, links + w);
        g.DrawText(text, links, linieY + 15 + static_cast<double>(reihe) * (th + 2));
    }

    vertikaleKette(m, g, minX, minZ, maxZ);
}
