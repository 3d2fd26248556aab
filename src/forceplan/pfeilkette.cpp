/*
 * Lays the arrows of one order tip to tail from the origin and keeps the chain only if it comes
 * back there. Kettenvorlage works out offsets and remaining lengths once, so that Lege can try
 * many reversal choices with little work for each arrow. Lege gives up as soon as the remaining
 * arrows cannot bridge the way back, and it builds the coloured, named arrows only after the
 * closure test. LegePfeilkette takes the same path for a single sign mask.
 */
#include "forceplan/pfeilkette.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

QColor Pfeilfarbe(const Pfeilquelle& p, const Stabfarben& farben) {
    if (p.typ != Pfeiltyp::Stab) return QColor(128, 128, 128);
    return p.kraft < 0.0 ? farben.DruckStab : farben.ZugStab;
}

}  // namespace

bool KetteKannZurückkehren(QPointF ende, QPointF start, const Pfeilreihenfolge& reihenfolge, std::size_t i,
                           double maßstab, double toleranz) {
    const double dx = ende.x() - start.x();
    const double dz = ende.y() - start.y();
    const double d = std::sqrt(dx * dx + dz * dz);
    double rest = 0.0;
    for (std::size_t j = i + 1; j < reihenfolge.size(); ++j) rest += std::abs(reihenfolge[j]->kraft * maßstab);
    // Even laid in a straight line, the remaining arrows cover no more than their summed lengths:
    // 50 units away with 30 left cannot close. The negated comparison lets a distance that is not
    // a number pass instead of pruning it.
    return !(d > rest + toleranz);
}

bool KetteIstGeschlossen(QPointF ende, QPointF start, double toleranz) {
    // Each axis is tested by itself, so with toleranz 0.2 an end at (0.15, 0.15) closes although
    // it is about 0.21 away. A tolerance of 0 closes nothing.
    return std::abs(ende.x() - start.x()) < toleranz && std::abs(ende.y() - start.y()) < toleranz;
}

std::vector<char> UmkehrungenAusMaske(const Pfeilreihenfolge& reihenfolge, quint64 maske) {
    std::vector<char> umkehren(reihenfolge.size(), 0);
    // Shifting a 64-bit value by 64 or more is undefined, so positions from 64 on stay unreversed.
    // Mask 5 reverses positions 0 and 2, provided they hold bars.
    for (std::size_t k = 0; k < reihenfolge.size() && k < 64; ++k)
        umkehren[k] = reihenfolge[k]->typ == Pfeiltyp::Stab && (maske & (quint64(1) << k)) != 0;
    return umkehren;
}

Kettenvorlage::Kettenvorlage(const Pfeilreihenfolge& reihenfolge, double maßstab, double toleranz)
    : reihenfolge_(reihenfolge), toleranz_(toleranz) {
    const std::size_t n = reihenfolge_.size();
    dx_.resize(n);
    dz_.resize(n);
    rest_.assign(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
        const Pfeilquelle& p = *reihenfolge_[k];
        const double theta = (kPi / 180.0) * p.angle;
        const double c = std::cos(theta);
        double s = std::sin(theta);
        if (p.typ == Pfeiltyp::Kraft) s = -s;
        // The length keeps the sign of kraft, so a negative one runs against its angle. A load
        // with kraft -10 at 90 degrees and scale 2 gets s = -1 and länge = -20, hence dz = 20.
        const double länge = p.kraft * maßstab;
        dx_[k] = c * länge;
        dz_[k] = s * länge;
        // Summed front to back for every position, as the pruning test does.
        double rest = 0.0;
        for (std::size_t j = k + 1; j < n; ++j) rest += std::abs(reihenfolge_[j]->kraft * maßstab);
        // Lengths 3, 4 and 5 give 9, 5 and 0.
        rest_[k] = rest;
    }
}

std::optional<GeschlosseneKette> Kettenvorlage::Lege(const std::vector<char>& umkehren, const Stabfarben& farben,
                                                     const std::atomic<bool>* stoppen) const {
    std::vector<QPointF> puffer;
    return Lege(umkehren, farben, stoppen, puffer);
}

std::optional<GeschlosseneKette> Kettenvorlage::Lege(const std::vector<char>& umkehren, const Stabfarben& farben,
                                                     const std::atomic<bool>* stoppen,
                                                     std::vector<QPointF>& puffer) const {
    const std::size_t n = reihenfolge_.size();
    // An empty order would never leave the origin and could pass the closure test, so it is turned
    // away here.
    if (n == 0) return std::nullopt;
    // Clearing keeps the capacity, so a buffer reused across calls need not allocate again.
    puffer.clear();
    double x = 0.0, z = 0.0;
    puffer.emplace_back(x, z);
    for (std::size_t k = 0; k < n; ++k) {
        // A stop returns the same nullopt as a chain that fails, so a caller who must tell them
        // apart has to read the flag itself.
        if (stoppen && stoppen->load(std::memory_order_relaxed)) return std::nullopt;
        // Positions beyond the end of the flags count as not reversed.
        const bool umgekehrt = k < umkehren.size() && umkehren[k];
        const double ex = umgekehrt ? x - dx_[k] : x + dx_[k];
        const double ez = umgekehrt ? z - dz_[k] : z + dz_[k];
        // The same test as KetteKannZurückkehren, with the start fixed at the origin and the
        // remaining length taken from the table.
        if (k + 1 < n) {
            const double d = std::sqrt(ex * ex + ez * ez);
            if (d > rest_[k] + toleranz_) return std::nullopt;
        }
        x = ex;
        z = ez;
        puffer.emplace_back(x, z);
    }
    if (!KetteIstGeschlossen(QPointF(x, z), QPointF(0.0, 0.0), toleranz_)) return std::nullopt;

    GeschlosseneKette kette;
    kette.ende = QPointF(x, z);
    kette.pfeile.reserve(n);
    // The buffer now holds n + 1 corners, and arrow k runs from corner k to corner k + 1.
    for (std::size_t k = 0; k < n; ++k) {
        const Pfeilquelle& p = *reihenfolge_[k];
        kette.pfeile.push_back({puffer[k].x(), puffer[k].y(), puffer[k + 1].x(), puffer[k + 1].y(), p.kraft,
                                Pfeilfarbe(p, farben), p.name, PfeiltypText(p.typ)});
    }
    return kette;
}

std::optional<GeschlosseneKette> LegePfeilkette(const Pfeilreihenfolge& reihenfolge, quint64 maske, double maßstab,
                                                double toleranz, const Stabfarben& farben) {
    // The template is built for this one call; to try many masks on an order, keep one
    // Kettenvorlage and call Lege on it.
    return Kettenvorlage(reihenfolge, maßstab, toleranz).Lege(UmkehrungenAusMaske(reihenfolge, maske), farben);
}
