#pragma once

class QPainter;
class StavoraModell;

// Paint of the main canvas: the whole picture through the screen pass, into painter, whatever
// part of the canvas is to be redrawn. breite and hoehe: the main window's size in pixels
// (at least the canvas). Calls that cannot reach the painter's device are left out (the
// pixels stay the same). An error of the drawing passes on to the caller.
void Canvas1_Paint(StavoraModell& m, QPainter& painter, double breite, double hoehe);
