/*
 * Shifts or stretches child widgets by the difference between the container's new size and the one
 * remembered from the last resize event, so the order of events matters.
 */
#include "widgets/ankerflaeche.h"

#include <QResizeEvent>

#include <algorithm>

// Starting from the design size makes a resize event for that same size a zero change.
AnkerFläche::AnkerFläche(QSize entwurfsGröße, QWidget* eltern) : QWidget(eltern), letzteGröße_(entwurfsGröße) {
    resize(entwurfsGröße);
}

void AnkerFläche::setzeAn(QWidget* kind, const QRect& entwurf, Anker anker) {
    kind->setParent(this);
    // Children are placed while the container still has its design size; every later
    // change of size reaches them through resizeEvent.
    kind->setGeometry(entwurf);
    kinder_.push_back({kind, anker});
}

void AnkerFläche::resizeEvent(QResizeEvent* ereignis) {
    const QSize neu = ereignis->size();
    const int dw = neu.width() - letzteGröße_.width();
    const int dh = neu.height() - letzteGröße_.height();
    letzteGröße_ = neu;
    if (dw == 0 && dh == 0) return;
    for (auto& e : kinder_) {
        // The QPointer is null once the child is deleted; its entry stays and is skipped.
        if (!e.kind) continue;
        QRect r = e.kind->geometry();
        if (e.anker.rechts) {
            if (e.anker.links) r.setWidth(std::max(0, r.width() + dw));
            else r.translate(dw, 0);
        }
        if (e.anker.unten) {
            if (e.anker.oben) r.setHeight(std::max(0, r.height() + dh));
            else r.translate(0, dh);
        }
        e.kind->setGeometry(r);
    }
}
