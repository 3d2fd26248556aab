/*
 * Checks the model's undo and redo stacks: what a recorded edit does to both, which calls leave
 * them alone, and how Pop takes entries off. Two of the tests build a small structure, undo one
 * step so that the redo stack holds an entry, copy both stacks and compare them after further
 * calls. The Pop test needs no model and works on a local vector.
 */
#include "model/undo_redo.h"
#include "model/undo_stapel.h"
#include "undo_hilfen.h"

#include <stdexcept>
#include <vector>

namespace {

class UndoStapel : public UndoFixture {};

}  // namespace

TEST_F(UndoStapel, PushAppendsAndEmptiesTheRedoStack) {
    Befehl a;
    a.typ = kBefehlKnoten;
    a.nodeID = 1;
    m.RedoListe.push_back(a);
    // Two entries, so the check for an empty stack proves that all of it goes and not just the
    // top.
    m.RedoListe.push_back(a);
    Befehl b = a;
    b.nodeID = 2;
    UndoPush(m, b);
    ASSERT_EQ(m.UndoListe.size(), 1u);
    EXPECT_EQ(m.UndoListe.back(), b);
    EXPECT_TRUE(m.RedoListe.empty());
}

TEST_F(UndoStapel, NoLimitAndOldestAtTheBottom) {
    for (int i = 0; i < 500; ++i) knoten(40.0 * i, 0);
    ASSERT_EQ(m.UndoListe.size(), 500u);
    EXPECT_EQ(m.UndoListe.front().nodeID, 0);
    EXPECT_EQ(m.UndoListe.back().nodeID, 499);
}

TEST_F(UndoStapel, RefusedAdditionsKeepTheRedoStack) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    const qint64 c = knoten(80, 0);
    m.FügehinzuStab(a, b);
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    m.FügehinzuLager(b, QStringLiteral("loslager_unten"));
    knoten(120, 0);
    // Undoing the node at 120 fills the redo stack; without an entry there, the comparison below
    // could not notice that it was cleared.
    ASSERT_TRUE(EditUndo_Action(m));
    const auto undo = m.UndoListe;
    const auto redo = m.RedoListe;

    m.FügehinzuLager(c, QStringLiteral("festlager_oben"));  // "Es sind bereits zwei Lager definiert."
    m.FügehinzuStab(b, a);                                   // already joined
    m.FügehinzuKraft(99, 1, 0, QString());                   // "Knoten existiert nicht."
    EXPECT_EQ(m.UndoListe, undo);
    EXPECT_EQ(m.RedoListe, redo);
    EXPECT_TRUE(EditRedo_Action(m));
}

TEST_F(UndoStapel, EditsThatRecordNothingLeaveBothStacks) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    m.FügehinzuKraft(a, 1, 0, QString());
    m.FügehinzuLager(b, QStringLiteral("festlager_unten"));
    ASSERT_TRUE(EditUndo_Action(m));
    const auto undo = m.UndoListe;
    const auto redo = m.RedoListe;

    m.FügehinzuDrehpunktZuLager(b);
    // Written straight into the record, so no method of the model gets to see this change.
    m.node.at(a).name = QStringLiteral("A");
    m.LöscheKraft(a, 0);
    m.LöscheStab(0);
    m.LöscheAlles();
    EXPECT_EQ(m.UndoListe, undo);
    EXPECT_EQ(m.RedoListe, redo);
}

TEST_F(UndoStapel, PopTakesTheTopAndFailsOnAnEmptyStack) {
    Befehl a;
    a.typ = kBefehlKnoten;
    a.nodeID = 1;
    Befehl b = a;
    b.nodeID = 2;
    std::vector<Befehl> stapel{a, b};
    EXPECT_EQ(Pop(stapel), b);
    ASSERT_EQ(stapel.size(), 1u);
    EXPECT_EQ(Pop(stapel), a);
    EXPECT_TRUE(stapel.empty());
    EXPECT_THROW(Pop(stapel), std::out_of_range);
    EXPECT_TRUE(stapel.empty());
}
