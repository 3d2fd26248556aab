#include "forceplan/gui/kraefteplan_leinwand.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <exception>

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
    QString fehler;
    try {
        if (zeichnen) zeichnen(painter);
    } catch (const std::exception& e) {
        fehler = QString::fromUtf8(e.what());
    } catch (...) {
        fehler = QStringLiteral("unbekannter Fehler");
    }
    if (fehler.isEmpty() || meldungAussteht_ || !fehlerMelden) return;
    // A message box from inside a paint would paint again underneath it: report afterwards.
    meldungAussteht_ = true;
    QPointer<KräftePlanLeinwand> selbst(this);
    QTimer::singleShot(0, this, [selbst, fehler] {
        if (!selbst) return;
        selbst->fehlerMelden(fehler);
        selbst->meldungAussteht_ = false;
    });
}

void KräftePlanLeinwand::mousePressEvent(QMouseEvent* e) {
    if (mausRunter) mausRunter(qRound(e->position().x()), qRound(e->position().y()));
    e->accept();
}

void KräftePlanLeinwand::mouseMoveEvent(QMouseEvent* e) {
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
    const bool strg = ((QGuiApplication::queryKeyboardModifiers() | e->modifiers()) & Qt::ControlModifier) != 0;
    if (mausRad) mausRad(qRound(e->position().x()), qRound(e->position().y()), winkel.x(), deltaY, strg);
}

void KräftePlanLeinwand::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (geöffnet_) return;
    geöffnet_ = true;
    if (öffnen) öffnen();
}

void KräftePlanLeinwand::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    separator_->setGeometry(0, 0, width(), 2);
    if (größeGeändert) größeGeändert();
}
