#pragma once

#include <QString>
#include <QtGlobal>

// The rules behind the controls of the force plan window, free of widgets so that they can
// be checked on their own. The window's handlers apply them to its controls and properties.

// The step of the shown solution among n (n >= 1), cyclic: richtung > 0 forwards
// (i + 1) mod n, < 0 backwards (i + n - 1) mod n, 0 stays. Works from -1 (none shown):
// forwards gives 0. Returns `aktuell` unchanged when n < 1.
qint64 SchritteLösung(qint64 aktuell, qint64 n, int richtung);

// The caption of Button1 while a finished search shows solution index i of n:
// "Nächste Lösung (" + (i + 1) + "/" + n + ")".
QString Lösungsbeschriftung(qint64 aktuelleLösungsID, qint64 n);

// True when a caption asks a press to stop the search ("Stop", letter case ignored).
bool IstStopBeschriftung(const QString& beschriftung);

// One zoom step of the canvas wheel: deltaY < 0 zooms in by 0.1 up to maxZoom, > 0 out
// by 0.1 down to minZoom, 0 keeps it. The offsets follow so that the point under the mouse
// (x, y) keeps its place: offset' = x - (x - offset) / alt * neu.
struct Zoomzustand {
    double ZoomFactor = 1.0;
    double OffsetX = 1.0;
    double OffsetY = 1.0;
};
Zoomzustand ZoomSchritt(Zoomzustand z, double x, double y, int deltaY, double minZoom, double maxZoom);

// The row a wheel step over a selection list goes to: deltaY > 0 the next row (after the
// last the first), < 0 the previous one (before the first, and from no row, the last),
// 0 stays. -1 when the list has no rows.
int RadZielZeile(int ausgewählt, int zeilen, int deltaY);

// The solution cap of a row text of "Simulationen:": "10", "100", "500", "1000" and
// "Alle" (99999999), letter case ignored; any other text gives 100.
qint64 MaxAnzahlLösungenAusText(const QString& text);

// The longest-arrow length of the text in the "mm" field, "." as decimal mark in every
// locale; 60 when the text gives no finite number above 0.
double MaxPfeillängeAusText(const QString& text);

// The key filter of the two number entries. taste: the typed character (backspace is
// "\b"); text: the entry's whole text before the key. True keeps the key out: digits and
// backspace pass, "." only while the text holds none, everything else is swallowed.
bool TasteAbweisen(const QString& taste, const QString& text);

// Gathers the vertical wheel amounts of fine-grained devices into whole notches (120 per
// notch, Qt's angle units with the wheel turned away from the user positive) and turns
// them into the sign the handlers use: -1 for a notch away from the user, +1 for one
// towards the user, 0 while less than a notch has gathered. One call gives at most one step.
class Radsammler {
public:
    int Schritt(int winkelDeltaY);

private:
    int summe_ = 0;
};
