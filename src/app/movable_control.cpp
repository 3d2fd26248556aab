#include "app/movable_control.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

QWidget* alsWidget(const QObject* object) {
    return MovableControl::IstBeweglich(object) ? const_cast<QWidget*>(qobject_cast<const QWidget*>(object))
                                                : nullptr;
}

int alsInt(qint64 v) {
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// A widget created as a window (main window, dialog, tool window) has a frame of its own and
// is no control; every other widget is a control or a container of controls.
bool MovableControl::IstBeweglich(const QObject* object) {
    const auto* w = qobject_cast<const QWidget*>(object);
    return w != nullptr && !(w->windowFlags() & Qt::Window);
}

qint64 MovableControl::Left() const {
    const QWidget* w = alsWidget(mControl.data());
    return w ? w->x() : 0;
}

qint64 MovableControl::Top() const {
    const QWidget* w = alsWidget(mControl.data());
    return w ? w->y() : 0;
}

qint64 MovableControl::Width() const {
    const QWidget* w = alsWidget(mControl.data());
    return w ? w->width() : 0;
}

qint64 MovableControl::Height() const {
    const QWidget* w = alsWidget(mControl.data());
    return w ? w->height() : 0;
}

void MovableControl::setLeft(qint64 v) {
    if (QWidget* w = alsWidget(mControl.data())) w->move(alsInt(v), w->y());
}

void MovableControl::setTop(qint64 v) {
    if (QWidget* w = alsWidget(mControl.data())) w->move(w->x(), alsInt(v));
}

void MovableControl::setWidth(qint64 v) {
    if (QWidget* w = alsWidget(mControl.data())) w->resize(alsInt(std::max<qint64>(v, 0)), w->height());
}

void MovableControl::setHeight(qint64 v) {
    if (QWidget* w = alsWidget(mControl.data())) w->resize(w->width(), alsInt(std::max<qint64>(v, 0)));
}
