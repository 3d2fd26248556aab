/*
 * Tests the component list from its refill out of the model to the clicks, renames and key presses
 * that act on it. The refill writes one row per node, bar and load and gives each a tag such as
 * "Node|3" or "Force|3|1"; the handlers read that tag back to find the record. Deletions go
 * through the model, which asks the dialog and refills the list by its hook, whereas a rename
 * writes straight into the record. A table in memory stands in for the list control, and counters
 * show how often the list was refilled or the canvas repainted.
 */
#include "model/komponenten_liste.h"
#include "model/komponenten_loeschen.h"
#include "model/komponenten_tastenfilter.h"
#include "model/namenszeichen.h"
#include "model/komponenten_umbenennen.h"
#include "model/stavora_modell.h"
#include "model/zeilenkennung.h"
#include "modell_hilfen.h"
#include "support/skript_dialog.h"
#include "support/tabellen_liste.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// A model whose list hook refills a table, as the main window does with its list.
class KomponentenListeTest : public ::testing::Test {
protected:
    // The hooks point back into the fixture: a model edit calls the refill hook, which counts and
    // rebuilds liste just as a direct call would.
    void SetUp() override {
        m.setzeDialog(&dialog);
        m.Canvas1Größe = [] { return QSizeF(800, 600); };
        m.AktualisiereKomponentenListe = [this] {
            ++auffüllungen;
            AktualisiereKomponentenListe(m, liste);
        };
        m.neuZeichnen = [this] { ++neuzeichnen; };
    }
    // Node 0 at the left, node 1 at the right, node 3 on top; bars 0 (0-1), 1 (1-3), 2 (0-3);
    // node 3 carries three loads with the ids 0, 1 and 2.
    void baueDreieck() {
        SetzeKnoten(m, 0, 0, 0, QStringLiteral("festlager_unten"));
        SetzeKnoten(m, 1, 80, 0, QStringLiteral("loslager_unten"));
        SetzeKnoten(m, 3, 40, -40);
        SetzeStab(m, 0, 0, 1);
        SetzeStab(m, 1, 1, 3);
        SetzeStab(m, 2, 0, 3);
        // The loads get the values 10, 11 and 12, with ids equal to their positions at first.
        for (qint64 k = 0; k < 3; ++k) SetzeKraft(m, 3, k, 10 + static_cast<double>(k));
        // The records are put in directly, so the counters are set by hand just past the highest
        // ids in use: node 3, bar 2 and load 2.
        m.nextNodeID = 4;
        m.nextBeamID = 3;
        m.GlobaleKraftNummer = 3;
        m.AktualisierenAlleElemente();
        AktualisiereKomponentenListe(m, liste);
        // Building the structure may itself refill or repaint; resetting here lets each test count
        // from zero.
        auffüllungen = 0;
        neuzeichnen = 0;
    }
    // Finds a row by its exact tag, or returns -1. Row numbers shift when the list is rebuilt, so
    // a number is good only until the next refill.
    qint64 zeileMitTag(const QString& tag) const {
        for (qint64 i = 0; i < liste.Zeilenzahl(); ++i)
            if (liste.ZeilenTag(i) == tag) return i;
        return -1;
    }

    // The model is constructed with the address of this dialog, so the dialog must stand before
    // it.
    SkriptDialog dialog;
    StavoraModell m{&dialog};
    TabellenListe liste;
    int auffüllungen = 0;
    int neuzeichnen = 0;
};

// ---------------------------------------------------------------------------------------
// Opening and refill

TEST_F(KomponentenListeTest, ÖffnenRichtetDreiSpaltenEinUndDieAuffüllungBenenntSpalteNull) {
    // A leftover row shows that opening empties the list before setting up the columns.
    liste.FügeZeileHinzu({QStringLiteral("alt")});
    Komponenten_Opening(liste);
    EXPECT_EQ(liste.Zeilenzahl(), 0);
    EXPECT_EQ(liste.spalten, 3);
    EXPECT_EQ(liste.köpfe, (QStringList{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral(" ")}));
    EXPECT_TRUE(liste.kopfzeile);
    EXPECT_EQ(liste.zeilenhöhe, 24);
    EXPECT_EQ(liste.breiten, QStringLiteral("100,*,30"));
    EXPECT_EQ(liste.typen[0], KomponentenListeSteuerung::Zelltyp::Normal);
    EXPECT_EQ(liste.typen[1], KomponentenListeSteuerung::Zelltyp::Textfeld);

    // Without any record: headers change, no rows, nothing selected, scroll position set back.
    liste.scroll = 5;
    liste.typen[2] = KomponentenListeSteuerung::Zelltyp::Textfeld;
    // The first header changes from "ID" to "Element" only here, in the refill. Column 2 goes back
    // to a normal cell, while column 1 stays a text field and the widths are left alone.
    AktualisiereKomponentenListe(m, liste);
    EXPECT_EQ(liste.köpfe, (QStringList{QStringLiteral("Element"), QStringLiteral("Name"), QStringLiteral(" ")}));
    EXPECT_EQ(liste.Zeilenzahl(), 0);
    EXPECT_EQ(liste.gewählt, -1);
    EXPECT_EQ(liste.scroll, 5);
    EXPECT_EQ(liste.typen[2], KomponentenListeSteuerung::Zelltyp::Normal);
    EXPECT_EQ(liste.typen[1], KomponentenListeSteuerung::Zelltyp::Textfeld);
    EXPECT_EQ(liste.breiten, QStringLiteral("100,*,30"));
}

TEST_F(KomponentenListeTest, KnotenStäbeUndKräfteInDerReihenfolgeDerSammlungen) {
    // Ids out of order on purpose: the list follows the insertion order, never sorts.
    SetzeKnoten(m, 7, 0, 0);
    SetzeKnoten(m, 0, 40, 0);
    SetzeKnoten(m, 1, 80, 0);
    SetzeKnoten(m, 2, 120, 0);
    SetzeStab(m, 4, 7, 0);
    SetzeStab(m, 0, 0, 1);
    SetzeStab(m, 1, 1, 2);
    SetzeStab(m, 3, 2, 7);
    SetzeKraft(m, 2, 4);
    SetzeKraft(m, 2, 6);
    SetzeKraft(m, 7, 0);
    AktualisiereKomponentenListe(m, liste);

    // The number shown is the id plus one, so node 7 reads "Knoten 8". Loads follow the order of
    // their nodes, which puts the load of node 7 ahead of those of node 2.
    EXPECT_EQ(liste.spalte(0), (QStringList{
                                   u8("Knoten 8"), u8("Knoten 1"), u8("Knoten 2"), u8("Knoten 3"),
                                   u8("Stab 5"), u8("Stab 1"), u8("Stab 2"), u8("Stab 4"),
                                   u8("Kraft 1 @ Knoten 8"), u8("Kraft 5 @ Knoten 3"), u8("Kraft 7 @ Knoten 3"),
                               }));
    // A load's label counts by its id but its tag by its position at the node: id 4 on node 2
    // reads "Kraft 5" and is tagged "Force|2|0".
    EXPECT_EQ(liste.tags(), (QStringList{
                                u8("Node|7"), u8("Node|0"), u8("Node|1"), u8("Node|2"),
                                u8("Beam|4"), u8("Beam|0"), u8("Beam|1"), u8("Beam|3"),
                                u8("Force|7|0"), u8("Force|2|0"), u8("Force|2|1"),
                            }));
    for (const auto& z : liste.zeilen) {
        // The delete column has no text; its cell tag names the icon.
        EXPECT_EQ(z.texte.value(2), QString());
        EXPECT_EQ(z.zellTags, (QStringList{QString(), QString(), u8("IconLöschen")}));
    }

    // Roman node numbers at the next refill; bar numbers stay decimal.
    m.isRömisch = true;
    EXPECT_EQ(liste.ZellText(0, 0), u8("Knoten 8"));  // no refill yet
    AktualisiereKomponentenListe(m, liste);
    EXPECT_EQ(liste.spalte(0).mid(0, 4), (QStringList{u8("Knoten VIII"), u8("Knoten I"), u8("Knoten II"),
                                                      u8("Knoten III")}));
    // Rows 0 to 3 are nodes and 4 to 7 bars, so row 7 is the bar with id 3, and row 10 is the last
    // load.
    EXPECT_EQ(liste.ZellText(7, 0), u8("Stab 4"));
    EXPECT_EQ(liste.ZellText(10, 0), u8("Kraft 7 @ Knoten III"));
}

TEST_F(KomponentenListeTest, NamensspalteZeigtDenGespeichertenNamenUnverändert) {
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 40, 0);
    m.node.at(1).name = u8("  Auflager");
    SetzeStab(m, 0, 0, 1);
    SetzeStab(m, 1, 1, 0);
    m.beams.at(1).name = QString();  // key present, empty
    SetzeKraft(m, 0, 0);
    m.node.at(0).forces[0].name = u8("Wind");
    AktualisiereKomponentenListe(m, liste);
    // No default names ("I", "S₁", "F₁") anywhere: an element without a name shows an empty cell.
    EXPECT_EQ(liste.spalte(1), (QStringList{QString(), u8("  Auflager"), QString(), QString(), u8("Wind")}));
}

TEST_F(KomponentenListeTest, GewählteZeileUndScrollpositionBleibenNachIhrerNummer) {
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 40, 0);
    SetzeStab(m, 0, 0, 1);
    AktualisiereKomponentenListe(m, liste);
    // Two nodes come first, so the bar stands in row 2. Adding a node pushes it to row 3 while the
    // selection keeps the number 2.
    liste.gewählt = 2;  // Stab 1
    liste.scroll = 1;
    SetzeKnoten(m, 2, 80, 0);
    // Cleared so that the log holds only what the next refill does.
    liste.log.clear();
    AktualisiereKomponentenListe(m, liste);
    EXPECT_EQ(liste.gewählt, 2);
    EXPECT_EQ(liste.ZellText(2, 0), u8("Knoten 3"));  // the same position, another element
    // The scroll position comes after the selection, so it stands.
    ASSERT_GE(liste.log.size(), 2);
    EXPECT_EQ(liste.log.mid(liste.log.size() - 2), (QStringList{u8("wähle 2"), u8("scroll 1")}));

    // The last row selected and its element gone: nothing selected afterwards.
    liste.gewählt = 3;
    m.beams.erase(0);
    AktualisiereKomponentenListe(m, liste);
    EXPECT_EQ(liste.Zeilenzahl(), 3);
    EXPECT_EQ(liste.gewählt, -1);
    EXPECT_EQ(liste.scroll, 1);
}

TEST_F(KomponentenListeTest, BearbeitungsoperationenFüllenDieListeNeu) {
    m.FügehinzuKnoten(false);
    m.FügehinzuKnoten(false);
    m.FügehinzuStab(0, 1);
    m.FügehinzuKraft(1, 5, 90, u8("P"));
    // Exactly one refill for each of the four edits; more would mean a needless rebuild on every
    // step.
    EXPECT_EQ(auffüllungen, 4);
    EXPECT_EQ(liste.spalte(0), (QStringList{u8("Knoten 1"), u8("Knoten 2"), u8("Stab 1"), u8("Kraft 1 @ Knoten 2")}));
    EXPECT_EQ(liste.spalte(1), (QStringList{QString(), QString(), QString(), u8("P")}));
}

// ---------------------------------------------------------------------------------------
// Row tags

TEST(Zeilenkennung, LesenNachPräfixUndFeldern) {
    // For rows with gültig false only the rejection is checked; their art, id and index are never
    // compared.
    struct Fall {
        const char* tag;
        bool gültig;
        Komponentenart art;
        qint64 id, index;
    };
    // Letter case of the prefix is ignored, but blanks or letters before it are not accepted.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole ids must not take the way
    // through floating point. A load needs both numbers, and an id too large for 64 bits is
    // rejected.
    const Fall fälle[] = {
        {"Node|3", true, Komponentenart::Knoten, 3, 0},
        {"node|3", true, Komponentenart::Knoten, 3, 0},
        {"NODE|3|9", true, Komponentenart::Knoten, 3, 0},  // further fields ignored
        {"Beam|9", true, Komponentenart::Stab, 9, 0},
        {"Force|3|1", true, Komponentenart::Kraft, 3, 1},
        {"force|3|1|x", true, Komponentenart::Kraft, 3, 1},
        {"Node|2.7", true, Komponentenart::Knoten, 2, 0},     // cut towards zero
        {"Node|-2.7", true, Komponentenart::Knoten, -2, 0},
        {"Node|9007199254740993", true, Komponentenart::Knoten, 9007199254740993LL, 0},
        {"", false, Komponentenart::Knoten, 0, 0},
        {"Knoten|3", false, Komponentenart::Knoten, 0, 0},
        {"xNode|3", false, Komponentenart::Knoten, 0, 0},
        {" Node|3", false, Komponentenart::Knoten, 0, 0},
        {"Node3", false, Komponentenart::Knoten, 0, 0},
        {"Node|", false, Komponentenart::Knoten, 0, 0},       // no id: names nothing, not node 0
        {"Node|abc", false, Komponentenart::Knoten, 0, 0},
        {"Force|3", false, Komponentenart::Kraft, 0, 0},
        {"Force|3|", false, Komponentenart::Kraft, 0, 0},
        {"Beam|1e300", false, Komponentenart::Stab, 0, 0},
    };
    for (const Fall& f : fälle) {
        const auto ziel = LiesZeilenkennung(u8(f.tag));
        ASSERT_EQ(ziel.has_value(), f.gültig) << f.tag;
        // Must stand before the comparisons, which dereference the optional.
        if (!ziel) continue;
        EXPECT_EQ(ziel->art, f.art) << f.tag;
        EXPECT_EQ(ziel->id, f.id) << f.tag;
        EXPECT_EQ(ziel->index, f.index) << f.tag;
    }
    // What the refill writes reads back.
    EXPECT_EQ(LiesZeilenkennung(ZeilenkennungKraft(12, 4))->index, 4);
    EXPECT_EQ(ZeilenkennungKnoten(0), u8("Node|0"));
    EXPECT_EQ(ZeilenkennungStab(9), u8("Beam|9"));
    EXPECT_EQ(ZeilenkennungKraft(3, 1), u8("Force|3|1"));
}

// ---------------------------------------------------------------------------------------
// Clicks: deleting and starting the name editing

TEST_F(KomponentenListeTest, LöschklickAufEinenKnotenNimmtStäbeUndLastenMit) {
    baueDreieck();
    const qint64 zeile = zeileMitTag(u8("Node|3"));
    ASSERT_GE(zeile, 0);

    // "Nein": nothing changes, the list is not rebuilt.
    dialog.antworteKnopf(1);
    // True means the click was handled, even though the user declined.
    EXPECT_TRUE(Komponenten_CellPressed(m, liste, zeile, 2));
    ASSERT_EQ(dialog.fragen().size(), 1);
    EXPECT_TRUE(dialog.fragen()[0].startsWith(u8("Möchten Sie den Knoten wirklich löschen?")));
    EXPECT_EQ(m.node.size(), 3u);
    EXPECT_EQ(auffüllungen, 0);
    // Three nodes, three bars and three loads.
    EXPECT_EQ(liste.Zeilenzahl(), 3 + 3 + 3);

    dialog.antworteKnopf(0);
    // The row number still fits, because the declined deletion did not rebuild the list.
    EXPECT_TRUE(Komponenten_CellPressed(m, liste, zeile, 2));
    EXPECT_FALSE(m.node.contains(3));
    // Bars 1 and 2 end at node 3 and go with it; bar 0 joins nodes 0 and 1 and stays.
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{0}));
    EXPECT_EQ(auffüllungen, 1);
    EXPECT_EQ(liste.tags(), (QStringList{u8("Node|0"), u8("Node|1"), u8("Beam|0")}));
}

TEST_F(KomponentenListeTest, LöschklickAufEineKraftRücktDieFolgendenNach) {
    baueDreieck();
    const qint64 zeile = zeileMitTag(u8("Force|3|1"));
    ASSERT_GE(zeile, 0);
    dialog.antworteKnopf(0);
    EXPECT_TRUE(Komponenten_CellPressed(m, liste, zeile, 2));
    EXPECT_EQ(dialog.fragen().value(0), u8("Möchten Sie diese Kraft wirklich löschen?\n\nDiese Aktion kann nicht "
                                          "rückgängig gemacht werden."));
    const auto& lasten = m.node.at(3).forces;
    ASSERT_EQ(lasten.size(), 2u);
    // The ids were 0, 1, 2; removing position 1 moves id 2 up to it.
    EXPECT_EQ(lasten[1].id, 2);  // the load from position 2
    // Its rebuilt row carries the tag of the deleted load's row.
    EXPECT_EQ(liste.ZeilenTag(zeile), u8("Force|3|1"));
    // The label keeps counting by id, so the load that moved up still reads "Kraft 3" although its
    // tag now says position 1.
    EXPECT_EQ(liste.ZellText(zeile, 0), u8("Kraft 3 @ Knoten 4"));
}

TEST_F(KomponentenListeTest, LöschklickAufEinenStabFragtMitDemAnzeigenamen) {
    baueDreieck();
    const qint64 zeile = zeileMitTag(u8("Beam|1"));
    dialog.antworteKnopf(0);
    EXPECT_TRUE(Komponenten_CellPressed(m, liste, zeile, 2));
    // The expected name comes from an empty record and id 1, so the question is tied to the
    // default name that the model itself produces.
    const QString erwartet =
        u8("Möchten Sie den Stab ") + StavoraModell::HoleStabName(StabDaten{}, 1) + u8(" wirklich löschen?");
    EXPECT_TRUE(dialog.fragen().value(0).startsWith(erwartet)) << dialog.fragen().value(0).toStdString();
    EXPECT_FALSE(m.beams.contains(1));
    // The deletion also has to remove the bar from the connections of its end nodes 1 and 3;
    // otherwise they would refer to a bar that no longer exists.
    EXPECT_FALSE(m.node.at(1).connections.contains(1));
    EXPECT_FALSE(m.node.at(3).connections.contains(1));
    EXPECT_EQ(m.node.size(), 3u);
}

TEST_F(KomponentenListeTest, LöschklickOhneGültigeKennungLöschtNichts) {
    baueDreieck();
    const KnotenMap vorher = m.node;
    const StabMap stäbeVorher = m.beams;
    // A separate table with hand-written tags that a refill would not produce; the model is the
    // same, so a wrong reading would show there.
    TabellenListe fremd;
    fremd.zeile(u8("leer"), {}, {});
    fremd.zeile(u8("fremd"), {}, u8("Knoten|3"));
    fremd.zeile(u8("mitten"), {}, u8("x Node|3"));
    fremd.zeile(u8("ohne Zahl"), {}, u8("Node|abc"));        // must not become node 0
    fremd.zeile(u8("alle Lasten"), {}, u8("Force|3|-1"));    // must not clear all loads unasked
    // The click in the delete column counts as handled even when the tag names nothing.
    for (qint64 z = 0; z < fremd.Zeilenzahl(); ++z) EXPECT_TRUE(Komponenten_CellPressed(m, fremd, z, 2)) << z;
    // Neither a question nor a message: unreadable tags are dropped before the model is asked to
    // delete.
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_EQ(m.node, vorher);
    EXPECT_EQ(m.beams, stäbeVorher);

    // Letter case of the prefix does not matter; a third field is ignored.
    fremd.zeile(u8("klein"), {}, u8("node|1|99"));
    dialog.antworteKnopf(0);
    EXPECT_TRUE(Komponenten_CellPressed(m, fremd, fremd.letzte, 2));
    EXPECT_FALSE(m.node.contains(1));

    // A load whose node is gone: the deletion's own message.
    fremd.zeile(u8("weg"), {}, u8("Force|42|0"));
    // This tag is well formed, so it reaches the model, which finds no node 42 and says so.
    EXPECT_TRUE(Komponenten_CellPressed(m, fremd, fremd.letzte, 2));
    EXPECT_EQ(dialog.meldungen().value(0), u8("Der angegebene Knoten existiert nicht."));
}

TEST_F(KomponentenListeTest, KlickInDieNamensspalteStartetDasBearbeiten) {
    baueDreieck();
    // Row 4 is a bar; column 1 opens the cell for editing and reports the click as handled, while
    // columns 0 and 3 return false and start nothing.
    EXPECT_TRUE(Komponenten_CellPressed(m, liste, 4, 1));
    ASSERT_EQ(liste.bearbeitet.size(), 1u);
    EXPECT_EQ(liste.bearbeitet[0], (std::pair<qint64, int>{4, 1}));
    EXPECT_FALSE(Komponenten_CellPressed(m, liste, 4, 0));
    EXPECT_FALSE(Komponenten_CellPressed(m, liste, 4, 3));
    EXPECT_EQ(liste.bearbeitet.size(), 1u);
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_EQ(m.node.size(), 3u);
}

// ---------------------------------------------------------------------------------------
// Renaming

TEST_F(KomponentenListeTest, UmbenennenFiltertUndSchreibtNurDenEinenNamen) {
    baueDreieck();
    m.beams.at(0).force = 12.5;  // a computed result stays
    // Copies taken before the renames, to prove afterwards that no undo step was added and nothing
    // else on the node changed.
    const auto undo = m.UndoListe;
    const KnotenDaten knotenVorher = m.node.at(3);
    struct Fall {
        const char* eingabe;
        const char* gespeichert;
    };
    // Only ASCII letters, digits and the underscore survive: from "Ab c-ä_ß1é." remain A, b, c, _
    // and 1.
    const Fall fälle[] = {
        {"Lager_A1", "Lager_A1"},
        {"Ab c-ä_ß1é.", "Abc_1"},
        {"Obergurt_links_lang", "Obergurt_links_lang"},  // no length limit here
        {"äöü -", ""},
        {"", ""},
    };
    const qint64 zeile = zeileMitTag(u8("Force|3|1"));
    for (const Fall& f : fälle) {
        // Same order as in the control: the cell already holds the new text when the handler is
        // called, and the handler reads it from there.
        liste.SetzeZellText(zeile, 1, u8(f.eingabe));
        Komponenten_CellTextChanged(m, liste, zeile, 1);
        // The filtered text is written back to the cell, so list and record agree without a
        // refill.
        EXPECT_EQ(liste.ZellText(zeile, 1), u8(f.gespeichert)) << f.eingabe;
        EXPECT_EQ(m.node.at(3).forces[1].name, u8(f.gespeichert)) << f.eingabe;
    }
    // Only that load changed: its node's name, the other loads and their order stay.
    KnotenDaten erwartet = knotenVorher;
    // The last case left an empty name, so the earlier copy with that one name emptied is the
    // expected state.
    erwartet.forces[1].name = QString();
    EXPECT_EQ(m.node.at(3), erwartet);
    // An empty name falls back to the default name.
    EXPECT_EQ(StavoraModell::HoleKraftName(m.node.at(3).forces[1], 1), StavoraModell::HoleKraftName(KraftDaten{1}, 1));
    // Nothing refreshed, refilled, recorded or repainted; other rows untouched.
    EXPECT_EQ(auffüllungen, 0);
    EXPECT_EQ(neuzeichnen, 0);
    EXPECT_EQ(m.UndoListe, undo);
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_EQ(m.beams.at(0).force, 12.5);
    EXPECT_EQ(liste.ZellText(zeile, 0), u8("Kraft 2 @ Knoten 4"));
}

TEST_F(KomponentenListeTest, UmbenennenVonKnotenUndStabBerührtNurDenDatensatz) {
    baueDreieck();
    const KnotenMap knotenVorher = m.node;
    liste.SetzeZellText(zeileMitTag(u8("Node|3")), 1, u8("First"));
    Komponenten_CellTextChanged(m, liste, zeileMitTag(u8("Node|3")), 1);
    EXPECT_EQ(m.node.at(3).name, u8("First"));
    // Renaming must not replace the node record, or the loads stored in it would be lost.
    EXPECT_EQ(m.node.at(3).forces, knotenVorher.at(3).forces);
    EXPECT_EQ(m.HoleKnotenName(3), u8("First"));

    liste.SetzeZellText(zeileMitTag(u8("Beam|2")), 1, u8("Diagonale 1"));
    Komponenten_CellTextChanged(m, liste, zeileMitTag(u8("Beam|2")), 1);
    EXPECT_EQ(m.beams.at(2).name, u8("Diagonale1"));
    // Node 0 is an end of bar 2 and must not notice the renaming of that bar.
    EXPECT_EQ(m.node.at(0), knotenVorher.at(0));
    EXPECT_EQ(m.node.keys(), knotenVorher.keys());

    // An emptied node name is stored as the empty text; the display name falls back.
    liste.SetzeZellText(zeileMitTag(u8("Node|3")), 1, QString());
    Komponenten_CellTextChanged(m, liste, zeileMitTag(u8("Node|3")), 1);
    // Present but empty is not the same as missing, so both the presence and the content are
    // checked.
    ASSERT_TRUE(m.node.at(3).name.has_value());
    EXPECT_EQ(*m.node.at(3).name, QString());
    // The default name of id 3 is its number plus one.
    EXPECT_EQ(m.HoleKnotenName(3), u8("4"));
}

TEST_F(KomponentenListeTest, UmbenennenInAnderenSpaltenOderOhneZielSpeichertNichts) {
    baueDreieck();
    const KnotenMap knotenVorher = m.node;
    const StabMap stäbeVorher = m.beams;
    // Columns 0 and 2: not even the cell is touched.
    liste.SetzeZellText(0, 0, u8("Knoten ä"));
    // SetzeZellText above counts as a write too, so the counter is reset before the handler runs.
    liste.zellSchreibungen = 0;
    Komponenten_CellTextChanged(m, liste, 0, 0);
    Komponenten_CellTextChanged(m, liste, 0, 2);
    EXPECT_EQ(liste.zellSchreibungen, 0);
    EXPECT_EQ(liste.ZellText(0, 0), u8("Knoten ä"));

    TabellenListe fremd;
    fremd.zeile(u8("Knoten 9"), u8("neu ä"), u8("Node|8"));     // node gone
    fremd.zeile(u8("Stab 9"), u8("neu"), u8("Beam|8"));         // bar gone
    // Node 3 has the positions 0 to 2, so 3 is the first invalid index.
    fremd.zeile(u8("Kraft"), u8("neu"), u8("Force|3|3"));       // index = number of loads
    fremd.zeile(u8("Kraft"), u8("neu"), u8("Force|3|-1"));      // negative index
    fremd.zeile(u8("Kraft"), u8("neu"), u8("Force|8|0"));       // node gone
    fremd.zeile(u8("?"), u8("neu"), u8("Lager|0"));             // no known prefix
    for (qint64 z = 0; z < fremd.Zeilenzahl(); ++z) Komponenten_CellTextChanged(m, fremd, z, 1);
    // The filter works on the cell whether or not a record is found for it: "neu ä" loses the
    // blank and the umlaut.
    EXPECT_EQ(fremd.ZellText(0, 1), u8("neu"));  // the cell shows the filtered text all the same
    EXPECT_EQ(m.node, knotenVorher);
    EXPECT_EQ(m.beams, stäbeVorher);
    EXPECT_TRUE(dialog.protokoll.empty());

    // The last index renames the last load.
    fremd.zeile(u8("Kraft"), u8("letzte"), u8("Force|3|2"));
    Komponenten_CellTextChanged(m, fremd, fremd.letzte, 1);
    EXPECT_EQ(m.node.at(3).forces[2].name, u8("letzte"));
}

TEST_F(KomponentenListeTest, NamenÜberlebenDieAktualisierungUndErscheinenNachDemNeuaufbau) {
    baueDreieck();
    liste.SetzeZellText(zeileMitTag(u8("Beam|0")), 1, u8("Untergurt"));
    Komponenten_CellTextChanged(m, liste, zeileMitTag(u8("Beam|0")), 1);
    // This edit rebuilds every row from the records, so the name survives only if it was stored in
    // the bar and not just in the cell.
    m.FügehinzuKnoten(false);  // refresh and refill
    EXPECT_EQ(m.beams.at(0).name, u8("Untergurt"));
    EXPECT_EQ(liste.ZellText(zeileMitTag(u8("Beam|0")), 1), u8("Untergurt"));
}

// ---------------------------------------------------------------------------------------
// Key filter

TEST_F(KomponentenListeTest, TastenfilterLässtNurNamenszeichenBisZehnDurch) {
    for (int i = 0; i < 5; ++i) liste.zeile(u8("Knoten"), {}, ZeilenkennungKnoten(i));
    const auto taste = [](char16_t c) { return QString(QChar(c)); };
    // verbraucht is the return value, true when the key must not reach the text field. In this
    // table it always goes together with a beep.
    struct Fall {
        QString taste;
        QString text;
        bool verbraucht;
        bool piep;
    };
    // The limit is ten characters: with nine in the cell a letter still passes, with ten it is
    // refused.
    const QString neun = u8("abcdefghi"), zehn = u8("abcdefghij"), elf = u8("abcdefghijk");
    // Codes 8, 28 to 31 and 127 pass even when the text is over the limit. Codes 1, 22 and 27 are
    // refused with a beep although the cell is empty.
    const std::vector<Fall> fälle = {
        {u8("a"), {}, false, false},          {u8("Z"), neun, false, false},  {u8("0"), {}, false, false},
        {u8("9"), {}, false, false},          {u8("_"), {}, false, false},    {u8("a"), zehn, true, true},
        {u8("_"), elf, true, true},           {u8(" "), {}, true, true},      {u8("-"), {}, true, true},
        {u8("."), {}, true, true},            {u8("ä"), {}, true, true},      {u8("ß"), {}, true, true},
        {u8("é"), {}, true, true},            {u8("\u212A"), {}, true, true},  // Kelvin sign, folds to k
        {taste(8), elf, false, false},        {taste(127), elf, false, false}, {taste(28), elf, false, false},
        {taste(29), {}, false, false},        {taste(30), {}, false, false},  {taste(31), elf, false, false},
        {taste(27), {}, true, true},          {taste(1), {}, true, true},     {taste(22), {}, true, true},
    };
    for (const Fall& f : fälle) {
        liste.SetzeZellText(2, 1, f.text);
        // Reset for each key, so the count below is that of a single call.
        dialog.piepser = 0;
        EXPECT_EQ(Komponenten_CellKeyDown(m, liste, 2, 1, f.taste), f.verbraucht) << f.taste.toStdString();
        EXPECT_EQ(dialog.piepser, f.piep ? 1 : 0) << f.taste.toStdString();
        EXPECT_EQ(liste.ZellText(2, 1), f.text);  // the filter never changes the text
    }
    EXPECT_TRUE(liste.bearbeitet.empty());

    // Columns other than 1: False at once, whatever the key.
    dialog.piepser = 0;
    // Includes keys that column 1 would refuse or use for moving on, to show that the column is
    // checked first.
    for (int spalte : {0, 2})
        for (const QString& t : {u8("ä"), taste(13), taste(27)})
            EXPECT_FALSE(Komponenten_CellKeyDown(m, liste, 2, spalte, t));
    EXPECT_EQ(dialog.piepser, 0);
    EXPECT_TRUE(liste.bearbeitet.empty());
}

TEST_F(KomponentenListeTest, EingabeUndTabWandernZurNächstenNamenszelle) {
    for (int i = 0; i < 5; ++i) liste.zeile(u8("Knoten"), {}, ZeilenkennungKnoten(i));
    EXPECT_TRUE(Komponenten_CellKeyDown(m, liste, 2, 1, QString(QChar(13))));
    EXPECT_TRUE(Komponenten_CellKeyDown(m, liste, 4, 1, QString(QChar(13))));
    EXPECT_TRUE(Komponenten_CellKeyDown(m, liste, 0, 1, QString(QChar(9))));
    EXPECT_TRUE(Komponenten_CellKeyDown(m, liste, 4, 1, QString(QChar(9))));
    // With five rows, 2 leads to 3 and 0 to 1, while 4 wraps round to 0. Codes 13 and 9 behave
    // alike.
    const std::vector<std::pair<qint64, int>> erwartet{{3, 1}, {0, 1}, {1, 1}, {0, 1}};
    EXPECT_EQ(liste.bearbeitet, erwartet);
    // A single row: the same cell again.
    TabellenListe eine;
    eine.zeile(u8("Knoten"), {}, ZeilenkennungKnoten(0));
    EXPECT_TRUE(Komponenten_CellKeyDown(m, eine, 0, 1, QString(QChar(13))));
    EXPECT_EQ(eine.bearbeitet, (std::vector<std::pair<qint64, int>>{{0, 1}}));
    // Both keys are used up for moving on, not refused, so there is no beep.
    EXPECT_EQ(dialog.piepser, 0);
}

TEST(Namenszeichen, FilterUndTastenfilterTeilenDieMenge) {
    // The permitted set is spelled out here, so the character test and the rename filter are both
    // measured against the same independent list.
    const QString ascii = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    // Every allowed character survives the rename filter; every other character up to the
    // letter-like symbols (Kelvin sign, long s and the like among them) goes.
    int anzahl = 0;
    // Starts at 1 to leave out the null character and stays well below the surrogate range, so
    // each code is a single QChar.
    for (char32_t c = 1; c < 0x2200; ++c) {
        const QString s = QString::fromUcs4(&c, 1);
        const bool erlaubt = s.size() == 1 && IstErlaubtesNamenszeichen(s[0]);
        anzahl += erlaubt ? 1 : 0;
        EXPECT_EQ(erlaubt, ascii.contains(s)) << static_cast<int>(c);
        EXPECT_EQ(StavoraModell::EntferneUnerlaubteZeichen(s), erlaubt ? s : QString()) << static_cast<int>(c);
    }
    // 26 small letters, 26 capitals, 10 digits and the underscore. The count confirms that the
    // loop met the whole set.
    EXPECT_EQ(anzahl, 63);
}

}  // namespace
