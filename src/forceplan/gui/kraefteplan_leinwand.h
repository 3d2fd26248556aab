#pragma once

#include "forceplan/kraftplan_bedienung.h"
#include "widgets/malfehler_meldung.h"

#include <QWidget>

#include <functional>

class QFrame;
class QPainter;

// The canvas of the force plan window (Canvas1). It paints and answers the mouse through
// hooks that the window sets; it never takes the keyboard focus. A failed paint is
// reported once, after the paint, never from inside it. Its top two pixel rows carry the
// separator line (Separator1), which follows its width.
class KräftePlanLeinwand : public QWidget {
public:
    explicit KräftePlanLeinwand(QWidget* eltern = nullptr);

    QFrame* Separator1() const { return separator_; }

    std::function<void(QPainter&)> zeichnen;
    std::function<void(const QString&)> fehlerMelden;
    std::function<void(int x, int y)> mausRunter;
    std::function<void(int x, int y)> mausZiehen;
    std::function<void(int x, int y)> mausHoch;
    // deltaY in the handlers' sense: negative for a notch away from the user; at most one
    // notch per call. strg: the Ctrl key is down.
    std::function<void(int x, int y, int deltaX, int deltaY, bool strg)> mausRad;
    std::function<void()> öffnen;          // first showing
    std::function<void()> größeGeändert;  // every change of size

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QFrame* separator_;
    Radsammler rad_;
    bool geöffnet_ = false;
    MalfehlerMeldung malfehler_;
};
