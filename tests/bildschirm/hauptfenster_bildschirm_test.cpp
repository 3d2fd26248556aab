// The main window on one screen, the offscreen platform given that screen: WIDTHxHEIGHT in
// STAVORA_TEST_BILDSCHIRM (CTest runs the program on several), a laptop's 1366 x 768 without it.
// With its frame the window lies wholly on the screen, at the default font and at a larger one,
// whose taller menu bar leaves less room; the canvas and the text areas give way to what the
// screen lacks, and the component list keeps its width inside the window.
#include "mainwindow/leinwand.h"
#include "mainwindow/stavora.h"
#include "support/gui/anwendungsschrift.h"
#include "support/gui/gui_hilfe.h"
#include "support/skript_dialog.h"
#include "widgets/ankerflaeche.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QSize TestBildschirm() {
    const QString wert = qEnvironmentVariable("STAVORA_TEST_BILDSCHIRM");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(^(\d+)x(\d+)$)")).match(wert);
    if (!m.hasMatch()) return QSize(1366, 768);
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

class Bildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's own screen, whatever platform the environment names.
        if (!QCoreApplication::instance()) qputenv("QT_QPA_PLATFORM", "offscreen");
        GuiApp(TestBildschirm());
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(0, 0), TestBildschirm()));
    }
};

TEST_F(Bildschirm, HauptfensterLiegtGanzAufDemBildschirm) {
    const QRect verfügbar = QGuiApplication::primaryScreen()->availableGeometry();
    for (const double punkte : {0.0, 12.0}) {
        SCOPED_TRACE(punkte);
        const AnwendungsSchrift schrift(punkte);
        SkriptDialog dialog;
        auto w = std::make_unique<Stavora>();
        w->modell().setzeDialog(&dialog);
        w->show();
        ASSERT_TRUE(WarteBisFreigelegt(*w));

        const QRect außen = w->frameGeometry();
        EXPECT_TRUE(verfügbar.contains(außen)) << außen.x() << "," << außen.y() << " " << außen.width() << "x"
                                               << außen.height();
        EXPECT_GT(außen.height(), w->height());  // the platform knows the frame, and it counts
        EXPECT_GT(außen.width(), w->width());
        const int leisten = w->height() - w->Inhalt()->height();
        const int platz = verfügbar.height() - (außen.height() - w->height()) - leisten;
        const int breite = verfügbar.width() - (außen.width() - w->width());
        const QSize inhalt(std::min(1100, breite), std::min(700, platz));
        EXPECT_EQ(w->Inhalt()->size(), inhalt);
        EXPECT_LE(w->minimumHeight(), w->height());
        EXPECT_EQ(w->minimumWidth(), std::min(1000, breite));
        EXPECT_EQ(w->Canvas1()->height() + 12 + 272, inhalt.height());
        EXPECT_EQ(w->Canvas1()->width(), inhalt.width());
        if (platz >= 700) {
            EXPECT_EQ(w->Canvas1()->height(), 416);
        } else {
            // The bars and the frame leave less than 700: the canvas gives way, and the window
            // cannot be made higher than the screen by its minimum.
            EXPECT_EQ(w->Canvas1()->height(), 416 - (700 - platz));
            EXPECT_EQ(w->minimumHeight(), w->height());
        }
        // A narrower window takes the width from the text areas; the list keeps its own.
        EXPECT_EQ(w->Komponenten()->geometry(), QRect(inhalt.width() - 299, inhalt.height() - 272, 299, 272));
        EXPECT_EQ(w->TextAreaStyled()->geometry(), QRect(0, inhalt.height() - 272, inhalt.width() - 299, 272));
        const QRect liste(w->Komponenten()->mapTo(w.get(), QPoint(0, 0)), w->Komponenten()->size());
        EXPECT_TRUE(w->rect().contains(liste));
        w->modell().SchliessenErlaubt = true;
    }
}

}  // namespace
