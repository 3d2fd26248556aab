/*
 * Checks the editing operations of the model: adding and deleting nodes, bars, supports and loads,
 * moving the pivot and clearing the structure. Adding a node, bar, support or load changes the
 * records, refreshes them and puts a Befehl on UndoListe; refused calls leave both lists alone.
 * Deletions put their question to the scripted dialog, which logs it and declines unless
 * antworteKnopf(0) was called beforehand, so the answer has to be queued before the operation
 * runs. The callbacks set by the fixture count list updates and repaints, which shows whether a
 * call went through to the refresh.
 */
#include "model/stavora_modell.h"
#include "modell_hilfen.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// In u8("...") the parenthesis makes this a call of the function; u8"..." without it would be the
// language's own literal prefix.
QString u8(const char* s) { return QString::fromUtf8(s); }

// A model wired to a scripted dialog, a canvas of fixed size and two counters. The counters run on
// through a test, so a test that is interested in one call compares with a value saved just before
// it.
class Bearbeiten : public ::testing::Test {
protected:
    void SetUp() override {
        m.setzeDialog(&dialog);
        // The size fixes the centre at pixel (400, 300), from which nodes added without the cursor
        // start.
        m.Canvas1Größe = [] { return QSizeF(800, 600); };
        m.AktualisiereKomponentenListe = [this] { ++listenAufrufe; };
        m.neuZeichnen = [this] { ++neuzeichnen; };
    }
    // A node at an exact position, added through the real operation.
    qint64 KnotenBei(double x, double z) {
        // With offset 0 and zoom 1 a pixel is a drawing unit. The position is still snapped and
        // moved right if taken, so x and z must be multiples of 40 at a free spot to arrive
        // unchanged. The view stays set like this afterwards.
        m.OffsetX = 0;
        m.OffsetY = 0;
        m.ZoomFactor = 1;
        m.cursorX = x;
        m.cursorY = z;
        m.FügehinzuKnoten(true);
        // A new node becomes the selected one, which is how its id is learned. Tests that need
        // another selection must set it after the last call of this helper.
        return m.selectedNodeID;
    }

    // The dialog is declared before the model because the model is constructed with its address;
    // it is also destroyed after it.
    SkriptDialog dialog;
    StavoraModell m{&dialog};
    int listenAufrufe = 0;
    int neuzeichnen = 0;
};

TEST_F(Bearbeiten, NodesFromTheToolbarGoToTheCentreAndMoveRight) {
    // The centre pixel (400, 300) less the initial offset 1 gives (399, 299), which snaps to (400,
    // 280): 299 / 40 = 7.475 rounds down to 7. The second node finds 400 taken and moves to 440,
    // the third passes 400 and 440 and ends at 480.
    m.FügehinzuKnoten(false);
    m.FügehinzuKnoten(false);
    m.FügehinzuKnoten(false);
    ASSERT_EQ(m.node.keys(), (std::vector<qint64>{0, 1, 2}));
    EXPECT_EQ(m.node.at(0).x, 400);
    EXPECT_EQ(m.node.at(0).z, 280);
    EXPECT_EQ(m.node.at(1).x, 440);
    EXPECT_EQ(m.node.at(2).x, 480);
    EXPECT_EQ(m.node.at(2).z, 280);
    EXPECT_EQ(m.selectedNodeID, 2);
    EXPECT_EQ(listenAufrufe, 3);
    ASSERT_EQ(m.UndoListe.size(), 3u);
    const Befehl& b = m.UndoListe.back();
    EXPECT_EQ(b.typ, u8("KnotenHinzufügen"));
    EXPECT_EQ(b.nodeID, 2);
    EXPECT_EQ(b.x, 480);  // the shifted position
    EXPECT_EQ(b.z, 280);
}

TEST_F(Bearbeiten, NodeAtTheCursorConvertsPixelsToDrawingUnits) {
    m.cursorX = 250;
    m.cursorY = 95;
    m.OffsetX = 10;
    m.OffsetY = 15;
    m.ZoomFactor = 2.0;
    // The offset is taken off before dividing by the zoom: (250 - 10) / 2 = 120 and (95 - 15) / 2
    // = 40. Both lie on the grid, so snapping does not hide an error in the conversion.
    m.FügehinzuKnoten(true);
    EXPECT_EQ(m.node.at(0).x, 120);
    EXPECT_EQ(m.node.at(0).z, 40);
}

// The cursor lands at -5, which rounds to zero from below and would carry a minus sign. Neither
// the node nor its undo record may keep that sign, because it can turn an angle of 180 into -180.
TEST_F(Bearbeiten, NodeNearTheOriginIsStoredWithPositiveZero) {
    m.cursorX = 0;
    m.cursorY = 0;
    m.OffsetX = 5;
    m.OffsetY = 5;
    m.FügehinzuKnoten(true);
    EXPECT_FALSE(std::signbit(m.node.at(0).x));
    EXPECT_FALSE(std::signbit(m.node.at(0).z));
    EXPECT_FALSE(std::signbit(m.UndoListe.back().x));
    KnotenBei(-40, 0);
    m.FügehinzuStab(0, 1);
    EXPECT_EQ(m.beams.at(0).angle, 180.0);
}

TEST_F(Bearbeiten, BlockingBoxIsTenUnitsBoundsIncluded) {
    // The free spot would be (400, 280). This node is 5 away in x and exactly 10 in z, so it still
    // blocks and the new node goes to 440.
    SetzeKnoten(m, 0, 405, 290);
    m.AktualisierenAlleElemente();
    m.FügehinzuKnoten(false);
    EXPECT_EQ(m.node.at(1).x, 440);
    // Now 11 away in z from (400, 280), node 1 no longer blocks that point.
    SetzeKnoten(m, 1, 400, 291);
    m.AktualisierenAlleElemente();
    // Node 0 would still block the point, so it has to go before the next node is added.
    m.node.erase(0);
    m.FügehinzuKnoten(false);
    EXPECT_EQ(m.node.at(2).x, 400);
    EXPECT_EQ(m.node.at(2).z, 280);
}

// Each row gives the wanted grid column, the nodes already there and the column expected. A node
// at (0, 10) blocks column 0 and one at (0, 12) does not; (45, 0) blocks column 40 while (55, 0),
// 15 away, leaves it free. Neighbours one grid line above or below do not matter, and the search
// moves right without changing z.
TEST_F(Bearbeiten, OccupiedGridPointsAreSkippedToTheRight) {
    struct Fall {
        double kandidatX;
        std::vector<std::pair<double, double>> knoten;
        double erwartetX;
    };
    const Fall fälle[] = {{0, {{0, 0}, {40, 0}}, 80}, {0, {{0, 10}}, 40},  {0, {{0, 12}}, 0},
                          {40, {{45, 0}}, 80},        {40, {{55, 0}}, 40}, {0, {{0, -40}, {0, 40}}, 0}};
    for (const Fall& f : fälle) {
        StavoraModell neu;
        qint64 id = 0;
        for (const auto& [x, z] : f.knoten) SetzeKnoten(neu, id++, x, z);
        neu.AktualisierenAlleElemente();
        // A dummy entry, so that it can be seen that adding a node empties the redo list.
        neu.RedoListe.push_back(Befehl{});
        neu.OffsetX = 0;
        neu.OffsetY = 0;
        // Slightly off the grid point on purpose: x + 3 and -4 snap back to the wanted column and
        // to z = 0.
        neu.cursorX = f.kandidatX + 3;
        neu.cursorY = -4;
        neu.FügehinzuKnoten(true);
        // After the loop above id equals the number of nodes placed, which is also the id the new
        // node receives.
        EXPECT_EQ(neu.node.at(id).x, f.erwartetX) << f.kandidatX << " / " << f.knoten.size();
        EXPECT_EQ(neu.node.at(id).z, 0.0);
        EXPECT_EQ(neu.selectedNodeID, id);
        EXPECT_TRUE(neu.RedoListe.empty());
    }
}

// The next id is the highest in use plus one. Deleting node 2 of 0, 1, 2 makes 2 free for the next
// node; deleting node 1 while 2 exists leaves a gap, and the next node gets 3.
TEST_F(Bearbeiten, HighestFreedNodeIdIsHandedOutAgain) {
    for (int i = 0; i < 3; ++i) KnotenBei(40.0 * i, 0);
    dialog.antworteKnopf(0);
    m.LöschenKnoten(2);
    EXPECT_EQ(KnotenBei(200, 200), 2);
    dialog.antworteKnopf(0);
    m.LöschenKnoten(1);
    EXPECT_EQ(KnotenBei(200, 400), 3);
}

// Adding a bar clears the selection and enters the bar at both of its nodes. The stored name stays
// empty: the visible S₁ is formed from the id plus one when it is asked for.
TEST_F(Bearbeiten, BarGetsLengthAngleAndConnectionsAndIsRecorded) {
    KnotenBei(400, 280);
    KnotenBei(440, 280);
    m.selectedNodeID = 1;
    m.FügehinzuStab(0, 1);
    ASSERT_TRUE(m.beams.contains(0));
    const StabDaten& s = m.beams.at(0);
    EXPECT_EQ(s.node1, 0);
    EXPECT_EQ(s.node2, 1);
    EXPECT_EQ(s.length, 40);
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(s.name, QString());
    EXPECT_EQ(StavoraModell::HoleStabName(s, 0), u8("S₁"));
    EXPECT_TRUE(m.node.at(0).connections.contains(0));
    EXPECT_TRUE(m.node.at(1).connections.contains(0));
    EXPECT_EQ(m.selectedNodeID, -1);
    const Befehl& b = m.UndoListe.back();
    EXPECT_EQ(b.typ, u8("StabHinzufügen"));
    EXPECT_EQ(b.beamID, 0);
    EXPECT_EQ(b.node1ID, 0);
    EXPECT_EQ(b.node2ID, 1);
    EXPECT_EQ(b.length, 40);
    EXPECT_EQ(b.angle, 0);
}

// From node 1 to node 0 the differences are -120 and -160, so the length is 200 and the angle
// atan2(-160, -120), about -126.87 degrees. Swapping the nodes would turn the bar round by 180
// degrees, which is why the order of the arguments must be kept.
TEST_F(Bearbeiten, BarDirectionFollowsTheOrderOfTheNodes) {
    KnotenBei(0, 0);
    KnotenBei(120, 160);
    KnotenBei(0, 40);
    KnotenBei(0, -40);
    m.FügehinzuStab(1, 0);
    EXPECT_EQ(m.beams.at(0).length, 200);
    EXPECT_NEAR(m.beams.at(0).angle, -126.8699, 1e-4);
    m.FügehinzuStab(0, 2);
    EXPECT_EQ(m.beams.at(1).angle, 90);
    m.FügehinzuStab(0, 3);
    EXPECT_EQ(m.beams.at(2).angle, -90);
}

// A bar counts as present in either direction. The refused call is silent and must not touch the
// redo list either, or a click without effect would cost the user the steps still to be redone.
TEST_F(Bearbeiten, SecondBarBetweenTheSameNodesChangesNothing) {
    KnotenBei(0, 0);
    KnotenBei(40, 0);
    m.FügehinzuStab(0, 1);
    m.RedoListe.push_back(Befehl{});
    m.selectedNodeID = 1;
    const auto undo = m.UndoListe;
    const int listen = listenAufrufe;
    for (auto [a, b] : {std::pair<qint64, qint64>{0, 1}, {1, 0}}) {
        m.FügehinzuStab(a, b);
        EXPECT_EQ(m.beams.size(), 1u);
        EXPECT_EQ(m.nextBeamID, 1);
        EXPECT_EQ(m.UndoListe, undo);
        EXPECT_EQ(m.RedoListe.size(), 1u);
        EXPECT_EQ(m.selectedNodeID, 1);
        EXPECT_EQ(listenAufrufe, listen);
    }
}

// The operation refuses a bar from a node to itself, although a refresh keeps such a bar if it is
// already in the records. The one undo entry is that of the node.
TEST_F(Bearbeiten, BarToAMissingOrTheSameNodeIsNotStored) {
    KnotenBei(0, 0);
    m.FügehinzuStab(0, 7);
    m.FügehinzuStab(7, 0);
    m.FügehinzuStab(0, 0);
    EXPECT_TRUE(m.beams.empty());
    EXPECT_EQ(m.UndoListe.size(), 1u);
    EXPECT_TRUE(m.node.at(0).connections.empty());
}

TEST_F(Bearbeiten, HighestFreedBarIdIsHandedOutAgain) {
    for (int i = 0; i < 3; ++i) KnotenBei(40.0 * i, 0);
    m.FügehinzuStab(0, 1);
    m.FügehinzuStab(1, 2);
    dialog.antworteKnopf(0);
    m.LöscheStab(1);
    m.FügehinzuStab(2, 0);
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{0, 1}));
    EXPECT_EQ(m.beams.at(1).node1, 2);
}

// Once two nodes have supports, every further call is refused with the message, even one that
// would just change the kind at node 0. Redo list, selection and repaint count show that nothing
// else happened.
TEST_F(Bearbeiten, AtMostTwoSupportedNodes) {
    KnotenBei(0, 0);
    KnotenBei(40, 0);
    KnotenBei(80, 0);
    m.FügehinzuLager(0, "festlager_unten");
    m.FügehinzuLager(1, "loslager_unten");
    m.RedoListe.push_back(Befehl{});
    m.selectedNodeID = 2;
    const auto undo = m.UndoListe;
    const int neu = neuzeichnen;
    m.FügehinzuLager(2, "loslager_links");
    m.FügehinzuLager(0, "festlager_oben");
    EXPECT_EQ(dialog.meldungen(), QStringList({"Es sind bereits zwei Lager definiert.", "Es sind bereits zwei Lager definiert."}));
    EXPECT_EQ(m.node.at(0).support, "festlager_unten");
    EXPECT_EQ(m.node.at(2).support, "");
    EXPECT_EQ(m.UndoListe, undo);
    EXPECT_EQ(m.RedoListe.size(), 1u);
    EXPECT_EQ(m.selectedNodeID, 2);
    EXPECT_EQ(neuzeichnen, neu);
}

// A missing node is passed over without a message here, whereas FügehinzuKraft reports it.
TEST_F(Bearbeiten, SupportOfAMissingNodeDoesNothing) {
    KnotenBei(0, 0);
    m.FügehinzuLager(5, "festlager_unten");
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_EQ(m.UndoListe.size(), 1u);
}

// With one support present its kind can be replaced. The record carries the old kind next to the
// new one, and the pivot mark does not depend on the kind.
TEST_F(Bearbeiten, NewKindReplacesTheOldAndKeepsThePivot) {
    KnotenBei(0, 0);
    m.FügehinzuLager(0, "festlager_unten");
    m.FügehinzuDrehpunktZuLager(0);
    m.FügehinzuLager(0, "loslager_oben");
    EXPECT_EQ(m.node.at(0).support, "loslager_oben");
    EXPECT_EQ(m.node.at(0).istDrehpunkt, true);
    const Befehl& b = m.UndoListe.back();
    EXPECT_EQ(b.typ, u8("LagerHinzufügen"));
    EXPECT_EQ(b.nodeID, 0);
    EXPECT_EQ(b.supportType, "loslager_oben");
    EXPECT_EQ(b.vorherigeSupportType, "festlager_unten");
    m.FügehinzuLager(0, "loslager_oben");
    // One entry for the node and three for the supports: setting the same kind again is recorded,
    // setting the pivot is not.
    EXPECT_EQ(m.UndoListe.size(), 4u);
    EXPECT_EQ(m.UndoListe[1].vorherigeSupportType, "");
}

// At most one node is the pivot, so the old mark is removed before the new one is set. With an id
// that does not exist the removal still happens, and no node is left as pivot.
TEST_F(Bearbeiten, PivotMovesAndAMissingIdLeavesNone) {
    KnotenBei(0, 0);
    KnotenBei(40, 0);
    m.FügehinzuLager(0, "festlager_unten");
    m.FügehinzuLager(1, "loslager_unten");
    const std::size_t undo = m.UndoListe.size();
    m.FügehinzuDrehpunktZuLager(0);
    m.FügehinzuDrehpunktZuLager(1);
    EXPECT_FALSE(m.node.at(0).istDrehpunkt.has_value());
    EXPECT_EQ(m.node.at(1).istDrehpunkt, true);
    m.FügehinzuDrehpunktZuLager(99);
    EXPECT_FALSE(m.node.at(0).istDrehpunkt.has_value());
    EXPECT_FALSE(m.node.at(1).istDrehpunkt.has_value());
    EXPECT_EQ(m.UndoListe.size(), undo);
}

TEST_F(Bearbeiten, DeletingTheSupportOfThePivotAsksFirst) {
    KnotenBei(0, 0);
    m.FügehinzuLager(0, "festlager_unten");
    m.FügehinzuDrehpunktZuLager(0);
    m.selectedNodeID = 0;
    const auto undo = m.UndoListe;
    // No answer is queued, so the dialog declines and the support, pivot and selection stay.
    m.LöscheLager(0);  // script: "Nein"
    EXPECT_EQ(m.node.at(0).support, "festlager_unten");
    EXPECT_EQ(m.selectedNodeID, 0);
    ASSERT_EQ(dialog.protokoll.size(), 1u);
    EXPECT_EQ(dialog.protokoll[0].knoepfe, QStringList({"Ja", "Nein"}));
    EXPECT_TRUE(dialog.protokoll[0].text.startsWith(u8("Möchten Sie das Lager wirklich löschen?")));
    EXPECT_TRUE(dialog.protokoll[0].text.endsWith(u8("Diese Aktion kann nicht rückgängig gemacht werden.")));
    dialog.antworteKnopf(0);
    m.LöscheLager(0);
    EXPECT_EQ(m.node.at(0).support, "");
    // Deleting the support takes the pivot mark with it, unlike replacing the support by another
    // kind.
    EXPECT_FALSE(m.node.at(0).istDrehpunkt.has_value());
    EXPECT_EQ(m.UndoListe, undo);
    // Empties the log, so that the last check speaks for the call with the missing node alone.
    dialog.leeren();
    m.LöscheLager(42);
    EXPECT_TRUE(dialog.protokoll.empty());
}

// Load ids are counted across the nodes: node 1 holds ids 0 and 2 because id 1 went to node 0. The
// default name follows the id, so the second load of node 1 is F₃ and not F₂. Two loads with equal
// values stay separate.
TEST_F(Bearbeiten, LoadsGetGlobalIdsAndSelectTheirNode) {
    KnotenBei(0, 0);
    KnotenBei(40, 0);
    m.FügehinzuKraft(1, 10, 90, "");
    m.FügehinzuKraft(0, 5, 45, "Wind");
    m.FügehinzuKraft(1, 10, 90, "");
    const auto& f = m.node.at(1).forces;
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].id, 0);
    EXPECT_EQ(f[1].id, 2);
    EXPECT_EQ(f[1].magnitude, 10);
    EXPECT_EQ(StavoraModell::HoleKraftName(f[1], 1), u8("F₃"));
    EXPECT_EQ(m.GlobaleKraftNummer, 3);
    EXPECT_EQ(m.selectedNodeID, 1);
    const Befehl& b = m.UndoListe.back();
    EXPECT_EQ(b.typ, u8("KraftHinzufügen"));
    EXPECT_EQ(b.nodeID, 1);
    EXPECT_EQ(b.kraftID, 2);
    EXPECT_EQ(b.magnitude, 10);
    EXPECT_EQ(b.angle, 90);
    EXPECT_EQ(b.name, "");
    EXPECT_TRUE(m.RedoListe.empty());
}

// The refusal comes before an id is used up: the counter stays 0, nothing is recorded and the
// selection does not move.
TEST_F(Bearbeiten, LoadOnAMissingNodeIsRefused) {
    KnotenBei(0, 0);
    m.selectedNodeID = 0;
    m.FügehinzuKraft(-1, 10, 0, "");
    EXPECT_EQ(dialog.meldungen(), QStringList{"Knoten existiert nicht."});
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
    EXPECT_EQ(m.UndoListe.size(), 1u);
    EXPECT_EQ(m.selectedNodeID, 0);
}

// Removing load 1 brings the counter back to 1, so that id is given out again. Position -1 then
// removes every load of the node without a question, and the numbering starts at 0.
TEST_F(Bearbeiten, HighestFreedLoadIdIsHandedOutAgain) {
    KnotenBei(0, 0);
    m.FügehinzuKraft(0, 1, 0, "");
    m.FügehinzuKraft(0, 2, 0, "");
    dialog.antworteKnopf(0);
    m.LöscheKraft(0, 1);
    m.FügehinzuKraft(0, 3, 0, "");
    EXPECT_EQ(m.node.at(0).forces.back().id, 1);
    m.LöscheKraft(0, -1);
    m.FügehinzuKraft(0, 4, 0, "");
    EXPECT_EQ(m.node.at(0).forces.back().id, 0);
}

// Bars 0, 1 and 2 meet node 0, as first or second node, and go with it; bar 3 between nodes 3 and
// 4 stays under its id. The support, the pivot and the load disappear with the node's record.
TEST_F(Bearbeiten, DeletingANodeTakesItsBarsLoadsAndSupport) {
    for (int i = 0; i < 5; ++i) KnotenBei(80.0 * i, 0);
    m.FügehinzuStab(0, 1);
    m.FügehinzuStab(2, 0);
    m.FügehinzuStab(0, 3);
    m.FügehinzuStab(3, 4);
    m.FügehinzuKraft(0, 1, 0, "");
    m.FügehinzuLager(0, "festlager_unten");
    m.FügehinzuDrehpunktZuLager(0);
    // The selected node is not the one deleted: declining keeps the selection, while a deletion
    // clears it whichever node it was.
    m.selectedNodeID = 4;
    const auto undo = m.UndoListe;

    m.LöschenKnoten(0);  // "Nein"
    EXPECT_EQ(m.node.size(), 5u);
    EXPECT_EQ(m.selectedNodeID, 4);
    EXPECT_TRUE(dialog.protokoll.back().text.startsWith(u8("Möchten Sie den Knoten wirklich löschen?")));
    EXPECT_TRUE(dialog.protokoll.back().text.contains(u8("Alle verbundenen Stäbe werden ebenfalls gelöscht.")));

    dialog.antworteKnopf(0);
    m.LöschenKnoten(0);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{3}));
    EXPECT_TRUE(m.node.at(1).connections.empty());
    EXPECT_EQ(m.node.at(3).connections.keys(), (std::vector<qint64>{3}));
    EXPECT_EQ(m.selectedNodeID, -1);
    // The only load was at node 0, so the load counter is back at 0.
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
    for (const auto& [id, k] : m.node) EXPECT_FALSE(k.istDrehpunkt.has_value());
    EXPECT_EQ(m.UndoListe, undo);

    const std::size_t fragen = dialog.fragen().size();
    // For nodes that do not exist the user is not asked at all; the number of questions stays the
    // same.
    m.LöschenKnoten(0);
    m.LöschenKnoten(-1);
    EXPECT_EQ(dialog.fragen().size(), fragen);
}

TEST_F(Bearbeiten, DeletingABarNamesItAndKeepsItsNodes) {
    KnotenBei(0, 0);
    KnotenBei(40, 0);
    m.FügehinzuStab(0, 1);
    m.LöscheStab(0);  // "Nein"
    EXPECT_TRUE(m.beams.contains(0));
    // The question uses the visible name, so an unnamed bar with id 0 appears as S₁.
    EXPECT_TRUE(dialog.fragen().back().startsWith(u8("Möchten Sie den Stab S₁ wirklich löschen?")));
    dialog.antworteKnopf(0);
    m.LöscheStab(0);
    EXPECT_TRUE(m.beams.empty());
    EXPECT_EQ(m.node.size(), 2u);
    EXPECT_TRUE(m.node.at(0).connections.empty());
    const std::size_t fragen = dialog.fragen().size();
    m.LöscheStab(0);
    EXPECT_EQ(dialog.fragen().size(), fragen);
}

// The second argument of LöscheKraft is the position in the node's list, from 0 to size - 1, and
// not the load's id; -1 stands for all loads of the node.
TEST_F(Bearbeiten, DeletingLoadsByPosition) {
    KnotenBei(0, 0);
    for (int i = 0; i < 3; ++i) m.FügehinzuKraft(0, i + 1, 0, "");
    // Reads the list anew with each call, so it can be used again after a deletion.
    const auto ids = [&] {
        std::vector<qint64> out;
        for (const auto& k : m.node.at(0).forces) out.push_back(k.id);
        return out;
    };
    const int listen = listenAufrufe;
    // With three loads position 3 is just past the end, and of the negative values -1 alone has a
    // meaning. Each call gives a message, asks nothing and does not refresh.
    for (qint64 falsch : {qint64{3}, qint64{-2}, qint64{-100}}) m.LöscheKraft(0, falsch);
    EXPECT_EQ(dialog.meldungen().size(), 3);
    EXPECT_EQ(dialog.meldungen().back(), u8("Ungültiger Index für die zu entfernende Kraft."));
    EXPECT_TRUE(dialog.fragen().isEmpty());
    EXPECT_EQ(listenAufrufe, listen);

    m.LöscheKraft(0, 0);  // "Nein"
    EXPECT_EQ(ids(), (std::vector<qint64>{0, 1, 2}));
    EXPECT_EQ(dialog.fragen().back(),
              u8("Möchten Sie diese Kraft wirklich löschen?\n\nDiese Aktion kann nicht rückgängig gemacht werden."));
    dialog.antworteKnopf(0);
    m.LöscheKraft(0, 0);
    // The remaining loads keep their ids but move up: position 0 now holds the load with id 1 and
    // magnitude 2. Deleting several loads by position therefore has to allow for the shift.
    EXPECT_EQ(ids(), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(m.node.at(0).forces[0].magnitude, 2);

    m.LöscheKraft(7, 0);
    EXPECT_EQ(dialog.meldungen().back(), u8("Der angegebene Knoten existiert nicht."));

    const std::size_t fragen = dialog.fragen().size();
    m.LöscheKraft(0, -1);
    EXPECT_TRUE(m.node.at(0).forces.empty());
    EXPECT_EQ(dialog.fragen().size(), fragen);
    m.LöscheKraft(0, 0);
    EXPECT_EQ(dialog.meldungen().back(), u8("Ungültiger Index für die zu entfernende Kraft."));
    const int vorher = listenAufrufe;
    m.LöscheKraft(0, -1);  // nothing to remove, still refreshed
    EXPECT_EQ(listenAufrufe, vorher + 1);
    // One entry for the node and three for the loads; the deletions have added none.
    EXPECT_EQ(m.UndoListe.size(), 4u);
}

// Clearing empties nodes and bars but leaves the undo list, the redo list and the output text as
// they were. Afterwards nodes, bars and loads are numbered from 0 again.
TEST_F(Bearbeiten, ClearingAsksAndStartsTheNumberingAgain) {
    for (int i = 0; i < 3; ++i) KnotenBei(40.0 * i, 0);
    m.FügehinzuStab(0, 1);
    m.FügehinzuKraft(2, 1, 0, "");
    m.Ausgabestring = "Lösung";
    m.RedoListe.push_back(Befehl{});
    const auto undo = m.UndoListe;
    // Without a queued answer the dialog takes the second button, which here reads "Abbrechen"
    // instead of "Nein".
    m.LöscheAlles();  // "Abbrechen"
    EXPECT_EQ(m.node.size(), 3u);
    EXPECT_EQ(dialog.protokoll.back().knoepfe, QStringList({"Ja, alles löschen", "Abbrechen"}));
    EXPECT_TRUE(dialog.protokoll.back().text.startsWith(u8("Möchten Sie wirklich alles löschen?")));
    dialog.antworteKnopf(0);
    m.LöscheAlles();
    EXPECT_TRUE(m.node.empty());
    EXPECT_TRUE(m.beams.empty());
    EXPECT_EQ(m.UndoListe, undo);
    EXPECT_EQ(m.RedoListe.size(), 1u);
    EXPECT_EQ(m.Ausgabestring, u8("Lösung"));
    EXPECT_EQ(KnotenBei(0, 0), 0);
    KnotenBei(40, 0);
    m.FügehinzuStab(0, 1);
    m.FügehinzuKraft(0, 1, 0, "");
    EXPECT_TRUE(m.beams.contains(0));
    EXPECT_EQ(m.node.at(0).forces[0].id, 0);
}

// There is no shortcut for an empty structure: the question comes all the same, and after agreeing
// the component list is updated once.
TEST_F(Bearbeiten, ClearingAnEmptyStructureStillAsks) {
    dialog.antworteKnopf(0);
    m.LöscheAlles();
    EXPECT_EQ(dialog.fragen().size(), 1);
    EXPECT_EQ(listenAufrufe, 1);
}
}  // namespace
