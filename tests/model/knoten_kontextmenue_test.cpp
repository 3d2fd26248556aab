// The node context menu built from the records, and what each chosen entry does.
#include "model/knoten_kontextmenue.h"
#include "modell_hilfen.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Takes the labels of the direct children only, in menu order; submenus have to be compared
// separately.
QStringList Texte(const KontextmenüEintrag& e) {
    QStringList out;
    for (const auto& k : e.kinder) out << k.text;
    return out;
}

// Searches the direct children for the exact text. The result points into e, so it is valid only
// as long as that entry lives and its children are not replaced.
const KontextmenüEintrag* Kind(const KontextmenüEintrag& e, const QString& text) {
    for (const auto& k : e.kinder)
        if (k.text == text) return &k;
    return nullptr;
}

// An entry without a tag, as the fixed commands have it: the handler can go by the text alone.
KontextmenüEintrag Wahl(const QString& text) { return KontextmenüEintrag{text, std::nullopt, {}, false}; }
// The label names no command, so only typ and id can decide what happens.
KontextmenüEintrag Wahl(const QString& typ, qint64 id) {
    return KontextmenüEintrag{QStringLiteral("X (1.00 kN)"), Kontextmenükennung{typ, id}, {}, false};
}

class Kontextmenü : public ::testing::Test {
protected:
    // Every repaint request of the model is counted, which lets the tests tell one repaint from
    // none or several.
    void SetUp() override {
        m.setzeDialog(&dialog);
        m.neuZeichnen = [this] { ++neuZeichnungen; };
    }
    // A missing menu fails the test here, and value_or then supplies an empty entry, so the caller
    // goes on without an exception from an empty optional.
    KontextmenüEintrag menü() {
        auto e = BaueKnotenKontextmenü(m);
        EXPECT_TRUE(e.has_value());
        return e.value_or(KontextmenüEintrag{});
    }
    void wähle(const KontextmenüEintrag& e) { KontextmenüaktionVerarbeiten(m, e, fenster); }

    // Declared before the model, which keeps a pointer to it, and therefore destroyed after it.
    SkriptDialog dialog;
    StavoraModell m;
    // The window callbacks start unset; a test assigns those its chosen entries will call.
    KontextmenüFenster fenster;
    int neuZeichnungen = 0;
};

const QString kFest = QStringLiteral("Festlager");

// A menu needs a selected id that is also present in the node map; a fresh model has no selection.
TEST_F(Kontextmenü, OhneAuswahlKeinMenü) {
    EXPECT_FALSE(BaueKnotenKontextmenü(m).has_value());
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;  // id 0 is a node like any other
    EXPECT_TRUE(BaueKnotenKontextmenü(m).has_value());
    m.selectedNodeID = 5;  // gone: no menu rather than a failure
    EXPECT_FALSE(BaueKnotenKontextmenü(m).has_value());
}

// Without loads, bars and support the entries for deleting them are left out, and so is "Drehpunkt
// setzen".
TEST_F(Kontextmenü, NackterKnoten) {
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;
    const KontextmenüEintrag e = menü();
    EXPECT_EQ(Texte(e), (QStringList{"Kraft hinzufügen", "Lager hinzufügen", "Knoten Bearbeiten", "Knoten Löschen",
                                     "Kräftepolygon anzeigen"}));
    const KontextmenüEintrag* lager = Kind(e, QStringLiteral("Lager hinzufügen"));
    ASSERT_TRUE(lager);
    EXPECT_EQ(Texte(*lager), (QStringList{"Festlager", "Loslager"}));
    EXPECT_EQ(Texte(lager->kinder[0]), (QStringList{QString::fromUtf8("Festlager rechts ◀"), QString::fromUtf8("Festlager links ▶"),
                                                    QString::fromUtf8("Festlager oben ▼"), QString::fromUtf8("Festlager unten ▲")}));
    EXPECT_EQ(Texte(lager->kinder[1]), (QStringList{QString::fromUtf8("Loslager rechts ◀"), QString::fromUtf8("Loslager links ▶"),
                                                    QString::fromUtf8("Loslager oben ▼"), QString::fromUtf8("Loslager unten ▲")}));
    // The top-level commands carry no tag, because the selected node and their text say enough.
    for (const auto& k : e.kinder) EXPECT_FALSE(k.tag.has_value());
}

TEST_F(Kontextmenü, GelagerterKnotenMitLastenUndStäben) {
    SetzeKnoten(m, 0, 0, 0, QStringLiteral("festlager_unten"));
    SetzeKnoten(m, 1, 80, 0);
    SetzeKnoten(m, 2, 120, 160);
    SetzeStab(m, 0, 0, 1);
    // Node 0 is the second end here and the first end of bar 0; the menu must list both bars.
    SetzeStab(m, 1, 2, 0);
    SetzeKraft(m, 0, 3, 12.5);
    SetzeKraft(m, 0, 7, 7);
    SetzeKraft(m, 0, 9, 1234.567);
    // A load with its own name is shown by it, "&" included; the others get a default name from id
    // plus one, so id 3 reads F₄.
    m.node.at(0).forces[2].name = QStringLiteral("Wind & Schnee");
    m.AktualisierenAlleElemente();
    // Stored results reach the label with their sign and two decimals: -3.004 becomes -3.00.
    m.beams.at(0).force = 12.5;
    m.beams.at(1).force = -3.004;
    m.selectedNodeID = 0;

    KontextmenüEintrag e = menü();
    EXPECT_EQ(Texte(e), (QStringList{"Kraft hinzufügen", "Kraft löschen", "Stab löschen", "Lager löschen",
                                     "Drehpunkt setzen", "Knoten Bearbeiten", "Knoten Löschen", "Kräftepolygon anzeigen"}));
    const KontextmenüEintrag* kräfte = Kind(e, QStringLiteral("Kraft löschen"));
    ASSERT_TRUE(kräfte);
    EXPECT_EQ(Texte(*kräfte), (QStringList{QString::fromUtf8("F₄ (12.50 kN)"), QString::fromUtf8("F₈ (7.00 kN)"),
                                           QStringLiteral("Wind & Schnee (1234.57 kN)")}));
    for (qint64 i = 0; i < 3; ++i) {
        // The tag is optional, so its presence is asserted before it is read.
        ASSERT_TRUE(kräfte->kinder[i].tag);
        EXPECT_EQ(kräfte->kinder[i].tag->typ, QStringLiteral("kraft"));
        EXPECT_EQ(kräfte->kinder[i].tag->id, i);  // the position, not the load's id
    }
    const KontextmenüEintrag* stäbe = Kind(e, QStringLiteral("Stab löschen"));
    ASSERT_TRUE(stäbe);
    // The bars span 80 and 200 units, shown as 2.00 m and 5.00 m, which is 40 units to the metre.
    EXPECT_EQ(Texte(*stäbe), (QStringList{QString::fromUtf8("S₁ (12.50 kN, 2.00 m)"), QString::fromUtf8("S₂ (-3.00 kN, 5.00 m)")}));
    EXPECT_EQ(stäbe->kinder[1].tag->typ, QStringLiteral("stab"));
    EXPECT_EQ(stäbe->kinder[1].tag->id, 1);

    // The pivot gets no "Drehpunkt setzen"; "istDrehpunkt" false does.
    m.node.at(0).istDrehpunkt = true;
    EXPECT_FALSE(Kind(menü(), QStringLiteral("Drehpunkt setzen")));
    m.node.at(0).istDrehpunkt = false;
    EXPECT_TRUE(Kind(menü(), QStringLiteral("Drehpunkt setzen")));
}

// The nodes lie 50 units apart. With 40 units for Raster hundredths of a metre, Raster 100 gives
// 50 / 40 * 100 / 100 = 1.25 m, 1000 gives 12.50 m, and 1 gives 0.0125 m, shown as 0.01.
TEST_F(Kontextmenü, LängeUndKraftImStabeintrag) {
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 30, 40);
    SetzeStab(m, 0, 1, 0);
    m.AktualisierenAlleElemente();
    m.selectedNodeID = 0;
    struct Fall {
        qint64 raster;
        const char* text;
    } fälle[] = {{100, "S₁ (0.00 kN, 1.25 m)"}, {1000, "S₁ (0.00 kN, 12.50 m)"}, {1, "S₁ (0.00 kN, 0.01 m)"}};
    for (const auto& f : fälle) {
        m.Raster = f.raster;
        EXPECT_EQ(Kind(menü(), QStringLiteral("Stab löschen"))->kinder.at(0).text, QString::fromUtf8(f.text));
    }
    // Stale stored length after a drag: the label follows the current positions.
    m.Raster = 100;
    // Moves the node without a refresh: (120, 160) is 200 units from the origin, so 200 / 40 =
    // 5.00 m.
    m.node.at(1).x = 120;
    m.node.at(1).z = 160;
    EXPECT_EQ(Kind(menü(), QStringLiteral("Stab löschen"))->kinder.at(0).text, QString::fromUtf8("S₁ (0.00 kN, 5.00 m)"));
    // An end node gone: length 0; a connection without bar: no entry, but the submenu stays.
    m.node.at(0).connections[5] = true;
    // Bar 0 still names node 1 as an end, so the label has to cope with a missing record.
    m.node.erase(1);
    KontextmenüEintrag e = menü();
    const KontextmenüEintrag* stäbe = Kind(e, QStringLiteral("Stab löschen"));
    ASSERT_TRUE(stäbe);
    EXPECT_EQ(Texte(*stäbe), QStringList{QString::fromUtf8("S₁ (0.00 kN, 0.00 m)")});
    m.beams.clear();
    e = menü();
    // The assignment to e replaced its children, so the old pointer is no longer valid and the
    // entry must be looked up again.
    stäbe = Kind(e, QStringLiteral("Stab löschen"));
    ASSERT_TRUE(stäbe);
    EXPECT_TRUE(stäbe->kinder.empty());
    EXPECT_TRUE(stäbe->untermenü);
}

TEST_F(Kontextmenü, LagerUndDrehpunktTests) {
    SetzeKnoten(m, 0, 0, 0, QStringLiteral("   "));
    m.selectedNodeID = 0;
    // Blanks: the support test trims, the pivot test does not.
    KontextmenüEintrag e = menü();
    EXPECT_TRUE(Kind(e, QStringLiteral("Lager hinzufügen")));
    EXPECT_TRUE(Kind(e, QStringLiteral("Drehpunkt setzen")));
    // An empty support rules the pivot entry out, and so does the pivot flag set next.
    m.node.at(0).support.clear();
    m.node.at(0).istDrehpunkt = true;
    EXPECT_FALSE(Kind(menü(), QStringLiteral("Drehpunkt setzen")));
}

// Two decimals with a point and no grouping of thousands. A small negative value that rounds to
// zero loses its minus sign.
TEST_F(Kontextmenü, MenüZahl) {
    EXPECT_EQ(MenüZahl(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(MenüZahl(0.004), QStringLiteral("0.00"));
    EXPECT_EQ(MenüZahl(-0.004), QStringLiteral("0.00"));
    EXPECT_EQ(MenüZahl(12345.678), QStringLiteral("12345.68"));
}

TEST_F(Kontextmenü, LagerEinträge) {
    const std::pair<const char*, const char*> fälle[] = {
        {"Festlager rechts ◀", "festlager_rechts"}, {"Festlager links ▶", "festlager_links"},
        {"Festlager oben ▼", "festlager_oben"},     {"Festlager unten ▲", "festlager_unten"},
        {"Loslager rechts ◀", "loslager_rechts"},   {"Loslager links ▶", "loslager_links"},
        {"LOSLAGER OBEN ▼", "loslager_oben"},       {"Loslager unten ▲", "loslager_unten"},
    };
    // Nodes and undo list are cleared for each case, so the single undo step counted below belongs
    // to this choice. The upper-case row shows that the text is matched without regard to letter
    // case.
    for (const auto& [text, art] : fälle) {
        m.node.clear();
        m.UndoListe.clear();
        SetzeKnoten(m, 0, 0, 0);
        // One support already exists, so the chosen one is the second, which is still allowed.
        SetzeKnoten(m, 1, 80, 0, QStringLiteral("festlager_unten"));
        m.selectedNodeID = 0;
        const int vorher = neuZeichnungen;
        wähle(Wahl(QString::fromUtf8(text)));
        EXPECT_EQ(m.node.at(0).support, QString::fromLatin1(art)) << text;
        EXPECT_EQ(m.UndoListe.size(), 1u);
        EXPECT_EQ(m.selectedNodeID, -1);
        // Only an increase is required, since a successful edit may repaint more than once; the
        // refusal below is held to exactly one.
        EXPECT_GT(neuZeichnungen, vorher);
    }
    // Two supports elsewhere: refused with the message, and still repainted.
    SetzeKnoten(m, 2, 160, 0, QStringLiteral("loslager_unten"));
    // Node 0 still has the support from the last case. Without clearing it there would be three,
    // and the check for an unchanged node would fail.
    m.node.at(0).support.clear();
    m.selectedNodeID = 0;
    dialog.leeren();
    const int vorher = neuZeichnungen;
    wähle(Wahl(QString::fromUtf8("Festlager links ▶")));
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Es sind bereits zwei Lager definiert.")});
    EXPECT_TRUE(m.node.at(0).support.isEmpty());
    EXPECT_EQ(neuZeichnungen, vorher + 1);
}

// The bar id 7 and the load ids 10 to 12 differ from their positions, so confusing an id with a
// position shows up.
TEST_F(Kontextmenü, LöschenUndDrehpunkt) {
    SetzeKnoten(m, 0, 0, 0, QStringLiteral("festlager_unten"));
    SetzeKnoten(m, 1, 80, 0, QStringLiteral("loslager_unten"));
    SetzeKnoten(m, 5, 160, 0);
    SetzeStab(m, 7, 1, 5);
    SetzeKraft(m, 5, 10, 1);
    SetzeKraft(m, 5, 11, 2);
    SetzeKraft(m, 5, 12, 3);
    m.AktualisierenAlleElemente();

    m.selectedNodeID = 1;
    wähle(Wahl(QStringLiteral("Drehpunkt setzen")));
    EXPECT_TRUE(m.node.at(1).istDrehpunkt.value_or(false));
    // Setting the pivot records no undo step.
    EXPECT_TRUE(m.UndoListe.empty());

    // The third load entry of node 5 removes position 2, whatever its own id.
    m.selectedNodeID = 5;
    // Prepares the first button as the answer to the confirmation that the next choice brings up.
    dialog.antworteKnopf(0);
    wähle(Wahl(QStringLiteral("kraft"), 2));
    ASSERT_EQ(m.node.at(5).forces.size(), 2u);
    // Position 2 held id 12, so the ids 10 and 11 remain.
    EXPECT_EQ(m.node.at(5).forces[1].id, 11);

    // A bar entry names the bar alone, whichever node is selected.
    m.selectedNodeID = 0;
    dialog.antworteKnopf(0);
    // The bar joins nodes 1 and 5, not the selected node 0, and the upper-case type shows that
    // letter case does not count in tags either.
    wähle(Wahl(QStringLiteral("STAB"), 7));
    EXPECT_TRUE(m.beams.empty());

    // "Nein" to the node deletion: nothing changes, the selection stays, still a repaint.
    m.selectedNodeID = 0;
    dialog.antworteKnopf(1);
    int vorher = neuZeichnungen;
    wähle(Wahl(QStringLiteral("Knoten Löschen")));
    EXPECT_TRUE(m.node.contains(0));
    EXPECT_EQ(m.selectedNodeID, 0);
    EXPECT_EQ(neuZeichnungen, vorher + 1);
    EXPECT_TRUE(dialog.fragen().back().startsWith(QStringLiteral("Möchten Sie den Knoten wirklich löschen?")));

    dialog.antworteKnopf(0);
    wähle(Wahl(QStringLiteral("Lager löschen")));
    EXPECT_TRUE(m.node.at(0).support.isEmpty());

    m.selectedNodeID = 0;
    dialog.antworteKnopf(0);
    // The command text is matched in lower case as well.
    wähle(Wahl(QStringLiteral("knoten löschen")));
    EXPECT_FALSE(m.node.contains(0));

    // No matching text and a tag of another kind, or none: only the repaint.
    const auto vorherKnoten = m.node;
    vorher = neuZeichnungen;
    wähle(Wahl(QStringLiteral("lager"), 1));
    wähle(Wahl(QStringLiteral("Festlager")));
    EXPECT_EQ(m.node, vorherKnoten);
    // One repaint for each of the two choices without effect.
    EXPECT_EQ(neuZeichnungen, vorher + 2);
}

TEST_F(Kontextmenü, FensterEinträge) {
    SetzeKnoten(m, 3, 0, 0);
    m.selectedNodeID = 3;
    QStringList geöffnet;
    fenster.NeueKraftFenster = [&] { geöffnet << "kraft"; };
    fenster.KnotenBearbeitenFenster = [&] { geöffnet << "knoten"; };
    int zeichnungenBeimPlan = -1;
    // Notes the selection and the repaint count at the moment the window opens, which fixes the
    // order: the node is still selected then, and the repaint follows.
    fenster.KräftePlan = [&] {
        geöffnet << QStringLiteral("plan %1").arg(m.selectedNodeID);
        zeichnungenBeimPlan = neuZeichnungen;
    };
    wähle(Wahl(QStringLiteral("Kraft hinzufügen")));
    wähle(Wahl(QStringLiteral("Knoten Bearbeiten")));
    wähle(Wahl(QString::fromUtf8("Kräftepolygon anzeigen")));
    EXPECT_EQ(geöffnet, (QStringList{"kraft", "knoten", "plan 3"}));
    EXPECT_EQ(neuZeichnungen, zeichnungenBeimPlan + 1);  // the repaint comes after the window
}

// The error is reported with the prefix "Fehler: " and its own text. The repaint comes after the
// action and is therefore skipped, so the counter stays at 0.
TEST_F(Kontextmenü, FehlerWirdGemeldetOhneNeuzeichnen) {
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;
    fenster.KnotenBearbeitenFenster = [&] { throw std::runtime_error("kaputt"); };
    wähle(Wahl(QStringLiteral("Knoten Bearbeiten")));
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Fehler: kaputt")});
    EXPECT_EQ(neuZeichnungen, 0);
    // With an empty error text the bare prefix is still shown.
    fenster.KnotenBearbeitenFenster = [&] { throw std::runtime_error(""); };
    wähle(Wahl(QStringLiteral("Knoten Bearbeiten")));
    EXPECT_EQ(dialog.meldungen().back(), QStringLiteral("Fehler: "));
    // A failure that is no run-time error passes on to the caller's catch boundary.
    fenster.KnotenBearbeitenFenster = [&] { throw 42; };
    EXPECT_ANY_THROW(wähle(Wahl(QStringLiteral("Knoten Bearbeiten"))));
}

}  // namespace
