// Where and how large the main window opens, for screens of several sizes.
#include "mainwindow/hauptfenster_masse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

}  // namespace
