#pragma once

#include "support/gui/gui_hilfe.h"
#include "mainwindow/stavora.h"
#include "support/skript_dialog.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// A shown main window whose questions are answered by a script.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        w = std::make_unique<Stavora>();
        w->modell().setzeDialog(&dialog);
        w->show();
        // Exposed: from here on a repaint paints at once.
        ASSERT_TRUE(WarteBisFreigelegt(*w));
    }
    void TearDown() override {
        w->modell().SchliessenErlaubt = true;
        w.reset();
    }
    StavoraModell& m() { return w->modell(); }
    // The styled area shows its final text and the timer is done.
    bool formatiert() { return w->TextAreaStyled()->isVisible() && !w->FormatierungsTimer()->isActive(); }

    SkriptDialog dialog;
    std::unique_ptr<Stavora> w;
};
