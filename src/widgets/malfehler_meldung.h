#pragma once

#include "widgets/fehlergrenze.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

// A failure inside a paint is reported after the paint, never from inside it: a message box
// opened there would paint again underneath itself. While one report waits, further failures
// add nothing; with nurEinmal, a widget reports its first failure only.
class MalfehlerMeldung {
public:
    explicit MalfehlerMeldung(bool nurEinmal = false) : nurEinmal_(nurEinmal) {}

    // Runs malen; on an exception hands its detail to melden from the event loop of ziel
    // (not at all once ziel is gone). False when malen failed.
    bool male(QObject* ziel, const std::function<void()>& malen, std::function<void(const QString&)> melden) {
        std::exception_ptr fehler;
        try {
            malen();
            return true;
        } catch (...) {
            fehler = std::current_exception();
        }
        if (*aussteht_ || !melden) return false;
        *aussteht_ = true;
        QTimer::singleShot(0, ziel, [aussteht = aussteht_, nurEinmal = nurEinmal_, melden = std::move(melden),
                                     text = FehlerDetail(fehler)] {
            try {
                melden(text);
            } catch (...) {
            }
            if (!nurEinmal) *aussteht = false;
        });
        return false;
    }

private:
    bool nurEinmal_;
    std::shared_ptr<bool> aussteht_ = std::make_shared<bool>(false);
};
