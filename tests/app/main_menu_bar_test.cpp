/*
 * Compares a freshly built menu bar, entry by entry, with one table, then exercises the single bar
 * that Instanz() hands out. Bars created on the stack need a call to Constructor() before they
 * hold menus, while Instanz() returns one already filled. That shared bar outlives a single test
 * unless a window that owns it is destroyed, so a test that depends on a new build deletes it
 * first. A subclass that throws half-way shows what a failed build leaves behind.
 */
#include "app/main_menu_bar.h"
#include "test_anwendung.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The strings are UTF-8 literals and contain umlauts, so comparisons go through QString::fromUtf8.
struct Zeile {
    const char* menü;
    const char* name;
    const char* text;
    // An empty string is an ordinary entry without a shortcut: it yields an empty QKeySequence,
    // and the separator checks do not apply.
    const char* commandKey;  // nullptr: separator, no shortcut at all
};

// Row order is part of the expectation: menus from left to right, entries from top to bottom. A
// new menu entry needs its row at the same position here, and one in EditMenu also changes the
// count of 10 checked further down.
const Zeile kMenüTabelle[] = {
    {"FileMenu", "FileQuit", "E&xit", ""},
    {"EditMenu", "EditUndo", "&Rückgängig", "Ctrl+Z"},
    {"EditMenu", "EditRedo", "&Wiederherstellen", "Ctrl+y"},
    {"EditMenu", "EditSeparator1", "-", nullptr},
    {"EditMenu", "AnsichtGrafikzentrieren", "Grafik zentrieren", "Ctrl+t"},
    {"EditMenu", "EditCut", "Ausschneiden", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Kopieren", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Einfügen", "Ctrl+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "EditSeparator2", "-", nullptr},
    {"EditMenu", "EditSelectAll", "Alles &Auswählen", "Ctrl+A"},
    {"AddMenu", "AnsichtKnotenhinzufügen", "Knoten", "Ctrl+r"},
    {"AddMenu", "AnsichtFestlagerhinzufügen", "Festlager", "Ctrl+d"},
    {"AddMenu", "AnsichtLoslagerhinzufügen", "Loslager", "Ctrl+e"},
    {"AddMenu", "AnsichtKrafthinzufügen", "Kraft", "Ctrl+f"},
};

class MenüleisteTest : public GuiTest {};

// A bar whose first menu fails half-way.
class KaputteMenüleiste : public MainMenuBar {
public:
    // Static because the test never gets hold of the broken bar; the count must be readable
    // without an object.
    static inline int bearbeitenGebaut = 0;

protected:
    // This override is reached because the menus are built after the C++ constructor has finished;
    // a virtual call from the base constructor would not arrive here. One menu already exists when
    // the exception leaves.
    void FileMenu() override {
        NeuesMenü(QStringLiteral("FileMenu"), QStringLiteral("&Datei"));
        throw std::runtime_error("Menü kaputt");
    }
    void EditMenu() override {
        ++bearbeitenGebaut;
        MainMenuBar::EditMenu();
    }
};

}  // namespace

TEST_F(MenüleisteTest, HoldsTheThreeMenusWithExactlyTheEntriesOfTheTable) {
    MainMenuBar bar;
    bar.Constructor();
    const QList<QAction*> titel = bar.actions();
    ASSERT_EQ(titel.size(), 3);
    const QStringList titelTexte = {QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                    QStringLiteral("Hinzufügen")};
    const QStringList titelNamen = {QStringLiteral("FileMenu"), QStringLiteral("EditMenu"),
                                    QStringLiteral("AddMenu")};
    // Runs on across all three menus, so the 1 + 10 + 4 entries are matched against the 15 rows in
    // one pass.
    int zeile = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(titel[i]->text(), titelTexte[i]);
        EXPECT_EQ(titel[i]->objectName(), titelNamen[i]);
        EXPECT_TRUE(titel[i]->shortcut().isEmpty());
        QMenu* menü = titel[i]->menu();
        ASSERT_NE(menü, nullptr);
        EXPECT_EQ(bar.Menü(titelNamen[i]), menü);
        for (QAction* eintrag : menü->actions()) {
            // Stops before reading past the table when the bar has too many entries; too few are
            // caught by the count after the loops.
            ASSERT_LT(zeile, int(std::size(kMenüTabelle)));
            const Zeile& z = kMenüTabelle[zeile++];
            SCOPED_TRACE(z.name);
            EXPECT_EQ(titelNamen[i], QString::fromUtf8(z.menü));
            EXPECT_EQ(eintrag->objectName(), QString::fromUtf8(z.name));
            EXPECT_EQ(eintrag->text(), QString::fromUtf8(z.text));
            EXPECT_TRUE(eintrag->isVisible());
            EXPECT_TRUE(eintrag->isEnabled());
            EXPECT_TRUE(eintrag->property("AutoEnable").toBool());
            EXPECT_EQ(bar.Eintrag(eintrag->objectName()), eintrag);
            if (!z.commandKey) {
                EXPECT_TRUE(eintrag->isSeparator());
                EXPECT_FALSE(eintrag->property("CommandKey").isValid());
                continue;
            }
            EXPECT_FALSE(eintrag->isSeparator());
            EXPECT_EQ(eintrag->property("CommandKey").toString(), QString::fromUtf8(z.commandKey));
            // A lower-case letter binds the same key as the upper-case one.
            const QKeySequence erwartet(QString::fromUtf8(z.commandKey).toUpper(), QKeySequence::PortableText);
            // For EditRedo the property keeps "Ctrl+y", while the sequence is parsed from
            // "CTRL+Y".
            EXPECT_EQ(eintrag->shortcut(), erwartet);
        }
    }
    EXPECT_EQ(zeile, int(std::size(kMenüTabelle)));
    // Built from key codes, so this check does not depend on the text parsing used in the loop.
    EXPECT_EQ(bar.Eintrag(QStringLiteral("EditRedo"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(bar.Eintrag(QStringLiteral("GibtEsNicht")), nullptr);
}

TEST_F(MenüleisteTest, OneInstanceServesApplicationAndWindow) {
    MainMenuBar* erste = MainMenuBar::Instanz();
    EXPECT_EQ(MainMenuBar::Instanz(), erste);
    QMainWindow fenster;
    // The window takes ownership of its menu bar, so the shared bar dies with fenster at the end
    // of this test.
    fenster.setMenuBar(MainMenuBar::Instanz());
    EXPECT_EQ(fenster.menuBar(), erste);
    EXPECT_EQ(erste->actions().size(), 3);  // built once
    EXPECT_EQ(erste->Menü(QStringLiteral("EditMenu"))->actions().size(), 10);
}

TEST_F(MenüleisteTest, ABarDeletedWithItsWindowIsBuiltAgainOnTheNextRequest) {
    {
        QMainWindow fenster;
        fenster.setMenuBar(MainMenuBar::Instanz());
    }
    MainMenuBar* neu = MainMenuBar::Instanz();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->actions().size(), 3);
}

TEST_F(MenüleisteTest, AFailedBuildStoresNothingAndReachesTheCaller) {
    // Removes a bar left by an earlier test, so that the request below has to build one with the
    // given function.
    delete MainMenuBar::Instanz();
    KaputteMenüleiste::bearbeitenGebaut = 0;
    try {
        MainMenuBar::Instanz([] { return new KaputteMenüleiste; });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Menü kaputt");
    }
    // FileMenu comes before EditMenu, so its exception must end the build before this counter
    // moves.
    EXPECT_EQ(KaputteMenüleiste::bearbeitenGebaut, 0);
    // The next request builds a complete bar.
    MainMenuBar* bar = MainMenuBar::Instanz();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(dynamic_cast<KaputteMenüleiste*>(bar), nullptr);
    EXPECT_EQ(bar->actions().size(), 3);
    // This is the last row of the table, so finding it shows that the build ran to its end.
    EXPECT_NE(bar->Eintrag(QStringLiteral("AnsichtKrafthinzufügen")), nullptr);
}

// "E&xit" is an ordinary entry: no platform may turn it (or any other) into its own quit or
// preferences item.
TEST_F(MenüleisteTest, NoEntryTakesAPlatformRole) {
    MainMenuBar bar;
    bar.Constructor();
    for (const Zeile& z : kMenüTabelle) {
        QAction* a = bar.Eintrag(QString::fromUtf8(z.name));
        ASSERT_NE(a, nullptr);
        // A QAction starts with TextHeuristicRole, under which macOS may move an entry because of
        // its text; NoRole has to be set explicitly.
        EXPECT_EQ(a->menuRole(), QAction::NoRole) << z.name;
    }
}
