// Opening of a solution run: reset, input checks, step 1, reaction reset, pivot choice,
// step 2 and the first characters of step 3.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/gleiche_winkel.h"
#include "solver/nullstab_pruefung.h"
#include "solver/statische_bestimmtheit.h"
#include "solver/text_bausteine.h"
#include "text/loesungs_anzeige.h"

namespace {

// A refused structure: the message alone is the run's text, shown where the user looks;
// formatting still pending from an earlier run is cancelled by the display.
bool Abbruch(StavoraModell& m, const QString& meldung) {
    m.Ausgabestring += meldung + Text::ZE;
    if (m.loesungsAnzeige) m.loesungsAnzeige->zeigeEingabefehler(meldung);
    return false;
}

}  // namespace

bool PrüfeEingabeUndWähleDrehpunkt(StavoraModell& m, Berechnungslauf& lauf) {
    m.Ausgabestring.clear();
    m.AktualisierenAlleElemente();

    if (m.node.size() < 2) return Abbruch(m, QStringLiteral("Es müssen mindestens zwei Knoten vorhanden sein."));
    if (m.beams.empty()) return Abbruch(m, QStringLiteral("Es muss mindestens ein Stab vorhanden sein."));

    for (const auto& [id, knoten] : m.node) {
        if (!knoten.support.isEmpty()) ++lauf.AnzahlLager;
        lauf.AnzahlKräfte += static_cast<int>(knoten.forces.size());
    }
    if (lauf.AnzahlLager == 0) return Abbruch(m, QStringLiteral("Es muss mindestens ein Lager vorhanden sein."));
    if (lauf.AnzahlKräfte == 0) return Abbruch(m, QStringLiteral("Es muss mindestens eine Kraft vorhanden sein."));

    // Only a file can bring these; lengths in metres and every lever arm scale with Raster.
    if (m.Raster <= 0) return Abbruch(m, QStringLiteral("Die Rastergröße muss größer als 0 sein."));
    for (const auto& [id, knoten] : m.node) {
        if (!knoten.support.isEmpty() && LagerartNummer(knoten.support) == 0)
            return Abbruch(m, QStringLiteral("Unbekannte Lagerart am Knoten ") + m.HoleKnotenName(&knoten, id) +
                                  QStringLiteral(": ") + knoten.support);
    }

    if (PrüfeGleicheWinkelGlobal(m)) return false;

    // Step 1, framed by an empty line before and after.
    m.Ausgabestring += Text::ZE + PrüfeFachwerkBestimmtheit(m) + Text::ZE;

    for (auto& [id, knoten] : m.node) {
        knoten.reactionX = 0.0;
        knoten.reactionZ = 0.0;
    }

    // Pivot: the supported node marked as such (the last one if a file marked several);
    // with two supports and no mark, the second one becomes the pivot for good.
    lauf.GelagerteKnoten.clear();
    lauf.GewählterDrehpunkt = -1;
    for (const auto& [id, knoten] : m.node) {
        if (knoten.support.isEmpty()) continue;
        lauf.GelagerteKnoten.insert_or_assign(id, knoten.support);
        if (knoten.istDrehpunkt.value_or(false)) lauf.GewählterDrehpunkt = id;
    }
    if (lauf.GewählterDrehpunkt == -1 && lauf.GelagerteKnoten.size() == 2) {
        lauf.GewählterDrehpunkt = lauf.GelagerteKnoten.keys()[1];
        m.FügehinzuDrehpunktZuLager(lauf.GewählterDrehpunkt);
    }

    if (m.NullStabPrüfung) PrüfeNullstäbeAlle(m);

    m.Ausgabestring += QStringLiteral("┌──");
    return true;
}
