#include "mainwindow/leinwand.h"

#include "mainwindow/fehlergrenze.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

Leinwand::Leinwand(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Leinwand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    std::exception_ptr fehler;
    try {
        if (zeichnen) zeichnen(p);
        else p.fillRect(rect(), Qt::white);
        return;
    } catch (...) {
        fehler = std::current_exception();
    }
    // A modal box inside a paint would repaint into itself; report after the paint, and only
    // once while a report is waiting, so a drawing that keeps failing does not flood the user.
    if (meldungAussteht_ || !fehlerMelden) return;
    meldungAussteht_ = true;
    const QString text = FehlerDetail(fehler);
    QPointer<Leinwand> selbst(this);
    QTimer::singleShot(0, this, [selbst, text]() {
        if (!selbst) return;
        try {
            selbst->fehlerMelden(text);
        } catch (...) {
        }
        if (selbst) selbst->meldungAussteht_ = false;
    });
}
