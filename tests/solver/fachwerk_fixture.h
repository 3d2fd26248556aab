#pragma once

#include "model/stavora_modell.h"

#include <QString>

#include <initializer_list>
#include <ostream>

// Builds small trusses for the solver tests. Coordinates are drawing units (40 per grid
// step, z downwards); load angles are statics-frame degrees pointing to the arrow's tail,
// so a load acting straight down has angle 90.
struct Fachwerk {
    StavoraModell m;

    Fachwerk& Knoten(qint64 id, double x, double z, const QString& lager = {}) {
        KnotenDaten k;
        k.x = x;
        k.z = z;
        k.support = lager;
        m.node.insert_or_assign(id, k);
        return *this;
    }
    Fachwerk& Stab(qint64 id, qint64 n1, qint64 n2) {
        StabDaten s;
        s.node1 = n1;
        s.node2 = n2;
        m.beams.insert_or_assign(id, s);
        return *this;
    }
    Fachwerk& Last(qint64 knoten, double betrag, double winkel, qint64 id = -1) {
        KraftDaten f;
        f.id = id >= 0 ? id : nächsteLast_;
        nächsteLast_ = f.id + 1;
        f.magnitude = betrag;
        f.angle = winkel;
        m.node.at(knoten).forces.push_back(f);
        return *this;
    }
    // Derives angles, lengths and connections as every calculation run does first.
    Fachwerk& Fertig() {
        m.AktualisierenAlleElemente();
        m.Ausgabestring.clear();
        return *this;
    }

    StabDaten& S(qint64 id) { return m.beams.at(id); }
    KnotenDaten& K(qint64 id) { return m.node.at(id); }

private:
    qint64 nächsteLast_ = 0;
};

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The lines of a solution text (line end CR LF), without the empty piece after the last one.
inline QStringList Zeilen(const QString& text) {
    QStringList z = text.split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}
