/*
 * Checks a typed magnitude and hands it to the model; each refusal returns before the model is
 * touched.
 */
#include "dialogs/kraft_uebernehmen.h"

#include "dialogs/zahl_eingabe.h"
#include "model/stavora_modell.h"

#include <cmath>

bool KraftÜbernehmen(StavoraModell& m, const QString& betragText, const QString& nameText, double winkel) {
    try {
        const QString betragRoh = betragText.trimmed();
        const QString name = nameText.trimmed();
        const double betrag = LiesZahlAmAnfang(betragRoh);
        // Written as a negation so that NaN would be refused too; infinity passes here and is
        // caught by the next check.
        if (!(betrag > 0)) {
            m.dialog().meldung(kPositiverBetrag, {}, Benutzerdialog::Symbol::Keins);
            return false;
        }
        if (!std::isfinite(betrag) || betrag > kGrößterEingabewert) {
            m.dialog().meldung(kBetragZuGroß, {}, Benutzerdialog::Symbol::Keins);
            return false;
        }
        m.FügehinzuKraft(m.selectedNodeID, betrag, winkel, name);
        return true;
    } catch (...) {
    }
    // Showing the message can throw as well, hence a second try that still ends in false.
    try {
        m.dialog().meldung(kKraftUnerwartet, QStringLiteral("Fehler"), Benutzerdialog::Symbol::Fehler);
    } catch (...) {
    }
    return false;
}
