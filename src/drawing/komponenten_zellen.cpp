#include "drawing/komponenten_zellen.h"

#include "drawing/dunklere_farbe.h"
#include "model/komponenten_liste.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A line of pen width 1 on the pixel row or column (x, y): Qt puts pixel centres at .5.
constexpr double kMitte = 0.5;

void Glätten(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace

QColor KomponentenZeilenFarbe(qint64 zeile) {
    return zeile % 2 != 0 ? kKomponentenZeileUngerade : kKomponentenZeileGerade;
}

bool Komponenten_PaintCellBackground(const KomponentenListeSteuerung& liste, QPainter& g, double w, double h,
                                     qint64 zeile, qint64 spalte) {
    Glätten(g);
    g.fillRect(QRectF(0, 0, w, h), KomponentenZeilenFarbe(zeile));
    if (zeile % 2 == 0) {
        g.setPen(QPen(ZeichneDunklereFarbe(kKomponentenTrennBasis, 0.2), 1.0));
        g.drawLine(QPointF(0, kMitte), QPointF(w, kMitte));
        g.drawLine(QPointF(0, h - 1 + kMitte), QPointF(w, h - 1 + kMitte));
    }
    // A cell too small for the box gets none.
    if (spalte == 1 && zeile < liste.Zeilenzahl() && w > 5 && h > 5) {
        const QColor rand = ZeichneDunklereFarbe(kKomponentenNamensfeld, 0.4);
        // The box covers the pixels 2 .. w-3 and 2 .. h-3: a margin of two pixels all round.
        const QRectF feld(2 + kMitte, 2 + kMitte, w - 5, h - 5);
        QPainterPath pfad;
        pfad.addRoundedRect(feld, 5, 5);
        g.fillPath(pfad, kKomponentenNamensfeld);
        g.setPen(QPen(rand, 1.0));
        g.setBrush(Qt::NoBrush);
        g.drawPath(pfad);
    }
    return false;
}

bool Komponenten_PaintCellText(const KomponentenListeSteuerung& liste, QPainter& g, double w, double h,
                               qint64 zeile, qint64 spalte) {
    if (spalte != 2) return false;
    if (liste.ZellTag(zeile, 2).compare(kZellTagLöschen, Qt::CaseInsensitive) != 0) return false;
    Glätten(g);
    const QColor farbe = liste.GewählteZeile() == zeile ? kLöschSymbolGewählt : kLöschSymbol;
    QPen stift(farbe, 1.0);
    g.setPen(stift);
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(w / 2 - 8, h / 2 - 8, 16, 16));
    // The cross sits half a pen width up and left of the centre; the circle does not.
    const double p = g.pen().widthF() / 2;
    g.drawLine(QPointF(w / 2 - 3 - p, h / 2 - 3 - p), QPointF(w / 2 + 3 - p, h / 2 + 3 - p));
    g.drawLine(QPointF(w / 2 - 3 - p, h / 2 + 3 - p), QPointF(w / 2 + 3 - p, h / 2 - 3 - p));
    return true;
}
