#pragma once

#include <QColor>
#include <QString>

// One arrow of a force polygon, in force plan drawing units (x to the right, z downwards).
// "kraft" is the signed value of the arrow's source; reversing a bar arrow does not change it.
struct Kraftpfeil {
    double startX = 0.0;
    double startZ = 0.0;
    double endX = 0.0;
    double endZ = 0.0;
    double kraft = 0.0;  // kN, signed
    QColor farbe;
    QString name;
    QString typ;  // "kraft" (load), "lager" (support reaction), "stab" (bar)

    friend bool operator==(const Kraftpfeil&, const Kraftpfeil&) = default;
};
