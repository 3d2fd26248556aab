#pragma once

#include "model/ordered_map.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The records of a structure. Field names are the record keys; std::optional marks keys
// whose presence carries meaning.

// A point load at a node. "angle" points from the node to the tail of the arrow (statics
// frame, degrees); the load acts along angle + 180°.
struct KraftDaten {
    qint64 id = 0;
    double magnitude = 0.0;  // kN
    double angle = 0.0;      // degrees, statics frame
    QString name;            // blank: default name "F" + subscript(id + 1)

    friend bool operator==(const KraftDaten&, const KraftDaten&) = default;
};

struct KnotenDaten {
    double x = 0.0;  // drawing units, to the right
    double z = 0.0;  // drawing units, downwards (stored frame)
    QString support;  // a Lagerart, empty for none
    std::optional<QString> name;
    std::vector<KraftDaten> forces;
    double reactionX = 0.0;  // kN, to the right
    double reactionZ = 0.0;  // kN, upwards
    OrderedMap<qint64, bool> connections;  // ids of the bars at this node
    std::optional<bool> istDrehpunkt;      // true on the pivot only
    std::optional<QColor> color;           // equilibrium verdict of the last run

    friend bool operator==(const KnotenDaten&, const KnotenDaten&) = default;
};

struct StabDaten {
    qint64 node1 = 0;
    qint64 node2 = 0;
    double length = 0.0;  // drawing units
    double angle = 0.0;   // degrees, stored frame, node1 -> node2
    std::optional<QString> name;
    // Results of a calculation; all dropped by the refresh.
    std::optional<double> force;  // kN, tension positive; presence = solved
    std::optional<bool> isNullBeam;
    std::optional<double> angle1;  // degrees [0, 360), statics frame, seen from node1
    std::optional<double> angle2;  // seen from node2
    std::optional<qint64> berechnetAnKnoten;
    std::optional<qint64> id;  // written by the force plan search

    friend bool operator==(const StabDaten&, const StabDaten&) = default;
};

using KnotenMap = OrderedMap<qint64, KnotenDaten>;
using StabMap = OrderedMap<qint64, StabDaten>;
