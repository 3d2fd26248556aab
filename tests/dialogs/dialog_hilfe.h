#pragma once

#include <QString>

#include <functional>

class QApplication;
class QWidget;

// One QApplication for all tests of this program (offscreen under CTest).
QApplication& DialogApp();

// Processes events until pred holds or the time is up; returns pred's last value.
bool WarteAuf(const std::function<bool()>& pred, int millisekunden = 3000);

// Saves a picture of the widget as name (PNG) in the test picture directory;
// returns the path, empty when it could not be written.
QString SpeichereBild(QWidget& widget, const QString& name);
