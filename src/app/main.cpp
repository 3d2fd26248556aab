#include "app/app.h"
#include "app/datei_typ.h"
#include "app/main_menu_bar.h"
#include "app/toolbar1.h"
#include "model/stavora_modell.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

int main(int argc, char* argv[]) {
    FileTypeGroup1::_Initialize();
    App app(argc, argv);
    MainMenuBar::Instanz();

    // Placeholder until the main window is linked in: frame, menu bar and toolbar only.
    auto modell = std::make_unique<StavoraModell>();
    auto fenster = std::make_unique<QMainWindow>();
    fenster->setWindowTitle(QStringLiteral("Stavora - Version ") + app.Versionstext());
    fenster->setMenuBar(MainMenuBar::Instanz());
    fenster->addToolBar(new CustomToolbar1(fenster.get()));
    fenster->resize(1100, 700);
    fenster->show();
    app.SetzeHauptfenster([&]() -> StavoraModell& { return *modell; });

    // A structure file named on the command line (the desktop entry passes it so).
    const QStringList argumente = app.arguments();
    for (int i = 1; i < argumente.size(); ++i) app.Event_DocumentOpened(argumente.at(i));

    return app.exec();
}
