#include "app/app.h"
#include "app/datei_typ.h"
#include "app/main_menu_bar.h"
#include "mainwindow/stavora.h"

#include <QMessageBox>

#include <exception>

int main(int argc, char* argv[]) {
    // The file type exists before the application object, the menu bar before the window.
    FileTypeGroup1::_Initialize();
    App app(argc, argv);
    try {
        MainMenuBar::Instanz();
        // Documents reach the main window through its accessor, which opens it when needed.
        app.SetzeHauptfenster([]() -> StavoraModell& { return Stavora::instanz().modell(); });
        Stavora::instanz();
    } catch (const std::exception& fehler) {
        // Without its window the program cannot run; say why instead of vanishing.
        QMessageBox::critical(nullptr, QStringLiteral("Stavora"), App::FehlerText(QString::fromUtf8(fehler.what())));
        return 1;
    }
    // A structure file named on the command line (the desktop entry passes it so).
    app.ÜbernimmBefehlszeile(QCoreApplication::arguments());
    return app.exec();
}
