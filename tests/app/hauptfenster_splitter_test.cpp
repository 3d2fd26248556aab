#include "app/vexa_splitter.h"
#include "mainwindow/leinwand.h"
#include "mainwindow/stavora.h"
#include "support/warte.h"
#include "test_anwendung.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The bar in the main window: the canvas above it and the text areas and the list below it
// follow a drag, within the minimums and the window.
TEST_F(GuiTest, MainWindowSplitterSharesTheHeightWithinItsLimits) {
    auto* fenster = new Stavora;
    fenster->show();
    Vexa_Splitter* bar = fenster->Vexa_Splitter1();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->BeforeControls().size(), 1u);
    ASSERT_EQ(bar->AfterControls().size(), 3u);
    QWidget* canvas = fenster->Canvas1();
    ASSERT_EQ(bar->BeforeControls()[0].Objekt(), canvas);
    QWidget* styled = fenster->TextAreaStyled();
    QWidget* normal = fenster->TextAreaNormal();
    QWidget* liste = fenster->Komponenten();
    const int fensterHöhe = bar->parentWidget()->height();

    auto prüfeAnschluss = [&] {
        EXPECT_EQ(canvas->height(), bar->y());
        for (QWidget* unten : {styled, normal, liste}) {
            EXPECT_EQ(unten->y(), bar->y() + bar->height());
            EXPECT_EQ(unten->y() + unten->height(), fensterHöhe);
        }
    };
    prüfeAnschluss();

    const int start = bar->y();
    bar->Event_MouseDown(500, 6);
    bar->Event_MouseDrag(500, 6 - 80);
    EXPECT_EQ(bar->y(), start - 80);
    prüfeAnschluss();

    bar->Event_MouseDown(500, 6);
    bar->Event_MouseDrag(500, -5000);
    EXPECT_EQ(canvas->height(), 100);
    prüfeAnschluss();

    bar->Event_MouseDown(500, 6);
    bar->Event_MouseDrag(500, 5000);
    EXPECT_EQ(styled->height(), 100);
    EXPECT_EQ(liste->height(), 100);
    prüfeAnschluss();

    // Taller window, bar dragged to the top, window back to its height: the bar stays inside.
    fenster->resize(fenster->width(), fenster->height() + 200);
    ASSERT_TRUE(WarteBis([&] { return bar->parentWidget()->height() == fensterHöhe + 200; }));
    bar->Event_MouseDown(500, 6);
    bar->Event_MouseDrag(500, -5000);
    EXPECT_EQ(canvas->height(), 100);
    fenster->resize(fenster->width(), fenster->height() - 200);
    // The bar, pushed out above, is corrected from the event loop after the resize.
    WarteBis([&] { return bar->parentWidget()->height() == fensterHöhe && bar->y() >= 100; });
    EXPECT_GE(bar->y(), 100);
    EXPECT_EQ(bar->parentWidget()->height(), fensterHöhe);
    prüfeAnschluss();
    EXPECT_GE(styled->height(), 100);

    fenster->modell().SchliessenErlaubt = true;
    delete fenster;
}
