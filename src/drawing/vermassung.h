#pragma once

class StavoraModell;
class Zeichenflaeche;

// The dimension chains of the nodes, in drawing units under the transform in force on g: below
// the structure (at the largest z + 100) a tick for every distinct node x with its distance in
// metres from the leftmost node, left of it (at the smallest x - 100) a tick for every distinct
// node z with its height in metres above the lowest node. Positions within 1.0 of one already
// marked are skipped; labels that would overlap give way into further rows (below) or columns
// (to the left), first fit. Labels: FormatiereMitDezimalstellen(metres, 3) + " m". Sets pen 1,
// colour RGB(85, 85, 85) and font size 10; draws nothing and sets nothing without nodes.
void ZeichneVermassung(StavoraModell& m, Zeichenflaeche& g);
