#include "drawing/canvas_paint.h"

#include "drawing/zeichenflaeche.h"
#include "drawing/zeichne_alles.h"

void Canvas1_Paint(StavoraModell& m, QPainter& painter, double breite, double hoehe) {
    Zeichenflaeche g(painter);
    // The view shows a part of a large structure; what lies outside need not be drawn.
    g.nurSichtbares = true;
    ZeichneAllesGrafisch(m, g, false, 1.0, breite, hoehe);
}
