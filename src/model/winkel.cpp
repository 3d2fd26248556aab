#include "model/winkel.h"

#include <cmath>

double WinkelIn360(double grad) {
    double rest = std::fmod(grad, 360.0);  // exact, in (-360, 360), sign of grad
    if (rest < 0.0) rest += 360.0;
    // A tiny negative rest rounds up to 360 when it is turned.
    if (rest >= 360.0) rest = 0.0;
    return rest + 0.0;  // -0 to 0
}

double Wirkrichtung(double lastwinkel) { return WinkelIn360(std::fmod(lastwinkel, 360.0) + 180.0); }
