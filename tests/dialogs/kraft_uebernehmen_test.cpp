// "Übernehmen" of the new force dialog on the model, without a window.
#include "dialogs/kraft_uebernehmen.h"
#include "modell_bau.h"
#include "model/stavora_modell.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Two nodes with node 1 selected, so a load landing on the wrong node shows up at node 0. Messages
// go to dialog_, where the tests read them.
class KraftUebernehmen : public ::testing::Test {
protected:
    void SetUp() override {
        m_.setzeDialog(&dialog_);
        m_.node[0] = KnotenBei(0, 0);
        m_.node[1] = KnotenBei(40, 0);
        m_.AktualisierenAlleElemente();
        m_.selectedNodeID = 1;
    }
    // at() throws for an id that is not there instead of quietly adding an empty node.
    const std::vector<KraftDaten>& Lasten(qint64 id) { return m_.node.at(id).forces; }

    // Declared before m_, which is handed its address, so it is destroyed after the model.
    SkriptDialog dialog_;
    StavoraModell m_;
};

TEST_F(KraftUebernehmen, FuegtGenauEineLastMitUndoEintragHinzu) {
    // The spaces around number and name are cut off, and the angle goes through unchanged. A
    // return of true tells the dialog to close.
    EXPECT_TRUE(KraftÜbernehmen(m_, QStringLiteral("  12.5  "), QStringLiteral("  Last A "), 135.0));
    ASSERT_EQ(Lasten(1).size(), 1u);
    EXPECT_TRUE(Lasten(0).empty());
    const KraftDaten& k = Lasten(1)[0];
    EXPECT_EQ(k.magnitude, 12.5);
    EXPECT_EQ(k.angle, 135.0);
    EXPECT_EQ(k.name, QStringLiteral("Last A"));
    EXPECT_EQ(k.id, 0);
    ASSERT_EQ(m_.UndoListe.size(), 1u);
    EXPECT_EQ(m_.UndoListe[0].typ, kBefehlKraft);
    EXPECT_EQ(m_.UndoListe[0].nodeID, 1);
    EXPECT_EQ(m_.UndoListe[0].angle, 135.0);
    EXPECT_EQ(m_.selectedNodeID, 1);
    EXPECT_TRUE(dialog_.meldungen().isEmpty());

    // A unit behind the number and an empty name are taken as they come.
    EXPECT_TRUE(KraftÜbernehmen(m_, QStringLiteral("7kN"), QString(), 0.0));
    ASSERT_EQ(Lasten(1).size(), 2u);
    EXPECT_EQ(Lasten(1)[1].magnitude, 7.0);
    EXPECT_EQ(Lasten(1)[1].name, QString());
}

// Text without a number, zero and a negative number all end in the same message, with neither a
// load nor an undo entry.
TEST_F(KraftUebernehmen, KeinPositiverBetragBleibtOffen) {
    for (const char* text : {"", "   ", ".", "0.000", "0", "abc", "-5"}) {
        // Emptied for each text, so the comparison sees this call's message alone.
        dialog_.leeren();
        EXPECT_FALSE(KraftÜbernehmen(m_, QString::fromUtf8(text), QStringLiteral("F"), 90.0)) << text;
        EXPECT_EQ(dialog_.meldungen(), QStringList{kPositiverBetrag}) << text;
    }
    EXPECT_TRUE(Lasten(1).empty());
    EXPECT_TRUE(m_.UndoListe.empty());
}

TEST_F(KraftUebernehmen, UnendlicherOderRiesigerBetragWirdAbgewiesen) {
    // 400 nines exceed the range of a double, while 10^13 is an ordinary number above the limit of
    // 10^12.
    for (const QString& text : {QString(400, u'9'), QStringLiteral("10000000000000")}) {
        dialog_.leeren();
        EXPECT_FALSE(KraftÜbernehmen(m_, text, {}, 0.0));
        EXPECT_EQ(dialog_.meldungen(), QStringList{kBetragZuGroß});
    }
    EXPECT_TRUE(Lasten(1).empty());
    EXPECT_TRUE(KraftÜbernehmen(m_, QStringLiteral("1000000000000"), {}, 0.0));  // the limit itself
}

// A missing node still returns true: staying open would not help, as the user cannot choose
// another node here.
TEST_F(KraftUebernehmen, FehlenderKnotenMeldetUndSchliesst) {
    m_.selectedNodeID = 7;
    EXPECT_TRUE(KraftÜbernehmen(m_, QStringLiteral("3"), {}, 0.0));
    EXPECT_EQ(dialog_.meldungen(), QStringList{QStringLiteral("Knoten existiert nicht.")});
    EXPECT_TRUE(m_.UndoListe.empty());
}

TEST_F(KraftUebernehmen, FehlerImHinzufuegenWirdGemeldetUndHaeltOffen) {
    // The callback runs while the load is being added. Its exception must not leave
    // KraftÜbernehmen but become a message and a false.
    m_.AktualisiereKomponentenListe = [] { throw std::runtime_error("Liste kaputt"); };
    EXPECT_FALSE(KraftÜbernehmen(m_, QStringLiteral("3"), {}, 0.0));
    EXPECT_EQ(dialog_.meldungen(), QStringList{kKraftUnerwartet});
}

}  // namespace
