/*
 * Computes the main window's opening rectangle from the available screen area, and a corrected one
 * once the frame is known. Both steps count the frame through the same helper, so the check for a
 * fit and the new placement agree.
 */
#include "mainwindow/hauptfenster_masse.h"

#include <algorithm>

namespace {

// The frame as the placement counts it (see BerechneHauptfenstermaße).
QMargins GezählterRahmen(const QMargins& rahmen, double pixelVerhältnis) {
    // A null frame stays null at any pixel ratio, because the callers read it as "not known yet".
    if (rahmen.isNull() || pixelVerhältnis == 1.0) return rahmen;
    return rahmen + QMargins(1, 1, 1, 1);
}

}  // namespace

Hauptfenstermaße BerechneHauptfenstermaße(const QRect& verfügbar, const QMargins& rahmenGemeldet, int leisten,
                                          double pixelVerhältnis) {
    const QMargins rahmen = GezählterRahmen(rahmenGemeldet, pixelVerhältnis);
    const int rahmenHöhe = rahmen.top() + rahmen.bottom();
    const int rahmenBreite = rahmen.left() + rahmen.right();
    const int passtHoch = std::max(0, verfügbar.height() - rahmenHöhe);
    const int passtBreit = std::max(0, verfügbar.width() - rahmenBreite);
    // Example at ratio 1: area 1280 x 720 at (0,0), frame 8 left, right and bottom and 31 on top,
    // leisten 60. Then 681 pixels fit in height, the size is 1100 x 681 and the content starts at
    // (90, 31).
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
                                                           const QRect& verfügbar, int leisten,
                                                           double pixelVerhältnis) {
    if (rahmen.isNull() || verfügbar.isEmpty() ||
        verfügbar.contains(geometrie.marginsAdded(GezählterRahmen(rahmen, pixelVerhältnis))))
        return std::nullopt;
    const Hauptfenstermaße maße = BerechneHauptfenstermaße(verfügbar, rahmen, leisten, pixelVerhältnis);
    // An area smaller than the frame alone cannot hold the window at all, so the computed place
    // may equal the current one; then there is nothing to move.
    if (maße.geometrie == geometrie) return std::nullopt;
    return maße;
}
