#pragma once

#include <QMenuBar>
#include <QString>

#include <functional>

class QAction;
class QMenu;

// The application's one menu bar with the menus "&Datei", "&Bearbeiten" and "Hinzufügen".
// Every title and entry carries its name as objectName (the QMenu of a title also on its
// menuAction); the main window binds its actions by these names:
//   FileMenu:  FileQuit
//   EditMenu:  EditUndo, EditRedo, EditSeparator1, AnsichtGrafikzentrieren, EditCut, EditCopy,
//              EditPaste, EditClear, EditSeparator2, EditSelectAll
//   AddMenu:   AnsichtKnotenhinzufügen, AnsichtFestlagerhinzufügen, AnsichtLoslagerhinzufügen,
//              AnsichtKrafthinzufügen
// Each entry also keeps its shortcut text as written (property "CommandKey", e.g. "Ctrl+y")
// and "AutoEnable" true. The bar binds no action of its own.
class MainMenuBar : public QMenuBar {
public:
    // The single instance, built on the first request. The main window installs it with
    // QMainWindow::setMenuBar, which takes it over; should the window delete it, the next
    // request builds a new one. A failure while building leaves nothing stored and passes on.
    static MainMenuBar* Instanz();
    // The same, building through `neu` when no instance exists (for tests of a failing build).
    static MainMenuBar* Instanz(const std::function<MainMenuBar*()>& neu);

    // The entry (or the QMenu's menuAction for a title) of that name, or nullptr.
    QAction* Eintrag(const QString& name) const;
    // The menu of that name on the bar, or nullptr.
    QMenu* Menü(const QString& name) const;

    MainMenuBar();
    // Builds the three menus in the order FileMenu, EditMenu, AddMenu.
    void Constructor();

protected:
    virtual void FileMenu();
    virtual void EditMenu();
    virtual void AddMenu();

    // Appends a title to the bar, then entries (name, text, shortcut; "-" as text makes a
    // separator) to the menu found on the bar by name.
    void NeuesMenü(const QString& name, const QString& text);
    void NeuerEintrag(const QString& menü, const QString& name, const QString& text, const QString& commandKey);
};
