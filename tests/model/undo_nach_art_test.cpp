/*
 * Drives the second pair of entry points, EditUndo and EditRedo, over the same two stacks. Here a
 * command moves to the other stack even if its element is gone, where EditUndo_Action would use it
 * up. Undoing something that does not exist also skips the refresh, so selection and display stay
 * as they were. The dispatchers by kind and the undo functions for single kinds are called
 * directly as well, with hand-built commands.
 */
#include "model/undo_redo.h"
#include "undo_hilfen.h"

#include <vector>

namespace {

class UndoNachArt : public UndoFixture {
protected:
    // Sets the kind alone, so the ids keep their default of -1, meaning none, until a test fills
    // in the ones it needs.
    static Befehl befehl(const QString& typ) {
        Befehl b;
        b.typ = typ;
        return b;
    }
};

}  // namespace

TEST_F(UndoNachArt, AllFourAdditionsUndoAndRedoToExactStates) {
    // Entry i is the state after i commands; five commands give six entries, counters included.
    // The second round undoes commands that have come back through a redo.
    std::vector<Stand> staende{stand()};
    const qint64 a = knoten(0, 0);
    staende.push_back(stand());
    const qint64 b = knoten(0, 120);
    staende.push_back(stand());
    m.FügehinzuStab(b, a);
    staende.push_back(stand());
    m.FügehinzuKraft(a, 2.5, 45, QStringLiteral("F"));
    staende.push_back(stand());
    m.FügehinzuLager(b, QStringLiteral("loslager_rechts"));
    staende.push_back(stand());

    for (int runde = 0; runde < 2; ++runde) {
        for (int i = 4; i >= 0; --i) {
            ASSERT_TRUE(EditUndo(m));
            EXPECT_EQ(stand(), staende[i]) << "undo to state " << i;
        }
        EXPECT_FALSE(EditUndo(m));
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE(EditRedo(m));
            EXPECT_EQ(stand(), staende[i]) << "redo to state " << i;
        }
        EXPECT_FALSE(EditRedo(m));
    }
}

TEST_F(UndoNachArt, CommandMovesToTheOtherStackEvenWhenItsElementIsGone) {
    const qint64 a = knoten(0, 0);
    const Befehl knotenBefehl = m.UndoListe.back();
    m.LöschenKnoten(a);
    zaehlerZurueck();
    ASSERT_TRUE(EditUndo(m));
    EXPECT_TRUE(m.UndoListe.empty());
    ASSERT_EQ(m.RedoListe.size(), 1u);
    EXPECT_EQ(m.RedoListe.back(), knotenBefehl);
    EXPECT_EQ(neuzeichnen + listen, 0);  // nothing to undo: no refresh

    ASSERT_TRUE(EditRedo(m));
    // The node returns under its old id, since the command carries it; bars or loads recorded for
    // that id would still fit.
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{a}));
    EXPECT_EQ(m.UndoListe.size(), 1u);
    EXPECT_TRUE(m.RedoListe.empty());
}

TEST_F(UndoNachArt, LoadUndoRemovesEveryLoadWithTheIdAtThatNodeOnly) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    // Id 5 appears twice among 2, 5, 7, 5. Both are removed and 2 and 7 keep their order, whereas
    // RückgängigVerarbeiteBefehl takes only the newest match. The same id at node b must not be
    // touched.
    for (qint64 id : {2, 5, 7, 5}) {
        KraftDaten k;
        k.id = id;
        m.node.at(a).forces.push_back(k);
    }
    KraftDaten anderer;
    anderer.id = 5;
    m.node.at(b).forces.push_back(anderer);
    Befehl b5 = befehl(kBefehlKraft);
    b5.nodeID = a;
    b5.kraftID = 5;
    UndoKraftHinzufügen(m, b5);
    ASSERT_EQ(m.node.at(a).forces.size(), 2u);
    EXPECT_EQ(m.node.at(a).forces[0].id, 2);
    EXPECT_EQ(m.node.at(a).forces[1].id, 7);
    EXPECT_EQ(m.node.at(b).forces.size(), 1u);

    // No load left with the id: still a refresh, which clears the selection.
    m.selectedNodeID = a;
    UndoKraftHinzufügen(m, b5);
    EXPECT_EQ(m.selectedNodeID, -1);
}

TEST_F(UndoNachArt, MissingIdsAndElementsChangeNothingAndSkipTheRefresh) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    // The selection serves as a witness: a refresh would set it to -1.
    m.selectedNodeID = a;
    const Stand vorher = stand();
    zaehlerZurueck();

    Befehl knotenFehlt = befehl(kBefehlKnoten);
    UndoKnotenHinzufügen(m, knotenFehlt);  // nodeID -1
    // Two ways to miss are tried for nodes and bars: no id at all, and an id that no element has.
    knotenFehlt.nodeID = 99;
    UndoKnotenHinzufügen(m, knotenFehlt);
    Befehl stabFehlt = befehl(kBefehlStab);
    UndoStabHinzufügen(m, stabFehlt);
    stabFehlt.beamID = 3;
    UndoStabHinzufügen(m, stabFehlt);
    Befehl kraftOhneID = befehl(kBefehlKraft);
    kraftOhneID.nodeID = a;
    UndoKraftHinzufügen(m, kraftOhneID);  // kraftID -1
    Befehl lagerFehlt = befehl(kBefehlLager);
    lagerFehlt.nodeID = 42;
    UndoLagerHinzufügen(m, lagerFehlt);

    EXPECT_EQ(stand(), vorher);
    EXPECT_EQ(m.selectedNodeID, a);
    EXPECT_EQ(neuzeichnen + listen, 0);
}

TEST_F(UndoNachArt, SupportUndoGivesBackTheReplacedKindAndKeepsThePivot) {
    const qint64 a = knoten(0, 0);
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    m.FügehinzuLager(a, QStringLiteral("festlager_oben"));
    // Set after both supports, the pivot flag has to survive both undos, which go from
    // festlager_oben to festlager_unten to none.
    m.FügehinzuDrehpunktZuLager(a);
    ASSERT_TRUE(EditUndo(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("festlager_unten"));
    ASSERT_TRUE(EditUndo(m));
    EXPECT_EQ(m.node.at(a).support, QString());
    EXPECT_EQ(m.node.at(a).istDrehpunkt, true);
    ASSERT_TRUE(EditRedo(m));
    ASSERT_TRUE(EditRedo(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("festlager_oben"));
}

TEST_F(UndoNachArt, DispatchByKindIgnoresLetterCaseOnly) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    Befehl stab = m.UndoListe.back();

    // The leading blank makes this an unknown kind, because the text is not trimmed before it is
    // compared.
    stab.typ = QStringLiteral(" StabHinzufügen");
    VerarbeiteUndo(m, stab);
    EXPECT_TRUE(m.beams.contains(stab.beamID));
    stab.typ = QStringLiteral("stabhinzufügen");
    VerarbeiteUndo(m, stab);
    EXPECT_FALSE(m.beams.contains(stab.beamID));
    VerarbeiteRedo(m, stab);
    EXPECT_TRUE(m.beams.contains(stab.beamID));

    const std::size_t undo = m.UndoListe.size();
    // Empty and unknown kinds are skipped without a message, unlike in WiederholeVerarbeiteBefehl,
    // which reports them.
    VerarbeiteUndo(m, befehl(QString()));
    VerarbeiteRedo(m, befehl(QStringLiteral("Unbekannt")));
    EXPECT_EQ(m.UndoListe.size(), undo);
    // The working dispatches above left nothing here either: moving commands between the stacks is
    // up to EditUndo and EditRedo.
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_TRUE(dialog.meldungen().isEmpty());
}
