#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <functional>

// How long a test waits for a state before it gives up. The wait ends as soon as the state
// holds; the limit only matters for a fault, and a loaded machine or a sanitizer build takes
// many seconds for what is instant on an idle one.
inline constexpr int kZustandsFrist = 60000;

// Runs the event loop until pred holds or the time is up; returns pred's last answer.
inline bool WarteBis(const std::function<bool()>& pred, int millisekunden = kZustandsFrist) {
    QElapsedTimer uhr;
    uhr.start();
    while (!pred()) {
        if (uhr.elapsed() > millisekunden) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop until the window holding `widget` is exposed: only then does a repaint
// paint at once (before, it is left for the expose to do).
template <class Widget>
bool WarteBisFreigelegt(const Widget& widget) {
    return WarteBis([&] {
        const QWindow* fenster = widget.window()->windowHandle();
        return fenster && fenster->isExposed();
    });
}
