#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Stavora - Version 2.1.52"));
    fenster.resize(1000, 700);
    fenster.show();
    return app.exec();
}
