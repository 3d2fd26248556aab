/*
 * Ranks solutions by moving those with an angle sum into a second vector, sorting them there and
 * moving them back.
 */
#include "forceplan/loesungen_sortieren.h"

#include <utility>

void SortiereLösungenNachInnenwinkel(std::vector<Kräftepolygonlösung>& lösungen) {
    std::vector<Kräftepolygonlösung> gesammelt;
    gesammelt.reserve(lösungen.size());
    for (Kräftepolygonlösung& l : lösungen)
        if (l.innenwinkelSumme) gesammelt.push_back(std::move(l));

    const std::size_t n = gesammelt.size();
    // Written as i + 1 < n because n is unsigned and n - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t beste = i;
        double besteSumme = *gesammelt[i].innenwinkelSumme;
        for (std::size_t j = i + 1; j < n; ++j) {
            const double v = *gesammelt[j].innenwinkelSumme;
            if (v > besteSumme) {
                besteSumme = v;
                beste = j;
            }
        }
        if (beste != i) std::swap(gesammelt[i], gesammelt[beste]);
    }

    // Removes the moved-from elements together with the entries that had no sum.
    lösungen.clear();
    for (Kräftepolygonlösung& l : gesammelt) lösungen.push_back(std::move(l));
}
