#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

// Places the main window once more when the window manager has framed it. The placement before
// show counts the frame as zero, so on a low screen the title bar and the lower border may lie
// beyond it. X11 sends no event when only the frame extents arrive; they come with mapping,
// exposing, moving and activating the window. So this watches those events after show until the
// frame is known, applies KorrigiereHauptfenstermaße at most once, and then goes. A window whose
// size changed before (the program or the user chose another) is left as it is.
class RahmenKorrektur : public QObject {
public:
    struct Quellen {
        std::function<int()> leisten = {};      // height of menu bar and toolbar together
        std::function<QMargins()> rahmen = {};  // empty: the frame as the platform knows it now
        std::function<QRect()> verfügbar = {};  // empty: the available area of the window's screen
        std::function<bool(const std::function<void()>&)> sicher = {};  // the window's catch boundary
    };

    // A child of the window; it deletes itself once it is done.
    RahmenKorrektur(QWidget& fenster, Quellen quellen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void beobachteFensterHandle();
    void prüfe();
    void beende();

    QWidget& fenster_;
    QSize größe_;  // as placed
    QPointer<QWindow> handle_;
    Quellen q_;
    bool fertig_ = false;
};
