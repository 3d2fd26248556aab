#pragma once

class Zeichenflaeche;

namespace KraftplanZeichnung {

// A test fan of the force plan arrow: eight black arrows of length L from (x, y), one
// every 45° counter-clockwise on the screen (end x + cos r L, y - sin r L), each labelled
// with its angle ("0°" … "315°"), a blue dot of diameter 8 on the start and a red one on
// every tip. Leaves pen 2, font 14 and red as the drawing colour.
void ZeichneWinkelPfeileTest(Zeichenflaeche& g, double x, double y, double L);

}  // namespace KraftplanZeichnung
