#pragma once

#include <QString>

#include <vector>

// The kind of an arrow source, with the texts the arrows carry under "typ".
enum class Pfeiltyp { Kraft, Lager, Stab };

inline QString PfeiltypText(Pfeiltyp typ) {
    switch (typ) {
    case Pfeiltyp::Kraft: return QStringLiteral("kraft");
    case Pfeiltyp::Lager: return QStringLiteral("lager");
    case Pfeiltyp::Stab: return QStringLiteral("stab");
    }
    return {};
}

// One arrow source of the search: a load, a support reaction or a bar of the node.
// Loads carry "kraft" = -|magnitude| and their angle in the statics frame (z up, the
// direction from the node to the tail of the load arrow); reactions and bars carry their
// signed value and their angle in the stored frame (z down). Never changed once made.
struct Pfeilquelle {
    Pfeiltyp typ = Pfeiltyp::Kraft;
    double kraft = 0.0;  // kN, signed
    double angle = 0.0;  // degrees
    QString name;

    friend bool operator==(const Pfeilquelle&, const Pfeilquelle&) = default;
};

// One order of the arrow sources: pointers into the search's own arrow list, which
// outlives every order.
using Pfeilreihenfolge = std::vector<const Pfeilquelle*>;
