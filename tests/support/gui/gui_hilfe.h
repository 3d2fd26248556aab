#pragma once

#include "support/warte.h"

#include <QSize>
#include <QString>

#include <functional>

class QApplication;
class QMessageBox;

// The screen of the widget tests: a desktop on which the main window opens at its designed size
// (the offscreen platform's own screen of 800 x 800 is narrower than the window).
inline constexpr QSize kTestBildschirm(1920, 1080);

// One QApplication for all tests of this program (offscreen under CTest). On the offscreen
// platform it has one screen of the given size; the first call decides.
QApplication& GuiApp(QSize bildschirm = kTestBildschirm);

// Processes events for the given time.
void Warte(int millisekunden);

// Calls `schritt` from the event loop, at the first turn and then every 10 ms, until it returns
// true or the time is up; returns at once. For what a test does inside a modal loop it starts
// next (a message box, a menu, a dialog): the tries go on until that loop shows its window.
void VersucheImEreignisLauf(std::function<bool()> schritt, int millisekunden = kZustandsFrist);

// Arranges for the next modal message box to be answered with the button of that text; the
// box's texts are handed to `gesehen` first. Returns at once.
void BeantworteNächsteMeldung(const QString& knopf,
                              std::function<void(QMessageBox*)> gesehen = nullptr);

class QGroupBox;

// Width of a group box's title that lies inside the box as it is now: the style places the
// title, and a title wider than the box counts only as far as it shows.
int SichtbareTitelbreite(const QGroupBox& gruppe);
