#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class StavoraModell;

// Tag of a load or bar entry: "kraft" with the load's position in the node's "forces"
// (not the load's own id), or "stab" with the bar id.
struct Kontextmenükennung {
    QString typ;
    qint64 id = 0;
};

// One entry of the node context menu; an entry with children opens a submenu. Only the load
// and bar entries carry a tag, and only their text may repeat.
struct KontextmenüEintrag {
    QString text;
    std::optional<Kontextmenükennung> tag;
    std::vector<KontextmenüEintrag> kinder;
    bool untermenü = false;  // opens its children (possibly none) instead of an action
};

// The menu of the node selectedNodeID, built from its current record: the root (no text)
// holds, in order, "Kraft hinzufügen"; "Kraft löschen" with one entry per load; "Stab
// löschen" with one entry per bar of the node that exists; "Lager löschen" or the submenu
// "Lager hinzufügen" (Festlager, Loslager, four sides each); "Drehpunkt setzen" for a
// supported node that is not the pivot; "Knoten Bearbeiten", "Knoten Löschen",
// "Kräftepolygon anzeigen". Nothing while no node is selected or the node is gone.
std::optional<KontextmenüEintrag> BaueKnotenKontextmenü(const StavoraModell& m);

// A number in a menu label: two decimals, "." as decimal mark, no thousands separator; a
// value that rounds to zero shows no sign.
QString MenüZahl(double wert);

// The windows a menu entry opens, each modally over the main window; unset ones do nothing.
struct KontextmenüFenster {
    std::function<void()> NeueKraftFenster;
    std::function<void()> KnotenBearbeitenFenster;
    std::function<void()> KräftePlan;  // for the node selectedNodeID
};

// Carries out the chosen entry for the node selectedNodeID: by its text (letter case
// ignored) a support, the support's deletion, the pivot, the node's deletion or one of the
// windows; an entry with another text by its tag a load or bar deletion. Confirmations and
// refusals belong to the editing operations. Then requests a repaint. A failure is shown as
// "Fehler: " and its message, and then nothing is repainted.
void KontextmenüaktionVerarbeiten(StavoraModell& m, const KontextmenüEintrag& eintrag,
                                  const KontextmenüFenster& fenster);
