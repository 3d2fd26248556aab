/*
 * Turns the widget's Qt events into calls of the hooks that the window sets, passing over a hook
 * that is empty. Mouse positions are rounded to whole pixels on the way, and vertical wheel
 * amounts first go through rad_, which holds them back until a notch is complete. Painting hands
 * malfehler_ two callbacks, one that draws and one that reports an error.
 */
#include "forceplan/gui/kraefteplan_leinwand.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

KräftePlanLeinwand::KräftePlanLeinwand(QWidget* eltern) : QWidget(eltern) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the paint fills the whole area itself
    separator_ = new QFrame(this);
    separator_->setObjectName(QStringLiteral("Separator1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(0, 0, 900, 2);
}

void KräftePlanLeinwand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    malfehler_.male(
        this,
        [&] {
            if (zeichnen) zeichnen(painter);
        },
        [this](const QString& detail) {
            if (fehlerMelden) fehlerMelden(detail);
        });
}

void KräftePlanLeinwand::mousePressEvent(QMouseEvent* e) {
    if (mausRunter) mausRunter(qRound(e->position().x()), qRound(e->position().y()));
    e->accept();
}

void KräftePlanLeinwand::mouseMoveEvent(QMouseEvent* e) {
    // Moves without a held button are dropped, so the hook sees drags only.
    if (e->buttons() != Qt::NoButton && mausZiehen) mausZiehen(qRound(e->position().x()), qRound(e->position().y()));
    e->accept();
}

void KräftePlanLeinwand::mouseReleaseEvent(QMouseEvent* e) {
    if (mausHoch) mausHoch(qRound(e->position().x()), qRound(e->position().y()));
    e->accept();
}

void KräftePlanLeinwand::wheelEvent(QWheelEvent* e) {
    e->accept();
    const QPoint winkel = e->angleDelta();
    int deltaY = 0;
    if (winkel.y() != 0) {
        deltaY = rad_.Schritt(winkel.y());
        if (deltaY == 0) return;  // less than a notch so far
    }
    // A purely horizontal wheel event also gets here, with deltaY 0. Ctrl counts when either the
    // current keyboard state or the event itself reports it.
    const bool strg = ((QGuiApplication::queryKeyboardModifiers() | e->modifiers()) & Qt::ControlModifier) != 0;
    if (mausRad) mausRad(qRound(e->position().x()), qRound(e->position().y()), winkel.x(), deltaY, strg);
}

void KräftePlanLeinwand::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Qt sends a show event again after the window was hidden. The flag is set before the hook
    // runs, so a nested showing cannot call it twice.
    if (geöffnet_) return;
    geöffnet_ = true;
    if (öffnen) öffnen();
}

void KräftePlanLeinwand::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    separator_->setGeometry(0, 0, width(), 2);
    if (größeGeändert) größeGeändert();
}
