/*
 * Draws a dashed box around two points and checks the calls that the recording canvas kept, not
 * the pixels. Each table row gives the points, the margins and both labels. The test derives the
 * box from the row, then compares lines, labels and the drawing state left behind.
 */
#include "drawing/gestricheltes_rechteck.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

namespace {

using Art = Zeichenflaeche::Aufruf::Art;

// nX and nZ widen the box by that many 40-unit steps on both sides: 10 to 10 with nX = 1 spans -30
// to 50.
struct Fall {
    double x1, z1, x2, z2;
    qint64 nX, nZ;
    const char* textX;
    const char* textZ;
};

class GestricheltesRechteck : public ::testing::TestWithParam<Fall> {};

TEST_P(GestricheltesRechteck, KastenUndVorzeichenbehafteteRasterschritte) {
    const Fall f = GetParam();
    StavoraModell m;
    Leinwand l(400, 400);
    // Keeps negative coordinates inside the picture; the recorded points are compared without this
    // shift.
    l.g->Translate(200, 200);
    ZeichneGestricheltesRechteck(m, *l.g, f.x1, f.z1, f.x2, f.z2, f.nX, f.nZ);

    const auto linien = l.von(Art::Linie);
    ASSERT_EQ(linien.size(), 4u);
    const double links = std::min(f.x1, f.x2) - f.nX * 40.0, oben = std::min(f.z1, f.z2) - f.nZ * 40.0;
    const double breite = std::abs(f.x2 - f.x1) + 2 * f.nX * 40.0, hoehe = std::abs(f.z2 - f.z1) + 2 * f.nZ * 40.0;
    EXPECT_TRUE(PunktNahe(linien[0].punkte[0], {links, oben}));
    EXPECT_TRUE(PunktNahe(linien[1].punkte[1], {links + breite, oben + hoehe}));
    for (const auto& a : linien) {
        EXPECT_TRUE(a.gestrichelt);
        EXPECT_EQ(a.farbe, QColor(128, 128, 128));
    }

    const auto texte = l.von(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, QString::fromLatin1(f.textX));
    EXPECT_EQ(texte[1].text, QString::fromLatin1(f.textZ));
    EXPECT_EQ(texte[0].farbe, f.textX[0] == '-' ? QColor(255, 0, 0) : QColor(0, 0, 0));
    EXPECT_EQ(texte[1].farbe, f.textZ[0] == '-' ? QColor(255, 0, 0) : QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(texte[0].punkte[0].y(), oben - 20);
    EXPECT_DOUBLE_EQ(texte[1].punkte[0].x(), links + breite + 10);
    EXPECT_TRUE(texte[0].fett);
    EXPECT_EQ(texte[0].schriftgroesse, 18);

    // Colour and dash style must be restored, or later drawing would inherit them; the extra line
    // makes the dash style visible in the record.
    EXPECT_EQ(l.g->drawingColor(), QColor(0, 0, 0));
    l.g->DrawLine(0, 0, 1, 1);
    EXPECT_FALSE(l.g->aufrufe.back().gestrichelt) << "solid again afterwards";
    SpeichereBild(l.fertig(), QStringLiteral("rechteck_%1").arg(f.textX));
}

// Labels run from the first point to the second, with z counted upwards: 0 to 80 gives -2. 100 /
// 40 = 2.5 shows as 2, and -20 / 40 as 0 without a minus, so it stays black.
INSTANTIATE_TEST_SUITE_P(Tabelle, GestricheltesRechteck,
                         ::testing::Values(Fall{10, 10, 10, 10, 1, 1, "0", "0"}, Fall{0, 0, 100, 0, 0, 0, "2", "0"},
                                           Fall{100, 0, 0, 0, 0, 0, "-2", "0"}, Fall{0, 0, 0, 80, 1, 0, "0", "-2"},
                                           Fall{0, 0, -20, -80, 0, 1, "0", "2"}));

}  // namespace
