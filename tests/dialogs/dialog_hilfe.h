#pragma once

#include "support/warte.h"

#include <QString>

#include <functional>

class QApplication;
class QWidget;

// One QApplication for all tests of this program (offscreen under CTest).
QApplication& DialogApp();

// Saves a picture of the widget as name (PNG) in the test picture directory;
// returns the path, empty when it could not be written.
QString SpeichereBild(QWidget& widget, const QString& name);
