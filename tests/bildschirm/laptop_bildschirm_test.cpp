// The main window on a laptop screen of 1366 x 768 (the offscreen platform given that screen):
// with its frame it lies wholly on the screen, at the default font and at a larger one, whose
// taller menu bar leaves less room; the canvas gives way to what menu bar and toolbar take.
#include "mainwindow/leinwand.h"
#include "mainwindow/stavora.h"
#include "support/gui/anwendungsschrift.h"
#include "support/gui/gui_hilfe.h"
#include "support/skript_dialog.h"
#include "widgets/ankerflaeche.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LaptopBildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        QString pfad;
        if (!QCoreApplication::instance()) {
            // One screen of 1366 x 768 for the offscreen platform, before the application exists;
            // one file per process, as test programs of other builds may run at the same time.
            pfad = QDir::temp().filePath(
                QStringLiteral("stavora-bildschirm-%1.json").arg(QCoreApplication::applicationPid()));
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
            datei.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pfad));
        }
        GuiApp();
        if (!pfad.isEmpty()) QFile::remove(pfad);  // the platform has read it
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    }
};

TEST_F(LaptopBildschirm, HauptfensterLiegtGanzAufDemBildschirm) {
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
        const int leisten = w->height() - w->Inhalt()->height();
        const int platz = verfügbar.height() - (außen.height() - w->height()) - leisten;
        EXPECT_EQ(w->Inhalt()->size(), QSize(1100, std::min(700, platz)));
        EXPECT_LE(w->minimumHeight(), w->height());
        EXPECT_EQ(w->Canvas1()->height() + 12 + 272, w->Inhalt()->height());
        if (platz >= 700) {
            EXPECT_EQ(w->Canvas1()->size(), QSize(1100, 416));
        } else {
            // The bars and the frame leave less than 700: the canvas gives way, and the window
            // cannot be made higher than the screen by its minimum.
            EXPECT_EQ(w->Canvas1()->size(), QSize(1100, 416 - (700 - platz)));
            EXPECT_EQ(w->minimumHeight(), w->height());
        }
        w->modell().SchliessenErlaubt = true;
    }
}

}  // namespace
