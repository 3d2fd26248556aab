#include "mainwindow/hauptfenster_masse.h"

#include <algorithm>

Hauptfenstermaße BerechneHauptfenstermaße(const QRect& verfügbar, const QMargins& rahmen, int leisten) {
    const int rahmenHöhe = rahmen.top() + rahmen.bottom();
    const int rahmenBreite = rahmen.left() + rahmen.right();
    const int passtHoch = std::max(0, verfügbar.height() - rahmenHöhe);
    const int passtBreit = std::max(0, verfügbar.width() - rahmenBreite);
    const int höhe = std::min(kHauptfensterInhalt.height() + leisten, passtHoch);
    const int breite = std::min(kHauptfensterInhalt.width(), passtBreit);
    const QSize mindestens(std::min(kHauptfensterInhaltMindestens.width(), passtBreit),
                           std::min(kHauptfensterInhaltMindestens.height() + leisten, passtHoch));

    // Centred with its frame; an area smaller than the frame alone keeps the top-left corner.
    const int links = verfügbar.x() + std::max(0, (verfügbar.width() - breite - rahmenBreite) / 2);
    const int oben = verfügbar.y() + std::max(0, (verfügbar.height() - höhe - rahmenHöhe) / 2);
    const bool füllt = verfügbar.width() - breite < kRahmenReserve || verfügbar.height() - höhe < kRahmenReserve;
    return {QRect(links + rahmen.left(), oben + rahmen.top(), breite, höhe), mindestens,
            rahmen.isNull() && füllt};
}

std::optional<Hauptfenstermaße> KorrigiereHauptfenstermaße(const QRect& geometrie, const QMargins& rahmen,
                                                           const QRect& verfügbar, int leisten) {
    if (rahmen.isNull() || verfügbar.isEmpty() || verfügbar.contains(geometrie.marginsAdded(rahmen)))
        return std::nullopt;
    const Hauptfenstermaße maße = BerechneHauptfenstermaße(verfügbar, rahmen, leisten);
    if (maße.geometrie == geometrie) return std::nullopt;
    return maße;
}
