#pragma once

// Angles in degrees. std::fmod gives the exact remainder, so an angle of any size keeps its
// direction (1e20° is 280°); "a - 360 * floor(a / 360)" and adding 180 first both lose it
// above about 1e15.

// The angle brought into [0, 360). Angles already in that range come back unchanged, bit for
// bit; -0 becomes 0. Not finite stays not finite.
double WinkelIn360(double grad);

// The direction along which a load acts, in [0, 360): its stored angle (from the node to the
// tail of its arrow) turned by 180°. For angles from -360 to 360 this is bit for bit
// (angle + 180) reduced once.
double Wirkrichtung(double lastwinkel);
