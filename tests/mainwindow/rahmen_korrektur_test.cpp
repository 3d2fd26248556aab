// The main window's placement once the window manager has framed it: the frame is handed in as
// the platform would report it now, and the window's events after show are delivered by hand.
#include "mainwindow/rahmen_korrektur.h"
#include "support/gui/gui_hilfe.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QFocusEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// X11's frame extents 1, 1, 20, 5 (left, right, top, bottom) in QMargins' order.
const QMargins kTitelleiste(1, 20, 1, 5);
// A laptop screen of 1366 x 768 with a panel of 32 pixels at the top (the offscreen platform
// would push a window at the screen's top edge down by its own frame).
const QRect kLaptop(0, 32, 1366, 736);
// Where the placement before show puts the window there, the frame counted as zero, and where
// it belongs with the frame.
const QRect kLaptopOhneRahmen(133, 32, 1100, 736);
const QRect kLaptopMitRahmen(133, 52, 1100, 711);

class HauptfensterRahmen : public ::testing::Test {
protected:
    void SetUp() override { GuiApp(); }

    // A shown window at `geometrie` with the placement's minimum size on a screen whose available
    // area is `verfügbar`; the frame is `rahmen` as the test sets it.
    void öffne(const QRect& geometrie, const QRect& verfügbar) {
        fenster = std::make_unique<QWidget>();
        fenster->setMinimumSize(1000, geometrie.height());
        fenster->setGeometry(geometrie);
        RahmenKorrektur::Quellen quellen;
        quellen.leisten = [] { return 82; };
        quellen.rahmen = [this] {
            ++abfragen;
            if (rahmenFehlt) throw std::runtime_error("kein Rahmen");
            return rahmen;
        };
        quellen.verfügbar = [verfügbar] { return verfügbar; };
        quellen.sicher = [this](const std::function<void()>& f) {
            try {
                f();
                return true;
            } catch (...) {
                ++fehler;
                return false;
            }
        };
        korrektur = new RahmenKorrektur(*fenster, std::move(quellen));
        fenster->show();
        ASSERT_TRUE(WarteBis([&] { return fenster->windowHandle() && fenster->windowHandle()->isExposed(); }));
        ASSERT_EQ(fenster->geometry(), geometrie);
    }

    // Delivers one event of the kind as the platform would, to the widget or its window.
    void liefere(QEvent::Type art) {
        QWindow* handle = fenster->windowHandle();
        switch (art) {
        case QEvent::Expose: {
            QExposeEvent e{QRegion(QRect(QPoint(), fenster->size()))};
            QCoreApplication::sendEvent(handle, &e);
            break;
        }
        case QEvent::FocusIn: {
            QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(handle, &e);
            break;
        }
        case QEvent::Move: {
            QMoveEvent e(fenster->pos(), fenster->pos());
            QCoreApplication::sendEvent(fenster.get(), &e);
            break;
        }
        case QEvent::Resize: {
            QResizeEvent e(fenster->size(), fenster->size());
            QCoreApplication::sendEvent(fenster.get(), &e);
            break;
        }
        default: {
            QEvent e(art);
            QCoreApplication::sendEvent(fenster.get(), &e);
            break;
        }
        }
    }
    // Every kind, with the geometry after each; the geometries that followed one another.
    std::vector<QRect> liefereAlle() {
        std::vector<QRect> verlauf{fenster->geometry()};
        for (QEvent::Type art : kArten) {
            liefere(art);
            QCoreApplication::processEvents();
            if (fenster->geometry() != verlauf.back()) verlauf.push_back(fenster->geometry());
        }
        return verlauf;
    }

    static constexpr QEvent::Type kArten[] = {QEvent::Expose, QEvent::FocusIn, QEvent::Move, QEvent::Resize,
                                               QEvent::WindowActivate};

    QMargins rahmen;
    bool rahmenFehlt = false;
    int abfragen = 0;
    int fehler = 0;
    std::unique_ptr<QWidget> fenster;
    QPointer<RahmenKorrektur> korrektur;
};

// Without a frame nothing moves however many events come; the first event after the frame is
// known moves the window onto the screen, and the correction is gone: a window put back where it
// was before stays there.
TEST_F(HauptfensterRahmen, KorrigiertEinmalUndErstMitBekanntemRahmen) {
    öffne(kLaptopOhneRahmen, kLaptop);
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{kLaptopOhneRahmen});
    EXPECT_GT(abfragen, 0);
    EXPECT_FALSE(korrektur.isNull());

    rahmen = kTitelleiste;
    EXPECT_EQ(liefereAlle(), (std::vector<QRect>{kLaptopOhneRahmen, kLaptopMitRahmen}));
    EXPECT_EQ(fenster->minimumSize(), QSize(1000, 711));
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));

    fenster->setGeometry(kLaptopOhneRahmen);
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kLaptopOhneRahmen; }));
    const int bisher = abfragen;
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{kLaptopOhneRahmen});
    EXPECT_EQ(abfragen, bisher);
}

// The frame may come with any of the events that follow the framing; each of them alone brings
// the correction, at once.
TEST_F(HauptfensterRahmen, JedesEreignisNachDemRahmenBringtDieKorrektur) {
    for (QEvent::Type art : kArten) {
        SCOPED_TRACE(art);
        rahmen = QMargins();
        öffne(kLaptopOhneRahmen, kLaptop);
        rahmen = kTitelleiste;
        liefere(art);
        EXPECT_EQ(fenster->geometry(), kLaptopMitRahmen);
        EXPECT_EQ(fenster->minimumSize(), QSize(1000, 711));
    }
}

// A window that lies on the screen with its frame stays as it is, and the correction is gone
// once it has seen the frame: a later move beyond the screen is the user's.
TEST_F(HauptfensterRahmen, EinFensterDasPasstBleibt) {
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect mittig(410, 149, 1100, 782);
    rahmen = kTitelleiste;
    öffne(mittig, fullHd);
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{mittig});
    EXPECT_EQ(fenster->minimumSize(), QSize(1000, 782));
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));

    const QRect verschoben(1000, 500, 1100, 782);
    fenster->setGeometry(verschoben);
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == verschoben; }));
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{verschoben});
}

// A window given another size before the frame is known (by the program or the user) keeps it.
TEST_F(HauptfensterRahmen, EineNeueGrößeVorDemRahmenBleibt) {
    öffne(kLaptopOhneRahmen, kLaptop);
    const QRect neu(133, 32, 1100, 900);
    fenster->setGeometry(neu);
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == neu; }));
    rahmen = kTitelleiste;
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{neu});
    EXPECT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
}

// A failure while the frame is read goes to the window's catch boundary once; the correction
// then ends instead of failing with every event.
TEST_F(HauptfensterRahmen, EinFehlerEndetAnDerFehlergrenze) {
    rahmenFehlt = true;
    öffne(kLaptopOhneRahmen, kLaptop);
    EXPECT_EQ(liefereAlle(), std::vector<QRect>{kLaptopOhneRahmen});
    EXPECT_EQ(fehler, 1);
    EXPECT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
}

}  // namespace
