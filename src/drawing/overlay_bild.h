#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class StavoraModell;

// The text of the overlay picture behind the grid.
QString HoleOverlayText(const StavoraModell& m);

// The overlay picture: breite x hoehe pixels (at least 1 x 1), transparent, with the text in
// large letters in farbe, centred across and with its middle at hoehe / 2 + posY, so a larger
// posY draws it lower.
QImage ErstelleOverlayBild(double breite, double hoehe, const QString& text, const QColor& farbe, double posY);
