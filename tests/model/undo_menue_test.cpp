/*
 * Drives EditUndo_Action and EditRedo_Action over the model's two command stacks. An undo takes
 * the newest command from UndoListe, reverts it and leaves a command on RedoListe for the way
 * back; a redo goes the other way. If the node or bar of a command has been deleted meanwhile, the
 * undo still returns true but the command is used up. The refresh that follows a processed command
 * clears the selection and drops bars whose end node is missing. Some tests call the processing
 * functions directly with hand-built commands.
 */
#include "model/undo_redo.h"
#include "undo_hilfen.h"

#include <vector>

namespace {

class UndoMenue : public UndoFixture {};

}  // namespace

TEST_F(UndoMenue, EmptyStacksChangeNothing) {
    const qint64 a = knoten(0, 0);
    // Adding the node has recorded a command, so the stack is emptied by hand to get two empty
    // stacks beside a filled model.
    m.UndoListe.clear();
    m.selectedNodeID = a;
    m.beams.insert_or_assign(9, StabDaten{});  // an unrefreshed record would not survive a refresh
    zaehlerZurueck();
    EXPECT_FALSE(EditUndo_Action(m));
    EXPECT_FALSE(EditRedo_Action(m));
    EXPECT_EQ(m.selectedNodeID, a);
    EXPECT_TRUE(m.beams.contains(9));
    EXPECT_EQ(neuzeichnen + listen, 0);
}

TEST_F(UndoMenue, AllFourAdditionsUndoAndRedoToExactStates) {
    // Entry i holds the state after i commands, so six commands give seven entries. The comparison
    // covers both maps and the three counters, which means an undo must also take back the numbers
    // it gave out.
    std::vector<Stand> staende{stand()};
    const qint64 a = knoten(0, 0);
    staende.push_back(stand());
    const qint64 b = knoten(160, 0);
    staende.push_back(stand());
    m.FügehinzuStab(a, b);
    staende.push_back(stand());
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    staende.push_back(stand());
    m.FügehinzuKraft(b, 10, 90, QStringLiteral("Last"));
    staende.push_back(stand());
    m.FügehinzuKraft(b, 5, 180, QString());
    staende.push_back(stand());
    ASSERT_EQ(m.UndoListe.size(), 6u);

    // Twice through, so that redone commands undo again.
    for (int runde = 0; runde < 2; ++runde) {
        // The first undo takes the second load off b and must match entry 5, the last one removes
        // node a and must match the empty entry 0.
        for (int i = 5; i >= 0; --i) {
            ASSERT_TRUE(EditUndo_Action(m));
            EXPECT_EQ(stand(), staende[i]) << "undo to state " << i;
        }
        EXPECT_FALSE(EditUndo_Action(m));
        EXPECT_EQ(m.RedoListe.size(), 6u);
        for (int i = 1; i <= 6; ++i) {
            ASSERT_TRUE(EditRedo_Action(m));
            EXPECT_EQ(stand(), staende[i]) << "redo to state " << i;
            // The addition had selected its node, but the refresh after a redo leaves nothing
            // selected.
            EXPECT_EQ(m.selectedNodeID, -1);
        }
        EXPECT_FALSE(EditRedo_Action(m));
        EXPECT_EQ(m.UndoListe.size(), 6u);
    }
}

TEST_F(UndoMenue, StacksMoveOneCommandAtATime) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    // A copy, because the undo takes the command off this stack.
    const Befehl stabBefehl = m.UndoListe.back();

    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.RedoListe.back(), stabBefehl);
    ASSERT_TRUE(EditUndo_Action(m));
    ASSERT_TRUE(EditUndo_Action(m));
    ASSERT_EQ(m.RedoListe.size(), 3u);
    // The undo order turns the commands around: the redo stack now holds bar, b, a from bottom to
    // top. Redoing from the top therefore restores node a first and the bar only after both its
    // ends.
    EXPECT_EQ(m.RedoListe.back().nodeID, a);
    EXPECT_TRUE(m.node.empty());

    ASSERT_TRUE(EditRedo_Action(m));
    EXPECT_EQ(m.RedoListe.size(), 2u);
    EXPECT_EQ(m.UndoListe.size(), 1u);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{a}));

    // A new addition empties the redo stack.
    knoten(80, 0);
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_FALSE(EditRedo_Action(m));
}

// The support goes from none to festlager_unten to loslager_links. Each undo steps back to the
// kind that was there before and does not simply clear the field, so the second command has to
// know what it replaced. Both directions are run more than once, to show that this knowledge
// survives the trip over the redo stack.
TEST_F(UndoMenue, SupportThatReplacedAnotherKindGivesItBack) {
    const qint64 a = knoten(0, 0);
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    m.FügehinzuLager(a, QStringLiteral("loslager_links"));
    ASSERT_EQ(m.node.at(a).support, QStringLiteral("loslager_links"));

    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("festlager_unten"));
    ASSERT_TRUE(EditRedo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("loslager_links"));
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("festlager_unten"));
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QString());
    ASSERT_TRUE(EditRedo_Action(m));
    ASSERT_TRUE(EditRedo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("loslager_links"));
}

TEST_F(UndoMenue, SupportUndoBuildsANewRedoCommandAndKeepsThePivot) {
    const qint64 a = knoten(0, 0);
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    // The pivot is set after the support and is a separate field of the node, so an undo that
    // reset the whole node would lose it.
    m.FügehinzuDrehpunktZuLager(a);
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QString());
    EXPECT_EQ(m.node.at(a).istDrehpunkt, true);
    // This refers to the element on the stack and is valid only until the next redo removes it;
    // all reads come before that.
    const Befehl& redo = m.RedoListe.back();
    EXPECT_EQ(redo.typ, kBefehlLager);
    EXPECT_EQ(redo.nodeID, a);
    EXPECT_EQ(redo.supportType, QStringLiteral("festlager_unten"));

    // A support deleted before the undo comes back as none.
    ASSERT_TRUE(EditRedo_Action(m));
    // The redo command takes its kind from the node as it is at the undo, not from the original
    // command. After the deletion that is the empty text, which the redo then writes back.
    m.LöscheLager(a);
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.RedoListe.back().supportType, QString());
    ASSERT_TRUE(EditRedo_Action(m));
    EXPECT_EQ(m.node.at(a).support, QString());
}

TEST_F(UndoMenue, DeletionsInBetweenAreHonoured) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    const qint64 c = knoten(80, 0);
    m.FügehinzuStab(a, b);
    m.FügehinzuKraft(c, 1, 0, QString());
    const qint64 kraftID = m.node.at(c).forces.back().id;

    // The load deleted while its node stays: the undo removes nothing, the redo brings it back.
    m.LöscheKraft(c, 0);
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_EQ(m.RedoListe.size(), 1u);
    ASSERT_TRUE(EditRedo_Action(m));
    ASSERT_EQ(m.node.at(c).forces.size(), 1u);
    // The redo uses the recorded id and does not draw a new one.
    EXPECT_EQ(m.node.at(c).forces[0].id, kraftID);

    // The bar undone, its end node deleted, then redone: the refresh drops it again.
    ASSERT_TRUE(EditUndo_Action(m));  // load
    ASSERT_TRUE(EditUndo_Action(m));  // bar
    // A deletion leaves the redo stack alone, so the bar's command can still be redone. It returns
    // true and writes the bar, but with b missing the bar does not outlive the refresh.
    m.LöschenKnoten(b);
    ASSERT_TRUE(EditRedo_Action(m));
    EXPECT_TRUE(m.beams.empty());
    ASSERT_TRUE(EditRedo_Action(m));
    // The bar that was dropped does not block the load's command above it in the sequence; c still
    // exists and gets its load back.
    EXPECT_EQ(m.node.at(c).forces.size(), 1u);

    // A node deleted by hand: its undo is used up and leaves both stacks without it.
    m.LöschenKnoten(c);
    // Five commands are on the stack here: nodes a, b and c, the bar and the load. Three of them
    // are used up below, which leaves a and b.
    const std::size_t unten = m.UndoListe.size();
    ASSERT_TRUE(EditUndo_Action(m));  // load on c: node gone, dropped
    ASSERT_TRUE(EditUndo_Action(m));  // bar a-b: bar gone, dropped
    ASSERT_TRUE(EditUndo_Action(m));  // node c: gone, dropped
    EXPECT_EQ(m.UndoListe.size(), unten - 3);
    EXPECT_TRUE(m.RedoListe.empty());
    ASSERT_TRUE(EditUndo_Action(m));  // node b: gone, dropped
    // Cleared so that the counts below belong to the undo of node a alone.
    zaehlerZurueck();
    ASSERT_TRUE(EditUndo_Action(m));  // node a
    EXPECT_TRUE(m.node.empty());
    EXPECT_GT(neuzeichnen, 0);
    EXPECT_GT(listen, 0);
    // Only the command of node a had something to revert, so it alone can be redone.
    EXPECT_EQ(m.RedoListe.size(), 1u);
}

TEST_F(UndoMenue, UndoOfANodeDropsItsBarsLoadsAndSupport) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    m.FügehinzuKraft(b, 1, 0, QString());
    m.FügehinzuLager(b, QStringLiteral("loslager_unten"));
    // Take the node's own command out from under the others.
    Befehl knotenBefehl;
    knotenBefehl.typ = QStringLiteral("knotenhinzufügen");  // any letter case
    knotenBefehl.nodeID = b;
    // Called directly, since the support's command lies on top of the undo stack and
    // EditUndo_Action would take that one first.
    RückgängigVerarbeiteBefehl(m, knotenBefehl);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{a}));
    EXPECT_TRUE(m.beams.empty());
    // Node a keeps a list of its connections, which must lose the removed bar as well.
    EXPECT_TRUE(m.node.at(a).connections.empty());
    // The redo command is the given one unchanged, down to its lower-case kind.
    EXPECT_EQ(m.RedoListe.back(), knotenBefehl);
    // The counters go back too: with only a left, the next node id is 1 and the load number is 0.
    EXPECT_EQ(m.GlobaleKraftNummer, 0);
    EXPECT_EQ(m.nextNodeID, 1);
}

// The loads carry the ids 4, 5, 4 and the magnitudes 1, 2, 3. Undoing id 4 must search from the
// end and stop at the first hit: it removes magnitude 3 and leaves 1 and 2, although the first
// load has the same id.
TEST_F(UndoMenue, LoadUndoTakesTheNewestLoadWithItsId) {
    const qint64 a = knoten(0, 0);
    KraftDaten k;
    k.id = 4;
    for (double betrag : {1.0, 2.0, 3.0}) {
        k.magnitude = betrag;
        m.node.at(a).forces.push_back(k);
    }
    m.node.at(a).forces[1].id = 5;
    Befehl b;
    b.typ = kBefehlKraft;
    b.nodeID = a;
    b.kraftID = 4;
    RückgängigVerarbeiteBefehl(m, b);
    ASSERT_EQ(m.node.at(a).forces.size(), 2u);
    EXPECT_EQ(m.node.at(a).forces[0].magnitude, 1.0);
    EXPECT_EQ(m.node.at(a).forces[1].magnitude, 2.0);
}

TEST_F(UndoMenue, RedoDispatchAndUnknownKinds) {
    const qint64 a = knoten(0, 0);
    Befehl unbekannt;
    unbekannt.typ = QStringLiteral("Verschieben");
    m.selectedNodeID = a;
    zaehlerZurueck();
    // An unknown kind is reported through the dialog on redo, while the undo of one passes without
    // a message.
    WiederholeVerarbeiteBefehl(m, unbekannt);
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Unbekannter Redo-Befehl: Verschieben")});
    EXPECT_EQ(m.selectedNodeID, -1);  // the refresh ran all the same
    EXPECT_EQ(listen, 1);
    EXPECT_EQ(neuzeichnen, 2);  // refresh and the repaint request

    // Letter case does not matter; the redo writes the recorded values alone.
    Befehl knotenBefehl;
    // The capital Ü lies outside ASCII, so the comparison must fold letter case for all of
    // Unicode.
    knotenBefehl.typ = QStringLiteral("KNOTENHINZUFÜGEN");
    knotenBefehl.nodeID = 7;
    knotenBefehl.x = 13;
    knotenBefehl.z = -21;
    WiederholeVerarbeiteBefehl(m, knotenBefehl);
    ASSERT_TRUE(m.node.contains(7));
    EXPECT_EQ(m.node.at(7).x, 13.0);
    // Writing id 7 raises the counter past it; otherwise a later addition could give out the same
    // id again.
    EXPECT_EQ(m.nextNodeID, 8);

    // Commands without their id change nothing.
    const Stand vorher = stand();
    // The kinds are known this time, so it is the missing id alone that must stop each command.
    for (const QString& typ : {kBefehlKnoten, kBefehlStab, kBefehlKraft, kBefehlLager}) {
        Befehl ohneID;
        ohneID.typ = typ;
        WiederholeVerarbeiteBefehl(m, ohneID);
        EXPECT_EQ(stand(), vorher);
    }
}

TEST_F(UndoMenue, RedoOfABarReplacesByIdAndFollowsMovedNodes) {
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(40, 0);
    m.FügehinzuStab(a, b);
    // The name is set on the record itself, after the bar's command was recorded, so the command
    // knows nothing of it.
    m.beams.at(0).name = QStringLiteral("Gurt");
    ASSERT_TRUE(EditUndo_Action(m));
    m.node.at(b).x = 0;
    m.node.at(b).z = 80;  // moved: not recorded
    ASSERT_TRUE(EditRedo_Action(m));
    ASSERT_TRUE(m.beams.contains(0));
    // Length and angle are computed from where the nodes are now: a at (0, 0) and b at (0, 80)
    // give 80 and 90 degrees. Values from the time of the addition would be 40 along x.
    EXPECT_EQ(m.beams.at(0).length, 80.0);
    EXPECT_EQ(m.beams.at(0).angle, 90.0);
    EXPECT_EQ(m.beams.at(0).name, QString());  // back with its default name
}

TEST_F(UndoMenue, UnknownKindIsUsedUpWithARefresh) {
    const qint64 a = knoten(0, 0);
    Befehl fremd;
    fremd.typ = QStringLiteral("Verschieben");
    fremd.nodeID = a;
    // Pushed by hand, as the additions record only the four known kinds.
    m.UndoListe.push_back(fremd);
    m.selectedNodeID = a;
    ASSERT_TRUE(EditUndo_Action(m));
    EXPECT_TRUE(m.node.contains(a));
    // The command that remains is the one that added node a.
    EXPECT_EQ(m.UndoListe.size(), 1u);
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_EQ(m.selectedNodeID, -1);
    EXPECT_TRUE(dialog.meldungen().isEmpty());
}

namespace {
// Global, because Qt takes the message handler as a plain function pointer, which cannot carry a
// reference to a local list.
QStringList gLog;
void SammleLog(QtMsgType, const QMessageLogContext&, const QString& text) { gLog << text; }
}  // namespace

TEST_F(UndoMenue, SupportRedoWritesItsDebugLine) {
    const qint64 a = knoten(0, 0);
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    ASSERT_TRUE(EditUndo_Action(m));
    // Lines written before this point must not count; the comparison below expects exactly one.
    gLog.clear();
    const QtMessageHandler alt = qInstallMessageHandler(SammleLog);
    const bool ok = EditRedo_Action(m);
    // The old handler goes back before any assertion, because a failing ASSERT leaves the test at
    // once and would keep SammleLog installed for later tests.
    qInstallMessageHandler(alt);
    ASSERT_TRUE(ok);
    EXPECT_EQ(gLog, QStringList{QStringLiteral("RedoLagerHinzufügen: supportType = festlager_unten")});
    EXPECT_EQ(m.node.at(a).support, QStringLiteral("festlager_unten"));
}

TEST_F(UndoMenue, UndoAndRedoAroundDeletionsReturnToTheStateBetween) {
    // Nodes a, b and c form a triangle of bars, and d hangs on b by a fourth bar. With two loads
    // and two supports this makes twelve commands.
    const qint64 a = knoten(0, 0);
    const qint64 b = knoten(80, 0);
    const qint64 c = knoten(40, -80);
    const qint64 d = knoten(160, 0);
    m.FügehinzuStab(a, b);
    m.FügehinzuStab(b, c);
    m.FügehinzuStab(c, a);
    m.FügehinzuStab(b, d);
    m.FügehinzuKraft(c, 10, 90, QStringLiteral("F"));
    m.FügehinzuKraft(d, 3, 0, QString());
    m.FügehinzuLager(a, QStringLiteral("festlager_unten"));
    m.FügehinzuLager(b, QStringLiteral("loslager_unten"));

    // Deletions record nothing; each undo and redo after them returns to the same state.
    m.LöscheKraft(d, 0);
    m.LöschenKnoten(d);  // with its bar b-d
    const Stand zwischen = stand();
    const std::size_t befehle = m.UndoListe.size();
    // First the support on b alone, then both supports, go back and forth. The deletions lie later
    // in time than these commands, yet they must stay in force.
    for (std::size_t n = 1; n <= 2; ++n) {  // the supports
        for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(EditUndo_Action(m));
        // Proves that the undo did change something, so that the equality after the redo means
        // more than two idle calls.
        EXPECT_NE(stand(), zwischen);
        for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(EditRedo_Action(m));
        EXPECT_EQ(stand(), zwischen) << n;
        EXPECT_EQ(m.UndoListe.size(), befehle);
    }

    // Further down: the load and the bar of the deleted node are used up, the others return.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(EditUndo_Action(m));  // supports
    ASSERT_TRUE(EditUndo_Action(m));                              // load on d: gone
    ASSERT_TRUE(EditUndo_Action(m));                              // load on c
    ASSERT_TRUE(EditUndo_Action(m));                              // bar b-d: gone
    ASSERT_TRUE(EditUndo_Action(m));                              // bar c-a
    // Of six undone commands, the load on d and the bar b-d were used up. Two supports, the load
    // on c and the bar c-a remain to be redone.
    EXPECT_EQ(m.RedoListe.size(), 4u);
    EXPECT_EQ(m.beams.size(), 2u);
    EXPECT_TRUE(m.node.at(c).forces.empty());
    // Redoes until the stack is empty; the call itself does the work and returns false at the end.
    while (EditRedo_Action(m)) {
    }
    EXPECT_EQ(stand(), zwischen);
}
