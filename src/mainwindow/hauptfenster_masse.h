#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where and how large the main window opens.
struct Hauptfenstermaße {
    QRect geometrie;    // the window without its frame, in screen coordinates
    QSize mindestgröße; // without the frame
};

// The content area below menu bar and toolbar, as the controls are laid out, and its smallest size.
inline constexpr QSize kHauptfensterInhalt(1100, 700);
inline constexpr QSize kHauptfensterInhaltMindestens(1000, 700);

// The main window opens with the content area of kHauptfensterInhalt below menu bar and toolbar
// (`leisten` pixels together), centred on the screen's available area. Where that area is too
// low for it, frame included, the window takes the available height, and its minimum height
// shrinks to what fits, so the frame never reaches beyond the area; the width stays.
Hauptfenstermaße BerechneHauptfenstermaße(const QRect& verfügbar, const QMargins& rahmen, int leisten);
