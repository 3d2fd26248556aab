#pragma once

class StavoraModell;
class Zeichenflaeche;

// The one drawing pass of the structure.
//
// Screen (isExport false): background (colour "Hintergrund") over breite x hoehe pixels (the
// main window's size), the overlay picture m.aefefwew (built while unset), the grid on the
// multiples of GRID_SIZE and the axis cross at the top-left corner; then the view transform
// (translate OffsetX, OffsetY, scale ZoomFactor; a zoom of 0 becomes 1) stays in force for the
// structure. Export: only the structure, in the caller's space.
//
// The structure: when m.node holds a node, the bars with marks and labels, the nodes with
// their loads, circles and names, the supports with reactions and names, the dimension chains.
// The number argument is not read (the canvas passes 1.0, the PDF export 20.0).
// The pass leaves the state of g as its last step set it.
void ZeichneAllesGrafisch(StavoraModell& m, Zeichenflaeche& g, bool isExport, double zahl, double breite,
                          double hoehe);

// Screen pass, as the canvas paints it.
inline void ZeichneAllesGrafisch(StavoraModell& m, Zeichenflaeche& g, double breite, double hoehe) {
    ZeichneAllesGrafisch(m, g, false, 1.0, breite, hoehe);
}
