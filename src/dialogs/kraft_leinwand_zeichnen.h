#pragma once

#include <QColor>

#include <optional>

class PfeilEingabe;
class StavoraModell;
class Zeichenflaeche;

// Paint of the new force dialog's canvas, breite × hoehe pixels: background, a 40-pixel grid in
// step with the whole part of the view offset and two help lines, all in canvas pixels; then,
// moved by the exact offset, at most one arrow:
//  - while no arrow is being drawn, the stored arrow with its guide circle, angle arc, dashed
//    axis cross through the tip, angle label and quadrant marks;
//  - while one is being drawn (and its ends differ), that arrow with circle, arc, label, marks
//    and the dashed box of its extent, the arrow itself on top.
// The angle of the arrow drawn (degrees in [0, 360), from the tip back to the tail, z up; the
// typed angle of an arrow laid from one) goes into e.CurrentAngle and is returned, so the caller
// can show it; nothing drawn, nothing returned.
// Colours from the model's table: "Hintergrund", "Raster", "Hilfslinie", "Winkelbogen" (only the
// finished arrow's arc), each with its own fallback. The state of g is left as the last step set it.
std::optional<double> ZeichneKraftLeinwand(Zeichenflaeche& g, const StavoraModell& m, PfeilEingabe& e,
                                           double breite, double hoehe);

// The grey dashed box spanned by tail (x1, z1) and tip (x2, z2), widened by cellsX / cellsZ grid
// steps on each side, labelled in bold size 18 with the arrow's own extent in whole grid steps
// (cut toward zero): nx = (x2 - x1) / G centred 20 above the box, nz = (z1 - z2) / G (upwards
// positive) 10 right of it, each red when negative, else black. Leaves solid lines, colour black,
// pen 1, font 18 bold.
void DrawDashedRectangle(Zeichenflaeche& g, double gridSize, double x1, double z1, double x2, double z2,
                         qint64 cellsX, qint64 cellsZ);

// An arc shape about (cx, cz) of width × hoehe: from startWinkel through sweep (radians, positive
// turning clockwise on the screen, z down). The sector is filled in fuellFarbe at fuellDeckkraft
// percent, the curve stroked in randFarbe, randBreite wide, at randDeckkraft percent. A sweep of 0
// draws nothing.
void ZeichneBogen(Zeichenflaeche& g, double cx, double cz, double breite, double hoehe, double startWinkel,
                  double sweep, const QColor& randFarbe, double randBreite, double randDeckkraft,
                  const QColor& fuellFarbe, double fuellDeckkraft);

// Fallback colours of the canvas.
inline const QColor kKraftHintergrund(245, 245, 235);
inline const QColor kKraftRaster(173, 216, 230);
inline const QColor kKraftHilfslinie(170, 170, 170);
inline const QColor kKraftWinkelbogen(174, 214, 241);
