#pragma once

#include "forceplan/kraftpfeil.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class Zeichenflaeche;

namespace KraftplanZeichnung {

// The window's display options as one drawing reads them.
struct Pfeiloptionen {
    bool Proportional = false;     // "Proportional umrechnen und der längste Pfeil ist"
    bool WinkelAnzeigen = true;    // "Winkel anzeigen"
    QString Schriftgröße = QStringLiteral("12");  // text of "Schriftgrösse"
};

// The font size of the arrow labels and corner marks from the text of "Schriftgrösse":
// 18 for a blank text or one that is no number; a decimal text gives its whole part. No
// range test, but a number beyond the range of int is held at its end.
int SchriftgrößeAusText(const QString& text);

// A number of the force plan drawing in the user's regional format (the default QLocale, which
// Qt takes from the environment): at least one digit before the regional decimal mark and
// exactly `stellen` after it, rounded, no grouping, and a leading "-" only for values that do
// not round to zero. Labels take two places ("-###0.00"), corner marks one ("0.0"). The
// solution text and the main drawing never come here: they keep "." in every locale.
QString FormatiereKraftplanZahl(double wert, int stellen = 2);

// The label of one arrow: name + " (" + signed kraft + ")", or while proportional only
// |kraft| * maßstab.
QString Pfeilbeschriftung(const Kraftpfeil& pfeil, bool proportional, double maßstab);

// The angle at every corner of the closed ring of corners, in [0, 180] degrees: the angle
// between the directions towards the previous and the next corner (a reflex corner gives
// 360 minus its interior angle).
std::vector<double> Eckwinkel(const std::vector<QPointF>& ecken);

// Draws one force polygon solution in the coordinates the caller has set up: pen 1.5, bold
// off, the font size of the options; every arrow in list order (bar arrows, "typ" "stab"
// in any case, with triangles, all others with a head) with its label, the labels scaled
// so that the largest |kraft| reads `längste` while proportional; then, while
// WinkelAnzeigen, the angle of every corner (the starts of the arrows, as a ring) in black,
// "0.0" and "°", 15 units right of and below the corner, leaving out angles within
// `toleranz` of 0° or 180°. Labels and marks carry the regional decimal mark. An empty list
// draws nothing and sets nothing. The return point takes no part.
void ZeichnePfeileAusDaten(Zeichenflaeche& g, const std::vector<Kraftpfeil>& pfeile, QPointF rückkehrPunkt,
                           double toleranz, double längste, const Pfeiloptionen& optionen);

}  // namespace KraftplanZeichnung
