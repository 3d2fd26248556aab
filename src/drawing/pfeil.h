#pragma once

class Zeichenflaeche;

// An arrow from (x1, z1) to its tip (x2, z2), in the current colour and pen size of g.
// With t = atan2(z2 - z1, x2 - x1) and p the pen size: the shaft runs from (x1 - p/2, z1 - p/2)
// to (x2 - L cos t - p/2, z2 - L sin t - p/2) and the filled head has the tip (x2, z2) and the
// corners (x2 - L cos(t ± a/2), z2 - L sin(t ± a/2)); a is the full opening angle in radians.
// Sets no state of g.
void ZeichnePfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, double kopfLaenge,
                  double kopfWinkel);

// A filled isosceles triangle of height and base groesse along winkel (radians, + PI when
// umgekehrt). The reference point (x, z) is a line end moved by (-p/2, -p/2); R = (x + p/2,
// z + p/2), base centre B = R + versatz·d, tip T = B + groesse·d, corners B ± groesse/2 across
// d. Sets no state of g.
void ZeichneStabDreieck(Zeichenflaeche& g, double x, double z, double winkel, double groesse, bool umgekehrt,
                        double versatz);
