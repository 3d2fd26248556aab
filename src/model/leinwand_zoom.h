#pragma once

#include <QString>
#include <QtGlobal>

class StavoraModell;

// Wheel over Canvas1 at the pixel (x, y). One step per event by the sign of deltaY alone
// (negative = wheel turned away from the user = zoom in): 0.1, or 1.0 with Control held,
// added to or taken from the zoom, held within MinZoom..MaxZoom and never rounded. The
// offsets then move so that the drawing point under the pointer stays under it:
// offset ← pixel − ((pixel − offset) ÷ old zoom) × new zoom. Always true (handled).
bool Canvas1_MouseWheel(StavoraModell& m, qint64 x, qint64 y, qint64 deltaX, qint64 deltaY, bool control);

// Key on Canvas1: only the space is handled. It sets the zoom to 1 and centres the nodes'
// bounding box in the canvas (size from m.Canvas1Größe): offset = size ÷ 2 − (min + max) ÷ 2.
// Without nodes the drawing origin goes to the middle of the canvas. False for other keys.
bool Canvas1_KeyDown(StavoraModell& m, const QString& taste);
