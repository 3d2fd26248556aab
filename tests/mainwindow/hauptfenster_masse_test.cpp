// Where and how large the main window opens, for screens of several sizes.
#include "mainwindow/hauptfenster_masse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

struct Schirm {
    const char* name;
    QRect verfügbar;
    QMargins rahmen;
    int leisten;
};

// The window with its frame lies on the available area; its content area is 1100 x 700 where
// the height allows and otherwise as high as the area allows, its minimum height never more than
// fits; it is centred where it fits and keeps its left edge in view where it does not.
TEST(Hauptfenstermaße, LiegenAufDemVerfügbarenBereich) {
    const Schirm schirme[] = {
        {"Full HD", QRect(0, 0, 1920, 1040), QMargins(1, 30, 1, 1), 82},
        {"1366 x 768 mit Leiste oben", QRect(0, 32, 1366, 736), QMargins(1, 30, 1, 1), 82},
        {"1366 x 768 ohne Rahmen", QRect(0, 0, 1366, 768), QMargins(), 82},
        {"1280 x 720, hohe Leisten", QRect(0, 0, 1280, 690), QMargins(4, 24, 4, 4), 110},
        {"zweiter Schirm rechts", QRect(1920, 0, 1600, 900), QMargins(2, 2, 2, 2), 82},
        {"genau passend", QRect(0, 0, 1200, 782 + 32), QMargins(1, 30, 1, 1), 82},
        {"schmal und niedrig", QRect(0, 0, 1024, 600), QMargins(0, 0, 0, 0), 82},
    };
    for (const Schirm& s : schirme) {
        SCOPED_TRACE(s.name);
        const Hauptfenstermaße m = BerechneHauptfenstermaße(s.verfügbar, s.rahmen, s.leisten);
        const QRect mitRahmen = m.geometrie.marginsAdded(s.rahmen);
        const int passt = s.verfügbar.height() - s.rahmen.top() - s.rahmen.bottom();
        EXPECT_EQ(m.geometrie.width(), 1100);
        EXPECT_EQ(m.geometrie.height() - s.leisten, std::min(700, passt - s.leisten));
        EXPECT_LE(mitRahmen.bottom(), s.verfügbar.bottom());
        EXPECT_GE(mitRahmen.top(), s.verfügbar.top());
        EXPECT_GE(mitRahmen.left(), s.verfügbar.left());
        EXPECT_EQ(m.mindestgröße, QSize(1000, std::min(700 + s.leisten, passt)));
        EXPECT_LE(m.mindestgröße.height(), m.geometrie.height());
        if (mitRahmen.width() <= s.verfügbar.width()) {
            const int links = mitRahmen.left() - s.verfügbar.left();
            const int rechts = s.verfügbar.right() - mitRahmen.right();
            const int oben = mitRahmen.top() - s.verfügbar.top();
            const int unten = s.verfügbar.bottom() - mitRahmen.bottom();
            EXPECT_LE(std::abs(links - rechts), 1);
            EXPECT_LE(std::abs(oben - unten), 1);
        } else {
            EXPECT_EQ(mitRahmen.left(), s.verfügbar.left());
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

// Before show the frame is not known. A window that (nearly) fills the available height goes by
// its frame's corner, so that the title bar lies on the screen before the frame is known; one
// with room to spare keeps its place by the client area, as does every window whose frame is known.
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
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BerechneHauptfenstermaße(f.verfügbar, f.rahmen, 82).amRahmen, f.amRahmen);
    }
    // The place at 1920 x 1080 is the one it always was.
    EXPECT_EQ(BerechneHauptfenstermaße(QRect(0, 0, 1920, 1080), QMargins(), 82).geometrie, QRect(410, 149, 1100, 782));
}

// Once the window manager has framed the window, a window that reaches beyond the available area
// with its frame moves and shrinks onto it; one that lies on it stays. The start geometries are
// what the placement gave before show, with the frame counted as zero. The margins are in
// QMargins' order: left, top, right, bottom (X11's frame extents of 1, 1, 20, 5).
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
        {"schmal und niedrig", QRect(0, 0, 1100, 600), titelleiste, QRect(0, 0, 1024, 600), QRect(1, 20, 1100, 575)},
        {"passt schon", QRect(133, 20, 1100, 743), titelleiste, QRect(0, 0, 1366, 768), std::nullopt},
        {"1920 x 1080", QRect(410, 149, 1100, 782), titelleiste, QRect(0, 0, 1920, 1080), std::nullopt},
        {"Rahmen noch unbekannt", QRect(133, 0, 1100, 768), QMargins(), QRect(0, 0, 1366, 768), std::nullopt},
        {"breiter als der Schirm, sonst an seinem Platz", QRect(2, 9, 1100, 782), QMargins(2, 2, 2, 2),
         QRect(0, 0, 800, 800), std::nullopt},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const std::optional<Hauptfenstermaße> m = KorrigiereHauptfenstermaße(f.geometrie, f.rahmen, f.verfügbar, 82);
        ASSERT_EQ(m.has_value(), f.erwartet.has_value());
        if (!m) continue;
        EXPECT_EQ(m->geometrie, *f.erwartet);
        EXPECT_EQ(m->mindestgröße, QSize(1000, std::min(782, f.erwartet->height())));
        const QRect mitRahmen = m->geometrie.marginsAdded(f.rahmen);
        EXPECT_GE(mitRahmen.top(), f.verfügbar.top());
        EXPECT_LE(mitRahmen.bottom(), f.verfügbar.bottom());
        EXPECT_GE(mitRahmen.left(), f.verfügbar.left());
        // Corrected once, the window is where it belongs: no second correction follows.
        EXPECT_FALSE(KorrigiereHauptfenstermaße(m->geometrie, f.rahmen, f.verfügbar, 82).has_value());
    }
}

}  // namespace
