// The message boxes of the windows' user dialog: exactly the texts and buttons asked for.
#include "support/gui/gui_hilfe.h"
#include "widgets/fenster_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

namespace {

TEST(FensterDialogTest, FrageMitKnöpfenZeigtGenauDieTexte) {
    GuiApp();
    FensterDialog d;
    QString text, titel;
    QStringList knöpfe;
    // The answer has to be arranged before the question is asked, because the call below returns
    // only with the chosen button. The callback copies the texts while the box still exists.
    BeantworteNächsteMeldung(QStringLiteral("Abbrechen"), [&](QMessageBox* box) {
        text = box->text();
        titel = box->windowTitle();
        for (auto* b : box->buttons()) knöpfe << b->text();
    });
    const int antwort = d.frageMitKnoepfen(QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"),
                                           QStringLiteral("Beenden bestätigen"),
                                           {QStringLiteral("Beenden"), QStringLiteral("Abbrechen")});
    // The result is the position in the list passed in: "Beenden" is 0 and "Abbrechen" is 1, so
    // pressing "Abbrechen" gives 1.
    EXPECT_EQ(antwort, 1);
    EXPECT_EQ(text, QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"));
    EXPECT_EQ(titel, QStringLiteral("Beenden bestätigen"));
    // Membership together with the count of 2 pins the exact set of buttons without fixing the
    // order in which the box lists them.
    EXPECT_TRUE(knöpfe.contains(QStringLiteral("Beenden")));
    EXPECT_TRUE(knöpfe.contains(QStringLiteral("Abbrechen")));
    EXPECT_EQ(knöpfe.size(), 2);
}

TEST(FensterDialogTest, ErklärungUndJaNein) {
    GuiApp();
    FensterDialog d;
    QString info;
    // The explanation must arrive as the box's informative text, apart from the question itself.
    BeantworteNächsteMeldung(QStringLiteral("Ja, alles löschen"), [&](QMessageBox* box) { info = box->informativeText(); });
    EXPECT_EQ(d.frageMitErklaerung(QStringLiteral("Möchten Sie wirklich alles löschen?"),
                                   QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden."),
                                   {QStringLiteral("Ja, alles löschen"), QStringLiteral("Abbrechen")}),
              0);
    EXPECT_EQ(info, QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden."));
    // One answer is arranged per box, so each question below gets its own beforehand.
    BeantworteNächsteMeldung(QStringLiteral("Ja"));
    EXPECT_TRUE(d.frageJaNein(QStringLiteral("Wirklich?")));
    BeantworteNächsteMeldung(QStringLiteral("Nein"));
    EXPECT_FALSE(d.frageJaNein(QStringLiteral("Wirklich?")));
    QString gezeigt;
    // This call returns nothing to compare, so the text captured from the box is what gets
    // checked.
    BeantworteNächsteMeldung(QStringLiteral("OK"), [&](QMessageBox* box) { gezeigt = box->text(); });
    d.meldung(QStringLiteral("Knoten existiert nicht."));
    EXPECT_EQ(gezeigt, QStringLiteral("Knoten existiert nicht."));
}

}  // namespace
