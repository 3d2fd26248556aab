#pragma once

#include "model/benutzerdialog.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

// The user dialog of the main window: every message and question of the core as a modal
// message box with exactly the texts and buttons that the core passes.
class FensterDialog : public Benutzerdialog {
public:
    explicit FensterDialog(QWidget* eltern = nullptr) : eltern_(eltern) {}

    void meldung(const QString& text, const QString& titel = {}, Symbol symbol = Symbol::Info) override;
    bool frageJaNein(const QString& text, const QString& titel = {}) override;
    int frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe,
                         Symbol symbol = Symbol::Frage) override;
    void piep() override;
    int frageMitErklaerung(const QString& text, const QString& erklaerung, const QStringList& knoepfe,
                           Symbol symbol = Symbol::Warnung) override;

    static QMessageBox::Icon alsIcon(Symbol symbol);

private:
    // Shows a box with the given buttons; the first is the default, the last (of two or
    // more) answers Escape. Returns the index of the pressed button, -1 when none was.
    int zeige(const QString& text, const QString& erklaerung, const QString& titel, const QStringList& knoepfe,
              Symbol symbol);

    QPointer<QWidget> eltern_;
};
