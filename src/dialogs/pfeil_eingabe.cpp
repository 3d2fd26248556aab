#include "dialogs/pfeil_eingabe.h"

#include <cmath>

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

const Eingabepfeil* PfeilEingabe::gespeicherterPfeil() const {
    if (!arrows) return nullptr;
    return arrows->find(kAktuellerPfeil);
}

double PfeilWinkelRadiant(double startX, double startZ, double endX, double endZ, double pi) {
    const double dx = startX - endX;
    const double dz = endZ - startZ;
    double theta = std::atan2(dz, dx);
    if (theta < 0) theta = theta + 2 * pi;
    return theta;
}
