#pragma once

#include <QColor>

class QPalette;
class QWidget;

// Text on the program's own backgrounds. The desktop's text colours belong to the desktop's
// backgrounds: under a dark theme they are light and vanish on the white fields and light rows
// that the program paints itself. Wherever the program sets a background of its own it sets
// the text drawn on it as well, to the colours of the light theme; where it leaves the
// background to the desktop it leaves the text to the desktop too.
inline const QColor kEigeneSchrift(0, 0, 0);
// A mid grey on white: the light theme's placeholder, its text at half strength.
inline const QColor kEigenerPlatzhalter(0, 0, 0, 128);

// `grund` as the background of a text control and the light theme's text and placeholder
// colours on it, in every colour group; the desktop keeps every other role.
void SetzeEigeneFarben(QPalette& farben, const QColor& grund);
void SetzeEigeneFarben(QWidget& feld, const QColor& grund);
