#include "model/komponenten_tastenfilter.h"

#include "model/namenszeichen.h"
#include "model/stavora_modell.h"

namespace {

bool IstNamenszeichen(const QString& taste) {
    if (taste.isEmpty()) return false;
    for (QChar c : taste)
        if (!IstErlaubtesNamenszeichen(c)) return false;
    return true;
}

}  // namespace

bool Komponenten_CellKeyDown(StavoraModell& m, KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte,
                             const QString& taste) {
    if (spalte != 1) return false;
    const char16_t erstes = taste.isEmpty() ? 0 : taste.front().unicode();
    if (taste.size() == 1 && (erstes == Tastencode::Eingabe || erstes == Tastencode::Tab)) {
        const qint64 n = liste.Zeilenzahl();
        liste.BearbeiteZelle(zeile < n - 1 ? zeile + 1 : 0, 1);
        return true;
    }
    if (taste.size() == 1 && (erstes == Tastencode::Rücktaste || erstes == Tastencode::Entfernen)) return false;
    if (erstes >= Tastencode::Links && erstes <= Tastencode::Runter) return false;
    // Only the ASCII set itself counts: letters that merely fold onto it (the Kelvin sign,
    // the long s) would be dropped again by the rename filter.
    if (!IstNamenszeichen(taste)) {
        m.dialog().piep();
        return true;
    }
    if (liste.ZellText(zeile, 1).toUcs4().size() >= kNamenHöchstlänge) {
        m.dialog().piep();
        return true;
    }
    return false;
}
