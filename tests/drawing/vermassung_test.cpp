/*
 * Checks the dimension chains that ZeichneVermassung draws around the nodes: a horizontal one 100
 * below the largest z and a vertical one 100 left of the smallest x. A chain consists of its line,
 * then ticks and labels with distances in metres. The tests tell the labels of the two chains
 * apart by their height on the canvas. Expected label places are built from measured text sizes,
 * so they do not depend on the font.
 */
#include "drawing/vermassung.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

namespace {

using Art = Zeichenflaeche::Aufruf::Art;

class Vermassung : public ::testing::Test {
protected:
    StavoraModell m;
    Leinwand l{600, 400};
    // The texts of the horizontal chain (those below the line) in drawing order.
    std::vector<Zeichenflaeche::Aufruf> untereTexte(double linieY) const {
        std::vector<Zeichenflaeche::Aufruf> out;
        for (const auto& a : l.von(Art::Text))
            if (a.punkte[0].y() > linieY) out.push_back(a);
        return out;
    }
};

TEST_F(Vermassung, OhneKnotenWirdNichtsGezeichnetUndNichtsGesetzt) {
    l.g->setPenSize(3);
    l.g->setFontSize(20);
    ZeichneVermassung(m, *l.g);
    EXPECT_TRUE(l.g->aufrufe.empty());
    EXPECT_EQ(l.g->penSize(), 3);
    EXPECT_EQ(l.g->fontSize(), 20);
}

TEST_F(Vermassung, EinKnoten) {
    Knoten(m, 0, 200, 100);
    ZeichneVermassung(m, *l.g);
    const auto linien = l.von(Art::Linie);
    // In drawing order: horizontal line, its tick, vertical line, its tick. With one node both
    // chain lines have no length but are still drawn.
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_TRUE(PunktNahe(linien[0].punkte[0], {200, 200}));
    EXPECT_TRUE(PunktNahe(linien[0].punkte[1], {200, 200}));
    EXPECT_TRUE(PunktNahe(linien[1].punkte[0], {200, 195}));
    EXPECT_TRUE(PunktNahe(linien[1].punkte[1], {200, 205}));
    EXPECT_TRUE(PunktNahe(linien[2].punkte[0], {100, 100}));  // vertical line of zero length
    EXPECT_TRUE(PunktNahe(linien[3].punkte[0], {95, 100}));
    EXPECT_EQ(linien[0].farbe, QColor(85, 85, 85));
    EXPECT_EQ(linien[0].stift, 1);

    const auto texte = l.von(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, QStringLiteral("0.0 m"));
    EXPECT_EQ(texte[0].schriftgroesse, 10);
    const double w = l.g->TextWidth(QStringLiteral("0.0 m"));
    EXPECT_TRUE(PunktNahe(texte[0].punkte[0], {200 - w / 2, 215}, 1e-9));
    EXPECT_DOUBLE_EQ(texte[1].punkte[0].x() + w, 200 - 115) << "right edge at minX - 115";
    // The recorded point is on the baseline, so the text is moved down by part of its ascent to
    // sit level with the node.
    EXPECT_DOUBLE_EQ(texte[1].punkte[0].y(), 100 + l.g->TextAscent() * 0.5 - l.g->TextHeight() / 7);
}

TEST_F(Vermassung, AbstaendeInMeternVomLinkestenKnotenMitDreiStellen) {
    m.Dezimalstellen = 0;  // not used by the chains
    Knoten(m, 0, 0, 0);
    Knoten(m, 1, 40, 0);
    Knoten(m, 2, 60, 0);
    Knoten(m, 3, 61.25, 0);  // within 1.25 of 60: a tick of its own
    Knoten(m, 4, 40.9, 0);   // within 1.0 of 40: none
    ZeichneVermassung(m, *l.g);
    QStringList unten;
    for (const auto& t : untereTexte(100)) unten << t.text;
    // 40 units are 1 m here, so 60 gives 1.5 and 61.25 gives 1.53125, cut to three decimals.
    // Labels come in order of position, not of node id.
    EXPECT_EQ(unten, QStringList({"0.0 m", "1.0 m", "1.5 m", "1.531 m"}));

    Leinwand halb;
    // Raster 50 halves the distances: the 40 units that read 1.0 m above now read 0.5 m.
    m.Raster = 50;
    ZeichneVermassung(m, *halb.g);
    EXPECT_EQ(halb.texte(QStringLiteral("0.5 m")).size(), 1u);
}

TEST_F(Vermassung, ErsterWertEinerGruppeZaehltUrsprungIstMinX) {
    Knoten(m, 0, 0.8, 0);
    Knoten(m, 1, 0, 0);
    Knoten(m, 2, 1.6, 0);
    ZeichneVermassung(m, *l.g);
    const auto unten = untereTexte(100);
    ASSERT_EQ(unten.size(), 1u);
    // Nodes are grouped in the order they were added, before sorting. 0.8 comes first, and 0 and
    // 1.6 are both within 1.0 of it, so one tick remains. Its distance still counts from the
    // smallest x, 0: 0.8 / 40 = 0.02.
    EXPECT_EQ(unten[0].text, QStringLiteral("0.02 m"));
}

TEST_F(Vermassung, UeberlappendeBeschriftungenWeichenInReihenUndSpaltenAus) {
    Knoten(m, 0, 0, 0);
    Knoten(m, 1, 10, 10);   // label overlaps the first: row 1, vertical: column 1
    Knoten(m, 2, 200, 200);  // free again: row 0, column 0
    ZeichneVermassung(m, *l.g);
    const double th = l.g->TextHeight();
    const auto unten = untereTexte(250);
    ASSERT_EQ(unten.size(), 3u);
    EXPECT_DOUBLE_EQ(unten[0].punkte[0].y(), 300 + 15);
    // One row further down is the text height plus a gap of 2.
    EXPECT_DOUBLE_EQ(unten[1].punkte[0].y(), 300 + 15 + th + 2);
    EXPECT_DOUBLE_EQ(unten[2].punkte[0].y(), 300 + 15);

    std::vector<Zeichenflaeche::Aufruf> links;
    for (const auto& a : l.von(Art::Text))
        if (a.punkte[0].y() < 250) links.push_back(a);
    ASSERT_EQ(links.size(), 3u);
    const double lineX = -100;
    const double w1 = l.g->TextWidth(links[1].text);
    // The vertical chain measures from the lowest node: (200 - 10) / 40 = 4.75.
    EXPECT_EQ(links[1].text, QStringLiteral("4.75 m"));
    // Column 1 moves the label left by its own width plus 10, in addition to the usual gap of 15.
    EXPECT_DOUBLE_EQ(links[1].punkte[0].x(), lineX - 15 - w1 - (w1 + 10));
    EXPECT_DOUBLE_EQ(links[2].punkte[0].x() + l.g->TextWidth(links[2].text), lineX - 15);
}

}  // namespace
