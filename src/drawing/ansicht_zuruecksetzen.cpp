/*
 * Resets the zoom and centres the bounding box of the nodes on the canvas, then requests a
 * repaint.
 */
#include "drawing/ansicht_zuruecksetzen.h"

#include "model/stavora_modell.h"

void ZeichneZoomZurücksetzenUndZentrieren(StavoraModell& m) {
    // With no size callback set, the canvas counts as 0 by 0.
    const QSizeF groesse = m.Canvas1Größe ? m.Canvas1Größe() : QSizeF(0, 0);
    ZeichneZoomZurücksetzenUndZentrieren(m, groesse.width(), groesse.height());
}

void ZeichneZoomZurücksetzenUndZentrieren(StavoraModell& m, double canvasBreite, double canvasHoehe) {
    m.ZoomFactor = 1.0;
    if (m.node.empty()) {
        m.OffsetX = 0.0;
        m.OffsetY = 0.0;
    } else {
        // Starting extremes that the first node's ordinary coordinates replace.
        double xmin = 1e308, zmin = 1e308, xmax = -1e308, zmax = -1e308;
        for (const auto& [id, knoten] : m.node) {
            if (knoten.z > zmax) zmax = knoten.z;
            if (knoten.z < zmin) zmin = knoten.z;
            if (knoten.x > xmax) xmax = knoten.x;
            if (knoten.x < xmin) xmin = knoten.x;
        }
        // For a width of 800 and nodes from 100 to 300 the offset is 400 - 200 = 200.
        m.OffsetX = canvasBreite * 0.5 - (xmin + xmax) * 0.5;
        m.OffsetY = canvasHoehe * 0.5 - (zmin + zmax) * 0.5;
    }
    m.FordereNeuzeichnenAn();
}
