/*
 * Turns a display name into a position in the node's load list or into a bar id; among equal names
 * the first in stored order wins, and -1 means no match.
 */
#include "model/stavora_modell.h"

// Both lookups compare with the display name apart from letter case; nothing is trimmed.

qint64 StavoraModell::HoleKraftID(const QString& text, qint64 nodeId) const {
    const KnotenDaten* k = node.find(nodeId);
    if (!k) return -1;
    for (std::size_t i = 0; i < k->forces.size(); ++i) {
        // The name is built from the one-based position, the result is zero-based: the first load
        // is named with 1 but returned as 0.
        const QString name = HoleKraftName(k->forces[i], static_cast<qint64>(i) + 1);
        if (name.compare(text, Qt::CaseInsensitive) == 0) return static_cast<qint64>(i);
    }
    return -1;
}

qint64 StavoraModell::HoleStabID(const QString& text, qint64 nodeId) const {
    const KnotenDaten* k = node.find(nodeId);
    if (!k) return -1;
    for (const auto& [stabId, _] : k->connections) {
        const StabDaten* s = beams.find(stabId);
        if (!s) continue;
        if (HoleStabName(*s, stabId).compare(text, Qt::CaseInsensitive) == 0) return stabId;
    }
    return -1;
}
