#include "mainwindow/rahmen_korrektur.h"

#include "mainwindow/hauptfenster_masse.h"

#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A frame window not yet sized gives negative margins; a frame as wide or as high as the window
// itself is none either.
bool KannRahmenSein(const QMargins& r, const QRect& fenster) {
    return !r.isNull() && r.left() >= 0 && r.top() >= 0 && r.right() >= 0 && r.bottom() >= 0 &&
           r.left() + r.right() < fenster.width() && r.top() + r.bottom() < fenster.height();
}

}  // namespace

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
    if (!q_.gemeldet) q_.gemeldet = [this] { return gemeldet_; };
    if (!q_.pixelVerhältnis) q_.pixelVerhältnis = [this] { return fenster_.devicePixelRatioF(); };
    if (!q_.uhr) {
        steady_.start();
        q_.uhr = [this] { return steady_.elapsed(); };
    }
    takt_ = new QTimer(this);
    takt_->setInterval(kBlickAbstand);
    connect(takt_, &QTimer::timeout, this, [this] {
        const auto lauf = [this] { blicke(); };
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
        // A failure would come again with every look.
        if (!gelungen) beende();
    });
    fenster_.installEventFilter(this);
    beobachteFensterHandle();
    if (fenster_.isVisible()) starte();
}

void RahmenKorrektur::starte() {
    if (gezeigt_) return;
    gezeigt_ = q_.uhr();
    gemeldet_ = fenster_.geometry();
    takt_->start();
}

// The platform's reports of the window's geometry reach only the platform window.
void RahmenKorrektur::beobachteFensterHandle() {
    QWindow* handle = fenster_.windowHandle();
    if (handle == handle_) return;
    if (handle_) handle_->removeEventFilter(this);
    handle_ = handle;
    if (handle_) handle_->installEventFilter(this);
}

bool RahmenKorrektur::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (fertig_) return false;
    if (objekt == &fenster_) {
        if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WinIdChange) beobachteFensterHandle();
        if (ereignis->type() == QEvent::Show) starte();
        // Hidden before the frame came (minimised, closed, destroyed): the start is over.
        if (ereignis->type() == QEvent::Hide) beende();
    } else if (objekt == handle_) {
        if (ereignis->type() == QEvent::Move) gemeldet_.moveTopLeft(static_cast<QMoveEvent*>(ereignis)->pos());
        if (ereignis->type() == QEvent::Resize) gemeldet_.setSize(static_cast<QResizeEvent*>(ereignis)->size());
    }
    return false;
}

void RahmenKorrektur::blicke() {
    if (fertig_ || !gezeigt_) return;
    const qint64 jetzt = q_.uhr();
    if (bitte_) {
        prüfeAntwort(jetzt);
    } else if (jetzt - *gezeigt_ >= kFrist) {
        beende();  // no frame came that could be trusted, or none at all: the window stays
    } else {
        prüfe(jetzt);
    }
}

void RahmenKorrektur::prüfe(qint64 jetzt) {
    const Blick blick{q_.rahmen(), fenster_.geometry()};
    if (!KannRahmenSein(blick.rahmen, blick.geometrie)) {
        letzter_.reset();
        return;
    }
    if (letzter_ != blick) {
        letzter_ = blick;
        seit_ = jetzt;
        return;
    }
    if (jetzt - seit_ < kRuhe) return;  // the window manager may still be framing it
    // Sized anew since it was placed (a window manager that sizes windows itself, the program or
    // the user): that size stands. Asked only now, as a window manager may change it on the way.
    if (blick.geometrie.size() != größe_) {
        beende();
        return;
    }

    const auto maße = KorrigiereHauptfenstermaße(blick.geometrie, blick.rahmen, q_.verfügbar(),
                                                 q_.leisten ? q_.leisten() : 0, q_.pixelVerhältnis());
    if (!maße) {
        beende();
        return;
    }
    bitte_ = Bitte{maße->geometrie, q_.gemeldet(), jetzt};
    // The lower minimum first: the old one would hold the window at its size.
    fenster_.setMinimumSize(maße->mindestgröße);
    fenster_.setGeometry(maße->geometrie);
}

void RahmenKorrektur::prüfeAntwort(qint64 jetzt) {
    const QRect gemeldet = q_.gemeldet();
    // Any new report: the widget follows the platform's reports by itself.
    if (gemeldet != bitte_->vorher) {
        beende();
        return;
    }
    // Set anew since by the program or the user, before any answer came: that stands.
    if (fenster_.geometry() != bitte_->erbeten) {
        beende();
        return;
    }
    if (jetzt - bitte_->wann < kAntwortFrist && jetzt - *gezeigt_ < kFrist) return;
    // The window manager kept the window as it was and said nothing new (a tiling one does), or
    // not in time: the window takes the geometry it has, so that all of it is drawn.
    if (fenster_.geometry() != gemeldet) fenster_.setGeometry(gemeldet);
    beende();
}

void RahmenKorrektur::beende() {
    if (fertig_) return;
    fertig_ = true;
    takt_->stop();
    fenster_.removeEventFilter(this);
    if (handle_) handle_->removeEventFilter(this);
    deleteLater();
}
