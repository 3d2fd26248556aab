#include "drawing/vermassung.h"

#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Intervall = std::pair<double, double>;

bool bekannt(const std::vector<double>& positionen, double v) {
    return std::any_of(positionen.begin(), positionen.end(), [v](double p) { return std::abs(p - v) <= 1.0; });
}

// First fit: the first row (column) in which [a, b] overlaps none of the intervals; a new one
// when every row is taken. Touching intervals do not overlap.
std::size_t waehleReihe(std::vector<std::vector<Intervall>>& reihen, double a, double b) {
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        const bool frei = std::none_of(reihen[r].begin(), reihen[r].end(),
                                       [&](const Intervall& i) { return i.second > a && b > i.first; });
        if (frei) {
            reihen[r].push_back({a, b});
            return r;
        }
    }
    reihen.push_back({{a, b}});
    return reihen.size() - 1;
}

double inMetern(const StavoraModell& m, double d) { return (static_cast<double>(m.Raster) * (d / m.GRID_SIZE)) / 100; }

QString masstext(double meter) { return StavoraModell::FormatiereMitDezimalstellen(meter, 3) + QStringLiteral(" m"); }

void vertikaleKette(StavoraModell& m, Zeichenflaeche& g, double minX, double minZ, double maxZ) {
    const double linieX = minX - 100;
    g.DrawLine(linieX, minZ, linieX, maxZ);
    const double th = g.TextHeight();
    const double ascent = g.TextAscent();
    std::vector<double> hoehen;
    std::vector<std::vector<Intervall>> spalten;
    for (const auto& [id, knoten] : m.node) {
        const double z = knoten.z;
        if (bekannt(hoehen, z)) continue;
        hoehen.push_back(z);
        g.DrawLine(linieX - 5, z, linieX + 5, z);
        const QString text = masstext(inMetern(m, maxZ - z));
        const double w = g.TextWidth(text);
        const double y = z + ascent * 0.5 - th / 7;
        const std::size_t spalte = waehleReihe(spalten, y, y + th);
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
    std::vector<double> positionen;
    std::vector<std::vector<Intervall>> reihen;
    for (const auto& [id, knoten] : m.node) {
        const double x = knoten.x;
        if (bekannt(positionen, x)) continue;
        positionen.push_back(x);
        g.DrawLine(x, linieY - 5, x, linieY + 5);
        const QString text = masstext(inMetern(m, x - minX));
        const double w = g.TextWidth(text);
        const double links = x + w * (-0.5);
        const std::size_t reihe = waehleReihe(reihen, links, links + w);
        g.DrawText(text, links, linieY + 15 + static_cast<double>(reihe) * (th + 2));
    }

    vertikaleKette(m, g, minX, minZ, maxZ);
}
