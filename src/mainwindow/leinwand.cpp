/*
 * Paints through the `zeichnen` hook, or plain white while none is set.
 */
#include "mainwindow/leinwand.h"

#include <QPainter>

Leinwand::Leinwand(QWidget* eltern) : QWidget(eltern) {
    // Qt erases no background here, so each paint has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Leinwand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    malfehler_.male(
        this,
        [&] {
            if (zeichnen)
                zeichnen(p);
            else
                p.fillRect(rect(), Qt::white);
        },
        [this](const QString& detail) {
            if (fehlerMelden) fehlerMelden(detail);
        });
}
