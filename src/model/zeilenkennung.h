#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The row tag of a component list row: "Node|" + node id, "Beam|" + bar id, or
// "Force|" + node id + "|" + the load's position in the node's "forces". Ids are the keys of
// `node` and `beams` (not id + 1); a load is named by its position, not by its "id".
enum class Komponentenart { Knoten, Stab, Kraft };

struct ZeilenZiel {
    Komponentenart art = Komponentenart::Knoten;
    qint64 id = 0;     // node or bar id; for a load the id of its node
    qint64 index = 0;  // load position in "forces"; 0 for nodes and bars
};

QString ZeilenkennungKnoten(qint64 id);
QString ZeilenkennungStab(qint64 id);
QString ZeilenkennungKraft(qint64 knotenId, qint64 index);

// Reads a row tag: the kind from the prefixes "Node|", "Beam|", "Force|" tried in this order
// at position 0, letter case ignored; then field 2 (and for a load field 3) of the tag split
// at "|", counted from 1, each read as a number ("." as decimal mark) and cut towards zero.
// Further fields are ignored. nullopt when no prefix matches or a needed field is missing or
// not a number: such a tag names no element (it must not fall back to id 0).
std::optional<ZeilenZiel> LiesZeilenkennung(const QString& tag);
