// Whole trusses solved node by node must agree with a direct solution of the full
// equilibrium system.

#include "fachwerk_fixture.h"

#include "model/lagerart.h"
#include "solver/knoten_berechnung.h"
#include "solver/nullstab_pruefung.h"
#include "support/gleichgewicht_referenz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using Referenz = GleichgewichtsReferenz;

Referenz LöseDirekt(const StavoraModell& m) { return LöseGleichgewichtDirekt(m); }

// The node loop as the driver runs it, with the reactions taken from the reference.
void LöseKnotenweise(StavoraModell& m, const Referenz& ref, bool nullstäbeZuerst) {
    m.Ausgabestring.clear();
    if (nullstäbeZuerst) PrüfeNullstäbeAlle(m);
    for (const auto& [id, r] : ref.reaktion) {
        m.node.at(id).reactionX = r.first;
        m.node.at(id).reactionZ = r.second;
    }
    Lösungslauf lauf;
    for (int durchgang = 0; durchgang < 20; ++durchgang) {
        for (const qint64 id : m.node.keys()) BerechneKnoten(m, id, lauf);
        bool offen = false;
        for (const auto& [id, s] : m.beams) offen |= !s.isNullBeam.value_or(false) && !s.force;
        if (!offen) return;
    }
    ADD_FAILURE() << "bars left unsolved";
}

void Vergleiche(Fachwerk& f, bool nullstäbeZuerst = false) {
    const Referenz ref = LöseDirekt(f.m);
    LöseKnotenweise(f.m, ref, nullstäbeZuerst);
    for (const auto& [id, soll] : ref.stabkraft) {
        const StabDaten& s = f.m.beams.at(id);
        const double ist = s.force.value_or(0.0);
        if (s.isNullBeam.value_or(false)) EXPECT_LT(std::fabs(soll), 0.001) << "bar " << id << " marked zero-force";
        EXPECT_NEAR(ist, soll, 1e-9 * std::max(1.0, std::fabs(soll))) << "bar " << id;
    }
    EXPECT_FALSE(f.m.Ausgabestring.contains("[FEHLER]"));
}

TEST(FachwerkVergleich, Dreieck) {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 1, 2).Last(2, 10, 90).Fertig();
    Vergleiche(f);
    EXPECT_NEAR(*f.S(0).force, 5.0, 1e-12);  // tension positive
    EXPECT_LT(*f.S(1).force, 0);
}

TEST(FachwerkVergleich, PrattTraegerMitSchraeglast) {
    Fachwerk f;
    for (int i = 0; i <= 4; ++i) f.Knoten(i, 80 * i, 0, i == 0 ? "festlager_unten" : i == 4 ? "loslager_unten" : "");
    for (int i = 1; i <= 3; ++i) f.Knoten(4 + i, 80 * i, -80);
    qint64 s = 0;
    for (int i = 0; i < 4; ++i) f.Stab(s++, i, i + 1);  // bottom chord
    f.Stab(s++, 5, 6).Stab(s++, 6, 7);                   // top chord
    for (int i = 1; i <= 3; ++i) f.Stab(s++, i, 4 + i);  // verticals
    f.Stab(s++, 0, 5).Stab(s++, 7, 4);                   // end diagonals
    f.Stab(s++, 5, 2).Stab(s++, 2, 7);                   // inner diagonals
    f.Last(1, 10, 90).Last(2, 12, 90).Last(3, 8, 90).Last(6, 5, 30).Last(7, 4, 200);
    f.Fertig();
    Vergleiche(f);
}

TEST(FachwerkVergleich, KragarmAnDerWandMitAnderemRaster) {
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_links").Knoten(1, 0, 80, "loslager_links");
    f.Knoten(2, 80, 0).Knoten(3, 80, 80).Knoten(4, 160, 40);
    f.Stab(0, 0, 2).Stab(1, 1, 3).Stab(2, 1, 2).Stab(3, 2, 3).Stab(4, 2, 4).Stab(5, 3, 4).Stab(6, 0, 1);
    f.Last(4, 20, 90).Last(3, 5, 180);
    f.Fertig();
    f.m.Raster = 250;
    Vergleiche(f);
}

TEST(FachwerkVergleich, UnregelmaessigeGeometrieUndKnotenreihenfolge) {
    // Nodes off the grid and inserted out of geometric order; bars stored against the order.
    Fachwerk f;
    f.Knoten(7, 131, -57).Knoten(3, 0, 0, "festlager_unten").Knoten(9, 57, -113).Knoten(1, 203, 11, "loslager_unten");
    f.Knoten(4, 250, -90);
    f.Stab(10, 7, 3).Stab(2, 9, 3).Stab(5, 7, 9).Stab(8, 1, 7).Stab(0, 4, 1).Stab(6, 7, 4).Stab(3, 9, 4);
    f.Last(9, 7.5, 75).Last(4, 3.25, 300).Last(7, 11, 135);
    f.Fertig();
    Vergleiche(f);
}

TEST(FachwerkVergleich, NullstaebeNachDenRegeln) {
    // Appendix C-D-B with unloaded corner D (rule 1) and a chord node with a vertical (rule 3).
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0).Knoten(2, 160, 0, "loslager_unten").Knoten(3, 80, -80);
    f.Knoten(4, 240, -80);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 1, 3).Stab(3, 0, 3).Stab(4, 3, 2).Stab(5, 3, 4).Stab(6, 2, 4);
    f.Last(3, 10, 90).Last(3, 4, 0);
    f.Fertig();
    Vergleiche(f, true);
    EXPECT_TRUE(f.S(2).isNullBeam.value_or(false));
    EXPECT_TRUE(f.S(5).isNullBeam.value_or(false));
    EXPECT_TRUE(f.S(6).isNullBeam.value_or(false));
}

TEST(FachwerkVergleich, LastEntlangEinesStabesAmLagerknoten) {
    // The fixed support A carries a load along its vertical bar A-C; the bottom chord A-B is
    // loaded by the reactions nonetheless, so no rule may call it a zero-force bar.
    Fachwerk f;
    f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 80, 0, "loslager_unten").Knoten(2, 0, -80).Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 0, 2).Stab(2, 2, 3).Stab(3, 1, 3).Stab(4, 1, 2);
    f.Last(0, 10, 90).Last(3, 10, 180);
    f.Fertig();
    const Referenz ref = LöseDirekt(f.m);
    ASSERT_GT(std::fabs(ref.stabkraft.at(0)), 1.0);
    Vergleiche(f, true);
    EXPECT_FALSE(f.S(0).isNullBeam.value_or(false));
}

TEST(FachwerkVergleich, DurchlaufenderGurtAmLagerknoten) {
    // The fixed support A sits on the straight chord L-A-R with the vertical A-C above it and
    // no load: the reaction at A loads the vertical, so rule 3 must leave it alone.
    Fachwerk f;
    f.Knoten(0, 0, 0).Knoten(1, 80, 0, "festlager_unten").Knoten(2, 160, 0, "loslager_unten").Knoten(3, 80, -80);
    f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 1, 3).Stab(3, 0, 3).Stab(4, 3, 2);
    f.Last(0, 10, 90);
    f.Fertig();
    const Referenz ref = LöseDirekt(f.m);
    ASSERT_GT(std::fabs(ref.stabkraft.at(2)), 1.0);
    Vergleiche(f, true);
    EXPECT_FALSE(f.S(2).isNullBeam.value_or(false));
}

TEST(FachwerkVergleich, WarrenTraegerSechsFelder) {
    Fachwerk f;
    for (int i = 0; i <= 6; ++i) f.Knoten(i, 80 * i, 0, i == 0 ? "festlager_unten" : i == 6 ? "loslager_unten" : "");
    for (int i = 0; i < 6; ++i) f.Knoten(10 + i, 80 * i + 40, -70);
    qint64 s = 0;
    for (int i = 0; i < 6; ++i) f.Stab(s++, i, i + 1);
    for (int i = 0; i < 5; ++i) f.Stab(s++, 10 + i, 11 + i);
    for (int i = 0; i < 6; ++i) f.Stab(s++, i, 10 + i).Stab(s++, 10 + i, i + 1);
    for (int i = 0; i < 6; ++i) f.Last(10 + i, 3 + i, 90 + 10 * i);
    f.Last(3, 9, 270);  // an upward load
    f.Fertig();
    Vergleiche(f, true);
}

}  // namespace
