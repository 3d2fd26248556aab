// End of a run that got through: the pass-limit notice, a warning line for every bar left
// unsolved and one report, the closing line of step 5, and the hand-over of the text
// (tabs to blanks, CR LF to "¶") to the display and its formatting.

#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/text_bausteine.h"
#include "text/anzeigeform.h"
#include "text/loesungs_anzeige.h"
#include "text/text_ohne_tags.h"

#include <QStringBuilder>

void BeendeLauf(StavoraModell& m, Berechnungslauf& lauf) {
    QStringList offen;
    for (const auto& [id, _] : lauf.OffeneStäbe) {
        const StabDaten* stab = m.beams.find(id);
        if (!stab || stab->isNullBeam.value_or(false)) continue;
        offen << StavoraModell::HoleStabName(*stab, id);
    }

    // Only a limit that left bars open is worth a box.
    if (lauf.Iterationszähler >= lauf.Iterationsgrenze && !offen.isEmpty())
        m.dialog().meldung(QStringLiteral("Die Berechnung wurde gestoppt, da die maximale Anzahl von ") +
                               QString::number(lauf.Iterationsgrenze) +
                               QStringLiteral(" Iterationen erreicht wurde. Überprüfe die Struktur auf mögliche Inkonsistenzen."),
                           QString(), Benutzerdialog::Symbol::Warnung);

    for (const QString& name : offen)
        m.Ausgabestring += QStringLiteral("Warnung: Stab ") % name % QStringLiteral(" wurde nicht berechnet.") % Text::ZE;
    if (!offen.isEmpty())
        m.dialog().meldung(QStringLiteral("Die Berechnungen wurden nicht abgeschlossen. Gründe:\n"
                                          "- Knoten mit zu vielen unbekannten Stäben\n"),
                           QString(), Benutzerdialog::Symbol::Warnung);

    m.Ausgabestring += QStringLiteral("└───────────────────────────────") % Text::ZE;
    ÜbergibLösungstext(m);
}

void ÜbergibLösungstext(StavoraModell& m) {
    m.FordereNeuzeichnenAn();
    InAnzeigeform(m.Ausgabestring);
    if (m.loesungsAnzeige) {
        m.loesungsAnzeige->zeigeTextOhneTags(EntferneTextTags(m.Ausgabestring));
        m.loesungsAnzeige->starteFormatierung(m.Ausgabestring);
    }
}
