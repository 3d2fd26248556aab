#include "solver/festlager_reaktion.h"

#include "model/lagerart.h"
#include "model/records.h"

#include <cmath>

bool PrüfeObFestlagerReaktionVorhanden(const StavoraModell&, const KnotenDaten& knoten) {
    if (!IstFestlager(knoten.support)) return true;
    // Strictly above the bound; NaN compares false and so counts as no reaction.
    return std::abs(knoten.reactionX) > 0.001 || std::abs(knoten.reactionZ) > 0.001;
}
