/*
 * Checks how the job for a force search is put together from the selected node: which loads, bars
 * and reactions it takes, in what order, and how scale, tolerance and colours follow from them.
 * Each case builds its model through Testknoten, whose auftrag() unwraps the optional result, so
 * the refusing cases call the start function directly. No search runs here.
 */
#include "testknoten.h"

#include <gtest/gtest.h>

TEST(KraftsimulationStart, OhneAktivenKnotenKeinAuftrag) {
    StavoraModell leer;
    KraftplanEinstellungen e;
    // Id 0 can be a real node, but this model holds none.
    e.selectedID = 0;
    EXPECT_FALSE(StarteKraftsimulationVomAktivenKnoten(leer, e));

    Testknoten t;
    e.selectedID = -1;
    EXPECT_FALSE(StarteKraftsimulationVomAktivenKnoten(t.m, e));
    e.selectedID = 99;
    EXPECT_FALSE(StarteKraftsimulationVomAktivenKnoten(t.m, e));
}

TEST(KraftsimulationStart, SammeltLastenStaebeUndReaktionen) {
    Testknoten t;
    t.last(12.5, 30.0, QStringLiteral("Wind"));
    t.knoten().reactionX = 0.0;
    t.knoten().reactionZ = -3.0;
    const qint64 a = t.stab(0.0, -30.0);
    const qint64 b = t.stab(90.0, std::nullopt);
    const qint64 c = t.stab(180.0, 0.0);
    // A null bar is still collected here; ErstellePfeilliste drops it later.
    t.m.beams.at(c).isNullBeam = true;
    // Key order of "connections" decides, not the order of the bars.
    t.knoten().connections.erase(a);
    // Erasing and setting again moves a to the end: b, c, a. Bar b has no force and falls out,
    // which leaves c, a.
    t.knoten().connections[a] = true;
    t.knoten().connections[77] = true;  // a bar the model does not hold is passed over
    const auto lastenVorher = t.knoten().forces;

    const auto auftrag = t.auftrag({}, 600, 1.5);
    ASSERT_EQ(auftrag.Knotenlasten.size(), 1u);
    EXPECT_EQ(auftrag.Knotenlasten[0], lastenVorher[0]);
    ASSERT_EQ(auftrag.Knotenstäbe.size(), 2u);
    EXPECT_EQ(auftrag.Knotenstäbe[0].id, c);
    EXPECT_EQ(auftrag.Knotenstäbe[1].id, a);
    EXPECT_EQ(t.m.beams.at(b).id, b);
    EXPECT_FALSE(t.m.beams.contains(77));
    EXPECT_EQ(auftrag.Knotenreaktionen,
              (std::vector<Reaktionseintrag>{{0.0, 0.0}, {-3.0, 270.0}}));
    // The magnitude counts: 30 from load 12.5, bar -30 and reaction -3. The scale is then 600 *
    // 0.5 / 30 * 1.5 = 15 and the tolerance 0.45.
    EXPECT_EQ(auftrag.Größtbetrag, 30.0);
    EXPECT_DOUBLE_EQ(auftrag.Pfeilmaßstab, 600 * 0.5 / 30.0 * 1.5);
    EXPECT_DOUBLE_EQ(auftrag.Schließtoleranz, 0.001 * 30.0 * auftrag.Pfeilmaßstab);
    EXPECT_EQ(t.knoten().forces, lastenVorher);
}

TEST(KraftsimulationStart, MassstabAusGroesstbetragUndZoom) {
    struct Fall {
        double last, reaktion;
        int breite;
        double zoom, maßstab;
    } fälle[] = {
        {3.0, 0.0, 200, 1.0, 20.0},     // below 5 kN the scale keeps to 5
        {12.5, -40.0, 800, 1.0, 10.0},  // the sign does not matter
        {12.5, -40.0, 800, 2.0, 20.0},
        {12.5, 0.0, 600, 1.5, 36.0},
        {12.5, 0.0, 0, 1.0, 8.0},    // canvas not yet laid out: default width 200
        {12.5, 0.0, 200, -2.0, 8.0},  // a zoom that is not positive counts as 1
    };
    for (const auto& f : fälle) {
        Testknoten t;
        t.last(f.last, 0.0);
        t.knoten().reactionZ = f.reaktion;
        const auto a = t.auftrag({}, f.breite, f.zoom);
        EXPECT_DOUBLE_EQ(a.Pfeilmaßstab, f.maßstab) << f.breite << " " << f.zoom;
        const double größte = std::max(std::abs(f.last), std::abs(f.reaktion));
        EXPECT_DOUBLE_EQ(a.Schließtoleranz, 0.001 * größte * f.maßstab);
    }
}

TEST(KraftsimulationStart, StabfarbenAusDerFarbtabelle) {
    Testknoten t;
    EXPECT_EQ(t.auftrag().farben.ZugStab, QColor(0, 0, 255));
    EXPECT_EQ(t.auftrag().farben.DruckStab, QColor(255, 0, 0));
    // Colours are read when a job is built, so the change reaches the next one.
    t.m.ZeichenFarben[QStringLiteral("ZugStab")] = QColor(1, 2, 3);
    EXPECT_EQ(t.auftrag().farben.ZugStab, QColor(1, 2, 3));
}
