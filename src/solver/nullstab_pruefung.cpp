/*
 * Writes the frame of step 2 into m.Ausgabestring and lets the three zero-force rules fill it node
 * by node. The rules mark bars in m and append their own lines to the same string, so the frame
 * has to be opened before the loop and closed after it.
 */
#include "solver/nullstab_pruefung.h"

#include "model/stavora_modell.h"
#include "solver/nullstab_regeln.h"
#include "solver/text_bausteine.h"

void PrüfeNullstäbeAlle(StavoraModell& m) {
    QString& text = m.Ausgabestring;
    text += QStringLiteral("┌── [TITEL_1]Schritt 2: Nullstäbe bestimmen[/TITEL_1]") + Text::ZE;
    text += QStringLiteral("    Es gibt drei Regeln, um Nullstäbe zu erkennen, die vor der Berechnung angewendet "
                           "werden, um diese zu erleichtern.") +
            Text::ZE;
    text += QStringLiteral("    ┌─ [TITEL_3]Folgende Stäbe wurden als Nullstäbe erkannt:[/TITEL_3]") + Text::ZE;

    // One pass over the nodes that exist now; every rule runs on every node.
    bool gefunden = false;
    for (const qint64 id : m.node.keys()) {
        // Stored separately because chaining the calls with || would skip the later rules after a
        // hit, along with their marking and text.
        const bool r1 = PrüfeNullstabRegel1(m, id);
        const bool r2 = PrüfeNullstabRegel2(m, id);
        const bool r3 = PrüfeNullstabRegel3(m, id);
        if (r1 || r2 || r3) gefunden = true;
    }

    if (!gefunden)
        text += QStringLiteral("          ▪ Mit den drei Regeln wurden keine Nullstäbe gefunden,") +
                QStringLiteral(" jedoch können durch nachfolgende Berechnungen noch Nullstäbe bestimmt werden.") +
                Text::ZE;
    text += QStringLiteral("    └─────") + Text::ZE;
    text += QStringLiteral("└───────────────────────────────") + Text::ZE + Text::ZE;
}
