/*
 * Checks the report that PrüfeFachwerkBestimmtheit builds by comparing the bar count s with 2k -
 * r, where k is the number of nodes and r the number of support reactions. A helper builds a model
 * with chosen counts, and another cuts the returned text into lines that the tests address by
 * index. One line added or dropped near the top of the report therefore shifts the indexed checks.
 * The first test fixes the whole text, and the later ones look at the parts that depend on the
 * counts.
 */
#include "model/stavora_modell.h"
#include "solver/statische_bestimmtheit.h"

#include <gtest/gtest.h>

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

// k nodes in a row, s bars between neighbours (and back to the first when s >= k), supports
// on the first nodes.
StavoraModell Fachwerk(int k, int s, std::initializer_list<const char*> lager) {
    StavoraModell m;
    for (int i = 0; i < k; ++i) {
        KnotenDaten n;
        n.x = 40.0 * i;
        n.z = (i % 2) * 40.0;
        m.node.insert_or_assign(i, n);
    }
    int i = 0;
    // Supports go to ids 0, 1 and so on, so the list must not be longer than k.
    for (const char* l : lager) m.node.at(i++).support = QString::fromUtf8(l);
    for (int b = 0; b < s; ++b) {
        StabDaten st;
        // The modulo closes the ring: with k = 3, bar 2 joins nodes 2 and 0. With k = 4 and s = 5,
        // bar 4 joins nodes 0 and 1 again, which is enough where just the number of bars matters.
        st.node1 = b % k;
        st.node2 = (b + 1) % k;
        m.beams.insert_or_assign(b, st);
    }
    return m;
}

QStringList Zeilen(const QString& text) {
    // The last line must end in a line break too. The split then leaves an empty piece at the end,
    // which is removed so that indexes and sizes count real lines.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList z = text.split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

TEST(StatischeBestimmtheit, DeterminateTriangleGivesTheFullText) {
    const StavoraModell m = Fachwerk(3, 3, {"festlager_unten", "loslager_unten"});
    const QStringList z = Zeilen(PrüfeFachwerkBestimmtheit(m));
    const QStringList erwartet = {
        u8("┌── [TITEL_1]Schritt 1: Statische Bestimmtheit des Fachwerks[/TITEL_1]"),
        u8("        Die Gleichung für die statische Bestimmtheit eines **ebenen Fachwerks mit zwei Auflagern** lautet:"),
        u8("        [TITEL_3]s = 2k - 3[/TITEL_3]"),
        u8("          ▪ s = Anzahl der Stäbe"),
        u8("          ▪ k = Anzahl der Knoten"),
        u8("          ▪ 2k: Zwei Gleichgewichtsbedingungen pro Knoten (∑Fx, ∑Fz)"),
        u8("          ▪ −3: Anzahl der Auflagerreaktionen (∑Fx, ∑Fz, ∑M)"),
        u8("        [TITEL_3]Gegebene Werte:[/TITEL_3]"),
        u8("          ▪ s = 3 (Anzahl der Stäbe)"),
        u8("          ▪ k = 3 (Anzahl der Knoten)"),
        u8("        [TITEL_3]Berechnung:[/TITEL_3]"),
        u8("          ▪ Links: s = 3"),
        u8("          ▪ Rechts: 2k - 3 = 2 × 3 - 3 = 3"),
        u8("        [TITEL_3]Ergebnis: [COLOR_START:25, 111, 61]Statisch bestimmt[/COLOR_END][/TITEL_3]"),
        u8("          Das Fachwerk ist statisch bestimmt, da die Gleichung erfüllt ist."),
        u8("└───────────────────────────────"),
    };
    EXPECT_EQ(z, erwartet);
    // QString counts UTF-16 units, not bytes, so this is the corner plus 31 dashes.
    EXPECT_EQ(z.last().size(), 32);
}

// Two fixed supports give r = 4, the capital F included, so 2 × 3 - 4 = 2 and one of the three
// bars is extra. That adds a line to the 16 of the determinate report.
TEST(StatischeBestimmtheit, OverDeterminateNamesTheExtraBars) {
    const StavoraModell m = Fachwerk(3, 3, {"festlager_unten", "Festlager_oben"});
    const QStringList z = Zeilen(PrüfeFachwerkBestimmtheit(m));
    ASSERT_EQ(z.size(), 17);
    EXPECT_EQ(z[2], u8("        [TITEL_3]s = 2k - 4[/TITEL_3]"));
    EXPECT_EQ(z[6], u8("          ▪ −4: Anzahl der Auflagerreaktionen (∑Fx, ∑Fz)"));
    EXPECT_EQ(z[12], u8("          ▪ Rechts: 2k - 4 = 2 × 3 - 4 = 2"));
    EXPECT_EQ(z[13], u8("        [TITEL_3]Ergebnis: [COLOR_START:186, 74, 0]Überbestimmt[/COLOR_END][/TITEL_3]"));
    EXPECT_EQ(z[14], u8("          Das Fachwerk ist überbestimmt – es sind zu viele Stäbe vorhanden."));
    EXPECT_EQ(z[15], u8("          ▪ Es gibt 1 zusätzliche Stäbe."));
}

// One fixed support gives 2 × 2 - 2 = 2 against a single bar, so one is missing.
TEST(StatischeBestimmtheit, UnderDeterminateNamesTheMissingBars) {
    const StavoraModell m = Fachwerk(2, 1, {"festlager_unten"});
    const QStringList z = Zeilen(PrüfeFachwerkBestimmtheit(m));
    ASSERT_EQ(z.size(), 17);
    EXPECT_EQ(z[13], u8("        [TITEL_3]Ergebnis: [COLOR_START:146, 43, 33]Unterbestimmt[/COLOR_END][/TITEL_3]"));
    EXPECT_EQ(z[14], u8("          Das Fachwerk ist unterbestimmt – es fehlen tragende Verbindungen."));
    EXPECT_EQ(z[15], u8("          ▪ Es fehlen 1 Stäbe."));
}

TEST(StatischeBestimmtheit, CountsReactionsByPrefixIgnoringCase) {
    struct Fall {
        std::initializer_list<const char*> lager;
        int r;
    };
    // A fixed support counts 2 and a sliding one 1, whatever follows the prefix. Names one letter
    // short of it, such as "festlage", count 0.
    const Fall fälle[] = {{{"loslager_links"}, 1},           {{"festlager_rechts"}, 2},
                          {{"loslager_oben", "LOSLAGER_unten"}, 2}, {{"", "lager"}, 0},
                          {{"festlage", "loslage"}, 0},       {{"FestLagerX", "loslagerY"}, 3}};
    for (const Fall& f : fälle) {
        StavoraModell m = Fachwerk(4, 5, f.lager);
        const QStringList z = Zeilen(PrüfeFachwerkBestimmtheit(m));
        EXPECT_EQ(z[2], u8("        [TITEL_3]s = 2k - ") + QString::number(f.r) + "[/TITEL_3]");
        // The moment sum is named in the heading line just for r = 3.
        EXPECT_EQ(z[6].contains(u8(", ∑M")), f.r == 3) << f.r;
        EXPECT_EQ(z[12], u8("          ▪ Rechts: 2k - ") + QString::number(f.r) + u8(" = 2 × 4 - ") + QString::number(f.r) +
                             " = " + QString::number(8 - f.r));
    }
}

TEST(StatischeBestimmtheit, LooseNodeCountsAndDecimalsDoNotMatter) {
    StavoraModell m = Fachwerk(4, 3, {"festlager_unten", "loslager_unten"});  // node 3 has no bar
    // Bars 0-1 and 1-2 remain, yet the loose node still counts in k: 2 × 4 - 3 = 5, less two bars,
    // leaves 3 missing.
    m.beams.erase(2);
    m.Dezimalstellen = 7;
    const QString vorher = PrüfeFachwerkBestimmtheit(m);
    EXPECT_TRUE(vorher.contains(u8("          ▪ Rechts: 2k - 3 = 2 × 4 - 3 = 5\r\n")));
    EXPECT_TRUE(vorher.contains(u8("          ▪ Es fehlen 3 Stäbe.\r\n")));
    m.Dezimalstellen = 0;
    EXPECT_EQ(PrüfeFachwerkBestimmtheit(m), vorher);
    // The report is returned and not appended to the model, whose output still holds its initial
    // "0".
    EXPECT_EQ(m.Ausgabestring, "0");
}
}  // namespace
