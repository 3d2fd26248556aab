#pragma once

#include "app/movable_control.h"

#include <QPixmap>
#include <QWidget>

#include <stdexcept>
#include <vector>

class QPainter;

// Raised when something that is neither a control nor a container is attached to a splitter.
class UnsupportedOperationException : public std::runtime_error {
public:
    explicit UnsupportedOperationException(const char* message, int errorNumber = 0)
        : std::runtime_error(message), ErrorNumber(errorNumber) {}
    int ErrorNumber;
};

// A bar that the user drags to share the room between the controls before it (above, or
// left of it) and the controls after it (below, or right of it). It keeps no orientation:
// a bar narrower than high moves along x, one lower than wide along y, a square one not at all.
//
// Drag rule: a step of d pixels grows the before controls by d, moves the after controls by d
// and shrinks them by d, and moves the bar by d. The step is cut so that no control of the
// shrinking side falls below that side's minimum and the bar stays inside its parent widget;
// a step that the cut leaves at 0 is refused (nothing moves, nothing is repainted).
class Vexa_Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Vexa_Splitter(QWidget* parent = nullptr);

    // Attaches a control to a side and raises that side's minimum to `minimum` when larger.
    // Throws UnsupportedOperationException("The passed item is not a control or a container")
    // for anything else (null, a window, a non-widget); nothing changes then.
    void AddControlBefore(QObject* item, qint64 minimum);
    void AddControlAfter(QObject* item, qint64 minimum);

    // Minimum extent of each control of a side (height for a horizontal bar, width for a vertical one).
    qint64 MinBefore = 100;
    qint64 MinAfter = 100;
    // Picture for the face drawn by DrawControl; nothing assigns it by default.
    QPixmap DragImage;

    const std::vector<MovableControl>& BeforeControls() const { return BeforeControls_; }
    const std::vector<MovableControl>& AfterControls() const { return AfterControls_; }
    qint64 StartX() const { return StartX_; }
    qint64 startZ() const { return startZ_; }

    // The mouse handlers, in the bar's own coordinates; the Qt events call them.
    bool Event_MouseDown(qint64 x, qint64 y);
    void Event_MouseDrag(qint64 x, qint64 y);
    void Event_MouseEnter();
    void Event_MouseExit();
    // Two edge lines near the top and a grip of four lines in the middle, light and dark grey.
    void Event_Paint(QPainter& g);
    // A bevelled bar in the palette's colours with DragImage centred, then the owner's Paint,
    // drawn through an off-screen picture of the target's size into g. Nothing calls it by default.
    void DrawControl(QPainter& g, const QSizeF& zielGroesse);

    static bool CheckControlObject(const QObject* item);

    // After the parent has changed its size: puts the bar back between its limits (inside the
    // parent, every control at least its side's minimum) and joins the controls of both sides
    // to it again. A bar within its limits stays as it is. Runs by itself after every resize
    // of the parent, once the parent has laid out its children.
    void HalteImFenster();

Q_SIGNALS:
    // Once, when the bar is first shown: the owner may attach its controls here.
    void Opening();
    // After every drag step that was not refused.
    void SplitterMoved();
    // Raised by DrawControl with the painter of its off-screen picture.
    void Paint(QPainter* g);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Anhaengen(std::vector<MovableControl>& liste, qint64& min, QObject* item, qint64 minimum);

    std::vector<MovableControl> BeforeControls_;
    std::vector<MovableControl> AfterControls_;
    qint64 StartX_ = 0;
    qint64 startZ_ = 0;
    void BeobachteEltern();

    bool geoeffnet_ = false;
    QWidget* beobachteteEltern_ = nullptr;
};
