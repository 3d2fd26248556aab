#include "drawing/komponenten_zellen.h"
#include "support/tabellen_liste.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// One cell painted into a picture of its own size; the picture starts in `grund`.
struct Zelle {
    Zelle(int w, int h, QColor grund = QColor(0, 0, 0)) : bild(w, h, QImage::Format_ARGB32) { bild.fill(grund); }
    bool hintergrund(const KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte) {
        QPainter g(&bild);
        return Komponenten_PaintCellBackground(liste, g, bild.width(), bild.height(), zeile, spalte);
    }
    bool inhalt(const KomponentenListeSteuerung& liste, qint64 zeile, qint64 spalte) {
        QPainter g(&bild);
        return Komponenten_PaintCellText(liste, g, bild.width(), bild.height(), zeile, spalte);
    }
    QColor bei(int x, int y) const { return bild.pixelColor(x, y); }
    QImage bild;
};

bool nahe(const QColor& a, const QColor& b, int toleranz = 6) {
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz &&
           std::abs(a.blue() - b.blue()) <= toleranz;
}

#define EXPECT_FARBE(ist, soll) EXPECT_TRUE(nahe((ist), (soll))) << (ist).name().toStdString() << " statt " << QColor(soll).name().toStdString()

TabellenListe ListeMitZeilen(int n) {
    TabellenListe l;
    l.SetzeSpaltenzahl(3);
    for (int i = 0; i < n; ++i) l.zeile(u8("Knoten"), {}, u8("Node|") + QString::number(i));
    return l;
}

const QColor kGerade(234, 242, 248), kUngerade(255, 255, 255), kTrenn(196, 198, 204), kFeld(255, 255, 204),
    kFeldRand(153, 153, 122);

TEST(KomponentenZellen, GeradeZeilenHabenTrennlinienUngeradeNicht) {
    const TabellenListe liste = ListeMitZeilen(3);
    for (int spalte : {0, 2}) {
        Zelle z(100, 24);
        EXPECT_FALSE(z.hintergrund(liste, 0, spalte));
        EXPECT_FARBE(z.bei(50, 0), kTrenn);   // directly below the header
        EXPECT_FARBE(z.bei(50, 23), kTrenn);  // the bottom edge
        EXPECT_FARBE(z.bei(50, 1), kGerade);
        EXPECT_FARBE(z.bei(50, 12), kGerade);  // no name box outside column 1
        EXPECT_FARBE(z.bei(2, 12), kGerade);
        EXPECT_FARBE(z.bei(0, 0), kTrenn);    // the lines run across the whole cell
        EXPECT_FARBE(z.bei(99, 23), kTrenn);

        Zelle u(100, 24);
        EXPECT_FALSE(u.hintergrund(liste, 1, spalte));
        for (int y : {0, 12, 23}) EXPECT_FARBE(u.bei(50, y), kUngerade);
    }
}

TEST(KomponentenZellen, NamenszelleBekommtDasGelbeFeldMitZweiPixelnRand) {
    const TabellenListe liste = ListeMitZeilen(3);
    for (qint64 zeile : {0, 1}) {
        Zelle z(100, 24);
        EXPECT_FALSE(z.hintergrund(liste, zeile, 1));
        const QColor zeilenfarbe = zeile == 0 ? kGerade : kUngerade;
        EXPECT_FARBE(z.bei(50, 12), kFeld);
        // Outline on the pixels 2 and h-3 / w-3, the row colour outside it.
        EXPECT_FARBE(z.bei(50, 2), kFeldRand);
        EXPECT_FARBE(z.bei(50, 21), kFeldRand);
        EXPECT_FARBE(z.bei(2, 12), kFeldRand);
        EXPECT_FARBE(z.bei(97, 12), kFeldRand);
        EXPECT_FARBE(z.bei(50, 1), zeilenfarbe);
        EXPECT_FARBE(z.bei(50, 22), zeilenfarbe);
        EXPECT_FARBE(z.bei(1, 12), zeilenfarbe);
        EXPECT_FARBE(z.bei(98, 12), zeilenfarbe);
        // Rounded corners: the corner pixel of the box stays in the row colour.
        EXPECT_FARBE(z.bei(2, 2), zeilenfarbe);
    }
    // Row positions at or beyond the row count (the empty space below the rows): stripes, no box.
    for (qint64 zeile : {3, 4}) {
        Zelle z(100, 24);
        EXPECT_FALSE(z.hintergrund(liste, zeile, 1));
        EXPECT_FARBE(z.bei(50, 12), zeile % 2 ? kUngerade : kGerade);
        EXPECT_FARBE(z.bei(50, 2), zeile % 2 ? kUngerade : kGerade);
    }
    // A cell too small for the box: only the row background.
    Zelle klein(4, 3);
    EXPECT_FALSE(klein.hintergrund(liste, 1, 1));
    EXPECT_FARBE(klein.bei(2, 1), kUngerade);
}

TEST(KomponentenZellen, LöschsymbolNurInDerGetaggtenLöschzelle) {
    TabellenListe liste = ListeMitZeilen(3);
    // Columns 0 and 1 draw nothing, even with the tag; column 2 only with the tag.
    liste.SetzeZellTag(0, 0, u8("IconLöschen"));
    liste.SetzeZellTag(0, 1, u8("IconLöschen"));
    liste.SetzeZellTag(1, 2, u8("Löschen"));
    liste.SetzeZellTag(2, 2, QString());
    const QImage leer = Zelle(30, 24).bild;
    for (auto [zeile, spalte] : {std::pair<qint64, qint64>{0, 0}, {0, 1}, {1, 2}, {2, 2}}) {
        Zelle z(30, 24);
        EXPECT_FALSE(z.inhalt(liste, zeile, spalte)) << zeile << "," << spalte;
        EXPECT_EQ(z.bild, leer);
    }
    liste.SetzeZellTag(1, 2, u8("iconlöschen"));  // letter case does not matter
    Zelle z(30, 24, Qt::white);
    EXPECT_TRUE(z.inhalt(liste, 1, 2));
}

TEST(KomponentenZellen, LöschsymbolKreisUndKreuzDunkelgrauAufGewählterZeileWeiß) {
    TabellenListe liste = ListeMitZeilen(3);
    Zelle z(30, 24, Qt::white);
    ASSERT_TRUE(z.inhalt(liste, 0, 2));
    // Smoothed strokes one pixel wide only partly cover the pixels they cross: on white they
    // come out between the grey and white, on black between the grey and black.
    const auto dunkel = [](const QColor& c) { return c.red() < 200 && c.red() == c.green() && c.green() == c.blue(); };
    // The cross: strokes from (11.5, 8.5) to (17.5, 14.5) and from (11.5, 14.5) to (17.5, 8.5).
    for (auto [x, y] : {std::pair{12, 9}, {16, 13}, {12, 13}, {16, 9}, {14, 11}})
        EXPECT_TRUE(dunkel(z.bei(x, y))) << x << "," << y << " " << z.bei(x, y).name().toStdString();
    // The circle: bounding box (7, 4) to (23, 20), centre (15, 12); its left, right and top.
    for (auto [x, y] : {std::pair{7, 12}, {22, 12}, {15, 4}}) EXPECT_TRUE(dunkel(z.bei(x, y))) << x << "," << y;
    // Inside between circle and cross, and outside the circle, nothing is drawn.
    EXPECT_FARBE(z.bei(10, 12), Qt::white);
    EXPECT_FARBE(z.bei(2, 12), Qt::white);
    EXPECT_FARBE(z.bei(15, 1), Qt::white);

    // On the selected row the icon is white; every other row keeps dark grey.
    liste.gewählt = 1;
    Zelle gewählt(30, 24, Qt::black);
    ASSERT_TRUE(gewählt.inhalt(liste, 1, 2));
    EXPECT_GT(gewählt.bei(14, 11).red(), 150);
    Zelle andere(30, 24, Qt::black);
    ASSERT_TRUE(andere.inhalt(liste, 2, 2));
    EXPECT_GT(andere.bei(14, 11).red(), 20);
    EXPECT_LE(andere.bei(14, 11).red(), 80);
}

TEST(KomponentenZellen, LöschsymbolBleibtSechzehnPixelAuchInKleinenZellen) {
    TabellenListe liste = ListeMitZeilen(1);
    Zelle z(10, 10, Qt::white);
    ASSERT_TRUE(z.inhalt(liste, 0, 2));
    // The circle (centre (5, 5), radius 8) lies outside the cell; the cross (2 to 7) inside.
    EXPECT_LT(z.bei(4, 4).red(), 200);
    EXPECT_FARBE(z.bei(0, 5), Qt::white);
}

}  // namespace
