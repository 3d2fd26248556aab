#pragma once

#include <cmath>

// Thrown when a value of the solution run is no finite number (a sum, moment, force or
// reaction that overflowed, or a value that was not finite from the start). The run ends at
// that point with an error line and a message instead of writing "inf" or "nan".
//
// Deliberately not a std::exception: the node loop reports a std::exception for its node and
// goes on, but every later value would depend on this one, so the whole run has to end.
struct NichtEndlicherWert {};

// The value itself when it is finite; otherwise throws NichtEndlicherWert.
inline double Endlich(double wert) {
    if (!std::isfinite(wert)) throw NichtEndlicherWert{};
    return wert;
}
