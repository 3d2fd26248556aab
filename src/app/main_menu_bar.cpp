/*
 * Builds the menu bar on first request and keeps a guarded pointer to it. Construction runs in two
 * steps: the C++ constructor makes an empty bar, then Constructor calls one method per menu, which
 * first adds the title and then its entries. Entries find their menu through its object name, so
 * the names tie the steps together and also serve later lookups from outside.
 */
#include "app/main_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace {
// The one instance; empty at start and after a failed build.
QPointer<MainMenuBar> _implicitInstance;
}  // namespace

// Adds no menus here: virtual calls inside a constructor would not reach the overrides of a
// derived class, so Constructor does that afterwards.
MainMenuBar::MainMenuBar() : QMenuBar(nullptr) {
    setObjectName(QStringLiteral("MainMenuBar"));
}

MainMenuBar* MainMenuBar::Instanz() {
    return Instanz([] { return new MainMenuBar; });
}

MainMenuBar* MainMenuBar::Instanz(const std::function<MainMenuBar*()>& neu) {
    // The QPointer turns null once the bar is deleted, which leads to a new build. While a bar
    // exists, `neu` is not called.
    if (_implicitInstance) return _implicitInstance.data();
    // Stored only once complete: a half-built bar is dropped with its exception.
    std::unique_ptr<MainMenuBar> bar(neu());
    bar->Constructor();
    // From here no smart pointer owns the bar, as a QPointer only watches it; its lifetime rests
    // with the Qt parent it is given.
    _implicitInstance = bar.release();
    return _implicitInstance.data();
}

void MainMenuBar::Constructor() {
    // Titles are appended, so this order is the order on the bar.
    FileMenu();
    EditMenu();
    AddMenu();
}

void MainMenuBar::NeuesMenü(const QString& name, const QString& text) {
    // With the bar as parent, the menu is a direct child, which is what Menü searches for.
    auto* menü = new QMenu(text, this);
    menü->setObjectName(name);
    // Eintrag compares the names of actions, not of menus, so the title's action needs the name as
    // well.
    menü->menuAction()->setObjectName(name);
    menü->menuAction()->setProperty("AutoEnable", true);
    menü->menuAction()->setProperty("CommandKey", QString());
    menü->menuAction()->setVisible(true);
    addMenu(menü);
}

void MainMenuBar::NeuerEintrag(const QString& menüName, const QString& name, const QString& text,
                               const QString& commandKey) {
    // Owned here until a menu takes it, so the exception for an unknown menu name below does not
    // leak the action.
    auto eintrag = std::make_unique<QAction>();
    eintrag->setObjectName(name);
    eintrag->setProperty("AutoEnable", true);
    eintrag->setText(text);
    eintrag->setVisible(true);
    // Ordinary entries everywhere: no platform heuristic makes "E&xit" its quit item.
    eintrag->setMenuRole(QAction::NoRole);
    // A separator gets neither the CommandKey property nor a shortcut; a `commandKey` passed with
    // it is ignored.
    if (text == QStringLiteral("-")) {
        eintrag->setSeparator(true);
    } else {
        eintrag->setProperty("CommandKey", commandKey);
        // Qt reads the letter of "Ctrl+y" like "Ctrl+Y".
        if (!commandKey.isEmpty()) eintrag->setShortcut(QKeySequence(commandKey, QKeySequence::PortableText));
    }
    // The entry goes into the menu that the bar holds under that name.
    QMenu* menü = Menü(menüName);
    if (!menü) throw std::runtime_error("Das Menü " + menüName.toStdString() + " fehlt in der Menüleiste.");
    // addAction does not take ownership, so the parent set here is what deletes the entry together
    // with its menu.
    eintrag->setParent(menü);
    menü->addAction(eintrag.release());
}

QMenu* MainMenuBar::Menü(const QString& name) const {
    // Returns null for an unknown name, which NeuerEintrag turns into an exception.
    return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

QAction* MainMenuBar::Eintrag(const QString& name) const {
    for (QAction* titel : actions()) {
        // A title is tested before its own entries, so "FileMenu" yields the menu's action. The
        // search goes one level deep and does not enter submenus.
        if (titel->objectName() == name) return titel;
        if (QMenu* menü = titel->menu()) {
            for (QAction* a : menü->actions())
                if (a->objectName() == name) return a;
        }
    }
    return nullptr;
}

void MainMenuBar::FileMenu() {
    NeuesMenü(QStringLiteral("FileMenu"), QStringLiteral("&Datei"));
    // The empty last argument means no shortcut is set.
    NeuerEintrag(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("E&xit"), QString());
}

void MainMenuBar::EditMenu() {
    const QString m = QStringLiteral("EditMenu");
    NeuesMenü(m, QStringLiteral("&Bearbeiten"));
    NeuerEintrag(m, QStringLiteral("EditUndo"), QStringLiteral("&Rückgängig"), QStringLiteral("Ctrl+Z"));
    NeuerEintrag(m, QStringLiteral("EditRedo"), QStringLiteral("&Wiederherstellen"), QStringLiteral("Ctrl+y"));
    NeuerEintrag(m, QStringLiteral("EditSeparator1"), QStringLiteral("-"), QString());
    // The lower case letter stays in CommandKey as written, while the shortcut made from it equals
    // Ctrl+T.
    NeuerEintrag(m, QStringLiteral("AnsichtGrafikzentrieren"), QStringLiteral("Grafik zentrieren"),
                 QStringLiteral("Ctrl+t"));
    NeuerEintrag(m, QStringLiteral("EditCut"), QStringLiteral("Ausschneiden"), QStringLiteral("Ctrl+X"));
    NeuerEintrag(m, QStringLiteral("EditCopy"), QStringLiteral("&Kopieren"), QStringLiteral("Ctrl+C"));
    NeuerEintrag(m, QStringLiteral("EditPaste"), QStringLiteral("&Einfügen"), QStringLiteral("Ctrl+V"));
    NeuerEintrag(m, QStringLiteral("EditClear"), QStringLiteral("&Delete"), QString());
    NeuerEintrag(m, QStringLiteral("EditSeparator2"), QStringLiteral("-"), QString());
    NeuerEintrag(m, QStringLiteral("EditSelectAll"), QStringLiteral("Alles &Auswählen"), QStringLiteral("Ctrl+A"));
}

void MainMenuBar::AddMenu() {
    const QString m = QStringLiteral("AddMenu");
    // The title must exist before the entries below, or the first of them throws.
    NeuesMenü(m, QStringLiteral("Hinzufügen"));
    NeuerEintrag(m, QStringLiteral("AnsichtKnotenhinzufügen"), QStringLiteral("Knoten"), QStringLiteral("Ctrl+r"));
    NeuerEintrag(m, QStringLiteral("AnsichtFestlagerhinzufügen"), QStringLiteral("Festlager"),
                 QStringLiteral("Ctrl+d"));
    NeuerEintrag(m, QStringLiteral("AnsichtLoslagerhinzufügen"), QStringLiteral("Loslager"),
                 QStringLiteral("Ctrl+e"));
    NeuerEintrag(m, QStringLiteral("AnsichtKrafthinzufügen"), QStringLiteral("Kraft"), QStringLiteral("Ctrl+f"));
}
