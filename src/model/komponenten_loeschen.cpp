#include "model/komponenten_loeschen.h"

#include "model/stavora_modell.h"
#include "model/zeilenkennung.h"

bool Komponenten_CellPressed(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte) {
    if (spalte == 2) {
        const std::optional<ZeilenZiel> ziel = LiesZeilenkennung(liste.ZeilenTag(zeile));
        if (!ziel) return true;
        switch (ziel->art) {
        case Komponentenart::Knoten:
            m.LöschenKnoten(ziel->id);
            break;
        case Komponentenart::Stab:
            m.LöscheStab(ziel->id);
            break;
        case Komponentenart::Kraft:
            // Index -1 would clear every load of the node without asking; a row stands for
            // one load, so a negative position names none.
            if (ziel->index >= 0) m.LöscheKraft(ziel->id, ziel->index);
            break;
        }
        return true;
    }
    if (spalte == 1) {
        liste.BearbeiteZelle(zeile, 1);
        return true;
    }
    return false;
}
