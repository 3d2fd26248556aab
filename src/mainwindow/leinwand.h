#pragma once

#include "widgets/malfehler_meldung.h"

#include <QWidget>

#include <functional>

class QPainter;

// The drawing canvas of the main window (Canvas1). It paints through a hook that the window
// sets; a failure in the drawing is reported once, after the paint, never from inside it.
class Leinwand : public QWidget {
public:
    explicit Leinwand(QWidget* eltern = nullptr);

    std::function<void(QPainter&)> zeichnen;
    // Receives the text of a failed paint; called through the event loop.
    std::function<void(const QString&)> fehlerMelden;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    MalfehlerMeldung malfehler_;
};
