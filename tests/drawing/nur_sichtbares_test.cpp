// The canvas leaves out what cannot show; the picture must be the one of drawing everything.

#include "drawing/canvas_paint.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichne_alles.h"

#include "zeichen_hilfen.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

#include <random>

namespace {

// A Warren truss of 30 panels with results as a calculation writes them, loads at every
// upper node (named, some long), long node names, one with a tab, supports at both ends.
void Fachwerk(StavoraModell& m) {
    LadeZeichenFarben(m, QString());
    std::mt19937 zufall(3);
    const int felder = 30;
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
    for (int i = 0; i < felder; ++i) Stab(m, s++, i, i + 1);
    for (int i = 0; i + 1 < felder; ++i) Stab(m, s++, felder + 1 + i, felder + 2 + i);
    for (int i = 0; i < felder; ++i) {
        Stab(m, s++, i, felder + 1 + i);
        Stab(m, s++, felder + 1 + i, i + 1);
    }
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
    for (auto& [id, k] : m.node) k.color = m.ZeichenFarben.at(QStringLiteral("KnotenGleichgewicht"));
}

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
            if (schatten && zoom != 1.0) continue;
            m.ZoomFactor = zoom;
            for (double x = -5000 * zoom; x <= 400; x += 610 * zoom) {
                for (const double y : {-80.0, 150.0, 330.0}) {
                    m.OffsetX = x;
                    m.OffsetY = y * zoom + 40;
                    const QImage alles = Bild(m, breite, hoehe, false);
                    const QImage sichtbar = Bild(m, breite, hoehe, true);
                    ASSERT_TRUE(alles == sichtbar) << "Zoom " << zoom << ", Versatz " << x << ", " << m.OffsetY;
                    ++verglichen;
                }
            }
        }
    }
    EXPECT_GT(verglichen, 100);
}

TEST(NurSichtbares, NurAufBildUndLeinwandUndNieBeimAufzeichnen) {
    QImage bild(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bild);
    Zeichenflaeche g(p);
    const QRectF fern(5000, 5000, 10, 10), nah(150, 90, 100, 100);
    EXPECT_TRUE(g.KannSichtbarSein(fern)) << "off unless asked for";
    g.nurSichtbares = true;
    EXPECT_FALSE(g.KannSichtbarSein(fern));
    EXPECT_TRUE(g.KannSichtbarSein(nah));
    g.Translate(-4900, -4900);
    EXPECT_TRUE(g.KannSichtbarSein(fern)) << "in the coordinates in force";
    g.aufzeichnen = true;
    EXPECT_TRUE(g.KannSichtbarSein(QRectF(-1e6, -1e6, 1, 1)));
    p.end();

    // A PDF keeps every call.
    QTemporaryDir ordner;
    QPdfWriter pdf(ordner.filePath(QStringLiteral("x.pdf")));
    QPainter q(&pdf);
    Zeichenflaeche h(q);
    h.nurSichtbares = true;
    EXPECT_TRUE(h.KannSichtbarSein(QRectF(-1e6, -1e6, 1, 1)));
}

}  // namespace
