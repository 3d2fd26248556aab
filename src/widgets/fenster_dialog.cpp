/*
 * Shows messages and questions as modal message boxes. Every call except piep goes through zeige,
 * which builds the box from a list of captions, blocks in exec and translates the clicked button
 * back into its index in that list. The public methods differ only in the texts, captions and icon
 * they pass and in what they make of the index.
 */
#include "widgets/fenster_dialog.h"

#include <QApplication>
#include <QPushButton>

#include <vector>

QMessageBox::Icon FensterDialog::alsIcon(Symbol symbol) {
    switch (symbol) {
    case Symbol::Keins: return QMessageBox::NoIcon;
    case Symbol::Info: return QMessageBox::Information;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Frage: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int FensterDialog::zeige(const QString& text, const QString& erklaerung, const QString& titel,
                         const QStringList& knoepfe, Symbol symbol) {
    QMessageBox box(eltern_.data());
    box.setIcon(alsIcon(symbol));
    box.setWindowTitle(titel);
    box.setText(text);
    if (!erklaerung.isEmpty()) box.setInformativeText(erklaerung);
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered
    // instead of shown literally.
    box.setTextFormat(Qt::PlainText);

    std::vector<QAbstractButton*> knopf;
    const qsizetype n = knoepfe.size();
    for (qsizetype i = 0; i < n; ++i) {
        QMessageBox::ButtonRole rolle = QMessageBox::ActionRole;
        if (i == 0) rolle = QMessageBox::AcceptRole;
        // Three captions get the roles Accept, Action, Reject; a single one keeps Accept, since n
        // > 1 fails.
        if (i == n - 1 && n > 1) rolle = QMessageBox::RejectRole;
        knopf.push_back(box.addButton(knoepfe[i], rolle));
    }
    if (!knopf.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(knopf.front()));
        if (knopf.size() > 1) box.setEscapeButton(knopf.back());
    }
    box.exec();
    QAbstractButton* gedrückt = box.clickedButton();
    for (std::size_t i = 0; i < knopf.size(); ++i)
        if (knopf[i] == gedrückt) return static_cast<int>(i);
    return -1;
}

void FensterDialog::meldung(const QString& text, const QString& titel, Symbol symbol) {
    zeige(text, {}, titel, {QStringLiteral("OK")}, symbol);
}

bool FensterDialog::frageJaNein(const QString& text, const QString& titel) {
    // Index 0 is "Ja"; "Nein" or Escape gives 1 and no button gives -1, so both count as no.
    return zeige(text, {}, titel, {QStringLiteral("Ja"), QStringLiteral("Nein")}, Symbol::Frage) == 0;
}

int FensterDialog::frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe,
                                    Symbol symbol) {
    return zeige(text, {}, titel, knoepfe, symbol);
}

int FensterDialog::frageMitErklaerung(const QString& text, const QString& erklaerung, const QStringList& knoepfe,
                                      Symbol symbol) {
    return zeige(text, erklaerung, {}, knoepfe, symbol);
}

void FensterDialog::piep() { QApplication::beep(); }
