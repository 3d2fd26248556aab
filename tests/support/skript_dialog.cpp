/*
 * Records each call in protokoll and takes the replies from the front of antworten. Both kinds of
 * question share that one queue, so answers must be queued in the order the questions will come.
 */
#include "support/skript_dialog.h"

void SkriptDialog::meldung(const QString& text, const QString& titel, Symbol) {
    protokoll.push_back({Eintrag::Meldung, text, titel, {}});
}

bool SkriptDialog::frageJaNein(const QString& text, const QString& titel) {
    protokoll.push_back({Eintrag::JaNein, text, titel, {}});
    // The default holds only if the queue is empty; any value other than 0 counts as yes.
    int antwort = standardAntwort < 0 ? 0 : standardAntwort;
    if (!antworten.empty()) {
        antwort = antworten.front();
        antworten.pop_front();
    }
    return antwort != 0;
}

int SkriptDialog::frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe, Symbol) {
    protokoll.push_back({Eintrag::Knoepfe, text, titel, knoepfe});
    // With three buttons the default is index 2. A scripted index is returned as it is, without a
    // check against the number of buttons.
    int antwort = standardAntwort < 0 ? static_cast<int>(knoepfe.size()) - 1 : standardAntwort;
    if (!antworten.empty()) {
        antwort = antworten.front();
        antworten.pop_front();
    }
    return antwort;
}

void SkriptDialog::piep() {
    ++piepser;
    protokoll.push_back({Eintrag::Piep, {}, {}, {}});
}

QStringList SkriptDialog::meldungen() const {
    QStringList out;
    for (const auto& e : protokoll)
        if (e.art == Eintrag::Meldung) out << e.text;
    return out;
}

QStringList SkriptDialog::fragen() const {
    QStringList out;
    for (const auto& e : protokoll)
        if (e.art == Eintrag::JaNein || e.art == Eintrag::Knoepfe) out << e.text;
    return out;
}
