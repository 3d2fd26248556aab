/*
 * Carries a new name from the edited list cell to its record: the text is filtered and shown again
 * first, then the row tag decides which node, bar or load receives it.
 */
#include "model/komponenten_umbenennen.h"

#include "model/stavora_modell.h"
#include "model/zeilenkennung.h"

void Komponenten_CellTextChanged(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte) {
    if (spalte != 1) return;
    const QString name = StavoraModell::EntferneUnerlaubteZeichen(liste.ZellText(zeile, 1));
    liste.SetzeZellText(zeile, 1, name);
    const std::optional<ZeilenZiel> ziel = LiesZeilenkennung(liste.ZeilenTag(zeile));
    if (!ziel) return;
    switch (ziel->art) {
    case Komponentenart::Knoten:
        if (KnotenDaten* k = m.node.find(ziel->id)) k->name = name;
        break;
    case Komponentenart::Stab:
        if (StabDaten* s = m.beams.find(ziel->id)) s->name = name;
        break;
    // The tag's index is a position in the node's load vector, so one outside its current size
    // stores nothing.
    case Komponentenart::Kraft:
        if (KnotenDaten* k = m.node.find(ziel->id))
            if (ziel->index >= 0 && ziel->index < static_cast<qint64>(k->forces.size()))
                k->forces[static_cast<std::size_t>(ziel->index)].name = name;
        break;
    }
}
