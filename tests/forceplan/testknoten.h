#pragma once

#include "forceplan/kraeftepolygon_suche.h"
#include "forceplan/kraftsimulation_start.h"
#include "model/stavora_modell.h"

#include <QStringList>

#include <cmath>
#include <optional>

// A model holding one node (id 0) under test, with its loads, reactions and bars; the
// other ends of the bars are nodes of their own. Angles as the model stores them: bars
// in the stored frame (z down), loads in the statics frame.
struct Testknoten {
    StavoraModell m;

    Testknoten() { m.node[0] = KnotenDaten{}; }

    KnotenDaten& knoten() { return m.node.at(0); }

    // A load of the node; its "angle" points from the node to the tail of the arrow.
    void last(double betrag, double winkel, QString name = {}) {
        knoten().forces.push_back(KraftDaten{m.GlobaleKraftNummer++, betrag, winkel, name});
    }

    // A bar leaving the node in the direction `winkel` (stored frame). When the node is
    // the bar's node2, the stored angle points the other way (towards the node).
    qint64 stab(double winkel, std::optional<double> kraft, bool knotenIstNode1 = true) {
        const qint64 id = static_cast<qint64>(m.beams.size());
        const qint64 anderer = static_cast<qint64>(m.node.size());
        const double rad = winkel * 3.141592653589793 / 180.0;
        KnotenDaten ende;
        ende.x = 40.0 * std::cos(rad);
        ende.z = 40.0 * std::sin(rad);
        ende.connections[id] = true;
        m.node[anderer] = ende;
        StabDaten s;
        s.node1 = knotenIstNode1 ? 0 : anderer;
        s.node2 = knotenIstNode1 ? anderer : 0;
        s.length = 40.0;
        s.angle = knotenIstNode1 ? winkel : (winkel >= 180.0 ? winkel - 180.0 : winkel + 180.0);
        s.force = kraft;
        m.beams[id] = s;
        knoten().connections[id] = true;
        return id;
    }

    KraftplanEinstellungen einstellungen(Suchoptionen optionen = {}, int breite = 200, double zoom = 1.0) const {
        KraftplanEinstellungen e;
        e.selectedID = 0;
        e.optionen = optionen;
        e.CanvasWidth = breite;
        e.ZoomFactor = zoom;
        return e;
    }

    Kraftsimulationsauftrag auftrag(Suchoptionen optionen = {}, int breite = 200, double zoom = 1.0) {
        return StarteKraftsimulationVomAktivenKnoten(m, einstellungen(optionen, breite, zoom)).value();
    }

    Kraftsimulationsergebnis suche(Suchoptionen optionen = {}, int breite = 200, std::uint64_t startwert = 7) {
        Suchsteuerung steuerung;
        return FühreKraftsimulationAus(auftrag(optionen, breite), steuerung, ZufallsquelleMitStartwert(startwert));
    }
};

// The names of a solution's arrows, in laying order.
inline QStringList Namen(const Kräftepolygonlösung& l) {
    QStringList namen;
    for (const Kraftpfeil& p : l.pfeile) namen.push_back(p.name);
    return namen;
}

// Subscript text, for expected names.
inline QString T(qint64 n) { return StavoraModell::Tiefgestellt(n); }

// Node with three arrows: 10 kN acting downwards, two compression bars at 45° below it.
inline void DreiPfeile(Testknoten& t, double faktor = 1.0, bool zweiterStabUmgekehrt = false) {
    t.last(10.0, 90.0);
    const double f = -10.0 / std::sqrt(2.0) * faktor;
    t.stab(135.0, f);
    t.stab(45.0, f, !zweiterStabUmgekehrt);
}

// Node with four arrows in general position: 10 kN downwards, three bars at 0°, 120° and
// 225° whose forces balance it (the last one chosen as 5 kN tension).
inline void VierPfeile(Testknoten& t) {
    const double r = 3.141592653589793 / 180.0;
    const double fc = 5.0;
    const double fb = -(10.0 + fc * std::sin(225.0 * r)) / std::sin(120.0 * r);
    const double fa = -(fb * std::cos(120.0 * r) + fc * std::cos(225.0 * r));
    t.last(10.0, 90.0);
    t.stab(0.0, fa);
    t.stab(120.0, fb);
    t.stab(225.0, fc);
}
