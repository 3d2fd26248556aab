#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs the event loop until pred holds or the time is up; returns pred's last answer.
inline bool WarteBis(const std::function<bool()>& pred, int millisekunden = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!pred()) {
        if (uhr.elapsed() > millisekunden) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
