// The main window's placement once the window manager has framed it: the frame is handed in as
// the platform would report it now, the clock is the test's, and no event of the window's is
// delivered by hand: the correction looks by itself.
#include "mainwindow/rahmen_korrektur.h"
#include "support/gui/gui_hilfe.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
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

// Records every geometry the widget takes, one after the other.
class Verlauf : public QObject {
public:
    explicit Verlauf(QWidget& w) : w_(w), geometrien{w.geometry()} { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && w_.geometry() != geometrien.back())
            geometrien.push_back(w_.geometry());
        return false;
    }
    QWidget& w_;
    std::vector<QRect> geometrien;
};

class HauptfensterRahmen : public ::testing::Test {
protected:
    void SetUp() override { GuiApp(); }

    // A shown window at `geometrie` with the placement's minimum size on a screen whose available
    // area is `verfügbar`; the frame is `rahmen` as the test sets it.
    void öffne(const QRect& geometrie, const QRect& verfügbar) {
        fenster = std::make_unique<QWidget>();
        fenster->setMinimumSize(std::min(1000, geometrie.width()), geometrie.height());
        fenster->setGeometry(geometrie);
        RahmenKorrektur::Quellen quellen;
        quellen.leisten = [] { return 82; };
        quellen.rahmen = [this] {
            if (rahmenFehlt) throw std::runtime_error("kein Rahmen");
            return rahmen;
        };
        quellen.verfügbar = [verfügbar] { return verfügbar; };
        if (gemeldet) quellen.gemeldet = [this] { return *gemeldet; };
        quellen.uhr = [this] {
            ++blicke;
            return jetzt;
        };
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
        verlauf = std::make_unique<Verlauf>(*fenster);
    }

    // Lets the clock stand at `ms` later and waits until the correction has looked at that time.
    void späterUmUndBlick(qint64 ms = 0) {
        jetzt += ms;
        const int bisher = blicke;
        ASSERT_TRUE(WarteBis([&] { return blicke > bisher || korrektur.isNull(); }));
    }

    // The frame stands and the window is corrected; the window manager reports nothing after.
    void korrigiertOhneAntwort() {
        gemeldet = kLaptopOhneRahmen;
        rahmen = kTitelleiste;
        öffne(kLaptopOhneRahmen, kLaptop);
        späterUmUndBlick();
        jetzt += RahmenKorrektur::kRuhe;
        ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kLaptopMitRahmen; }));
    }

    QMargins rahmen;
    bool rahmenFehlt = false;
    std::optional<QRect> gemeldet;
    qint64 jetzt = 0;
    int blicke = 0;
    int fehler = 0;
    std::unique_ptr<QWidget> fenster;
    std::unique_ptr<Verlauf> verlauf;
    QPointer<RahmenKorrektur> korrektur;
};

// While the window manager frames the window the platform reports a frame window not yet sized
// (negative margins), then one sized but not yet moved: neither is acted on. The true frame,
// once it has stood unchanged for a while, gives one correction, without any event of the
// window's to bring it; then the correction is gone.
TEST_F(HauptfensterRahmen, TrautNurEinemRahmenDerStehenbleibt) {
    öffne(kLaptopOhneRahmen, kLaptop);
    rahmen = QMargins(0, 0, -1099, -735);
    späterUmUndBlick();
    späterUmUndBlick(RahmenKorrektur::kRuhe * 2);
    rahmen = QMargins(0, 0, 2, 25);
    späterUmUndBlick();
    späterUmUndBlick(RahmenKorrektur::kRuhe - 1);
    rahmen = kTitelleiste;
    späterUmUndBlick();
    späterUmUndBlick(RahmenKorrektur::kRuhe - 1);
    EXPECT_EQ(verlauf->geometrien, std::vector<QRect>{kLaptopOhneRahmen});
    EXPECT_FALSE(korrektur.isNull());

    jetzt += 1;
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kLaptopMitRahmen; }));
    EXPECT_EQ(fenster->minimumSize(), QSize(1000, 711));
    // The platform reports what was asked: the correction is done.
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    EXPECT_EQ(verlauf->geometrien, (std::vector<QRect>{kLaptopOhneRahmen, kLaptopMitRahmen}));

    fenster->setGeometry(kLaptopOhneRahmen);
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kLaptopOhneRahmen; }));
    Warte(5 * RahmenKorrektur::kBlickAbstand);
    EXPECT_EQ(fenster->geometry(), kLaptopOhneRahmen);
}

// A screen narrower than the window: placed by its frame's corner before the frame was known, the
// window reaches beyond the right edge with it; once the frame stands it becomes as wide as fits,
// its minimum width no more than that.
TEST_F(HauptfensterRahmen, EinZuBreitesFensterWirdSchmaler) {
    struct Fall {
        const char* name;
        QRect verfügbar;
        QRect erwartet;
        QSize mindestens;
    };
    // Away from the test screen's edge, where the offscreen platform would move the window by its
    // own frame.
    const Fall fälle[] = {
        {"1024 x 768", QRect(200, 100, 1024, 768), QRect(201, 120, 1022, 743), QSize(1000, 743)},
        {"800 x 600", QRect(200, 100, 800, 600), QRect(201, 120, 798, 575), QSize(798, 575)},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        jetzt = 0;
        rahmen = kTitelleiste;
        const QRect platziert(f.verfügbar.topLeft() + QPoint(1, 20), f.verfügbar.size());
        öffne(platziert, f.verfügbar);
        späterUmUndBlick();
        jetzt += RahmenKorrektur::kRuhe;
        ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == f.erwartet; }));
        EXPECT_EQ(fenster->minimumSize(), f.mindestens);
        ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
        EXPECT_EQ(verlauf->geometrien, (std::vector<QRect>{platziert, f.erwartet}));
    }
}

// A frame that never comes, or never one that can be a frame: the window stays as it is and the
// correction ends after its time.
TEST_F(HauptfensterRahmen, OhneRahmenEndetDieKorrekturUndDasFensterBleibt) {
    for (const QMargins& r : {QMargins(), QMargins(0, 0, -1099, -735), QMargins(0, 0, 0, 900)}) {
        SCOPED_TRACE(testing::Message() << r.left() << " " << r.top() << " " << r.right() << " " << r.bottom());
        jetzt = 0;
        rahmen = r;
        öffne(kLaptopOhneRahmen, kLaptop);
        späterUmUndBlick();
        späterUmUndBlick(RahmenKorrektur::kFrist - 1);
        EXPECT_FALSE(korrektur.isNull());
        jetzt += 1;
        ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
        EXPECT_EQ(verlauf->geometrien, std::vector<QRect>{kLaptopOhneRahmen});
        EXPECT_EQ(fenster->minimumSize(), QSize(1000, 736));
    }
}

// A window that lies on the screen with its frame stays as it is, and the correction is gone
// once it has trusted the frame: a later move beyond the screen is the user's.
TEST_F(HauptfensterRahmen, EinFensterDasPasstBleibt) {
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect mittig(410, 149, 1100, 782);
    rahmen = kTitelleiste;
    öffne(mittig, fullHd);
    späterUmUndBlick();
    jetzt += RahmenKorrektur::kRuhe;
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    EXPECT_EQ(verlauf->geometrien, std::vector<QRect>{mittig});
    EXPECT_EQ(fenster->minimumSize(), QSize(1000, 782));
}

// A window given another size since it was placed keeps it: before the frame came, and after it
// came but before it stood long enough (a tiling window manager sizes the window as it frames it).
TEST_F(HauptfensterRahmen, EineNeueGrößeBleibt) {
    const QRect kachel(2, 50, 1362, 740);
    for (const bool rahmenZuerst : {false, true}) {
        SCOPED_TRACE(rahmenZuerst);
        jetzt = 0;
        rahmen = rahmenZuerst ? QMargins(2, 18, 2, 2) : QMargins();
        öffne(kLaptopOhneRahmen, kLaptop);
        späterUmUndBlick();
        fenster->setGeometry(kachel);
        ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kachel; }));
        rahmen = QMargins(2, 18, 2, 2);
        späterUmUndBlick();
        jetzt += RahmenKorrektur::kRuhe;
        ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
        EXPECT_EQ(fenster->geometry(), kachel);
    }
}

// A window manager that keeps the window where it was and reports nothing new: the window does
// not believe the geometry it asked for but takes the one it has, so that all of it is drawn.
TEST_F(HauptfensterRahmen, WasDerFenstermanagerNichtGewährtGiltNicht) {
    ASSERT_NO_FATAL_FAILURE(korrigiertOhneAntwort());
    späterUmUndBlick(RahmenKorrektur::kAntwortFrist - 1);
    EXPECT_EQ(fenster->geometry(), kLaptopMitRahmen);
    jetzt += 1;
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    EXPECT_EQ(fenster->geometry(), kLaptopOhneRahmen);
}

// A frame that stands only just before the correction's time is up: the wait for the window
// manager's answer ends with that time too, and the window takes the geometry it has.
TEST_F(HauptfensterRahmen, DieAntwortWirdNichtÜberDieFristHinausErwartet) {
    gemeldet = kLaptopOhneRahmen;
    öffne(kLaptopOhneRahmen, kLaptop);
    späterUmUndBlick(RahmenKorrektur::kFrist - RahmenKorrektur::kRuhe - 100);
    rahmen = kTitelleiste;
    späterUmUndBlick();
    jetzt += RahmenKorrektur::kRuhe;
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == kLaptopMitRahmen; }));
    ASSERT_LT(RahmenKorrektur::kFrist - jetzt, RahmenKorrektur::kAntwortFrist);
    späterUmUndBlick(RahmenKorrektur::kFrist - jetzt - 1);
    EXPECT_FALSE(korrektur.isNull());
    EXPECT_EQ(fenster->geometry(), kLaptopMitRahmen);
    jetzt += 1;
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    EXPECT_EQ(fenster->geometry(), kLaptopOhneRahmen);
}

// A geometry the program or the user sets while the correction waits for the window manager's
// answer stands.
TEST_F(HauptfensterRahmen, EineNeueGrößeWährendDerAntwortBleibt) {
    ASSERT_NO_FATAL_FAILURE(korrigiertOhneAntwort());
    const QRect neu(100, 40, 1200, 720);
    fenster->setGeometry(neu);
    ASSERT_TRUE(WarteBis([&] { return fenster->geometry() == neu; }));
    jetzt += RahmenKorrektur::kAntwortFrist;
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    EXPECT_EQ(fenster->geometry(), neu);
}

// A failure while the frame is read goes to the window's catch boundary once; the correction
// then ends instead of failing with every look.
TEST_F(HauptfensterRahmen, EinFehlerEndetAnDerFehlergrenze) {
    rahmenFehlt = true;
    öffne(kLaptopOhneRahmen, kLaptop);
    ASSERT_TRUE(WarteBis([&] { return korrektur.isNull(); }));
    Warte(5 * RahmenKorrektur::kBlickAbstand);
    EXPECT_EQ(fehler, 1);
    EXPECT_EQ(verlauf->geometrien, std::vector<QRect>{kLaptopOhneRahmen});
}

}  // namespace
