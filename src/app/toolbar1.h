#pragma once

#include <QAction>
#include <QString>
#include <QToolBar>

#include <functional>
#include <vector>

class QMenu;
class QStyle;

// The main window's toolbar: twenty items in a fixed order, each a QAction whose objectName
// is the item's name and whose text is its caption. Properties on every action:
// "ButtonStyle" (0 button, 3 menu button, 1 and 5 dividers) and "Tooltip" (empty; the
// toolbar shows no tooltips). Order and captions:
//   ToolItemRechne "Rechne", ToolItemReset "Grafik Zentrieren", ToolItemKräftePlan "Kräfteplan",
//   ToolItem5, ToolItem6, ToolItemOeffnen "Öffnen", ToolItemSpeichern "Speichern", ToolItem2,
//   ToolItem1, ToolItemClear "Alles Löschen", ToolItemAdd "Knoten Hinzufügen", ToolItem4,
//   ToolItem3, ToolItemRaster "Raster", ToolItemDezimal "Dezimalstellen",
//   ToolItemStab "Einstellungen", ToolItem8, ToolItem9, ToolItemAbout "Über Stavora",
//   ToolItemPDF "PDF Exportieren"   (dividers captioned "Untitled")
//
// The owner answers through three callbacks: Pressed(item) for a press on a button,
// MenuItemSelected(item, entry) for a choice in the drop-down menu of a menu button (set it
// with SetzeMenu), Opening() once when the toolbar is first shown. Dispatch by name with
// NameIst, which ignores letter case.
class Toolbar1 : public QToolBar {
public:
    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* ToolItemRechne = nullptr;
    QAction* ToolItemReset = nullptr;
    QAction* ToolItemKräftePlan = nullptr;
    QAction* ToolItem5 = nullptr;
    QAction* ToolItem6 = nullptr;
    QAction* ToolItemOeffnen = nullptr;
    QAction* ToolItemSpeichern = nullptr;
    QAction* ToolItem2 = nullptr;
    QAction* ToolItem1 = nullptr;
    QAction* ToolItemClear = nullptr;
    QAction* ToolItemAdd = nullptr;
    QAction* ToolItem4 = nullptr;
    QAction* ToolItem3 = nullptr;
    QAction* ToolItemRaster = nullptr;
    QAction* ToolItemDezimal = nullptr;
    QAction* ToolItemStab = nullptr;
    QAction* ToolItem8 = nullptr;
    QAction* ToolItem9 = nullptr;
    QAction* ToolItemAbout = nullptr;
    QAction* ToolItemPDF = nullptr;

    // All twenty items in toolbar order.
    std::vector<QAction*> Items() const;

    // Gives a menu button (style 3) its drop-down menu, replacing and deleting the one before;
    // the toolbar takes the menu over and reports its choices through MenuItemSelected.
    void SetzeMenu(QAction* item, QMenu* menu);

    std::function<void(QAction* item)> Pressed;
    std::function<void(QAction* item, QAction* menuItem)> MenuItemSelected;
    std::function<void()> Opening;

    // Whether the item's name equals `name`, ignoring letter case.
    static bool NameIst(const QAction* item, const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* NeuesItem(const QString& name, const QString& caption, int buttonStyle, const QPixmap* icon);
    bool geöffnet_ = false;
    QStyle* knopfStil_ = nullptr;
};

// The class of the main window's toolbar control; adds nothing.
class CustomToolbar1 : public Toolbar1 {
public:
    using Toolbar1::Toolbar1;
};
