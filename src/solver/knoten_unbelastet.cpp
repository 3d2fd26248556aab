#include "model/stavora_modell.h"
#include "solver/linien_test.h"
#include "solver/nullstab_regeln.h"

// Only the lines of action of the far node's loads count: a load along the reference line,
// in either sense, cannot load the bar that rule 2 is about; its support plays no part.
bool PrüfeKnotenUnbelastet(const StavoraModell& m, qint64 nodeID, const StabDaten& stab, double referenzWinkel) {
    qint64 fern = 0;
    if (stab.node1 == nodeID)
        fern = stab.node2;
    else if (stab.node2 == nodeID)
        fern = stab.node1;
    else
        return false;

    const KnotenDaten* fernKnoten = m.node.find(fern);
    if (!fernKnoten) return false;
    for (const KraftDaten& last : fernKnoten->forces)
        if (!LiegenAufEinerLinie(last.angle, referenzWinkel)) return false;
    return true;
}
