#include "solver/linien_test.h"

#include <cmath>

namespace {
constexpr double kWinkelToleranz = 0.01;  // degrees
}

bool IstVielfachesVon180(double winkel) {
    // fmod is exact, so the remainder is the distance to the multiple below.
    const double rest = std::fmod(std::fabs(winkel), 180.0);
    return rest < kWinkelToleranz || 180.0 - rest < kWinkelToleranz;
}

// Compared modulo 180 so that one direction written once near 180 and once near -180
// (a bar pointing to -x with a negative-zero z difference) counts as one line.
// Each angle is reduced first: the difference of a huge load angle and a bar angle would
// lose the bar angle.
bool LiegenAufEinerLinie(double alpha, double beta) {
    return IstVielfachesVon180(std::fmod(alpha, 360.0) - std::fmod(beta, 360.0));
}
