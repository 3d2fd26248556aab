/*
 * Turns presses, drags and releases into one stored arrow or a moved view, and lays an arrow from
 * a typed angle. Pointer positions pass through the same offset and grid conversion, so tail and
 * tip of a drawn arrow can be compared exactly.
 */
#include "dialogs/pfeil_eingabe.h"

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
}  // namespace

// With a step of 40, 60 becomes 80 and -60 becomes -80, since std::round takes halves away from
// zero.
double PfeilEingabe::SnapToGrid(double v) const { return std::round(v / GRID_SIZE) * GRID_SIZE; }

double PfeilEingabe::GefangenX(double x) const { return SnapToGrid(std::trunc(x - OffsetX)); }

double PfeilEingabe::GefangenZ(double y) const { return SnapToGrid(std::trunc(y - OffsetY)); }

void PfeilEingabe::Canvas1_Opening() { arrows.emplace(); }

bool PfeilEingabe::Canvas1_MouseDown(double x, double y, bool rechts) {
    if (rechts) {
        isPanning = true;
        LastMouseX = x;
        LastMouseY = y;
        return true;
    }
    arrowStartX = GefangenX(x);
    arrowstartZ = GefangenZ(y);
    isDrawing = true;
    return true;
}

bool PfeilEingabe::Canvas1_MouseDrag(double x, double y) {
    if (isPanning) {
        // Adds only the movement since the last event, which is why the last position must be
        // renewed each time.
        OffsetX = (x - LastMouseX) + OffsetX;
        OffsetY = (y - LastMouseY) + OffsetY;
        LastMouseX = x;
        LastMouseY = y;
        return true;
    }
    if (isDrawing) {
        arrowEndX = GefangenX(x);
        arrowEndZ = GefangenZ(y);
        return true;
    }
    return false;
}

bool PfeilEingabe::Canvas1_MouseUp(double x, double y) {
    isPanning = false;
    if (!isDrawing) return false;
    arrowEndX = GefangenX(x);
    arrowEndZ = GefangenZ(y);
    isDrawing = false;
    // A click that stays on one grid point stores nothing and keeps the earlier arrow.
    if (arrowStartX == arrowEndX && arrowstartZ == arrowEndZ) return false;
    if (!arrows) arrows.emplace();
    arrows->clear();
    Eingabepfeil pfeil;
    pfeil.startX = arrowStartX;
    pfeil.startZ = arrowstartZ;
    pfeil.endX = arrowEndX;
    pfeil.endZ = arrowEndZ;
    arrows->insert_or_assign(kAktuellerPfeil, pfeil);
    return true;
}

void PfeilEingabe::SetzeGetipptenWinkel(double grad, double mitteX, double mitteY) {
    CurrentAngle = grad;
    Eingabepfeil pfeil;
    double länge = StandardPfeillänge;
    if (const Eingabepfeil* alt = gespeicherterPfeil()) {
        pfeil.endX = alt->endX;
        pfeil.endZ = alt->endZ;
        // Length and tip are copied out before the store is cleared below, since alt points into
        // it.
        länge = std::hypot(alt->startX - alt->endX, alt->startZ - alt->endZ);
    } else {
        pfeil.endX = GefangenX(mitteX);
        pfeil.endZ = GefangenZ(mitteY);
    }
    // The angle points from the tip to the tail, counted with z up; the canvas has z down.
    const double rad = grad * kPi / 180.0;
    // For 90 degrees, length 120 and tip (400, 240) the tail lands at (400, 120), above the tip on
    // the canvas.
    pfeil.startX = pfeil.endX + länge * std::cos(rad);
    pfeil.startZ = pfeil.endZ - länge * std::sin(rad);
    pfeil.winkel = grad;
    if (!arrows) arrows.emplace();
    arrows->clear();
    arrows->insert_or_assign(kAktuellerPfeil, pfeil);
}

const Eingabepfeil* PfeilEingabe::gespeicherterPfeil() const {
    if (!arrows) return nullptr;
    return arrows->find(kAktuellerPfeil);
}

double PfeilWinkelRadiant(double startX, double startZ, double endX, double endZ, double pi) {
    const double dx = startX - endX;
    const double dz = endZ - startZ;
    double theta = std::atan2(dz, dx);
    // atan2 gives -PI/2 for a tail straight below the tip; adding a full turn makes it 3 PI/2.
    if (theta < 0) theta = theta + 2 * pi;
    return theta;
}
