#pragma once

#include "model/benutzerdialog.h"

#include <QString>

#include <exception>
#include <utility>

// Slots, event handlers and timer ticks are catch boundaries: no exception may cross the
// event loop. A caught failure is shown to the user; the structure stays as it is.
inline const QString kUnerwarteterFehler = QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: ");

// The text of a caught exception for the message box.
inline QString FehlerDetail(std::exception_ptr fehler) {
    try {
        if (fehler) std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unbekannter Fehler");
    }
    return QStringLiteral("unbekannter Fehler");
}

// Runs f; an exception is reported through the dialog. Returns false when one was caught.
template <class F>
bool FangeFehler(Benutzerdialog& dialog, F&& f) {
    std::exception_ptr fehler;
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        fehler = std::current_exception();
    }
    // Reporting may itself fail (a modal box during shutdown); nothing may escape from here.
    try {
        dialog.meldung(kUnerwarteterFehler + FehlerDetail(fehler), QStringLiteral("Fehler"),
                       Benutzerdialog::Symbol::Fehler);
    } catch (...) {
    }
    return false;
}
