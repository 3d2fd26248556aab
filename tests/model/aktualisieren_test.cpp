/*
 * Checks what the model derives from its records: AktualisierenAlleElemente after hand-made
 * changes, the lookups by name, the grid helpers and the values of a fresh model. The tests write
 * nodes, bars and loads into the records with SetzeKnoten, SetzeStab and SetzeKraft instead of the
 * editing operations, so lengths, angles, connections and counters are examined once the refresh
 * has run. The lookups rely on those connections, which is why their test refreshes first. The
 * grid and bar queries work on the records without a refresh.
 */
#include "model/stavora_modell.h"
#include "modell_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The counters are worked out from the contents and not carried on: nextNodeID falls from 5 to 0
// because no node is left. The selection is dropped as well, and one refresh asks for exactly one
// repaint.
TEST(Aktualisieren, EmptyModelGivesZeroCountersAndRepaint) {
    StavoraModell m;
    int neuzeichnen = 0;
    m.neuZeichnen = [&] { ++neuzeichnen; };
    m.nextNodeID = 5;
    m.selectedNodeID = 3;
    m.AktualisierenAlleElemente();
    EXPECT_TRUE(m.node.empty());
    EXPECT_TRUE(m.beams.empty());
    EXPECT_EQ(m.nextNodeID, 0);
    EXPECT_EQ(m.nextBeamID, 0);
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
    EXPECT_EQ(m.selectedNodeID, -1);
    EXPECT_EQ(neuzeichnen, 1);
}

// The angle runs from the first node to the second in degrees, with z taken as stored: from (0, 0)
// to (0, 40) it is +90, and the reversed bar gives -90. The diagonal from (0, 0) to (40, 40) has
// length sqrt(1600 + 1600) = sqrt(3200) and angle 45; reversed it gives -135, not 225.
TEST(Aktualisieren, DerivesLengthAndAngleInTheStoredFrame) {
    StavoraModell m;
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 40, 0);
    SetzeKnoten(m, 2, 0, 40);
    SetzeKnoten(m, 3, 40, 40);
    const std::tuple<qint64, qint64, double, double> fälle[] = {
        {0, 1, 40.0, 0.0}, {0, 2, 40.0, 90.0}, {1, 0, 40.0, 180.0},
        {2, 0, 40.0, -90.0}, {0, 3, std::sqrt(3200.0), 45.0}, {3, 0, std::sqrt(3200.0), -135.0}};
    qint64 id = 0;
    for (const auto& [a, b, l, w] : fälle) SetzeStab(m, id++, a, b);
    m.beams.at(0).length = 999;  // values read from a file are replaced
    m.beams.at(0).angle = 12;
    m.AktualisierenAlleElemente();
    id = 0;
    for (const auto& [a, b, l, w] : fälle) {
        EXPECT_NEAR(m.beams.at(id).length, l, 1e-9) << id;
        EXPECT_NEAR(m.beams.at(id).angle, w, 1e-9) << id;
        ++id;
    }
}

// With z = -0.0 at the far end, dz would be -0.0 and atan2(-0.0, -40) gives -180 degrees, so a
// level bar to the left would have two possible angles. The refresh stores the coordinate as +0.0,
// which gives 180.
TEST(Aktualisieren, NegativeZeroCoordinatesNeverGiveMinus180) {
    StavoraModell m;
    SetzeKnoten(m, 0, 40, 0.0);
    SetzeKnoten(m, 1, 0, -0.0);
    SetzeStab(m, 0, 0, 1);
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.beams.at(0).angle, 180.0);
    // The sign bit has to be asked for, since -0.0 == 0.0 and a plain comparison would pass either
    // way.
    EXPECT_FALSE(std::signbit(m.node.at(1).z));
}

// The refresh wipes what a calculation left behind but keeps what the user entered, such as names
// and the kind of support. Bar 2 goes because one end is missing; bar 3, with both ends on node 2,
// stays with length and angle 0.
TEST(Aktualisieren, DropsResultsAndBarsWithMissingEnds) {
    StavoraModell m;
    SetzeKnoten(m, 0, 0, 0, "festlager_unten");
    SetzeKnoten(m, 1, 80, 0);
    SetzeKnoten(m, 2, 40, 40);
    SetzeStab(m, 0, 0, 1);
    SetzeStab(m, 1, 1, 2);
    SetzeStab(m, 2, 2, 7);  // node 7 does not exist
    SetzeStab(m, 3, 2, 2);  // both ends one node
    StabDaten& s = m.beams.at(0);
    s.force = 3.5;
    s.isNullBeam = true;
    s.angle1 = 10;
    s.angle2 = 190;
    s.berechnetAnKnoten = 1;
    s.id = 0;
    s.name = QStringLiteral("Gurt");
    KnotenDaten& k = m.node.at(0);
    k.reactionX = 4;
    k.reactionZ = -2;
    k.color = QColor(Qt::red);
    k.istDrehpunkt = false;
    k.name = QStringLiteral("A");
    m.node.at(1).istDrehpunkt = true;
    m.selectedNodeID = 1;

    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{0, 1, 3}));
    const StabDaten& neu = m.beams.at(0);
    EXPECT_FALSE(neu.force || neu.isNullBeam || neu.angle1 || neu.angle2 || neu.berechnetAnKnoten || neu.id);
    EXPECT_EQ(neu.name, QStringLiteral("Gurt"));
    const KnotenDaten& a = m.node.at(0);
    EXPECT_EQ(a.reactionX, 0.0);
    EXPECT_EQ(a.reactionZ, 0.0);
    EXPECT_FALSE(a.color.has_value());
    // A pivot mark of false is turned into no value, while the true on node 1 below survives the
    // refresh.
    EXPECT_FALSE(a.istDrehpunkt.has_value());
    EXPECT_EQ(a.support, "festlager_unten");
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_EQ(m.node.at(1).istDrehpunkt, true);
    EXPECT_FALSE(m.node.at(1).name.has_value());
    // Bar 2 was dropped and leaves no connection; bar 3 meets node 2 with both ends but is entered
    // once.
    EXPECT_EQ(m.node.at(2).connections.keys(), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(m.beams.at(3).length, 0.0);
    EXPECT_EQ(m.beams.at(3).angle, 0.0);
    EXPECT_EQ(m.selectedNodeID, -1);
    // The highest remaining bar id is 3, so the counter is 4 although three bars are left; the gap
    // at id 2 is not filled.
    EXPECT_EQ(m.nextBeamID, 4);
}

// Connections are rebuilt from the bars rather than added to, so the entry 99, which has no bar,
// disappears.
TEST(Aktualisieren, ConnectionsFollowTheOrderOfTheBars) {
    StavoraModell m;
    for (qint64 i = 0; i < 4; ++i) SetzeKnoten(m, i, 40.0 * i, 0);
    SetzeStab(m, 0, 0, 1);  // A-B
    SetzeStab(m, 1, 1, 2);  // B-C
    SetzeStab(m, 2, 3, 1);  // D-B
    m.node.at(1).connections[99] = true;  // stale entry
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.node.at(1).connections.keys(), (std::vector<qint64>{0, 1, 2}));
    for (const auto& [id, wert] : m.node.at(1).connections) EXPECT_TRUE(wert);
}

// Each counter is the highest id in use plus one, and it can go down. Node 5 carries load 3, which
// gives 6 and 4; without that node the highest ids are node 1 and load 0, which gives 2 and 1.
TEST(Aktualisieren, CountersFollowTheHighestIdInUse) {
    StavoraModell m;
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 40, 0);
    SetzeKnoten(m, 5, 80, 0);
    SetzeKraft(m, 0, 0);
    SetzeKraft(m, 5, 3);
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.nextNodeID, 6);
    EXPECT_EQ(m.GlobaleKraftNummer, 4);
    m.node.erase(5);
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.nextNodeID, 2);
    EXPECT_EQ(m.GlobaleKraftNummer, 1);
}

// Highest id plus one would give -3 for the node and -1 for the load; the counters stop at 0.
TEST(Aktualisieren, NegativeIdsDoNotRaiseTheCounters) {
    StavoraModell m;
    SetzeKnoten(m, -4, 0, 0);
    SetzeKraft(m, -4, -2);
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.nextNodeID, 0);
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
}

// A second refresh must find nothing left to change. The maps also keep the order of insertion, 3,
// 1, 2 for the nodes, and do not sort by id.
TEST(Aktualisieren, TwoRefreshesGiveTheSameContentAndKeepTheLoads) {
    StavoraModell m;
    SetzeKnoten(m, 3, 0, 0);
    SetzeKnoten(m, 1, 40, 80);
    SetzeKnoten(m, 2, -40, 80);
    SetzeStab(m, 1, 3, 1);
    SetzeStab(m, 0, 1, 2);
    SetzeKraft(m, 3, 0, 12.5, 45);
    SetzeKraft(m, 3, 7, 2, 180);
    m.AktualisierenAlleElemente();
    const KnotenMap knoten = m.node;
    const StabMap stäbe = m.beams;
    m.AktualisierenAlleElemente();
    EXPECT_EQ(m.node, knoten);
    EXPECT_EQ(m.beams, stäbe);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{3, 1, 2}));
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{1, 0}));
    ASSERT_EQ(m.node.at(3).forces.size(), 2u);
    EXPECT_EQ(m.node.at(3).forces[1].id, 7);
    EXPECT_EQ(m.GlobaleKraftNummer, 8);
}

// HoleKraftID returns a load's position at its node, not its id: the load with id 7 is shown as F₈
// and found at position 0. Case is ignored, but blanks count and a plain 8 does not stand for the
// subscript. An empty name, a node without loads and a missing node all give -1.
TEST(Lookup, FindsLoadsByPositionAndBarsAtTheNode) {
    StavoraModell m;
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 40, 0);
    SetzeKnoten(m, 2, 80, 0);
    SetzeStab(m, 0, 0, 1);
    SetzeStab(m, 1, 1, 2);
    SetzeStab(m, 2, 2, 0);
    m.beams.at(2).name = QStringLiteral("Gurt");
    SetzeKraft(m, 1, 7);
    SetzeKraft(m, 1, 3);
    m.node.at(1).forces[1].name = QStringLiteral("Wind");
    SetzeKraft(m, 1, 9);
    m.node.at(1).forces[2].name = QStringLiteral("wind");
    m.AktualisierenAlleElemente();

    EXPECT_EQ(m.HoleKraftID(QString::fromUtf8("F₈"), 1), 0);
    EXPECT_EQ(m.HoleKraftID(QString::fromUtf8("f₈"), 1), 0);
    EXPECT_EQ(m.HoleKraftID("WIND", 1), 1);  // the first of two equal names
    EXPECT_EQ(m.HoleKraftID("F8", 1), -1);
    EXPECT_EQ(m.HoleKraftID(" Wind", 1), -1);
    EXPECT_EQ(m.HoleKraftID("", 1), -1);
    EXPECT_EQ(m.HoleKraftID("Wind", 0), -1);
    EXPECT_EQ(m.HoleKraftID("Wind", 42), -1);

    // Unlike the load lookup, this one returns the bar's id, and it searches just the bars
    // connected to the given node.
    EXPECT_EQ(m.HoleStabID(QString::fromUtf8("s₁"), 0), 0);
    EXPECT_EQ(m.HoleStabID(QString::fromUtf8("S₂"), 1), 1);
    EXPECT_EQ(m.HoleStabID(QString::fromUtf8("S₂"), 0), -1);  // bar 1 does not meet node 0
    EXPECT_EQ(m.HoleStabID("gurt", 0), 2);
    EXPECT_EQ(m.HoleStabID("S1", 0), -1);
    EXPECT_EQ(m.HoleStabID("Gurt", 42), -1);

    // a stale connection is passed over
    m.node.at(0).connections.clear();
    m.node.at(0).connections[55] = true;
    m.node.at(0).connections[2] = true;
    EXPECT_EQ(m.HoleStabID("Gurt", 0), 2);
}

TEST(Raster, SnapsToTheNearestGridLineAndNeverToNegativeZero) {
    StavoraModell m;
    const std::pair<double, double> fälle[] = {{39, 40},   {59.99, 40}, {61, 80},   {19.9, 0},
                                               {-21, -40}, {120, 120},  {399, 400}, {299, 280}};
    for (const auto& [ein, aus] : fälle) {
        EXPECT_EQ(m.SnapToGrid(ein), aus) << ein;
        EXPECT_EQ(m.SnapToGrid(m.SnapToGrid(ein)), aus) << ein;
    }
    for (double v : {-0.0, -1.0, -19.9, -0.0001}) {
        EXPECT_EQ(m.SnapToGrid(v), 0.0);
        EXPECT_FALSE(std::signbit(m.SnapToGrid(v))) << v;
    }
}

// Each axis is compared on its own: (110, 190) is about 14.1 away from the node but still counts,
// because neither difference exceeds 10.
TEST(Raster, PositionBoxReachesTenUnitsBoundsIncluded) {
    StavoraModell m;
    EXPECT_FALSE(m.PrüfeKnotenExistiertAnPosition(0, 0));
    SetzeKnoten(m, 0, 100, 200);
    EXPECT_TRUE(m.PrüfeKnotenExistiertAnPosition(110, 190));
    EXPECT_TRUE(m.PrüfeKnotenExistiertAnPosition(90, 210));
    EXPECT_TRUE(m.PrüfeKnotenExistiertAnPosition(100, 200));
    EXPECT_FALSE(m.PrüfeKnotenExistiertAnPosition(110.5, 200));
    EXPECT_FALSE(m.PrüfeKnotenExistiertAnPosition(100, 210.5));
}

TEST(Raster, BarQueryInEitherOrder) {
    StavoraModell m;
    EXPECT_FALSE(m.PrüfeExistiertVerbindungStabKnoten(3, 7));
    // The nodes 3 and 7 do not exist, so the query reads the bars alone. A refresh here would drop
    // the bar.
    SetzeStab(m, 0, 3, 7);
    EXPECT_TRUE(m.PrüfeExistiertVerbindungStabKnoten(3, 7));
    EXPECT_TRUE(m.PrüfeExistiertVerbindungStabKnoten(7, 3));
    EXPECT_FALSE(m.PrüfeExistiertVerbindungStabKnoten(3, 8));
    EXPECT_FALSE(m.PrüfeExistiertVerbindungStabKnoten(3, 3));
    EXPECT_FALSE(m.PrüfeExistiertVerbindungStabKnoten(7, 7));
}

// Other tests build on these defaults. The offsets start at 1, not 0, so a pixel and a drawing
// unit differ by one until a test sets the view. GRID_SIZE is the spacing SnapToGrid uses; Raster
// is a separate value.
TEST(Modell, InitialState) {
    StavoraModell m;
    EXPECT_EQ(m.selectedNodeID, -1);
    EXPECT_EQ(m.nextNodeID, 0);
    EXPECT_EQ(m.Dezimalstellen, 2);
    EXPECT_EQ(m.Raster, 100);
    EXPECT_EQ(m.GRID_SIZE, 40.0);
    EXPECT_EQ(m.PI, 3.141592653589793);
    EXPECT_EQ(m.Ausgabestring, "0");
    EXPECT_FALSE(m.isRömisch);
    EXPECT_TRUE(m.NullStabPrüfung);
    EXPECT_EQ(m.OffsetX, 1.0);
    EXPECT_EQ(m.MaxZoom, 5.0);
    EXPECT_TRUE(m.node.empty());
    EXPECT_TRUE(m.beams.empty());
    EXPECT_TRUE(m.ZeichenFarben.empty());
    EXPECT_EQ(m.nextBeamID, 0);
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.MinZoom, 0.5);
    EXPECT_EQ(m.OffsetY, 1.0);
    EXPECT_EQ(m.LastMouseX, 1.0);
    EXPECT_EQ(m.LastMouseY, 1.0);
    EXPECT_EQ(m.cursorX, 0.0);
    EXPECT_EQ(m.cursorY, 0.0);
    EXPECT_TRUE(m.StabWertAnzeigen);
    EXPECT_TRUE(m.StabDistanzAnzeigenUnberechnet);
    EXPECT_FALSE(m.StabDistanzAnzeigen);
    EXPECT_FALSE(m.StabSchattenAnzeigen);
    EXPECT_FALSE(m.EinheitenAnzeigen);
    EXPECT_FALSE(m.isDraggingNode);
    EXPECT_FALSE(m.isPanning);
    EXPECT_FALSE(m.SchliessenErlaubt);
    EXPECT_TRUE(m.UndoListe.empty());
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_EQ(m.DrehpunktWechselVersuche, 0);
}
}  // namespace
