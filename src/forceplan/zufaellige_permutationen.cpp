/*
 * Draws random orders of the arrows and keeps those whose cyclic name sequence has not come up
 * before. The shuffle works on pointers, so the arrows themselves stay where they are.
 */
#include "forceplan/zufaellige_permutationen.h"

#include "forceplan/zyklischer_schluessel.h"

#include <QSet>
#include <QStringList>

#include <utility>

void MischeReihenfolge(Pfeilreihenfolge& reihenfolge, const Zufallsquelle& zufall) {
    for (std::size_t i = reihenfolge.size(); i > 1; --i) {
        // The partner comes from the first i places, the own place included. The modulo keeps a
        // larger value from an injected source in range: i = 3, j = 7 gives index 1.
        const std::uint64_t j = zufall(i);
        std::swap(reihenfolge[i - 1], reihenfolge[static_cast<std::size_t>(j % i)]);
    }
}

void ErzeugeZufälligePermutationen(const std::vector<Pfeilquelle>& pfeile, std::vector<Pfeilreihenfolge>& reihenfolgen,
                                   qint64 n, const Zufallsquelle& zufall, const std::atomic<bool>* stoppen) {
    Pfeilreihenfolge basis;
    basis.reserve(pfeile.size());
    for (const Pfeilquelle& p : pfeile) basis.push_back(&p);

    QSet<QString> gesehen;
    QStringList namen;
    for (qint64 versuch = 0; versuch < n; ++versuch) {
        if (stoppen && stoppen->load(std::memory_order_relaxed)) return;
        Pfeilreihenfolge reihenfolge = basis;
        MischeReihenfolge(reihenfolge, zufall);
        namen.clear();
        for (const Pfeilquelle* p : reihenfolge) namen.push_back(p->name);
        const QString schlüssel = SchlüsselFürVergleich(ErzeugeZyklischenHash(namen));
        // A repeat still uses up its attempt, so the loop ends even when no new order is left.
        if (gesehen.contains(schlüssel)) continue;
        gesehen.insert(schlüssel);
        reihenfolgen.push_back(std::move(reihenfolge));
    }
}
