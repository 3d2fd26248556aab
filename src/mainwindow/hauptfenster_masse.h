#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

// Where and how large the main window opens.
struct Hauptfenstermaße {
    QRect geometrie;    // the window without its frame, in screen coordinates
    QSize mindestgröße; // without the frame
    // The frame is not known yet and the window (nearly) fills the available width or height:
    // the window goes where geometrie's top-left corner is the frame's, so that the window
    // manager puts the title bar on the area before anyone knows how large the frame is.
    bool amRahmen = false;
};

// The content area below menu bar and toolbar, as the controls are laid out, and its smallest size.
inline constexpr QSize kHauptfensterInhalt(1100, 700);
inline constexpr QSize kHauptfensterInhaltMindestens(1000, 700);
// Room for a frame not yet known: a window that leaves less free width or height than this is
// placed by its frame.
inline constexpr int kRahmenReserve = 64;

// The main window opens with the content area of kHauptfensterInhalt below menu bar and toolbar
// (`leisten` pixels together), centred on the screen's available area. Where that area is too
// narrow or too low for it, frame included, the window takes the available width or height, and
// its minimum width or height shrinks to what fits, so the frame never reaches beyond the area.
// At a device pixel ratio other than 1 the platform rounds the frame to device-independent
// pixels and the window's place and size to device pixels; the frame then counts one pixel more
// on each side, so that it stays on the area in device pixels too.
Hauptfenstermaße BerechneHauptfenstermaße(const QRect& verfügbar, const QMargins& rahmen, int leisten,
                                          double pixelVerhältnis = 1.0);

// Before the window is shown the window manager's frame is not known and counts as zero. Once
// the frame is known: where the window at `geometrie` goes so that it lies on the available area
// with that frame, placed as BerechneHauptfenstermaße places it; nothing where the frame is still
// zero or where the framed window lies on the area already.
std::optional<Hauptfenstermaße> KorrigiereHauptfenstermaße(const QRect& geometrie, const QMargins& rahmen,
                                                           const QRect& verfügbar, int leisten,
                                                           double pixelVerhältnis = 1.0);
