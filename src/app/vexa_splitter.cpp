/*
 * Acts as a movable bar between two groups of controls, resizing both groups as it is dragged. The
 * bar's shape sets the axis: taller than wide moves sideways, wider than tall moves up and down,
 * and a square one does not move. A press stores the start point and each mouse move computes a
 * limited step from it, so a press must come before a drag. Separately, the bar watches its parent
 * for resizes and afterwards moves itself back into the allowed range. Both paths keep the near
 * edges of the before controls and the far edges of the after controls in place.
 */
#include "app/vexa_splitter.h"

#include <QEnterEvent>
#include <QImage>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <limits>

Vexa_Splitter::Vexa_Splitter(QWidget* parent) : QWidget(parent) {
    // Construction defaults of the class; the owner's settings come after them.
    setGeometry(0, 0, 300, 300);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // A parent given to the constructor does not reach this class's event(), so the watch is
    // started here; later changes arrive as ParentChange.
    BeobachteEltern();
}

void Vexa_Splitter::BeobachteEltern() {
    // Keeps the filter on one parent at a time. The old parent is released first, or its resizes
    // would keep arriving here; without a parent nothing is watched.
    if (beobachteteEltern_ == parentWidget()) return;
    if (beobachteteEltern_) beobachteteEltern_->removeEventFilter(this);
    beobachteteEltern_ = parentWidget();
    if (beobachteteEltern_) beobachteteEltern_->installEventFilter(this);
}

bool Vexa_Splitter::event(QEvent* event) {
    // Qt sends ParentChange after the switch, so parentWidget() already gives the new parent.
    if (event->type() == QEvent::ParentChange) BeobachteEltern();
    return QWidget::event(event);
}

bool Vexa_Splitter::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the resize before the parent moves its children; correct afterwards.
    if (watched == beobachteteEltern_ && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &Vexa_Splitter::HalteImFenster, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// Example with a vertical bar 5 wide at x = 200 in a parent shrunk to 150: one before control at 0
// with minimum 50, one after control ending at 150 with minimum 40. The range is 50 to min(145,
// 150 - 40 - 5) = 105, so the bar goes to 105, the before control becomes 105 wide, and the after
// control starts at 110 and is 40 wide.
void Vexa_Splitter::HalteImFenster() {
    const QWidget* eltern = parentWidget();
    if (!eltern || width() == height()) return;
    const bool vertikal = width() < height();
    const qint64 pos = vertikal ? x() : y();
    const qint64 ausdehnung = vertikal ? width() : height();
    const qint64 raum = vertikal ? eltern->width() : eltern->height();

    // The bar's place lies between the near edges of the before controls plus their minimum
    // and the far edges of the after controls minus theirs, and inside the parent.
    qint64 unten = 0;
    qint64 oben = raum - ausdehnung;
    // The strictest control of each side counts, hence the largest lower and the smallest upper
    // bound. A negative minimum is treated as 0.
    for (const MovableControl& c : BeforeControls_)
        unten = std::max(unten, (vertikal ? c.Left() : c.Top()) + std::max<qint64>(MinBefore, 0));
    for (const MovableControl& c : AfterControls_) {
        const qint64 fernerRand = vertikal ? c.Left() + c.Width() : c.Top() + c.Height();
        oben = std::min(oben, fernerRand - std::max<qint64>(MinAfter, 0) - ausdehnung);
    }
    qint64 ziel = pos;
    // std::clamp requires its lower bound not to exceed the upper one, so crossed limits need
    // their own branch. The inner max serves the same rule: in a parent 3 wide a bar of 5 gives
    // the range 0 to 0.
    if (unten <= oben)
        ziel = std::clamp(pos, unten, oben);
    else  // too little room for both minimums: at least stay inside the parent
        ziel = std::clamp<qint64>(pos, 0, std::max<qint64>(raum - ausdehnung, 0));
    // A bar already in range leaves the controls untouched, so an ordinary resize does not disturb
    // them.
    if (ziel == pos) return;

    for (MovableControl& c : BeforeControls_) {
        if (vertikal)
            c.setWidth(ziel - c.Left());
        else
            c.setHeight(ziel - c.Top());
    }
    for (MovableControl& c : AfterControls_) {
        // Read before setLeft, because it is computed from the control's left edge, which the next
        // call changes. This edge stays fixed while the size takes up the difference.
        const qint64 fernerRand = vertikal ? c.Left() + c.Width() : c.Top() + c.Height();
        if (vertikal) {
            c.setLeft(ziel + ausdehnung);
            c.setWidth(fernerRand - ziel - ausdehnung);
        } else {
            c.setTop(ziel + ausdehnung);
            c.setHeight(fernerRand - ziel - ausdehnung);
        }
    }
    if (vertikal)
        move(int(ziel), y());
    else
        move(x(), int(ziel));
    update();
}

bool Vexa_Splitter::CheckControlObject(const QObject* item) {
    return MovableControl::IstBeweglich(item);
}

void Vexa_Splitter::Anhaengen(std::vector<MovableControl>& liste, qint64& min, QObject* item, qint64 minimum) {
    // Checked before anything is stored, so after the exception the list and the minimum are as
    // they were.
    if (!CheckControlObject(item))
        throw UnsupportedOperationException("The passed item is not a control or a container", 0);
    liste.emplace_back(item);
    // A side has a single minimum, the largest one passed so far: 50 followed by 30 stays 50 and
    // then applies to both controls.
    min = std::max(min, minimum);
}

void Vexa_Splitter::AddControlBefore(QObject* item, qint64 minimum) {
    Anhaengen(BeforeControls_, MinBefore, item, minimum);
}

void Vexa_Splitter::AddControlAfter(QObject* item, qint64 minimum) {
    Anhaengen(AfterControls_, MinAfter, item, minimum);
}

bool Vexa_Splitter::Event_MouseDown(qint64 x, qint64 y) {
    // The point is relative to the bar, not to the parent, which Event_MouseDrag relies on.
    StartX_ = x;
    startZ_ = y;
    return true;
}

namespace {

constexpr qint64 unbegrenzt = std::numeric_limits<qint64>::max();

// How far the controls of one side may shrink before one of them reaches the side's minimum
// (never below 0 pixels). 0 or less: the side is at its minimum already.
qint64 Spielraum(const std::vector<MovableControl>& controls, qint64 minimum, bool vertikal) {
    // Starts without a limit, so a side with no controls does not hold the bar back. Negating this
    // value in the drag code cannot overflow.
    qint64 spiel = unbegrenzt;
    for (const MovableControl& c : controls) {
        const qint64 ausdehnung = vertikal ? c.Width() : c.Height();
        // The smallest reserve decides: widths 120 and 80 with minimum 50 leave 70 and 30, so the
        // side may shrink by 30.
        spiel = std::min(spiel, ausdehnung - std::max<qint64>(minimum, 0));
    }
    return spiel;
}

}  // namespace

// One drag step. d is the pointer's distance from the press point along the bar's axis; the
// step is cut at the shrinking side's minimum and at the edges of the parent, and refused
// when that leaves nothing of it.
void Vexa_Splitter::Event_MouseDrag(qint64 x, qint64 y) {
    const qint64 w = width();
    const qint64 h = height();
    if (w != h) {
        const bool vertikal = w < h;
        // The start point is not updated during a drag, because the bar moves along with the
        // pointer. Pressed at 2 and now at 12, the bar moves by 10, after which the pointer is at
        // 2 on the bar again.
        qint64 d = vertikal ? x - StartX_ : y - startZ_;
        const qint64 pos = vertikal ? this->x() : this->y();
        const qint64 ausdehnung = vertikal ? w : h;

        if (d < 0) {
            // Moving back shrinks the before side. With a width of 70, minimum 50 and the bar at
            // 200, 20 is allowed, so d = -35 is cut to -20. Inside a parent the bar's own position
            // is a further limit, which keeps it from passing 0.
            qint64 erlaubt = Spielraum(BeforeControls_, MinBefore, vertikal);
            if (parentWidget()) erlaubt = std::min(erlaubt, pos);
            if (erlaubt <= 0) return;
            d = std::max(d, -erlaubt);
        } else if (d > 0) {
            // Moving forward shrinks the after side. The parent's limit is the space behind the
            // bar: 400 wide, bar 5 wide at 380, leaves 15.
            qint64 erlaubt = Spielraum(AfterControls_, MinAfter, vertikal);
            if (const QWidget* p = parentWidget())
                erlaubt = std::min(erlaubt, qint64(vertikal ? p->width() : p->height()) - ausdehnung - pos);
            // A refused step returns before the repaint and the signal, so listeners hear nothing
            // of it.
            if (erlaubt <= 0) return;
            d = std::min(d, erlaubt);
        }

        for (MovableControl& c : BeforeControls_) {
            if (vertikal)
                c.setWidth(c.Width() + d);
            else
                c.setHeight(c.Height() + d);
        }
        for (MovableControl& c : AfterControls_) {
            if (vertikal) {
                // Position and size change by opposite amounts, which keeps the control's far edge
                // where it was.
                c.setLeft(c.Left() + d);
                c.setWidth(c.Width() - d);
            } else {
                c.setTop(c.Top() + d);
                c.setHeight(c.Height() - d);
            }
        }
        if (vertikal)
            move(int(pos + d), this->y());
        else
            move(this->x(), int(pos + d));
    }

    update();
    if (QWidget* fenster = window(); fenster && fenster != this) {
        const std::size_t anzahl = BeforeControls_.size() + AfterControls_.size();
        for (std::size_t i = 0; i < anzahl; ++i) fenster->update();
    }
    // Emitted last, so a listener reading the geometry finds bar and controls in their new places.
    Q_EMIT SplitterMoved();
}

void Vexa_Splitter::Event_MouseEnter() {
    setCursor(width() < height() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void Vexa_Splitter::Event_MouseExit() {
    unsetCursor();
}

void Vexa_Splitter::Event_Paint(QPainter& g) {
    const QColor hell(224, 224, 224);
    const QColor dunkel(160, 160, 160);
    const int w = width();
    const int h = height();
    auto linie = [&](const QColor& farbe, int x1, int y, int x2) {
        // Changes just the colour of the current pen, so a width or style set by the caller is
        // kept.
        QPen stift = g.pen();
        stift.setColor(farbe);
        g.setPen(stift);
        g.drawLine(x1, y, x2, y);
    };
    linie(hell, 0, 2, w);
    linie(dunkel, 0, 1, w);
    // Truncation toward zero, as the int conversion of a double does.
    const int gx = int((w - 30) / 2.0);
    // The grip is four lines of 30 pixels around the middle. At 200 by 8 it starts at x = 85 and y
    // = 1, with light lines at y = 1 and 4 and dark ones at 2 and 5.
    const int gy = int(h / 2.0 - 3);
    linie(hell, gx, gy, gx + 30);
    linie(dunkel, gx, gy + 1, gx + 30);
    linie(hell, gx, gy + 3, gx + 30);
    linie(dunkel, gx, gy + 4, gx + 30);
}

void Vexa_Splitter::DrawControl(QPainter& g, const QSizeF& zielGroesse) {
    const int pw = int(zielGroesse.width());
    const int ph = int(zielGroesse.height());
    // Fractions are cut off first, so a size of 0.9 also counts as empty. A QImage without area
    // cannot be painted on, hence the exception before one is made.
    if (pw < 1 || ph < 1) throw std::invalid_argument("Das Bild des Trennbalkens hat keine Fläche.");
    QImage bild(pw, ph, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&bild);
        const QPalette pal = palette();
        p.fillRect(0, 0, pw, ph, pal.color(QPalette::Button));
        // The requested size decides the direction of the edge lines, not the widget's own size,
        // so the bar can be drawn at a size it does not have.
        if (zielGroesse.width() < zielGroesse.height()) {
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(0, 0, 0, ph);
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(pw, 0, pw, ph);
        } else {
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(0, 0, pw, 0);
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(0, ph, pw, ph);
        }
        if (!DragImage.isNull()) {
            // Centres the picture: 16 wide on a bar of 40 starts at 12. A larger picture gets a
            // negative start and is cut at both ends.
            const int bx = int((zielGroesse.width() - DragImage.width()) / 2.0);
            const int by = int((zielGroesse.height() - DragImage.height()) / 2.0);
            p.drawPixmap(bx, by, DragImage);
        }
        // Listeners paint over everything drawn so far. The painter lives only until the end of
        // this block, so they must not keep the pointer.
        Q_EMIT Paint(&p);
    }
    g.drawImage(0, 0, bild);
}

void Vexa_Splitter::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (Event_MouseDown(p.x(), p.y()))
        event->accept();
    else
        event->ignore();
}

void Vexa_Splitter::mouseMoveEvent(QMouseEvent* event) {
    // With mouse tracking on, moves arrive without a button held; they must not drag the bar from
    // an old start point.
    if (event->buttons() == Qt::NoButton) return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void Vexa_Splitter::enterEvent(QEnterEvent*) {
    Event_MouseEnter();
}

void Vexa_Splitter::leaveEvent(QEvent*) {
    Event_MouseExit();
}

void Vexa_Splitter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Event_Paint(p);
}

void Vexa_Splitter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!geoeffnet_) {
        // Set before the signal, so showing the bar again from a slot does not emit Opening twice.
        geoeffnet_ = true;
        Q_EMIT Opening();
    }
}
