#include "solver/berechne_alles.h"

#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"

#include <exception>

namespace {
void FühreLaufAus(StavoraModell& m) {
    Berechnungslauf lauf;
    if (!PrüfeEingabeUndWähleDrehpunkt(m, lauf)) return;
    ZerlegeLasten(m, lauf);
    if (BildeMomentensumme(m, lauf)) BerechneLagerreaktionen(m, lauf);
    DurchlaufeKnoten(m, lauf);
    if (!PrüfeGleichgewichtAllerKnoten(m, lauf)) return;
    BeendeLauf(m, lauf);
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
