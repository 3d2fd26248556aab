#pragma once

#include "model/ordered_map.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The finished arrow of the new force dialog: tail (where the left button went down) and tip
// (where it was released, the arrow's head), in dialog drawing units on the grid. Never of zero
// length. An arrow laid from a typed angle keeps that angle: its tail, off the grid, carries the
// rounding of cos and sin, so the angle measured back from the points may differ in the last
// digit from the one the user typed.
struct Eingabepfeil {
    double startX = 0.0;
    double startZ = 0.0;
    double endX = 0.0;
    double endZ = 0.0;
    qint64 arrowLength = 17;
    qint64 arrowWidth = 1;
    std::optional<double> winkel = std::nullopt;  // typed angle, degrees in [0, 360); none for a drawn arrow

    friend bool operator==(const Eingabepfeil&, const Eingabepfeil&) = default;
};

inline const QString kAktuellerPfeil = QStringLiteral("currentArrow");

// The state of the force input canvas and its pointer input. Dialog drawing units are canvas
// pixels counted from the view offset: the point (x, z) lies at canvas pixel
// (x + OffsetX, z + OffsetY), z downwards. No widget here, so the input can be driven headless.
//
// Three states: idle (both flags off), drawing (left press .. release: the tail is fixed, the
// tip follows the snapped pointer) and panning (right press .. release: the view follows the
// pointer). A release away from the tail replaces the stored arrow whole.
class PfeilEingabe {
public:
    const double GRID_SIZE = 40.0;
    double OffsetX = 0.5;
    double OffsetY = 0.5;
    double LastMouseX = 0.5;
    double LastMouseY = 0.5;
    bool isPanning = false;
    bool isDrawing = false;
    double arrowStartX = 0.0;
    double arrowstartZ = 0.0;
    double arrowEndX = 0.0;
    double arrowEndZ = 0.0;
    // The arrow store: none until the canvas opens, then at most the entry "currentArrow".
    std::optional<OrderedMap<QString, Eingabepfeil>> arrows;
    // Angle of the arrow last painted, degrees in [0, 360); written by the paint and by a typed
    // angle.
    double CurrentAngle = 0.0;
    // Length of an arrow laid from a typed angle while none is stored: three grid steps.
    const double StandardPfeillänge = 3 * GRID_SIZE;
    // Margins of the dashed box in grid steps; nothing changes them.
    qint64 numCellsX = 0;
    qint64 numCellsY = 0;

    // The multiple of GRID_SIZE nearest to v; an exact half goes away from zero.
    double SnapToGrid(double v) const;
    // One pointer coordinate as a point of the arrow: minus the offset, cut toward zero to a
    // whole number, snapped.
    double GefangenX(double x) const;
    double GefangenZ(double y) const;

    // The canvas opens: a new, empty store.
    void Canvas1_Opening();
    // A press at canvas pixel (x, y); rechts = the contextual (right) button. Always claims the
    // press; asks for no repaint.
    bool Canvas1_MouseDown(double x, double y, bool rechts);
    // Pointer movement with the button held; true when the canvas is to be repainted.
    bool Canvas1_MouseDrag(double x, double y);
    // Release; true when the canvas is to be repainted (an arrow was stored).
    bool Canvas1_MouseUp(double x, double y);

    // An angle typed into the dialog's field, degrees already in [0, 360): it becomes
    // CurrentAngle, and the stored arrow is laid anew in that direction, turned about its tip
    // with its length kept. With no arrow stored a new one of StandardPfeillänge is laid whose
    // tip is the grid point nearest the canvas pixel (mitteX, mitteY). An arrow being drawn is
    // left alone: its release replaces the store as ever.
    void SetzeGetipptenWinkel(double grad, double mitteX, double mitteY);

    // The stored arrow, if any.
    const Eingabepfeil* gespeicherterPfeil() const;
};

// The direction from the tip back to the tail in the statics frame (z up, counter-clockwise
// from +x): atan2(endZ - startZ, startX - endX), plus 2 PI when negative; radians in [0, 2 PI).
double PfeilWinkelRadiant(double startX, double startZ, double endX, double endZ, double pi);
