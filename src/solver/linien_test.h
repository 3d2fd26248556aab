#pragma once

// Whether two directions (degrees, one frame) lie on one line: their difference, taken
// modulo 180°, is less than 0.01° away from 0 (same or opposite sense). So 0/180, 30/-150
// and 180/-180 lie on one line; 0/0.01 and 0/179.99 do not (strict comparison).
bool LiegenAufEinerLinie(double alpha, double beta);

// Whether an angle lies less than 0.01° away from a whole multiple of 180°.
bool IstVielfachesVon180(double winkel);
