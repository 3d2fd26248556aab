#pragma once

#include <QWidget>

class StavoraModell;

// Every dialog class has at most one window. Fenster derives from this (CRTP): offen() is the
// window that exists, Zeige() shows a new one modally or raises the one that is open.
template <class Fenster>
class EinzelnesFenster {
public:
    // Set from the Fenster's constructor body to the end of its destructor body.
    static Fenster* offen() { return static_cast<Fenster*>(offen_); }

    // Shows a new dialog modally over eltern and returns when it has closed. While one is open
    // it is raised instead and nothing else happens.
    static void Zeige(StavoraModell& m, QWidget* eltern) {
        if (Fenster* offen = EinzelnesFenster::offen(); offen && offen->isVisible()) {
            offen->raise();
            offen->activateWindow();
            return;
        }
        Fenster fenster(m, eltern);
        fenster.exec();
    }

protected:
    // The base is registered, not the Fenster: while this runs, the Fenster does not exist yet
    // (and no longer exists when the destructor runs), so it cannot be cast to.
    EinzelnesFenster() { offen_ = this; }
    ~EinzelnesFenster() {
        if (offen_ == this) offen_ = nullptr;
    }

private:
    static inline EinzelnesFenster* offen_ = nullptr;
};
