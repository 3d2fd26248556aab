/*
 * Exercises the deletions and the refused edits of StavoraModell through a dialog that records
 * instead of showing windows. A small structure is built, one operation runs, and the dialog
 * stores what it was asked or told and hands back a preset button index. The tests then compare
 * the recorded texts, buttons and icons with the expected ones and look at the model to see
 * whether the operation went through. The model gets the dialog as a pointer, so each test
 * declares the dialog first and it outlives the model.
 */
#include "model/stavora_modell.h"
#include "modell_hilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The confirmations before a deletion and the refusals of the editing operations: exact
// question, explanation, buttons, icon and title, and that only the first button goes on.
namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

class AufzeichnenderDialog : public Benutzerdialog {
public:
    // The members are filled by position in frageMitErklaerung, so their order must match the
    // braces there.
    struct Frage {
        QString text, erklaerung;
        QStringList knoepfe;
        Symbol symbol;
    };
    struct Meldung {
        QString text, titel;
        Symbol symbol;
    };
    void meldung(const QString& text, const QString& titel, Symbol symbol) override {
        meldungen.push_back({text, titel, symbol});
    }
    // ADD_FAILURE marks the test as failed but lets it run on, so a value still has to be
    // returned; false declines.
    bool frageJaNein(const QString&, const QString&) override {
        ADD_FAILURE() << "no yes/no question expected";
        return false;
    }
    int frageMitKnoepfen(const QString&, const QString&, const QStringList&, Symbol) override {
        ADD_FAILURE() << "every confirmation carries its explanation";
        return -1;
    }
    // The answer is the index of the pressed button, taken unchanged from antwort.
    int frageMitErklaerung(const QString& text, const QString& erklaerung, const QStringList& knoepfe,
                           Symbol symbol) override {
        fragen.push_back({text, erklaerung, knoepfe, symbol});
        return antwort;
    }
    void piep() override {}

    std::vector<Frage> fragen;
    std::vector<Meldung> meldungen;
    // -1 matches no button, so a test that sets no answer confirms nothing.
    int antwort = -1;
};

// Node 0 with a support and two loads, node 1, bar 0 between them.
void Aufbau(StavoraModell& m) {
    // Both loads sit on node 0 with the ids 0 and 1, which are also their positions, so
    // LöscheKraft(0, 1) hits the second and index 2 lies just past the end.
    SetzeKnoten(m, 0, 0, 0, QStringLiteral("festlager_unten"));
    SetzeKnoten(m, 1, 40, 0);
    SetzeStab(m, 0, 0, 1);
    SetzeKraft(m, 0, 0);
    SetzeKraft(m, 0, 1);
    m.AktualisierenAlleElemente();
}

TEST(Bestaetigung, QuestionsExplanationsButtonsAndIcons) {
    using S = Benutzerdialog::Symbol;
    const QString unwiderruflich = u8("Diese Aktion kann nicht rückgängig gemacht werden.");
    struct Fall {
        const char* name;
        std::function<void(StavoraModell&)> aktion;
        // True once the deletion has taken effect. One predicate serves both outcomes because its
        // result is compared with antwort == 0.
        std::function<bool(const StavoraModell&)> ausgeführt;
        QString text, erklaerung;
        QStringList knoepfe;
        S symbol;
    };
    // Deleting everything is the odd row: it has its own button texts and no icon, while the other
    // four warn and offer "Ja" and "Nein".
    const Fall fälle[] = {
        {"Lager", [](StavoraModell& m) { m.LöscheLager(0); },
         [](const StavoraModell& m) { return m.node.at(0).support.isEmpty(); }, u8("Möchten Sie das Lager wirklich löschen?"),
         unwiderruflich, {"Ja", "Nein"}, S::Warnung},
        {"Knoten", [](StavoraModell& m) { m.LöschenKnoten(1); },
         [](const StavoraModell& m) { return !m.node.contains(1); }, u8("Möchten Sie den Knoten wirklich löschen?"),
         u8("Alle verbundenen Stäbe werden ebenfalls gelöscht. Diese Aktion kann nicht rückgängig gemacht werden."),
         {"Ja", "Nein"}, S::Warnung},
        {"Stab", [](StavoraModell& m) { m.LöscheStab(0); }, [](const StavoraModell& m) { return m.beams.empty(); },
         u8("Möchten Sie den Stab S₁ wirklich löschen?"), unwiderruflich, {"Ja", "Nein"}, S::Warnung},
        {"Kraft", [](StavoraModell& m) { m.LöscheKraft(0, 1); },
         [](const StavoraModell& m) { return m.node.at(0).forces.size() == 1; },
         u8("Möchten Sie diese Kraft wirklich löschen?"), unwiderruflich, {"Ja", "Nein"}, S::Warnung},
        {"Alles", [](StavoraModell& m) { m.LöscheAlles(); }, [](const StavoraModell& m) { return m.node.empty(); },
         u8("Möchten Sie wirklich alles löschen?"), unwiderruflich, {u8("Ja, alles löschen"), "Abbrechen"}, S::Keins},
    };
    for (const Fall& f : fälle) {
        // Declining with the second button and closing the dialog both leave everything as it was.
        for (int antwort : {1, -1, 0}) {
            // A new dialog and model for each pair of case and answer, since a deletion that went
            // through would leave nothing for the next round to delete.
            AufzeichnenderDialog dialog;
            StavoraModell m(&dialog);
            Aufbau(m);
            // A selection is needed to see the reset: it must fall to -1 after a deletion and stay
            // at 1 after a refusal, even when node 1 itself is not the target.
            m.selectedNodeID = 1;
            dialog.antwort = antwort;
            f.aktion(m);
            // Fatal on purpose of the next line, which reads element 0.
            ASSERT_EQ(dialog.fragen.size(), 1u) << f.name;
            const auto& frage = dialog.fragen[0];
            EXPECT_EQ(frage.text, f.text) << f.name;
            EXPECT_EQ(frage.erklaerung, f.erklaerung) << f.name;
            EXPECT_EQ(frage.knoepfe, f.knoepfe) << f.name;
            EXPECT_EQ(frage.symbol, f.symbol) << f.name;
            EXPECT_TRUE(dialog.meldungen.empty()) << f.name;
            EXPECT_EQ(f.ausgeführt(m), antwort == 0) << f.name << " " << antwort;
            EXPECT_EQ(m.selectedNodeID, antwort == 0 ? -1 : 1) << f.name << " " << antwort;
        }
    }
}

TEST(Bestaetigung, RefusalsArePlainMessagesWithoutTitle) {
    AufzeichnenderDialog dialog;
    StavoraModell m(&dialog);
    Aufbau(m);
    // Together with node 0 this makes two supports, so the one requested for node 1 would be the
    // third.
    SetzeKnoten(m, 2, 80, 0, QStringLiteral("loslager_unten"));
    m.FügehinzuLager(1, QStringLiteral("loslager_links"));
    // Node 9 does not exist; this call and the next meet the same condition but report it in
    // different words.
    m.FügehinzuKraft(9, 1, 0, {});
    m.LöscheKraft(9, 0);
    m.LöscheKraft(0, 2);
    const QStringList erwartet = {u8("Es sind bereits zwei Lager definiert."), u8("Knoten existiert nicht."),
                                  u8("Der angegebene Knoten existiert nicht."),
                                  u8("Ungültiger Index für die zu entfernende Kraft.")};
    // Must be fatal: the loop runs over the recorded messages and would index past erwartet if
    // there were more of them.
    ASSERT_EQ(dialog.meldungen.size(), static_cast<std::size_t>(erwartet.size()));
    for (std::size_t i = 0; i < dialog.meldungen.size(); ++i) {
        EXPECT_EQ(dialog.meldungen[i].text, erwartet[static_cast<qsizetype>(i)]);
        EXPECT_TRUE(dialog.meldungen[i].titel.isEmpty());
        EXPECT_EQ(dialog.meldungen[i].symbol, Benutzerdialog::Symbol::Keins);
    }
    // A refused deletion stops before its confirmation, so the user is not asked about something
    // that cannot happen.
    EXPECT_TRUE(dialog.fragen.empty());
}
}  // namespace
