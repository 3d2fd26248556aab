/*
 * Refuses structures whose bars have no usable direction or share one at a node, because two
 * forces along the same line cannot be told apart by the equilibrium of that node. The length
 * check comes first and ends the function on a hit, so the grouping by angle starts only when it
 * found nothing. Directions are computed from the node coordinates, not from the angles stored in
 * the bars. A result of true makes PrüfeEingabeUndWähleDrehpunkt end the run before step 1.
 */
#include "solver/gleiche_winkel.h"

#include "model/stabgeometrie.h"
#include "model/stavora_modell.h"

#include <QStringList>

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Bars whose end nodes coincide; their direction would be atan2(0, 0).
QStringList StäbeOhneLänge(const StavoraModell& m) {
    QStringList zeilen;
    for (const auto& [id, stab] : m.beams) {
        const KnotenDaten* a = m.node.find(stab.node1);
        const KnotenDaten* b = m.node.find(stab.node2);
        // A bar with an end node that is not in the model is passed over here, and likewise in the
        // grouping below.
        if (!a || !b) continue;
        if (a->x == b->x && a->z == b->z)
            zeilen << QStringLiteral("Der Stab ") + StavoraModell::HoleStabName(stab, id) +
                          QStringLiteral(" hat die Länge 0: seine Knoten liegen aufeinander.");
    }
    return zeilen;
}

struct Richtungsgruppe {
    // Stays fixed when more bars join. With bars at 0, 0.008 and 0.015 rad the second joins the
    // first, but the third opens a new group, being 0.015 away from 0.
    double richtung;  // radians, stored frame: the direction of the group's first bar
    std::vector<qint64> stäbe;
};

}  // namespace

bool PrüfeGleicheWinkelGlobal(StavoraModell& m) {
    const QStringList ohneLänge = StäbeOhneLänge(m);
    if (!ohneLänge.isEmpty()) {
        m.dialog().meldung(ohneLänge.join(QStringLiteral("\n")));
        return true;
    }

    // The bars at each node, in the order of beams.
    std::unordered_map<qint64, std::vector<qint64>> stäbeAmKnoten;
    for (const auto& [stabId, stab] : m.beams) {
        stäbeAmKnoten[stab.node1].push_back(stabId);
        // A bar with the same node at both ends is entered once, so that it cannot conflict with
        // itself.
        if (stab.node2 != stab.node1) stäbeAmKnoten[stab.node2].push_back(stabId);
    }

    const double pi = m.PI;
    QStringList konflikte;
    for (const auto& [knotenId, knoten] : m.node) {
        const auto amKnoten = stäbeAmKnoten.find(knotenId);
        if (amKnoten == stäbeAmKnoten.end()) continue;
        std::vector<Richtungsgruppe> gruppen;
        for (const qint64 stabId : amKnoten->second) {
            const StabDaten& stab = m.beams.at(stabId);
            // The direction runs from this node to the far end, so two bars that continue each
            // other through the node differ by π and do not conflict.
            const qint64 anderesEnde = stab.node1 == knotenId ? stab.node2 : stab.node1;
            const KnotenDaten* anderer = m.node.find(anderesEnde);
            if (!anderer) continue;
            // A coordinate of -0.0 could make the z difference -0.0, and atan2 would then give -π
            // instead of π for a bar towards negative x.
            const double d = std::atan2(OhneNegativeNull(anderer->z) - OhneNegativeNull(knoten.z),
                                        OhneNegativeNull(anderer->x) - OhneNegativeNull(knoten.x));

            Richtungsgruppe* treffer = nullptr;
            for (Richtungsgruppe& g : gruppen) {
                double diff = std::fabs(d - g.richtung);
                // Directions on both sides of ±π are neighbours: 3.138 and -3.139 differ by 6.277,
                // which becomes about 0.006 and so counts as equal.
                if (diff > pi) diff = std::fabs(diff - (pi + pi));
                if (diff < 0.01) {
                    treffer = &g;
                    break;
                }
            }
            if (!treffer) {
                gruppen.push_back({d, {stabId}});
                continue;
            }
            // Every bar after the first adds a line naming the group so far: three bars in one
            // direction give two lines, the first with two names, the second with three.
            treffer->stäbe.push_back(stabId);
            QStringList namen;
            for (qint64 id : treffer->stäbe) namen << StavoraModell::HoleStabName(m.beams.at(id), id);
            konflikte << QStringLiteral("Knoten ") + m.HoleKnotenName(&knoten, knotenId) +
                             QStringLiteral(" hat mehrere Stäbe mit gleichem Winkel (") +
                             StavoraModell::FormatiereMitDezimalstellen(treffer->richtung * (180.0 / pi), 2) +
                             QStringLiteral("°):\n  → ") + namen.join(QStringLiteral(", "));
        }
    }
    if (konflikte.isEmpty()) return false;
    m.dialog().meldung(QStringLiteral("Konflikte gefunden:\n\n") + konflikte.join(QStringLiteral("\n\n")));
    return true;
}
