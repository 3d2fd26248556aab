#pragma once

#include <QString>
#include <QStringList>

// Everything the core asks of the user or tells the user goes through this interface. The
// GUI answers with message boxes, the tests with scripted answers.
class Benutzerdialog {
public:
    enum class Symbol { Keins, Info, Warnung, Fehler, Frage };

    virtual ~Benutzerdialog() = default;

    virtual void meldung(const QString& text, const QString& titel = {}, Symbol symbol = Symbol::Info) = 0;
    // "Ja" / "Nein"; true for "Ja".
    virtual bool frageJaNein(const QString& text, const QString& titel = {}) = 0;
    // Buttons named by the caller; returns the index of the chosen button, -1 when dismissed.
    virtual int frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe,
                                 Symbol symbol = Symbol::Frage) = 0;
    virtual void piep() = 0;
    // A question with an explanation below it (the confirmations before a deletion). The
    // window may show the explanation apart; by default it follows the question after an
    // empty line. Returns the index of the chosen button, -1 when dismissed.
    virtual int frageMitErklaerung(const QString& text, const QString& erklaerung, const QStringList& knoepfe,
                                   Symbol symbol = Symbol::Warnung) {
        return frageMitKnoepfen(text + QStringLiteral("\n\n") + erklaerung, QString(), knoepfe, symbol);
    }
};

// Answers nothing and shows nothing; for a model that has no one to ask.
class StummerDialog : public Benutzerdialog {
public:
    void meldung(const QString&, const QString&, Symbol) override {}
    bool frageJaNein(const QString&, const QString&) override { return false; }
    int frageMitKnoepfen(const QString&, const QString&, const QStringList&, Symbol) override { return -1; }
    void piep() override {}
};
