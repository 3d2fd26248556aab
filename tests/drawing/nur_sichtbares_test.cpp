// The canvas leaves out what cannot show; the picture must be the one of drawing everything.

#include "drawing/canvas_paint.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_alles.h"
#include "drawing/zeichne_phasen.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <random>

namespace {

// A Warren truss of 30 panels with results as a calculation writes them, loads at every
// upper node (named, some long), long node names, one with a tab, supports at both ends.
void Fachwerk(StavoraModell& m) {
    LadeZeichenFarben(m, QString());
    // The fixed seed gives the same truss on each run, so a view that fails can be reproduced.
    std::mt19937 zufall(3);
    const int felder = 30;
    // Lower nodes take the ids 0 to 30 and upper nodes 31 to 60, shifted by half a panel. The
    // beams below compute their end nodes from this numbering.
    for (int i = 0; i <= felder; ++i)
        Knoten(m, i, 160.0 * i, 0.0,
               i == 0 ? QStringLiteral("festlager_unten") : i == felder ? QStringLiteral("loslager_links") : QString());
    for (int i = 0; i < felder; ++i) {
        KnotenDaten& k = Knoten(m, felder + 1 + i, 80.0 + 160.0 * i, -120.0);
        if (i % 7 == 3) k.name = QStringLiteral("Obergurtknoten mit einem langen Namen %1").arg(i);
        if (i == 11) k.name = QStringLiteral("Tab\tim Namen");
        Last(m, felder + 1 + i, i, 5.0 + i, 90.0 + 20.0 * (i % 5),
             i % 4 == 1 ? QStringLiteral("Schneelast über die ganze Breite") : QString());
    }
    qint64 s = 0;
    // Beam ids run on through s: 30 in the lower chord, 29 in the upper and 60 diagonals, 119 in
    // total. The modulo rules further down pick beams by these ids.
    for (int i = 0; i < felder; ++i) Stab(m, s++, i, i + 1);
    for (int i = 0; i + 1 < felder; ++i) Stab(m, s++, felder + 1 + i, felder + 2 + i);
    for (int i = 0; i < felder; ++i) {
        Stab(m, s++, i, felder + 1 + i);
        Stab(m, s++, felder + 1 + i, i + 1);
    }
    // No calculation runs here, so its results are filled in by hand. The diagonal from node 0 to
    // (80, -120) gets a length of 144.22 and an angle of -56.31 degrees, negative because z grows
    // downwards. The random kind makes a beam a null beam with force 0 (0), negative (1) or
    // positive (2 and 3).
    for (auto& [id, stab] : m.beams) {
        const KnotenDaten& a = m.node.at(stab.node1);
        const KnotenDaten& b = m.node.at(stab.node2);
        stab.length = std::hypot(b.x - a.x, b.z - a.z);
        stab.angle = std::atan2(b.z - a.z, b.x - a.x) * 180.0 / m.PI;
        const int art = static_cast<int>(zufall() % 4);
        if (art == 0) stab.isNullBeam = true;
        stab.force = art == 0 ? 0.0 : art == 1 ? -123.456 * (1 + id % 3) : 98.7 * (1 + id % 5);
        if (id % 9 == 4) stab.name = QStringLiteral("Diagonale Nummer %1").arg(id);
    }
    m.node.at(0).reactionX = -12.5;
    m.node.at(0).reactionZ = 240.0;
    m.node.at(felder).reactionX = 7.25;
    // Needs the colour table loaded at the top of this function, since the colour is looked up
    // there.
    for (auto& [id, k] : m.node) k.color = m.ZeichenFarben.at(QStringLiteral("KnotenGleichgewicht"));
}

// Paints the same view in two ways: through Canvas1_Paint, or straight through
// ZeichneAllesGrafisch on a surface whose nurSichtbares stays off. Size and black background must
// be the same for both, or the comparison would measure something else. The height passed on is
// 200 more than that of the image, so the image cuts the drawing at the bottom.
QImage Bild(StavoraModell& m, int breite, int hoehe, bool nurSichtbares) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::black);
    QPainter p(&bild);
    if (nurSichtbares) {
        Canvas1_Paint(m, p, breite, hoehe + 200);
    } else {
        Zeichenflaeche g(p);
        ZeichneAllesGrafisch(m, g, false, 1.0, breite, hoehe + 200);
    }
    return bild;
}

// Views that cut the structure at every edge of the canvas, zoomed out, at 1 and in, with
// and without shadows.
TEST(NurSichtbares, GleichesBildWieAllesGezeichnet) {
    StavoraModell m;
    Fachwerk(m);
    const int breite = 700, hoehe = 300;
    int verglichen = 0;
    for (const bool schatten : {false, true}) {
        m.StabSchattenAnzeigen = schatten;
        for (const double zoom : {0.35, 1.0, 2.6}) {
            // With shadows a single zoom is compared, which leaves four combinations in total.
            if (schatten && zoom != 1.0) continue;
            m.ZoomFactor = zoom;
            // Start and step grow with the zoom, so the views move along the truss in equal parts
            // of it. Zoom 1 gives 9 offsets, 0.35 gives 11 and 2.6 gives 9.
            for (double x = -5000 * zoom; x <= 400; x += 610 * zoom) {
                for (const double y : {-80.0, 150.0, 330.0}) {
                    m.OffsetX = x;
                    m.OffsetY = y * zoom + 40;
                    const QImage alles = Bild(m, breite, hoehe, false);
                    const QImage sichtbar = Bild(m, breite, hoehe, true);
                    // Compares pixel by pixel without tolerance. The assertion ends the test at
                    // the first difference instead of reporting one for each later view.
                    ASSERT_TRUE(alles == sichtbar) << "Zoom " << zoom << ", Versatz " << x << ", " << m.OffsetY;
                    ++verglichen;
                }
            }
        }
    }
    // Guards against loop bounds that quietly compare nothing. Three heights for 11 + 9 + 9
    // offsets, and for 9 more with shadows, make 114 views.
    EXPECT_GT(verglichen, 100);
}

TEST(NurSichtbares, NurAufBildUndLeinwandUndNieBeimAufzeichnen) {
    QImage bild(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    Zeichenflaeche g(p);
    // On the 200 by 100 image, fern lies far outside, while nah begins inside and runs over the
    // edge; partly visible has to count as visible.
    const QRectF fern(5000, 5000, 10, 10), nah(150, 90, 100, 100);
    EXPECT_TRUE(g.KannSichtbarSein(fern)) << "off unless asked for";
    g.nurSichtbares = true;
    EXPECT_FALSE(g.KannSichtbarSein(fern));
    EXPECT_TRUE(g.KannSichtbarSein(nah));
    // Moves fern to (100, 100), directly below the last row of the image. It still counts as
    // visible, so the check leans towards drawing at the border.
    g.Translate(-4900, -4900);
    EXPECT_TRUE(g.KannSichtbarSein(fern)) << "in the coordinates in force";
    // Recording has to keep calls outside the image too, otherwise tests that read the list would
    // miss them.
    g.aufzeichnen = true;
    EXPECT_TRUE(g.KannSichtbarSein(QRectF(-1e6, -1e6, 1, 1)));
    p.end();

    // A PDF keeps every call.
    QTemporaryDir ordner;
    QPdfWriter pdf(ordner.filePath(QStringLiteral("x.pdf")));
    QPainter q(&pdf);
    Zeichenflaeche h(q);
    // The switch is on, yet the rectangle far outside still counts, because the device is not an
    // image.
    h.nurSichtbares = true;
    EXPECT_TRUE(h.KannSichtbarSein(QRectF(-1e6, -1e6, 1, 1)));
}

}  // namespace

namespace {

// The bounds that let far labels go unbuilt never fall short of the labels: forces and
// lengths from tiny to huge and not finite, every number of decimals, names long and short.
TEST(NurSichtbares, BeschriftungenNieLängerAlsIhreSchranke) {
    StavoraModell m;
    std::mt19937_64 zufall(17);
    // Values at the edges of number formatting: 999.9999 becomes 1000 when rounded to three
    // decimals and gains a digit, 1e308 has 309 digits before the point, and infinity and NaN are
    // not written as digits at all.
    const double besondere[] = {0.0, 0.004, 9.995, 99.95, 999.9999, 1e15 - 0.5, 9.999999e20, 1e308,
                                std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        m.Dezimalstellen = static_cast<int>(zufall() % 8);
        // Now and then up to 100 decimals, far beyond the 0 to 7 of the other rounds.
        if (i % 97 == 0) m.Dezimalstellen = static_cast<int>(zufall() % 101);
        m.Raster = 1 + static_cast<qint64>(zufall() % 100000);
        m.EinheitenAnzeigen = zufall() % 2;
        m.StabDistanzAnzeigen = zufall() % 2;
        // Otherwise a whole number below a million, scaled by a power of two from -40 to 39.
        const double wert = i % 3 == 0 ? besondere[zufall() % std::size(besondere)]
                                        : std::ldexp(static_cast<double>(zufall() % 1000000), static_cast<int>(zufall() % 80) - 40);
        const double vorzeichen = zufall() % 2 ? -1.0 : 1.0;

        StabDaten stab;
        stab.force = vorzeichen * wert;
        if (zufall() % 4 == 0) stab.name = QString(static_cast<int>(zufall() % 40), u'x');
        // The bound for beams is not given the id, so it has to allow for the longest one; the
        // largest qint64 has 19 digits.
        const qint64 id = zufall() % 3 == 0 ? std::numeric_limits<qint64>::max() : static_cast<qint64>(zufall() % 100000);
        const double laenge = i % 5 == 0 ? wert : static_cast<double>(zufall() % 100000);
        EXPECT_GE(StabBeschriftungHöchstens(m, stab, laenge), StabBeschriftung(m, id, stab, laenge).size())
            << wert << " " << m.Dezimalstellen;

        KraftDaten kraft;
        kraft.id = id;
        kraft.magnitude = vorzeichen * wert;
        if (zufall() % 4 == 0) kraft.name = QString(static_cast<int>(zufall() % 40), u'y');
        EXPECT_GE(LastBeschriftungHöchstens(m, kraft), LastBeschriftung(m, kraft, 0).size()) << wert;
    }
    StabDaten mitTab;
    mitTab.name = QStringLiteral("a\tb");
    // A tab in the name yields -1 in place of a length. Callers must test for it before they
    // compare, as it would otherwise look like a very short label.
    EXPECT_EQ(StabBeschriftungHöchstens(m, mitTab, 10), -1);
}

}  // namespace
