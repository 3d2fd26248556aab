/*
 * Builds nodes, forces, bars and one complete small model in memory for tests to write out and
 * read back. BaueDreieck puts the single builders together: it fills the model it is given,
 * replacing entries with equal ids and leaving others in place.
 */
#pragma once

#include "model/stavora_modell.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cmath>

// Small builders for structure file tests.
namespace strukturtest {

inline KnotenDaten Knoten(double x, double z, const QString& support = {}) {
    KnotenDaten k;
    k.x = x;
    k.z = z;
    k.support = support;
    return k;
}

inline KraftDaten Kraft(qint64 id, double magnitude, double angle, const QString& name = {}) {
    KraftDaten f;
    f.id = id;
    f.magnitude = magnitude;
    f.angle = angle;
    f.name = name;
    return f;
}

// A bar with the length and angle the refresh would give it.
inline StabDaten Stab(const StavoraModell& m, qint64 n1, qint64 n2) {
    StabDaten s;
    s.node1 = n1;
    s.node2 = n2;
    const KnotenDaten& a = m.node.at(n1);
    const KnotenDaten& b = m.node.at(n2);
    s.length = std::hypot(b.x - a.x, b.z - a.z);
    // From node 1 at (160, 0) to node 2 at (80, -120) this is atan2(-120, -80), about -123.7
    // degrees, with a length of about 144.2.
    s.angle = std::atan2(b.z - a.z, b.x - a.x) * 180.0 / m.PI;
    return s;
}

// The triangle of the file format's worked example.
inline void BaueDreieck(StavoraModell& m) {
    m.node.insert_or_assign(0, Knoten(0, 0, QStringLiteral("festlager_unten")));
    m.node.insert_or_assign(1, Knoten(160, 0, QStringLiteral("loslager_unten")));
    KnotenDaten spitze = Knoten(80, -120);
    spitze.name = QStringLiteral("Spitze");
    spitze.forces = {Kraft(0, 10, 90, QStringLiteral("Last")), Kraft(1, 5, 180)};
    m.node.insert_or_assign(2, spitze);
    // The nodes must be in place by now, because Stab looks both ends up in the model.
    m.beams.insert_or_assign(0, Stab(m, 0, 1));
    m.beams.insert_or_assign(1, Stab(m, 1, 2));
    m.beams.insert_or_assign(2, Stab(m, 2, 0));
    m.Raster = 100;
}

inline QByteArray Datei(const QString& strukturText) { return strukturText.toUtf8().toBase64() + "\r\n"; }

}  // namespace strukturtest
