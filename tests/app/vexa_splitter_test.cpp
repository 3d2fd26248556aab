#include "app/vexa_splitter.h"
#include "support/warte.h"
#include "test_anwendung.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QColor kHell(224, 224, 224);
const QColor kDunkel(160, 160, 160);
const QColor kWeiss(255, 255, 255);

// The bar with its neighbours as the main window lays them out at 1100 x 700.
class SplitterFenster : public GuiTest {
protected:
    void SetUp() override {
        fenster.resize(1100, 700);
        canvas = new QWidget(&fenster);
        canvas->setGeometry(0, 0, 1100, 416);
        styled = new QTextEdit(&fenster);
        styled->setGeometry(0, 428, 801, 272);
        normal = new QTextEdit(&fenster);
        normal->setGeometry(0, 428, 801, 272);
        liste = new QListWidget(&fenster);
        liste->setGeometry(801, 428, 299, 272);
        bar = new Vexa_Splitter(&fenster);
        bar->setGeometry(0, 416, 1100, 12);
        QObject::connect(bar, &Vexa_Splitter::SplitterMoved, [this] { ++bewegt; });
    }

    void hängeAlleAn() {
        bar->AddControlBefore(canvas, 0);
        bar->AddControlAfter(styled, 0);
        bar->AddControlAfter(normal, 0);
        bar->AddControlAfter(liste, 0);
    }

    // Press at y0 on the bar, then drag to y1 (both in the bar's coordinates at that moment).
    void ziehe(int y0, int y1) {
        bar->Event_MouseDown(550, y0);
        bar->Event_MouseDrag(550, y1);
    }

    void erwarteUnten(int top, int höhe) {
        EXPECT_EQ(styled->geometry(), QRect(0, top, 801, höhe));
        EXPECT_EQ(normal->geometry(), QRect(0, top, 801, höhe));
        EXPECT_EQ(liste->geometry(), QRect(801, top, 299, höhe));
    }

    QWidget fenster;
    QWidget* canvas = nullptr;
    QTextEdit* styled = nullptr;
    QTextEdit* normal = nullptr;
    QListWidget* liste = nullptr;
    Vexa_Splitter* bar = nullptr;
    int bewegt = 0;
};

}  // namespace

TEST_F(SplitterFenster, NewBarHasEmptySidesAndMinimumsOf100) {
    Vexa_Splitter neu;
    EXPECT_TRUE(neu.BeforeControls().empty());
    EXPECT_TRUE(neu.AfterControls().empty());
    EXPECT_EQ(neu.MinBefore, 100);
    EXPECT_EQ(neu.MinAfter, 100);
    EXPECT_EQ(neu.StartX(), 0);
    EXPECT_EQ(neu.startZ(), 0);
    EXPECT_TRUE(neu.DragImage.isNull());
}

TEST_F(SplitterFenster, AttachingKeepsOrderAndOnlyRaisesTheSidesMinimum) {
    bar->AddControlBefore(canvas, 0);
    EXPECT_EQ(bar->MinBefore, 100);
    bar->AddControlAfter(styled, 150);
    bar->AddControlAfter(normal, 120);
    bar->AddControlAfter(liste, -5);
    EXPECT_EQ(bar->MinAfter, 150);
    EXPECT_EQ(bar->MinBefore, 100);
    ASSERT_EQ(bar->AfterControls().size(), 3u);
    EXPECT_EQ(bar->AfterControls()[0].Objekt(), styled);
    EXPECT_EQ(bar->AfterControls()[1].Objekt(), normal);
    EXPECT_EQ(bar->AfterControls()[2].Objekt(), liste);

    // Twice on one side, once on each side, and another bar as a container: all accepted.
    Vexa_Splitter anderer(&fenster);
    bar->AddControlBefore(canvas, 0);
    bar->AddControlAfter(canvas, 0);
    bar->AddControlBefore(&anderer, 0);
    EXPECT_EQ(bar->BeforeControls().size(), 3u);
    EXPECT_EQ(bar->AfterControls().size(), 4u);
}

TEST_F(SplitterFenster, RefusesWhatIsNeitherControlNorContainer) {
    QDialog dialog;
    QMainWindow hauptfenster;
    QTimer uhr;
    for (QObject* o : {static_cast<QObject*>(&dialog), static_cast<QObject*>(&hauptfenster),
                       static_cast<QObject*>(&uhr), static_cast<QObject*>(nullptr)}) {
        for (bool vorher : {true, false}) {
            try {
                if (vorher)
                    bar->AddControlBefore(o, 500);
                else
                    bar->AddControlAfter(o, 500);
                ADD_FAILURE() << "accepted " << (o ? o->metaObject()->className() : "null");
            } catch (const UnsupportedOperationException& e) {
                EXPECT_STREQ(e.what(), "The passed item is not a control or a container");
                EXPECT_EQ(e.ErrorNumber, 0);
            }
        }
    }
    EXPECT_TRUE(bar->BeforeControls().empty());
    EXPECT_TRUE(bar->AfterControls().empty());
    EXPECT_EQ(bar->MinBefore, 100);
    EXPECT_EQ(bar->MinAfter, 100);
}

TEST_F(SplitterFenster, DragUpGrowsNothingAboveAndMovesTheLowerControlsWithTheBar) {
    hängeAlleAn();
    ziehe(8, 3);  // d = -5
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1100, 411));
    erwarteUnten(423, 277);
    EXPECT_EQ(bar->geometry(), QRect(0, 411, 1100, 12));
    EXPECT_EQ(bar->startZ(), 8);
    EXPECT_EQ(bewegt, 1);
}

TEST_F(SplitterFenster, DragDownShrinksTheLowerControls) {
    hängeAlleAn();
    ziehe(4, 24);  // d = 20
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1100, 436));
    erwarteUnten(448, 252);
    EXPECT_EQ(bar->geometry(), QRect(0, 436, 1100, 12));
    // The pointer stands at the press offset again; the next step is measured from there.
    bar->Event_MouseDrag(550, 14);
    EXPECT_EQ(bar->y(), 446);
    EXPECT_EQ(bewegt, 2);
}

TEST_F(SplitterFenster, RealMouseEventsDragTheBar) {
    hängeAlleAn();
    fenster.show();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(550, 8), bar->mapToGlobal(QPointF(550, 8)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &druck);
    EXPECT_TRUE(druck.isAccepted());
    QMouseEvent zug(QEvent::MouseMove, QPointF(550, 3), bar->mapToGlobal(QPointF(550, 3)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &zug);
    EXPECT_EQ(bar->y(), 411);
    EXPECT_EQ(canvas->height(), 411);
    // A move without a held button (hover) is no drag.
    QMouseEvent schweben(QEvent::MouseMove, QPointF(550, 0), bar->mapToGlobal(QPointF(550, 0)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &schweben);
    EXPECT_EQ(bar->y(), 411);
}

// A drag is cut where a control of the shrinking side reaches its side's minimum.
TEST_F(SplitterFenster, DragIsClampedAtTheMinimumOfTheShrinkingSide) {
    hängeAlleAn();
    ziehe(6, -994);
    EXPECT_EQ(canvas->height(), 100);
    EXPECT_EQ(bar->y(), 100);
    erwarteUnten(112, 588);
    EXPECT_EQ(bewegt, 1);

    // At the minimum every further step up is refused without a repaint or signal.
    bar->Event_MouseDrag(550, -50);
    EXPECT_EQ(bar->y(), 100);
    EXPECT_EQ(bewegt, 1);

    // Down again: the lower controls stop at 100, the bar at 700 - 100 - 12.
    ziehe(6, 2006);
    EXPECT_EQ(bar->y(), 588);
    EXPECT_EQ(canvas->height(), 588);
    erwarteUnten(600, 100);
    EXPECT_EQ(bewegt, 2);
    bar->Event_MouseDrag(550, 30);
    EXPECT_EQ(bar->y(), 588);
    EXPECT_EQ(bewegt, 2);
    // A blocked side does not block the other one.
    bar->Event_MouseDrag(550, 1);
    EXPECT_EQ(bar->y(), 583);
}

TEST_F(SplitterFenster, AStepLongerThanTheMarginStopsExactlyAtTheMinimum) {
    hängeAlleAn();
    canvas->resize(1100, 110);
    bar->move(0, 110);
    ziehe(6, -24);  // d = -30, only 10 are left above the minimum
    EXPECT_EQ(canvas->height(), 100);
    EXPECT_EQ(bar->y(), 100);
}

TEST_F(SplitterFenster, BarAloneNeverLeavesItsWindow) {
    ziehe(6, -5000);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_EQ(bewegt, 1);
    bar->Event_MouseDrag(550, 0);  // at the top edge: refused
    EXPECT_EQ(bewegt, 1);
    ziehe(6, 5000);
    EXPECT_EQ(bar->y(), 688);
    EXPECT_EQ(bewegt, 2);
}

TEST_F(SplitterFenster, StepAlongTheBarOrOnASquareBarMovesNothingButSignals) {
    hängeAlleAn();
    ziehe(5, 5);
    EXPECT_EQ(bar->y(), 416);
    EXPECT_EQ(canvas->height(), 416);
    erwarteUnten(428, 272);
    EXPECT_EQ(bewegt, 1);

    bar->setGeometry(0, 416, 50, 50);
    ziehe(5, 40);
    EXPECT_EQ(bar->y(), 416);
    EXPECT_EQ(canvas->height(), 416);
    EXPECT_EQ(bewegt, 2);
}

TEST_F(SplitterFenster, VerticalBarSharesTheWidth) {
    auto* links = new QWidget(&fenster);
    links->setGeometry(0, 0, 500, 700);
    auto* rechts = new QWidget(&fenster);
    rechts->setGeometry(512, 0, 588, 700);
    Vexa_Splitter senkrecht(&fenster);
    senkrecht.setGeometry(500, 0, 12, 700);
    senkrecht.AddControlBefore(links, 0);
    senkrecht.AddControlAfter(rechts, 0);
    senkrecht.Event_MouseDown(6, 300);
    senkrecht.Event_MouseDrag(46, 10);  // d = 40 along x; y is not read
    EXPECT_EQ(links->geometry(), QRect(0, 0, 540, 700));
    EXPECT_EQ(rechts->geometry(), QRect(552, 0, 548, 700));
    EXPECT_EQ(senkrecht.geometry(), QRect(540, 0, 12, 700));
    senkrecht.Event_MouseDrag(6 - 1000, 0);
    EXPECT_EQ(links->width(), 100);
    EXPECT_EQ(senkrecht.x(), 100);
}

TEST_F(SplitterFenster, ControlsAttachedLaterTakePartFromTheNextStep) {
    bar->AddControlBefore(canvas, 0);
    ziehe(6, 16);
    EXPECT_EQ(canvas->height(), 426);
    EXPECT_EQ(styled->y(), 428);  // not yet attached
    bar->AddControlAfter(styled, 0);
    ziehe(6, 16);
    EXPECT_EQ(styled->geometry(), QRect(0, 438, 801, 262));
}

// The parent shrinks after the bar was dragged near its top: anchored to the bottom, the
// bar and the lower controls have been pushed out of it. The bar comes back between its
// limits and the controls of both sides join it again.
TEST_F(SplitterFenster, AfterTheParentShrankTheBarReturnsBetweenItsLimits) {
    hängeAlleAn();
    fenster.show();
    // As the window's edge anchoring leaves things when 900 shrinks to 700.
    canvas->setGeometry(0, 0, 1100, 0);
    bar->setGeometry(0, -100, 1100, 12);
    for (QWidget* unten : {static_cast<QWidget*>(styled), static_cast<QWidget*>(normal)})
        unten->setGeometry(0, -88, 801, 788);
    liste->setGeometry(801, -88, 299, 788);
    bar->HalteImFenster();
    EXPECT_EQ(bar->geometry(), QRect(0, 100, 1100, 12));
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 1100, 100));
    erwarteUnten(112, 588);

    // Pushed below instead: the lower controls get their minimum back.
    bar->move(0, 650);
    bar->HalteImFenster();
    EXPECT_EQ(bar->y(), 588);
    EXPECT_EQ(canvas->height(), 588);
    erwarteUnten(600, 100);

    // Within its limits nothing changes, and no drag signal is raised.
    bar->HalteImFenster();
    EXPECT_EQ(bar->y(), 588);
    EXPECT_EQ(bewegt, 0);
}

TEST_F(SplitterFenster, AResizeOfTheParentTriggersTheCorrection) {
    hängeAlleAn();
    fenster.show();
    bar->move(0, 690);  // partly outside, as after a careless layout
    fenster.resize(1100, 701);
    // The correction comes from the event loop, after the parent moved its children.
    WarteBis([&] { return bar->y() != 690; });
    EXPECT_EQ(bar->y(), 588);
    erwarteUnten(600, 100);
}

TEST_F(SplitterFenster, CursorFollowsTheOrientation) {
    struct Fall {
        QSize größe;
        Qt::CursorShape form;
    };
    for (const Fall& fall : {Fall{{1100, 12}, Qt::SizeVerCursor}, Fall{{12, 400}, Qt::SizeHorCursor},
                             Fall{{50, 50}, Qt::SizeVerCursor}}) {
        bar->resize(fall.größe);
        QEnterEvent hinein(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(bar, &hinein);
        EXPECT_TRUE(bar->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(bar->cursor().shape(), fall.form);
        QEvent hinaus(QEvent::Leave);
        QApplication::sendEvent(bar, &hinaus);
        EXPECT_FALSE(bar->testAttribute(Qt::WA_SetCursor));
    }
}

TEST_F(SplitterFenster, OpeningIsRaisedOnceWhenFirstShown) {
    int geöffnet = 0;
    QObject::connect(bar, &Vexa_Splitter::Opening, [&] { ++geöffnet; });
    fenster.show();
    fenster.hide();
    fenster.show();
    EXPECT_EQ(geöffnet, 1);
}

namespace {

// Paints the bar at the given size onto white.
QImage maleBalken(Vexa_Splitter& bar, int w, int h) {
    bar.resize(w, h);
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    bar.Event_Paint(p);
    return bild;
}

}  // namespace

TEST_F(SplitterFenster, PaintDrawsEdgesAndGripOfTheMainWindowsBar) {
    const QImage bild = maleBalken(*bar, 1100, 12);
    for (int x : {0, 300, 1099}) {
        EXPECT_EQ(bild.pixelColor(x, 0), kWeiss);
        EXPECT_EQ(bild.pixelColor(x, 1), kDunkel);
        EXPECT_EQ(bild.pixelColor(x, 2), kHell);
        EXPECT_EQ(bild.pixelColor(x, 3), kWeiss);
    }
    for (int x : {535, 550, 564}) {
        EXPECT_EQ(bild.pixelColor(x, 3), kHell) << x;
        EXPECT_EQ(bild.pixelColor(x, 4), kDunkel) << x;
        EXPECT_EQ(bild.pixelColor(x, 5), kWeiss) << x;
        EXPECT_EQ(bild.pixelColor(x, 6), kHell) << x;
        EXPECT_EQ(bild.pixelColor(x, 7), kDunkel) << x;
        EXPECT_EQ(bild.pixelColor(x, 8), kWeiss) << x;
    }
    EXPECT_EQ(bild.pixelColor(530, 3), kWeiss);
    EXPECT_EQ(bild.pixelColor(570, 4), kWeiss);
}

TEST_F(SplitterFenster, GripOriginIsTruncatedTowardZero) {
    // 20 wide: gx = -5, the grip covers the whole width.
    QImage bild = maleBalken(*bar, 20, 12);
    EXPECT_EQ(bild.pixelColor(0, 3), kHell);
    EXPECT_EQ(bild.pixelColor(19, 4), kDunkel);
    // 4 high: gy = -1; rows 0 (dark), 2 (light) and 3 (dark) of the grip remain.
    bild = maleBalken(*bar, 1100, 4);
    EXPECT_EQ(bild.pixelColor(550, 0), kDunkel);
    EXPECT_EQ(bild.pixelColor(550, 1), kDunkel);  // edge line
    EXPECT_EQ(bild.pixelColor(550, 2), kHell);
    EXPECT_EQ(bild.pixelColor(550, 3), kDunkel);
    EXPECT_EQ(bild.pixelColor(100, 0), kWeiss);
    // 8 high: gy = 1, the grip covers the edge lines over its span.
    bild = maleBalken(*bar, 1100, 8);
    EXPECT_EQ(bild.pixelColor(550, 1), kHell);
    EXPECT_EQ(bild.pixelColor(550, 2), kDunkel);
    EXPECT_EQ(bild.pixelColor(100, 1), kDunkel);
    // A vertical bar 12 x 600: edge rows 1 and 2, grip rows 297, 298, 300, 301 over its width.
    bild = maleBalken(*bar, 12, 600);
    EXPECT_EQ(bild.pixelColor(6, 1), kDunkel);
    EXPECT_EQ(bild.pixelColor(6, 2), kHell);
    EXPECT_EQ(bild.pixelColor(0, 297), kHell);
    EXPECT_EQ(bild.pixelColor(11, 298), kDunkel);
    EXPECT_EQ(bild.pixelColor(6, 299), kWeiss);
    EXPECT_EQ(bild.pixelColor(6, 300), kHell);
    EXPECT_EQ(bild.pixelColor(6, 301), kDunkel);
}

TEST_F(SplitterFenster, DrawControlPaintsThroughAPictureAndRaisesPaint) {
    int gemalt = 0;
    QObject::connect(bar, &Vexa_Splitter::Paint, [&](QPainter* p) {
        ++gemalt;
        p->fillRect(0, 20, 2, 2, Qt::red);
    });
    QImage ziel(40, 40, QImage::Format_RGB32);
    ziel.fill(Qt::black);
    {
        QPainter p(&ziel);
        bar->DragImage = QPixmap(10, 10);
        bar->DragImage.fill(Qt::blue);
        bar->DrawControl(p, QSizeF(40, 40));
    }
    EXPECT_EQ(gemalt, 1);
    const QPalette pal = bar->palette();
    EXPECT_EQ(ziel.pixelColor(20, 0), pal.color(QPalette::Light));  // top bevel of a square target
    EXPECT_EQ(ziel.pixelColor(5, 5), pal.color(QPalette::Button));
    EXPECT_EQ(ziel.pixelColor(15, 15), QColor(Qt::blue));  // DragImage centred at (15, 15)
    EXPECT_EQ(ziel.pixelColor(24, 24), QColor(Qt::blue));
    EXPECT_EQ(ziel.pixelColor(25, 25), pal.color(QPalette::Button));
    EXPECT_EQ(ziel.pixelColor(1, 21), QColor(Qt::red));  // the owner's drawing lies on top

    // A target taller than wide gets its light bevel on the left.
    QImage hoch(12, 60, QImage::Format_RGB32);
    {
        QPainter p(&hoch);
        bar->DragImage = QPixmap();
        bar->DrawControl(p, QSizeF(12, 60));
    }
    EXPECT_EQ(hoch.pixelColor(0, 30), pal.color(QPalette::Light));
    EXPECT_EQ(hoch.pixelColor(6, 30), pal.color(QPalette::Button));

    // Without any area nothing is drawn and the caller hears of it.
    QImage leer(5, 5, QImage::Format_RGB32);
    leer.fill(Qt::black);
    QPainter p(&leer);
    EXPECT_THROW(bar->DrawControl(p, QSizeF(0, 5)), std::invalid_argument);
    EXPECT_EQ(gemalt, 2);
    p.end();
    EXPECT_EQ(leer.pixelColor(2, 2), QColor(Qt::black));
}
