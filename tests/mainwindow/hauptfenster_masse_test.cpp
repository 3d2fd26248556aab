// Where and how large the main window opens, for screens of several sizes.
#include "mainwindow/hauptfenster_masse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct Schirm {
    const char* name;
    QRect verfügbar;
    int leisten;
};

// The window with its frame lies on the available area; its content area is 1100 x 700 where
// the area allows and otherwise as wide and as high as the area allows, its minimum (1000 x 700
// of content) never more than fits; it is centred on the area.
TEST(Hauptfenstermaße, LiegenAufDemVerfügbarenBereich) {
    struct Rahmen {
        const char* name;
        QMargins rahmen;
    };
    const Rahmen rahmenArten[] = {
        {"ohne Rahmen", QMargins()},
        {"Titelleiste", QMargins(1, 20, 1, 5)},
        {"breiter Rahmen", QMargins(4, 24, 4, 4)},
    };
    const Schirm schirme[] = {
        {"1920 x 1080", QRect(0, 0, 1920, 1080), 82},
        {"1366 x 768", QRect(0, 0, 1366, 768), 82},
        {"1280 x 720", QRect(0, 0, 1280, 720), 82},
        {"1024 x 768", QRect(0, 0, 1024, 768), 82},
        {"800 x 600", QRect(0, 0, 800, 600), 82},
        {"Full HD mit Leiste unten", QRect(0, 0, 1920, 1040), 82},
        {"1366 x 768 mit Leiste oben", QRect(0, 32, 1366, 736), 82},
        {"1280 x 720, hohe Leisten", QRect(0, 0, 1280, 690), 110},
        {"1024 x 768 mit Leiste links", QRect(48, 0, 976, 768), 82},
        {"zweiter Schirm rechts", QRect(1920, 0, 1600, 900), 82},
        {"zweiter Schirm, 800 x 600", QRect(1920, 200, 800, 600), 82},
        {"genau passend", QRect(0, 0, 1102, 782 + 25), 82},
    };
    for (const Schirm& s : schirme) {
        for (const Rahmen& r : rahmenArten) {
            SCOPED_TRACE(std::string(s.name) + ", " + r.name);
            const Hauptfenstermaße m = BerechneHauptfenstermaße(s.verfügbar, r.rahmen, s.leisten);
            const QRect mitRahmen = m.geometrie.marginsAdded(r.rahmen);
            const QSize passt = s.verfügbar.size().shrunkBy(r.rahmen);
            EXPECT_TRUE(s.verfügbar.contains(mitRahmen));
            EXPECT_EQ(m.geometrie.width(), std::min(1100, passt.width()));
            EXPECT_EQ(m.geometrie.height() - s.leisten, std::min(700, passt.height() - s.leisten));
            EXPECT_EQ(m.mindestgröße, QSize(std::min(1000, passt.width()), std::min(700 + s.leisten, passt.height())));
            EXPECT_LE(m.mindestgröße.width(), m.geometrie.width());
            EXPECT_LE(m.mindestgröße.height(), m.geometrie.height());
            const int links = mitRahmen.left() - s.verfügbar.left();
            const int rechts = s.verfügbar.right() - mitRahmen.right();
            const int oben = mitRahmen.top() - s.verfügbar.top();
            const int unten = s.verfügbar.bottom() - mitRahmen.bottom();
            EXPECT_LE(std::abs(links - rechts), 1);
            EXPECT_LE(std::abs(oben - unten), 1);
        }
    }
}

// A screen of 1366 x 768 with a panel of 32 pixels and a title bar of 30: the window takes the
// 705 pixels that remain, 623 of them for the content, and can be made no higher than that.
TEST(Hauptfenstermaße, NiedrigerSchirmKürztDieHöheUndDieMindesthöhe) {
    const Hauptfenstermaße m = BerechneHauptfenstermaße(QRect(0, 32, 1366, 736), QMargins(1, 30, 1, 1), 82);
    EXPECT_EQ(m.geometrie, QRect(133, 62, 1100, 705));
    EXPECT_EQ(m.mindestgröße, QSize(1000, 705));
    const Hauptfenstermaße groß = BerechneHauptfenstermaße(QRect(0, 0, 1920, 1080), QMargins(2, 2, 2, 2), 82);
    EXPECT_EQ(groß.geometrie, QRect(410, 149, 1100, 782));
    EXPECT_EQ(groß.mindestgröße, QSize(1000, 782));
}

// Screens narrower than the window with its frame, under a window manager whose frame is 1 pixel
// at the sides, a title bar of 20 and 5 below: at 1024 x 768 the window takes the 1022 pixels
// that remain and keeps its minimum width of 1000; at 800 x 600 the minimum width shrinks to the
// 798 pixels that fit.
TEST(Hauptfenstermaße, SchmalerSchirmKürztDieBreiteUndDieMindestbreite) {
    const QMargins titelleiste(1, 20, 1, 5);
    const Hauptfenstermaße xga = BerechneHauptfenstermaße(QRect(0, 0, 1024, 768), titelleiste, 82);
    EXPECT_EQ(xga.geometrie, QRect(1, 20, 1022, 743));
    EXPECT_EQ(xga.mindestgröße, QSize(1000, 743));
    const Hauptfenstermaße svga = BerechneHauptfenstermaße(QRect(0, 0, 800, 600), titelleiste, 82);
    EXPECT_EQ(svga.geometrie, QRect(1, 20, 798, 575));
    EXPECT_EQ(svga.mindestgröße, QSize(798, 575));
    // Between the designed width and the minimum only the width changes.
    const Hauptfenstermaße knapp = BerechneHauptfenstermaße(QRect(0, 0, 1052, 1080), titelleiste, 82);
    EXPECT_EQ(knapp.geometrie, QRect(1, 156, 1050, 782));
    EXPECT_EQ(knapp.mindestgröße, QSize(1000, 782));
}

// At a scale other than 1 the platform gives the frame in device-independent pixels, each side
// rounded, and puts the window at its position and size rounded to device pixels. The frame, in
// device pixels as the window manager draws it, stays on the screen: a frame of 1, 20, 1, 5 at
// 150 % is 1, 13, 1, 3 rounded, and its lower border ended 1 pixel below 1080.
TEST(Hauptfenstermaße, BeiSkalierungBleibtDerRahmenInGerätepixelnAufDemSchirm) {
    const QMargins gerätRahmen(1, 20, 1, 5);
    for (const double skala : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const QSize gerät : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << skala << " " << gerät.width() << "x" << gerät.height());
            const auto logisch = [skala](int gerätePixel) { return qRound(gerätePixel / skala); };
            const auto geräte = [skala](int logischePixel) { return qRound(logischePixel * skala); };
            const QRect verfügbar(0, 0, logisch(gerät.width()), logisch(gerät.height()));
            const QMargins rahmen(logisch(gerätRahmen.left()), logisch(gerätRahmen.top()),
                                  logisch(gerätRahmen.right()), logisch(gerätRahmen.bottom()));
            const Hauptfenstermaße m = BerechneHauptfenstermaße(verfügbar, rahmen, 82, skala);
            const QRect g = m.geometrie;
            EXPECT_GE(geräte(g.x()) - gerätRahmen.left(), 0);
            EXPECT_GE(geräte(g.y()) - gerätRahmen.top(), 0);
            EXPECT_LE(geräte(g.x()) + geräte(g.width()) + gerätRahmen.right(), gerät.width());
            EXPECT_LE(geräte(g.y()) + geräte(g.height()) + gerätRahmen.bottom(), gerät.height());
            EXPECT_LE(m.mindestgröße.width(), g.width());
            EXPECT_LE(m.mindestgröße.height(), g.height());
            // Placed so, the window needs no correction once the frame is known.
            EXPECT_FALSE(KorrigiereHauptfenstermaße(g, rahmen, verfügbar, 82, skala).has_value());
        }
    }
    // At scale 1 the frame counts as it is.
    EXPECT_EQ(BerechneHauptfenstermaße(QRect(0, 0, 1366, 768), gerätRahmen, 82, 1.0).geometrie,
              QRect(133, 20, 1100, 743));
}

// Before show the frame is not known. A window that (nearly) fills the available width or height
// goes by its frame's corner, so that the title bar lies on the screen before the frame is known;
// one with room to spare keeps its place by the client area, as does every window whose frame is
// known.
TEST(Hauptfenstermaße, UnbekannterRahmenAufNiedrigemSchirm) {
    struct Fall {
        const char* name;
        QRect verfügbar;
        QMargins rahmen;
        bool amRahmen;
    };
    const Fall fälle[] = {
        {"1366 x 768", QRect(0, 0, 1366, 768), QMargins(), true},
        {"1280 x 720 mit Leiste", QRect(0, 0, 1280, 690), QMargins(), true},
        {"knapp zu niedrig", QRect(0, 0, 1440, 782 + kRahmenReserve - 1), QMargins(), true},
        {"gerade Platz genug", QRect(0, 0, 1440, 782 + kRahmenReserve), QMargins(), false},
        {"1920 x 1080", QRect(0, 0, 1920, 1080), QMargins(), false},
        {"1366 x 768, Rahmen bekannt", QRect(0, 0, 1366, 768), QMargins(1, 20, 1, 5), false},
        {"hochkant, schmal", QRect(0, 0, 1024, 1280), QMargins(), true},
        {"knapp zu schmal", QRect(0, 0, 1100 + kRahmenReserve - 1, 1080), QMargins(), true},
        {"gerade breit genug", QRect(0, 0, 1100 + kRahmenReserve, 1080), QMargins(), false},
        {"1024 x 768, Rahmen bekannt", QRect(0, 0, 1024, 768), QMargins(1, 20, 1, 5), false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BerechneHauptfenstermaße(f.verfügbar, f.rahmen, 82).amRahmen, f.amRahmen);
    }
    // The place at 1920 x 1080 is the one it always was.
    EXPECT_EQ(BerechneHauptfenstermaße(QRect(0, 0, 1920, 1080), QMargins(), 82).geometrie, QRect(410, 149, 1100, 782));
}

// Once the window manager has framed the window, a window that reaches beyond the available area
// with its frame, below or to the side, moves and shrinks onto it; one that lies on it stays. The
// start geometries are what the placement gave before show, with the frame counted as zero. The
// margins are in QMargins' order: left, top, right, bottom (X11's frame extents of 1, 1, 20, 5).
TEST(Hauptfenstermaße, KorrekturNachDemRahmen) {
    const QMargins titelleiste(1, 20, 1, 5);
    struct Fall {
        const char* name;
        QRect geometrie;
        QMargins rahmen;
        QRect verfügbar;
        std::optional<QRect> erwartet;  // the corrected geometry; its minimum height is its height
    };
    const Fall fälle[] = {
        {"1366 x 768", QRect(133, 0, 1100, 768), titelleiste, QRect(0, 0, 1366, 768), QRect(133, 20, 1100, 743)},
        {"1366 x 768 mit Leiste oben", QRect(133, 32, 1100, 736), titelleiste, QRect(0, 32, 1366, 736),
         QRect(133, 52, 1100, 711)},
        {"zweiter Schirm versetzt", QRect(2053, 312, 1100, 768), titelleiste, QRect(1920, 312, 1366, 768),
         QRect(2053, 332, 1100, 743)},
        {"vom Fenstermanager verschoben", QRect(1000, 500, 1100, 782), titelleiste, QRect(0, 0, 1920, 1080),
         QRect(410, 156, 1100, 782)},
        {"schmal und niedrig", QRect(0, 0, 1100, 600), titelleiste, QRect(0, 0, 1024, 600), QRect(1, 20, 1022, 575)},
        {"1024 x 768, am Rahmen platziert", QRect(1, 20, 1024, 768), titelleiste, QRect(0, 0, 1024, 768),
         QRect(1, 20, 1022, 743)},
        {"800 x 600, am Rahmen platziert", QRect(1, 20, 800, 600), titelleiste, QRect(0, 0, 800, 600),
         QRect(1, 20, 798, 575)},
        {"nur zu breit", QRect(2, 9, 1100, 782), QMargins(2, 2, 2, 2), QRect(0, 0, 800, 800), QRect(2, 9, 796, 782)},
        {"breiter Schirm links daneben", QRect(-1000, 100, 1100, 782), titelleiste, QRect(-1024, 0, 1024, 768),
         QRect(-1023, 20, 1022, 743)},
        {"passt schon", QRect(133, 20, 1100, 743), titelleiste, QRect(0, 0, 1366, 768), std::nullopt},
        {"1920 x 1080", QRect(410, 149, 1100, 782), titelleiste, QRect(0, 0, 1920, 1080), std::nullopt},
        {"Rahmen noch unbekannt", QRect(133, 0, 1100, 768), QMargins(), QRect(0, 0, 1366, 768), std::nullopt},
        {"1024 x 768, passt schon", QRect(1, 20, 1022, 743), titelleiste, QRect(0, 0, 1024, 768), std::nullopt},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const std::optional<Hauptfenstermaße> m = KorrigiereHauptfenstermaße(f.geometrie, f.rahmen, f.verfügbar, 82);
        ASSERT_EQ(m.has_value(), f.erwartet.has_value());
        if (!m) continue;
        EXPECT_EQ(m->geometrie, *f.erwartet);
        EXPECT_EQ(m->mindestgröße, QSize(std::min(1000, f.erwartet->width()), std::min(782, f.erwartet->height())));
        EXPECT_TRUE(f.verfügbar.contains(m->geometrie.marginsAdded(f.rahmen)));
        // Corrected once, the window is where it belongs: no second correction follows.
        EXPECT_FALSE(KorrigiereHauptfenstermaße(m->geometrie, f.rahmen, f.verfügbar, 82).has_value());
    }
}

}  // namespace
