#pragma once

#include <QPixmap>
#include <QString>

// Edge length of the toolbar pictures in pixels.
inline constexpr int ToolbarSymbolGröße = 32;

// Draws the toolbar picture of the given file name ("floppy_media_floppy_media.png", ...)
// at ToolbarSymbolGröße on a transparent background; a null picture for an unknown name.
QPixmap ZeichneToolbarSymbol(const QString& dateiname);
