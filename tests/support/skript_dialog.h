#pragma once

#include "model/benutzerdialog.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// A user dialog for tests: records what was shown and answers from a script. When the
// script runs dry, yes/no questions answer "Nein" and button questions the last button
// (the usual "Abbrechen"/"Nein") unless standardAntwort says otherwise.
class SkriptDialog : public Benutzerdialog {
public:
    struct Eintrag {
        enum Art { Meldung, JaNein, Knoepfe, Piep } art;
        QString text;
        QString titel;
        QStringList knoepfe;
    };

    void meldung(const QString& text, const QString& titel, Symbol) override;
    bool frageJaNein(const QString& text, const QString& titel) override;
    int frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe, Symbol) override;
    void piep() override;

    // Queue answers: true/false for yes/no questions, an index for button questions.
    void antworteJa(int anzahl = 1) { for (int i = 0; i < anzahl; ++i) antworten.push_back(1); }
    void antworteNein(int anzahl = 1) { for (int i = 0; i < anzahl; ++i) antworten.push_back(0); }
    void antworteKnopf(int index) { antworten.push_back(index); }

    QStringList meldungen() const;  // texts of all message boxes, in order
    QStringList fragen() const;     // texts of all questions, in order
    void leeren() { protokoll.clear(); antworten.clear(); }

    std::vector<Eintrag> protokoll;
    std::deque<int> antworten;
    int standardAntwort = -1;  // -1: "Nein" / last button
    int piepser = 0;
};
