#include "mainwindow/hauptfenster_masse.h"

#include <algorithm>

Hauptfenstermaße BerechneHauptfenstermaße(const QRect& verfügbar, const QMargins& rahmen, int leisten) {
    const int rahmenHöhe = rahmen.top() + rahmen.bottom();
    const int rahmenBreite = rahmen.left() + rahmen.right();
    const int passt = std::max(0, verfügbar.height() - rahmenHöhe);
    const int höhe = std::min(kHauptfensterInhalt.height() + leisten, passt);
    const int mindestHöhe = std::min(kHauptfensterInhaltMindestens.height() + leisten, passt);
    const int breite = kHauptfensterInhalt.width();

    // Centred with its frame; on a narrower area the left edge stays in view.
    const int links = verfügbar.x() + std::max(0, (verfügbar.width() - breite - rahmenBreite) / 2);
    const int oben = verfügbar.y() + std::max(0, (verfügbar.height() - höhe - rahmenHöhe) / 2);
    return {QRect(links + rahmen.left(), oben + rahmen.top(), breite, höhe),
            QSize(kHauptfensterInhaltMindestens.width(), mindestHöhe),
            rahmen.isNull() && verfügbar.height() - höhe < kRahmenReserve};
}

std::optional<Hauptfenstermaße> KorrigiereHauptfenstermaße(const QRect& geometrie, const QMargins& rahmen,
                                                           const QRect& verfügbar, int leisten) {
    if (rahmen.isNull() || verfügbar.isEmpty() || verfügbar.contains(geometrie.marginsAdded(rahmen)))
        return std::nullopt;
    const Hauptfenstermaße maße = BerechneHauptfenstermaße(verfügbar, rahmen, leisten);
    if (maße.geometrie == geometrie) return std::nullopt;
    return maße;
}
