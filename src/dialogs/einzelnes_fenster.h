#pragma once

#include <QWidget>

class StavoraModell;

// Every dialog class has at most one window. Fenster derives from this (CRTP): offen() is the
// window that exists, Zeige() shows a new one modally or raises the one that is open.
template <class Fenster>
class EinzelnesFenster {
public:
    static Fenster* offen() { return offen_; }

    // Shows a new dialog modally over eltern and returns when it has closed. While one is open
    // it is raised instead and nothing else happens.
    static void Zeige(StavoraModell& m, QWidget* eltern) {
        if (offen_ && offen_->isVisible()) {
            offen_->raise();
            offen_->activateWindow();
            return;
        }
        Fenster fenster(m, eltern);
        fenster.exec();
    }

protected:
    EinzelnesFenster() { offen_ = static_cast<Fenster*>(this); }
    ~EinzelnesFenster() {
        if (offen_ == static_cast<Fenster*>(this)) offen_ = nullptr;
    }

private:
    static inline Fenster* offen_ = nullptr;
};
