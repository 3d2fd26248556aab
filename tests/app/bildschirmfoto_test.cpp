#include "app/interaktive_steuerung.h"
#include "app/main_menu_bar.h"
#include "app/toolbar1.h"
#include "app/vexa_splitter.h"
#include "test_anwendung.h"

#include <QListWidget>
#include <QMainWindow>
#include <QTextEdit>

#include <gtest/gtest.h>

// The shell as a person sees it: menu bar, toolbar with its pictures, the bar between the
// drawing area and the text below. Saved for a look; the checks are on the geometry.
TEST_F(GuiTest, ShellScreenshotShowsToolbarAndSplitter) {
    QMainWindow fenster;
    auto* leiste = new MainMenuBar;
    leiste->Constructor();
    fenster.setMenuBar(leiste);
    auto* werkzeuge = new CustomToolbar1(&fenster);
    fenster.addToolBar(werkzeuge);
    auto* inhalt = new QWidget;
    fenster.setCentralWidget(inhalt);
    fenster.resize(1100, 820);
    fenster.show();
    const int h = inhalt->height();
    const int w = inhalt->width();

    auto* canvas = new QWidget(inhalt);
    canvas->setAutoFillBackground(true);
    QPalette hell = canvas->palette();
    hell.setColor(QPalette::Window, QColor(250, 250, 252));
    canvas->setPalette(hell);
    auto* text = new QTextEdit(inhalt);
    auto* liste = new QListWidget(inhalt);
    liste->addItems({QStringLiteral("Knoten I"), QStringLiteral("Knoten II"), QStringLiteral("Stab S₁")});
    auto* bar = new Vexa_Splitter(inhalt);
    const int unten = 272;
    canvas->setGeometry(0, 0, w, h - unten - 12);
    bar->setGeometry(0, h - unten - 12, w, 12);
    text->setGeometry(0, h - unten, 801, unten);
    liste->setGeometry(801, h - unten, w - 801, unten);
    for (QWidget* kind : {canvas, static_cast<QWidget*>(text), static_cast<QWidget*>(liste),
                          static_cast<QWidget*>(bar)})
        kind->show();
    bar->AddControlBefore(canvas, 0);
    bar->AddControlAfter(text, 0);
    bar->AddControlAfter(liste, 0);
    ZeigeInteraktiveSteuerung(text);

    // Drag the bar 60 pixels up: the text and the list grow by as much.
    const int vorher = bar->y();
    bar->Event_MouseDown(500, 6);
    bar->Event_MouseDrag(500, -54);
    EXPECT_EQ(bar->y(), vorher - 60);
    EXPECT_EQ(text->height(), unten + 60);
    EXPECT_EQ(liste->y(), bar->y() + 12);

    const QImage bild = fenster.grab().toImage();
    EXPECT_FALSE(bild.isNull());
    const QString pfad = TestAusgabeOrdner() + QStringLiteral("/app_schale.png");
    EXPECT_TRUE(bild.save(pfad)) << pfad.toStdString();
}
