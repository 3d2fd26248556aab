/*
 * Builds a fixed row of twenty toolbar items and turns clicks on them into calls of the owner's
 * callbacks. The constructor prepares font and button style first, then creates the items one
 * after another, so the order of those calls is the order on screen. Push and menu buttons report
 * through Pressed and MenuItemSelected, which are read at the moment of the click and may
 * therefore be assigned after construction. The same object filters the events of its buttons to
 * keep tooltips away.
 */
#include "app/toolbar1.h"

#include "app/toolbar_bilder.h"
#include "app/toolbar_symbole.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// The application's style with tool buttons 10 pixels narrower than it would make them.
class KompakterKnopfStil : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType typ, const QStyleOption* option, const QSize& inhalt,
                           const QWidget* widget) const override {
        // The base style works out the width first, then 10 pixels come off, but at least 2 pixels
        // stay on either side of the contents. With contents 60 wide, a width of 80 becomes
        // max(70, 64) = 70, while 66 becomes max(56, 64) = 64, so a caption is not cut by a style
        // with slim margins.
        QSize größe = QProxyStyle::sizeFromContents(typ, option, inhalt, widget);
        if (typ == CT_ToolButton) größe.setWidth(std::max(größe.width() - 10, inhalt.width() + 4));
        return größe;
    }
    // No extra room between the items: the dividers part the groups.
    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
        if (metrik == PM_ToolBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
};

}  // namespace

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("CustomToolbar11"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(ToolbarSymbolGröße, ToolbarSymbolGröße));
    // Twenty items fit the window down to its minimum width of 1000: a smaller caption font,
    // narrower button margins and no spacing between the items (KompakterKnopfStil).
    // A desktop with a larger font does not widen them: the size is capped at 9 points.
    QFont schrift = font();
    // A font sized in pixels reports a point size of -1, so each unit has its own branch. 12
    // points become 9 * 0.85 = 7.65; 16 pixels become 12 * 85 / 100 = 10 in integer arithmetic.
    // The lower bound of 1 is there because Qt rejects a pixel size of 0.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(std::min(schrift.pointSizeF(), 9.0) * 0.85);
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, std::min(schrift.pixelSize(), 12) * 85 / 100));
    setFont(schrift);
    // Has to exist before the first NeuesItem call, which hands it to each button. setStyle takes
    // no ownership, so the toolbar is made the parent to tie the style's lifetime to its own.
    knopfStil_ = new KompakterKnopfStil;
    knopfStil_->setParent(this);
    setStyle(knopfStil_);

    const QString untitled = QStringLiteral("Untitled");
    QPixmap bild;
    // One variable serves all the pictures: NeuesItem copies the pixmap into a QIcon before it
    // returns, so the next assignment does not alter an earlier item.
    bild = accessories_calculator_accessories_calculator();
    ToolItemRechne = NeuesItem(QStringLiteral("ToolItemRechne"), QStringLiteral("Rechne"), 0, &bild);
    bild = edit_find_replace_edit_find_replace();
    ToolItemReset = NeuesItem(QStringLiteral("ToolItemReset"), QStringLiteral("Grafik Zentrieren"), 0, &bild);
    bild = office_x_office_drawing_drawing();
    ToolItemKräftePlan = NeuesItem(QStringLiteral("ToolItemKräftePlan"), QStringLiteral("Kräfteplan"), 0, &bild);
    ToolItem5 = NeuesItem(QStringLiteral("ToolItem5"), untitled, 1, nullptr);
    ToolItem6 = NeuesItem(QStringLiteral("ToolItem6"), untitled, 5, nullptr);
    bild = document_open_document_open();
    ToolItemOeffnen = NeuesItem(QStringLiteral("ToolItemOeffnen"), QStringLiteral("Öffnen"), 0, &bild);
    bild = floppy_media_floppy_media();
    ToolItemSpeichern = NeuesItem(QStringLiteral("ToolItemSpeichern"), QStringLiteral("Speichern"), 0, &bild);
    ToolItem2 = NeuesItem(QStringLiteral("ToolItem2"), untitled, 1, nullptr);
    ToolItem1 = NeuesItem(QStringLiteral("ToolItem1"), untitled, 5, nullptr);
    bild = edit_clear_clear_edit();
    ToolItemClear = NeuesItem(QStringLiteral("ToolItemClear"), QStringLiteral("Alles Löschen"), 0, &bild);
    bild = add_add_list_list();
    ToolItemAdd = NeuesItem(QStringLiteral("ToolItemAdd"), QStringLiteral("Knoten Hinzufügen"), 0, &bild);
    ToolItem4 = NeuesItem(QStringLiteral("ToolItem4"), untitled, 1, nullptr);
    ToolItem3 = NeuesItem(QStringLiteral("ToolItem3"), untitled, 5, nullptr);
    bild = template_drawing_x_office_drawing_office_template();
    ToolItemRaster = NeuesItem(QStringLiteral("ToolItemRaster"), QStringLiteral("Raster"), 3, &bild);
    bild = search_search_system_system();
    ToolItemDezimal = NeuesItem(QStringLiteral("ToolItemDezimal"), QStringLiteral("Dezimalstellen"), 3, &bild);
    bild = preferences_system_preferences_system();
    ToolItemStab = NeuesItem(QStringLiteral("ToolItemStab"), QStringLiteral("Einstellungen"), 3, &bild);
    ToolItem8 = NeuesItem(QStringLiteral("ToolItem8"), untitled, 1, nullptr);
    ToolItem9 = NeuesItem(QStringLiteral("ToolItem9"), untitled, 5, nullptr);
    bild = surprise_face_face_surprise();
    ToolItemAbout = NeuesItem(QStringLiteral("ToolItemAbout"), QStringLiteral("Über Stavora"), 0, &bild);
    bild = text_x_generic_generic_text();
    ToolItemPDF = NeuesItem(QStringLiteral("ToolItemPDF"), QStringLiteral("PDF Exportieren"), 0, &bild);
}

// Style 0 is a push button, 3 a button with a drop-down menu, 1 a divider line and 5 a
// small gap after it.
QAction* Toolbar1::NeuesItem(const QString& name, const QString& caption, int buttonStyle, const QPixmap* icon) {
    QAction* item = nullptr;
    if (buttonStyle == 5) {
        // A toolbar has no item kind for a bare gap, so an empty widget of fixed width stands in.
        // addWidget wraps it in an action of its own, which is why this branch makes no QAction
        // and calls no addAction.
        auto* lücke = new QWidget(this);
        lücke->setFixedWidth(3);
        item = addWidget(lücke);
    } else {
        item = new QAction(this);
        if (buttonStyle == 1) item->setSeparator(true);
        addAction(item);
    }
    // From here on both kinds of action are treated alike, so the gap also carries name, caption
    // and properties and can be found by name.
    item->setObjectName(name);
    item->setText(caption);
    item->setEnabled(true);
    item->setProperty("ButtonStyle", buttonStyle);
    item->setProperty("Tooltip", QString());
    if (icon) item->setIcon(QIcon(*icon));
    if (buttonStyle == 0 || buttonStyle == 3) {
        QAction* gedrückt = item;
        // The toolbar is the context object, so the connection ends with it. An unset Pressed is
        // skipped, because calling an empty std::function throws.
        connect(item, &QAction::triggered, this, [this, gedrückt] {
            if (Pressed) Pressed(gedrückt);
        });
        // The toolbar creates the button while the action is being added, so this lookup works
        // only after addAction. A widget does not inherit a style set on its parent, hence the
        // separate setStyle. Button and action share one object name, so a findChild by name needs
        // the type to tell them apart.
        if (QWidget* knopf = widgetForAction(item)) {
            knopf->setObjectName(name);
            knopf->setStyle(knopfStil_);
            knopf->installEventFilter(this);
        }
    }
    return item;
}

std::vector<QAction*> Toolbar1::Items() const {
    // Must follow the order of the NeuesItem calls in the constructor; an item added or moved
    // there has to be changed here too.
    return {ToolItemRechne, ToolItemReset,     ToolItemKräftePlan, ToolItem5,     ToolItem6,
            ToolItemOeffnen, ToolItemSpeichern, ToolItem2,          ToolItem1,     ToolItemClear,
            ToolItemAdd,    ToolItem4,         ToolItem3,          ToolItemRaster, ToolItemDezimal,
            ToolItemStab,   ToolItem8,         ToolItem9,          ToolItemAbout, ToolItemPDF};
}

void Toolbar1::SetzeMenu(QAction* item, QMenu* menu) {
    if (!item) return;
    QMenu* alt = item->menu();
    if (menu) {
        // The window flags are passed along because setParent without them clears the popup flag,
        // and the menu would become an ordinary child widget inside the toolbar.
        menu->setParent(this, menu->windowFlags());
        // The menu can outlive its item, so the lambda holds a guarded pointer that turns null
        // when the action is deleted.
        QPointer<QAction> knopf(item);
        connect(menu, &QMenu::triggered, this, [this, knopf](QAction* eintrag) {
            if (knopf && MenuItemSelected) MenuItemSelected(knopf.data(), eintrag);
        });
    }
    // A null menu is allowed and takes the drop-down away. setMenu itself does not take ownership;
    // the setParent call above does.
    item->setMenu(menu);
    // With InstantPopup a click opens the menu and does not trigger the button's own action, so
    // Pressed stays quiet for it. Dividers and gaps have no QToolButton and fail the cast.
    if (auto* knopf = qobject_cast<QToolButton*>(widgetForAction(item)))
        knopf->setPopupMode(QToolButton::InstantPopup);
    // The old menu may be the one whose choice is being handled right now.
    if (alt && alt != menu) alt->deleteLater();
}

// A null item matches no name. The comparison is Unicode-aware, so "TOOLITEMKRÄFTEPLAN" matches
// ToolItemKräftePlan.
bool Toolbar1::NameIst(const QAction* item, const QString& name) {
    return item && item->objectName().compare(name, Qt::CaseInsensitive) == 0;
}

void Toolbar1::showEvent(QShowEvent* event) {
    QToolBar::showEvent(event);
    if (!geöffnet_) {
        // Set before the callback runs, so a show event caused by Opening itself cannot call it
        // again. The flag is set even when Opening is empty, so the owner has to assign it before
        // the first show.
        geöffnet_ = true;
        if (Opening) Opening();
    }
}

// The items carry no tooltip: the buttons swallow the tooltip event that would show the caption.
bool Toolbar1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) return true;
    return QToolBar::eventFilter(watched, event);
}
