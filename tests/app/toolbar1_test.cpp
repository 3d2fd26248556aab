/*
 * Checks the toolbar's fixed row of items and the three callbacks through which it reports to its
 * owner. Pressed receives a triggered button, MenuItemSelected receives a button together with the
 * entry chosen in its menu, and Opening announces the first showing. The callbacks are plain
 * assignable members, so a test sets them before it triggers anything. Menus are handed over with
 * SetzeMenu, after which the toolbar owns them.
 */
#include "app/toolbar1.h"
#include "app/toolbar_bilder.h"
#include "app/toolbar_symbole.h"
#include "test_anwendung.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Item {
    const char* name;
    const char* caption;
    int stil;
    // False for the "Untitled" items, whose icon must be null and not merely blank.
    bool icon;
};

// In toolbar order, which does not follow the numbers in the names: ToolItem2 stands before
// ToolItem1. One index reads this table, actions() and Items() together, so an inserted item
// shifts all three.
const Item kItems[] = {
    {"ToolItemRechne", "Rechne", 0, true},
    {"ToolItemReset", "Grafik Zentrieren", 0, true},
    {"ToolItemKräftePlan", "Kräfteplan", 0, true},
    {"ToolItem5", "Untitled", 1, false},
    {"ToolItem6", "Untitled", 5, false},
    {"ToolItemOeffnen", "Öffnen", 0, true},
    {"ToolItemSpeichern", "Speichern", 0, true},
    {"ToolItem2", "Untitled", 1, false},
    {"ToolItem1", "Untitled", 5, false},
    {"ToolItemClear", "Alles Löschen", 0, true},
    {"ToolItemAdd", "Knoten Hinzufügen", 0, true},
    {"ToolItem4", "Untitled", 1, false},
    {"ToolItem3", "Untitled", 5, false},
    {"ToolItemRaster", "Raster", 3, true},
    {"ToolItemDezimal", "Dezimalstellen", 3, true},
    {"ToolItemStab", "Einstellungen", 3, true},
    {"ToolItem8", "Untitled", 1, false},
    {"ToolItem9", "Untitled", 5, false},
    {"ToolItemAbout", "Über Stavora", 0, true},
    {"ToolItemPDF", "PDF Exportieren", 0, true},
};

class ToolbarTest : public GuiTest {
protected:
    // Built anew for each test, so callbacks and menus set in one test do not reach the next.
    CustomToolbar1 leiste;
};

}  // namespace

TEST_F(ToolbarTest, HoldsTwentyItemsInOrderWithCaptionsStylesAndIcons) {
    const QList<QAction*> reihe = leiste.actions();
    const std::vector<QAction*> items = leiste.Items();
    ASSERT_EQ(reihe.size(), 20);
    ASSERT_EQ(items.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Item& soll = kItems[i];
        SCOPED_TRACE(soll.name);
        QAction* a = reihe[i];
        EXPECT_EQ(items[i], a);  // the member of the same name holds the same item
        EXPECT_EQ(a->objectName(), QString::fromUtf8(soll.name));
        EXPECT_EQ(a->text(), QString::fromUtf8(soll.caption));
        EXPECT_EQ(a->property("ButtonStyle").toInt(), soll.stil);
        // An unset property also converts to an empty string, so this accepts both a missing and
        // an empty tooltip.
        EXPECT_EQ(a->property("Tooltip").toString(), QString());
        EXPECT_TRUE(a->isEnabled());
        EXPECT_EQ(a->menu(), nullptr);
        EXPECT_EQ(a->icon().isNull(), !soll.icon);
        if (soll.icon) {
            // QIcon does not enlarge a pixmap, so a source smaller than the requested size would
            // fail the check below.
            const QPixmap bild = a->icon().pixmap(ToolbarSymbolGröße, ToolbarSymbolGröße);
            EXPECT_EQ(bild.size(), QSize(ToolbarSymbolGröße, ToolbarSymbolGröße));
        }
    }
    EXPECT_EQ(leiste.ToolItemRaster->objectName(), QStringLiteral("ToolItemRaster"));
    EXPECT_EQ(leiste.ToolItemKräftePlan->text(), QStringLiteral("Kräfteplan"));
}

TEST_F(ToolbarTest, PressReachesTheOwnerWithTheItemAndNameTestIgnoresCase) {
    std::vector<QString> gedrückt;
    leiste.Pressed = [&](QAction* item) { gedrückt.push_back(item->objectName()); };
    leiste.ToolItemRechne->trigger();
    leiste.ToolItemPDF->trigger();
    leiste.ToolItem5->trigger();  // a divider is no button
    // Three triggers but two reports: the divider must be filtered out before the callback.
    ASSERT_EQ(gedrückt.size(), 2u);
    EXPECT_EQ(gedrückt[0], QStringLiteral("ToolItemRechne"));
    EXPECT_EQ(gedrückt[1], QStringLiteral("ToolItemPDF"));

    EXPECT_TRUE(Toolbar1::NameIst(leiste.ToolItemRechne, QStringLiteral("toolitemrechne")));
    // Needs a Unicode comparison; folding ASCII letters alone would leave Ä and ä different.
    EXPECT_TRUE(Toolbar1::NameIst(leiste.ToolItemKräftePlan, QStringLiteral("TOOLITEMKRÄFTEPLAN")));
    EXPECT_FALSE(Toolbar1::NameIst(leiste.ToolItemRechne, QStringLiteral("ToolItemReset")));
    EXPECT_FALSE(Toolbar1::NameIst(nullptr, QStringLiteral("ToolItemRechne")));
}

TEST_F(ToolbarTest, MenuButtonsReportChoicesOfTheirMenu) {
    std::vector<std::pair<QString, QString>> gewählt;
    leiste.MenuItemSelected = [&](QAction* item, QAction* eintrag) {
        gewählt.emplace_back(item->objectName(), eintrag->text());
    };
    // Created without a parent; SetzeMenu makes the toolbar its parent, so the test must not
    // delete it.
    auto* menü = new QMenu;
    menü->addAction(QStringLiteral("50"));
    QAction* hundert = menü->addAction(QStringLiteral("100"));
    leiste.SetzeMenu(leiste.ToolItemRaster, menü);
    EXPECT_EQ(leiste.ToolItemRaster->menu(), menü);
    EXPECT_EQ(menü->parent(), &leiste);
    auto* knopf = qobject_cast<QToolButton*>(leiste.widgetForAction(leiste.ToolItemRaster));
    ASSERT_NE(knopf, nullptr);
    // With InstantPopup a press opens the menu at once, without a separate arrow or a delay.
    EXPECT_EQ(knopf->popupMode(), QToolButton::InstantPopup);

    hundert->trigger();
    ASSERT_EQ(gewählt.size(), 1u);
    EXPECT_EQ(gewählt[0].first, QStringLiteral("ToolItemRaster"));
    EXPECT_EQ(gewählt[0].second, QStringLiteral("100"));

    // A new menu replaces the old one, which goes away.
    QPointer<QMenu> alt(menü);
    auto* neu = new QMenu;
    QAction* zehn = neu->addAction(QStringLiteral("10"));
    leiste.SetzeMenu(leiste.ToolItemRaster, neu);
    // No event loop runs here, so an object released with deleteLater() would stay alive; this
    // delivers the pending deletions by hand. The null receiver means all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    zehn->trigger();
    // One more report than before: the new menu is connected, and its choice arrives once.
    ASSERT_EQ(gewählt.size(), 2u);
    EXPECT_EQ(gewählt[1].second, QStringLiteral("10"));
}

TEST_F(ToolbarTest, OpeningComesOnceAndButtonsShowNoTooltip) {
    int geöffnet = 0;
    leiste.Opening = [&] { ++geöffnet; };
    leiste.show();
    leiste.hide();
    leiste.show();
    // Two showings with a hide between them still count as one opening.
    EXPECT_EQ(geöffnet, 1);

    QWidget* knopf = leiste.widgetForAction(leiste.ToolItemSpeichern);
    ASSERT_NE(knopf, nullptr);
    // Sent straight to the button, so no hover delay is involved; the local and the global
    // position must name the same point.
    QHelpEvent hilfe(QEvent::ToolTip, QPoint(2, 2), knopf->mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(knopf, &hilfe));  // swallowed by the toolbar
}
