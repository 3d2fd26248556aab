#pragma once

class StavoraModell;

// Zoom back to 1.0 and the middle of the nodes' bounding box into the middle of Canvas1
// (size from m.Canvas1Größe): OffsetX = W/2 - (xmin + xmax)/2, OffsetY = H/2 - (zmin + zmax)/2;
// without nodes both offsets 0. Then requests a repaint. Touches nothing else.
void ZeichneZoomZurücksetzenUndZentrieren(StavoraModell& m);
// The same for a canvas of the given size in pixels.
void ZeichneZoomZurücksetzenUndZentrieren(StavoraModell& m, double canvasBreite, double canvasHoehe);
