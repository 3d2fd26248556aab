#include "mainwindow/rahmen_korrektur.h"

#include "mainwindow/hauptfenster_masse.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

RahmenKorrektur::RahmenKorrektur(QWidget& fenster, Quellen quellen)
    : QObject(&fenster), fenster_(fenster), größe_(fenster.size()), q_(std::move(quellen)) {
    if (!q_.rahmen) {
        q_.rahmen = [this] {
            // Qt's X11 platform reads the frame extents anew here once they have changed.
            QWindow* handle = fenster_.windowHandle();
            return handle ? handle->frameMargins() : QMargins();
        };
    }
    if (!q_.verfügbar) {
        q_.verfügbar = [this] {
            QScreen* schirm = fenster_.screen();
            return schirm ? schirm->availableGeometry() : QRect();
        };
    }
    fenster_.installEventFilter(this);
    beobachteFensterHandle();
}

// Expose and the activation's focus reach only the platform window, not the widget.
void RahmenKorrektur::beobachteFensterHandle() {
    QWindow* handle = fenster_.windowHandle();
    if (handle == handle_) return;
    if (handle_) handle_->removeEventFilter(this);
    handle_ = handle;
    if (handle_) handle_->installEventFilter(this);
}

bool RahmenKorrektur::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (fertig_) return false;
    switch (ereignis->type()) {
    case QEvent::Hide:
        // Hidden before the frame came (minimised, closed, destroyed): the start is over.
        if (objekt == &fenster_) beende();
        return false;
    case QEvent::Show:
    case QEvent::WinIdChange:
        if (objekt == &fenster_) beobachteFensterHandle();
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        break;
    default:
        return false;
    }
    if (!fenster_.isVisible()) return false;
    const auto lauf = [this] { prüfe(); };
    bool gelungen = false;
    if (q_.sicher) {
        gelungen = q_.sicher(lauf);
    } else {
        try {
            lauf();
            gelungen = true;
        } catch (...) {
        }
    }
    // A failure would come again with every event.
    if (!gelungen) beende();
    return false;
}

void RahmenKorrektur::prüfe() {
    if (fenster_.size() != größe_) {
        beende();  // sized anew since it was placed: that size stands
        return;
    }
    const QMargins rahmen = q_.rahmen();
    if (rahmen.isNull()) return;  // not framed yet, or no window manager at all
    const int leisten = q_.leisten ? q_.leisten() : 0;
    const auto maße = KorrigiereHauptfenstermaße(fenster_.geometry(), rahmen, q_.verfügbar(), leisten);
    beende();
    if (!maße) return;
    // The lower minimum first: the old one would hold the window at its height.
    fenster_.setMinimumSize(maße->mindestgröße);
    fenster_.setGeometry(maße->geometrie);
}

void RahmenKorrektur::beende() {
    if (fertig_) return;
    fertig_ = true;
    fenster_.removeEventFilter(this);
    if (handle_) handle_->removeEventFilter(this);
    deleteLater();
}
