#include "solver/berechne_alles.h"

#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/nicht_endlicher_wert.h"
#include "solver/text_bausteine.h"

#include <exception>

namespace {

// The text so far, one error line that names the step and the closing line of its frame are
// shown; the same reason goes into a message box. What the run stored before stays: every
// value is written into the text, or checked, before it is stored, so none of it is infinite.
void BrichAbOhneEndlicheZahl(StavoraModell& m, int schritt) {
    const QString grund = QStringLiteral("In Schritt ") + QString::number(schritt) +
                          QStringLiteral(" ergibt sich ein Wert, der keine endliche Zahl ist (Zahlenüberlauf). "
                                         "Die Lasten oder Abstände der Struktur sind zu groß.");
    const QString abbruch = QStringLiteral("Die Berechnung wurde abgebrochen: ");
    if (!m.Ausgabestring.endsWith(Text::ZE)) m.Ausgabestring += Text::ZE;
    m.Ausgabestring += QStringLiteral("    [FEHLER] ") + abbruch + grund + Text::ZE;
    m.Ausgabestring += QStringLiteral("└───────────────────────────────") + Text::ZE;
    ÜbergibLösungstext(m);
    m.dialog().meldung(abbruch + grund, QString(), Benutzerdialog::Symbol::Fehler);
}

void FühreLaufAus(StavoraModell& m) {
    Berechnungslauf lauf;
    int schritt = 2;  // the input checks and step 1 write no computed number
    try {
        if (!PrüfeEingabeUndWähleDrehpunkt(m, lauf)) return;
        schritt = 3;
        ZerlegeLasten(m, lauf);
        schritt = 4;
        if (BildeMomentensumme(m, lauf)) BerechneLagerreaktionen(m, lauf);
        schritt = 5;
        DurchlaufeKnoten(m, lauf);
        if (!PrüfeGleichgewichtAllerKnoten(m, lauf)) return;
        BeendeLauf(m, lauf);
    } catch (const NichtEndlicherWert&) {
        BrichAbOhneEndlicheZahl(m, schritt);
    }
}

void MeldeFehler(StavoraModell& m, const QString& detail) {
    m.dialog().meldung(QStringLiteral("Bei der Berechnung ist ein Fehler aufgetreten: ") + detail, QString(),
                       Benutzerdialog::Symbol::Fehler);
}
}  // namespace

void BerechneAlles(StavoraModell& m) {
    // The one catch boundary of a run: nothing may reach the event loop.
    try {
        FühreLaufAus(m);
    } catch (const std::exception& e) {
        MeldeFehler(m, QString::fromUtf8(e.what()));
    } catch (...) {
        MeldeFehler(m, QStringLiteral("unbekannter Fehler"));
    }
}
