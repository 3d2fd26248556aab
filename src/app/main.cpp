#include "app/app.h"
#include "app/datei_typ.h"
#include "app/main_menu_bar.h"
#include "mainwindow/stavora.h"

#include <QStringList>

int main(int argc, char* argv[]) {
    // The file type exists before the application object, the menu bar before the window.
    FileTypeGroup1::_Initialize();
    App app(argc, argv);
    MainMenuBar::Instanz();

    // Documents reach the main window through its accessor, which opens it when needed.
    app.SetzeHauptfenster([]() -> StavoraModell& { return Stavora::instanz().modell(); });
    Stavora::instanz();

    // A structure file named on the command line (the desktop entry passes it so).
    const QStringList argumente = QCoreApplication::arguments();
    for (int i = 1; i < argumente.size(); ++i) app.Event_DocumentOpened(argumente.at(i));

    return app.exec();
}
