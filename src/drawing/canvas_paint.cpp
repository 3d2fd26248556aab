#include "drawing/canvas_paint.h"

#include "drawing/zeichenflaeche.h"
#include "drawing/zeichne_alles.h"

void Canvas1_Paint(StavoraModell& m, QPainter& painter, double breite, double hoehe) {
    Zeichenflaeche g(painter);
    ZeichneAllesGrafisch(m, g, false, 1.0, breite, hoehe);
}
