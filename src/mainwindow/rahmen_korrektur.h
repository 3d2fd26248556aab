#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QTimer;
class QWidget;
class QWindow;

// Places the main window once more when the window manager has framed it. The placement before
// show does not know the frame, so on a low or narrow screen the lower or right border (and,
// placed by the client area, the title bar) may lie beyond it.
//
// While the window manager frames the window, the platform reports frames that are not the
// frame: an unsized frame window (negative margins), a frame sized but not yet moved. X11 sends
// no event when the final frame extents arrive. So after show this looks at the frame every few
// milliseconds for a bounded time, trusts a report only when it can be a frame and has stood
// unchanged, with the window's geometry, for a while; then it applies KorrigiereHauptfenstermaße
// at most once and watches that the window manager grants it. A window whose size changed since
// it was placed (the window manager, the program or the user chose another) is left as it is.
class RahmenKorrektur : public QObject {
public:
    struct Quellen {
        std::function<int()> leisten = {};      // height of menu bar and toolbar together
        std::function<QMargins()> rahmen = {};  // empty: the frame as the platform knows it now
        std::function<QRect()> verfügbar = {};  // empty: the available area of the window's screen
        // empty: the geometry the platform last reported for the window. Qt's widget takes a
        // requested geometry as granted at once; a window manager that keeps the old one
        // reports nothing new.
        std::function<QRect()> gemeldet = {};
        std::function<double()> pixelVerhältnis = {};  // empty: the window's device pixel ratio
        std::function<qint64()> uhr = {};       // milliseconds; empty: a steady clock
        std::function<bool(const std::function<void()>&)> sicher = {};  // the window's catch boundary
    };

    // How often it looks, how long a report must stand, how long it waits for the window
    // manager's answer to the correction, and when it ends in any case (from show; a wait for
    // the answer ends then too).
    static constexpr int kBlickAbstand = 20;
    static constexpr qint64 kRuhe = 250;
    static constexpr qint64 kAntwortFrist = 1000;
    static constexpr qint64 kFrist = 5000;

    // A child of the window; it deletes itself once it is done.
    RahmenKorrektur(QWidget& fenster, Quellen quellen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void starte();
    void blicke();
    void prüfe(qint64 jetzt);
    void prüfeAntwort(qint64 jetzt);
    void beobachteFensterHandle();
    void beende();

    QWidget& fenster_;
    QSize größe_;  // as placed
    Quellen q_;
    QElapsedTimer steady_;
    QTimer* takt_ = nullptr;
    QPointer<QWindow> handle_;
    QRect gemeldet_;  // from the platform's move and resize reports
    std::optional<qint64> gezeigt_;

    // The report last seen, with the window's geometry then, and since when it stands.
    struct Blick {
        QMargins rahmen;
        QRect geometrie;
        bool operator==(const Blick&) const = default;
    };
    std::optional<Blick> letzter_;
    qint64 seit_ = 0;

    // After the correction: what was asked, what the platform reported before, and when.
    struct Bitte {
        QRect erbeten;
        QRect vorher;
        qint64 wann;
    };
    std::optional<Bitte> bitte_;
    bool fertig_ = false;
};
