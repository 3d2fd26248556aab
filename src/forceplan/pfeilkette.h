#pragma once

#include "forceplan/kraftpfeil.h"
#include "forceplan/kraftsimulationsauftrag.h"
#include "forceplan/pfeilquelle.h"

#include <QPointF>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <vector>

// A chain whose end came back to the start point: its arrows in laying order and the end
// of its last arrow.
struct GeschlosseneKette {
    std::vector<Kraftpfeil> pfeile;
    QPointF ende;
};

// Pruning test after the arrow at position i (i < last): the chain may go on only while
// the distance d from its end back to the start is at most R + t, with R the summed
// lengths |kraft * maßstab| of the arrows at positions i+1 .. last (senses do not matter).
bool KetteKannZurückkehren(QPointF ende, QPointF start, const Pfeilreihenfolge& reihenfolge, std::size_t i,
                           double maßstab, double toleranz);

// Closure test after the last arrow: closed when |dx| < t and |dz| < t, both strictly.
bool KetteIstGeschlossen(QPointF ende, QPointF start, double toleranz);

// The reversal flags of a sign mask: bit k reverses the arrow at position k, and only a
// bar arrow reads its bit.
std::vector<char> UmkehrungenAusMaske(const Pfeilreihenfolge& reihenfolge, quint64 maske);

// One order prepared for laying under many sign masks: the offset of every arrow and the
// remaining length after every position are computed once.
//
// An arrow runs from the current point by L = kraft * maßstab times (cos a, sin a), a the
// angle in radians, in the screen frame (z down); for a load the sine is negated, which
// turns its statics-frame angle into the direction in which it acts. A reversed bar runs
// the other way but keeps its "kraft" and its colour (DruckStab for kraft < 0, else
// ZugStab; loads and reactions grey). The pruning test follows every arrow but the last,
// the closure test the last one.
class Kettenvorlage {
public:
    Kettenvorlage(const Pfeilreihenfolge& reihenfolge, double maßstab, double toleranz);

    std::size_t größe() const { return reihenfolge_.size(); }
    // Lays the chain from (0, 0); nullopt when it is given up, does not close, or a stop
    // is requested while it is laid.
    std::optional<GeschlosseneKette> Lege(const std::vector<char>& umkehren, const Stabfarben& farben,
                                          const std::atomic<bool>* stoppen = nullptr) const;
    // The same with a caller's buffer for the corner points, for the search's inner loop.
    std::optional<GeschlosseneKette> Lege(const std::vector<char>& umkehren, const Stabfarben& farben,
                                          const std::atomic<bool>* stoppen, std::vector<QPointF>& puffer) const;

private:
    Pfeilreihenfolge reihenfolge_;
    double toleranz_;
    std::vector<double> dx_, dz_;  // unreversed offset of every arrow
    std::vector<double> rest_;     // remaining length after every position
};

// One chain of an order under a sign mask (bit k for position k).
std::optional<GeschlosseneKette> LegePfeilkette(const Pfeilreihenfolge& reihenfolge, quint64 maske, double maßstab,
                                                double toleranz, const Stabfarben& farben = {});
