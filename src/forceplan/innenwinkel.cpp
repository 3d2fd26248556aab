/*
 * Computes the interior angle sum of a force polygon and picks the solutions with the largest one.
 * The sum follows from the number of corners that turn, not from adding up the measured angles.
 * Sums computed here therefore differ by multiples of 180, and the filter's tolerance of 1.0
 * merely absorbs rounding.
 */
#include "forceplan/innenwinkel.h"

#include "forceplan/kraeftepolygon_log.h"

#include <QPointF>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

QString Zahl1(double v) { return QString::number(v, 'f', 1); }

}  // namespace

double BerechneInnenwinkelSumme(const std::vector<Kraftpfeil>& pfeile) {
    const std::size_t n = pfeile.size();
    if (n < 3) {
        qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("→ Zu wenig Punkte für Polygon.");
        return 0.0;
    }
    std::vector<QPointF> ecken;
    ecken.reserve(n);
    // Only the starts become corners; the modulo below joins the last one to the first, whatever
    // small gap the last arrow's end leaves.
    for (const Kraftpfeil& p : pfeile) ecken.emplace_back(p.startX, p.startZ);
    qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("→ Berechne Innenwinkel aus %1 Punkten").arg(n);

    int gezählt = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Adding n first keeps the unsigned index from wrapping at k = 0: with n = 4 the previous
        // corner is (0 + 4 - 1) % 4 = 3.
        const QPointF& p = ecken[(k + n - 1) % n];
        const QPointF& v = ecken[k];
        const QPointF& q = ecken[(k + 1) % n];
        const double alpha = std::atan2(p.y() - v.y(), p.x() - v.x());
        const double beta = std::atan2(q.y() - v.y(), q.x() - v.x());
        double theta = std::abs(beta * 180.0 / kPi - alpha * 180.0 / kPi);
        // The two directions can lie on either side of the jump at 180°: 170° and -170° differ by
        // 340, which folds to 20.
        if (theta > 180.0) theta = 360.0 - theta;
        const bool zählt = theta > 0.1 && theta < 179.9;
        if (zählt) ++gezählt;
        qCDebug(kraeftepolygonLog).noquote()
            << QStringLiteral("→ Ecke %1: %2° → %3").arg(k).arg(Zahl1(theta), zählt ? QStringLiteral("gezählt") : QStringLiteral("ignoriert"));
    }
    // A square gives (4 - 2) * 180 = 360. An extra corner in the middle of one side measures 180,
    // is not counted and leaves the sum at 360.
    const double summe = (gezählt - 2) * 180.0;
    qCDebug(kraeftepolygonLog).noquote()
        << QStringLiteral("→ InnenwinkelSumme (aus %1 Ecken): %2°").arg(gezählt).arg(Zahl1(summe));
    return summe;
}

std::vector<Kräftepolygonlösung> FiltereLösungenMitMaxInnenwinkel(const std::vector<Kräftepolygonlösung>& lösungen) {
    if (lösungen.empty()) {
        qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("→ Keine Lösungen vorhanden.");
        return {};
    }
    double größte = -std::numeric_limits<double>::infinity();
    for (const Kräftepolygonlösung& l : lösungen) {
        const double v = l.innenwinkelSumme.value_or(0.0);
        if (v > größte) größte = v;
    }
    qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("→ Max. Innenwinkel-Summe: %1").arg(Zahl1(größte));

    std::vector<Kräftepolygonlösung> ergebnis;
    // Sums of 360, 180 and 360 keep the first and the third solution.
    for (const Kräftepolygonlösung& l : lösungen)
        if (std::abs(l.innenwinkelSumme.value_or(0.0) - größte) < 1.0) ergebnis.push_back(l);
    qCDebug(kraeftepolygonLog).noquote()
        << QStringLiteral("→ Gefiltert: %1 von %2 Lösungen.").arg(ergebnis.size()).arg(lösungen.size());
    return ergebnis;
}
