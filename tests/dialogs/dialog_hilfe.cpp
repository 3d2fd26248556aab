/*
 * Starts the one QApplication on first use, offscreen unless the environment names a platform, and
 * writes widget grabs as PNG into the test output folder.
 */
#include "support/test_ausgabe.h"
#include "dialog_hilfe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

QApplication& DialogApp() {
    // Static, because QApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals go before function statics at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

QString SpeichereBild(QWidget& widget, const QString& name) {
    const QString pfad = QDir(TestAusgabeOrdner()).filePath(name);
    return widget.grab().save(pfad, "PNG") ? pfad : QString();
}
