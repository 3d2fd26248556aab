#include "model/knoten_kontextmenue.h"

#include "model/stavora_modell.h"

#include <exception>

namespace {

bool gleich(const QString& a, const char16_t* b) {
    return a.compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}

void führeAus(StavoraModell& m, const KontextmenüEintrag& eintrag, const KontextmenüFenster& fenster) {
    const QString& text = eintrag.text;
    const qint64 id = m.selectedNodeID;
    // The side word of the text is the side of the kind; the arrow points the other way.
    static const std::pair<const char16_t*, const char16_t*> lager[] = {
        {u"Festlager rechts \u25C0", u"festlager_rechts"}, {u"Festlager links \u25B6", u"festlager_links"},
        {u"Festlager oben \u25BC", u"festlager_oben"},     {u"Festlager unten \u25B2", u"festlager_unten"},
        {u"Loslager rechts \u25C0", u"loslager_rechts"},   {u"Loslager links \u25B6", u"loslager_links"},
        {u"Loslager oben \u25BC", u"loslager_oben"},       {u"Loslager unten \u25B2", u"loslager_unten"},
    };

    if (gleich(text, u"Kraft hinzufügen")) {
        if (fenster.NeueKraftFenster) fenster.NeueKraftFenster();
        return;
    }
    for (const auto& [eintragText, art] : lager) {
        if (gleich(text, eintragText)) {
            m.FügehinzuLager(id, QString::fromUtf16(art));
            return;
        }
    }
    if (gleich(text, u"Lager löschen")) {
        m.LöscheLager(id);
    } else if (gleich(text, u"Drehpunkt setzen")) {
        m.FügehinzuDrehpunktZuLager(id);
    } else if (gleich(text, u"Knoten Bearbeiten")) {
        if (fenster.KnotenBearbeitenFenster) fenster.KnotenBearbeitenFenster();
    } else if (gleich(text, u"Knoten Löschen")) {
        m.LöschenKnoten(id);
    } else if (gleich(text, u"Kräftepolygon anzeigen")) {
        if (fenster.KräftePlan) fenster.KräftePlan();
    } else if (eintrag.tag) {
        // Load and bar entries are known by their tag alone; their text is display only.
        if (gleich(eintrag.tag->typ, u"kraft")) m.LöscheKraft(id, eintrag.tag->id);
        else if (gleich(eintrag.tag->typ, u"stab")) m.LöscheStab(eintrag.tag->id);
    }
}

}  // namespace

void KontextmenüaktionVerarbeiten(StavoraModell& m, const KontextmenüEintrag& eintrag,
                                  const KontextmenüFenster& fenster) {
    try {
        führeAus(m, eintrag, fenster);
    } catch (const std::exception& e) {
        // What the failed action changed before the error stays; the canvas is not repainted.
        m.dialog().meldung(QStringLiteral("Fehler: ") + QString::fromUtf8(e.what()), {}, Benutzerdialog::Symbol::Keins);
        return;
    }
    m.FordereNeuzeichnenAn();
}
