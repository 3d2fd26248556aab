/*
 * Paints the program's icon with QPainter at run time instead of loading picture files. One helper
 * paints the picture at a given edge length, and the public function collects six such pixmaps in
 * one QIcon. Later shapes cover earlier ones, so the order of the drawing calls is part of the
 * picture.
 */
#include "app/anwendungssymbol.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn on a 64 x 64 grid, like stavora.svg.
QPixmap zeichne(int größe) {
    QImage bild(größe, größe, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without this fill the corners outside the rounded
    // tile would show them.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at größe 16 the factor is 0.25, so the 3.5 wide bars become 0.875
    // pixels.
    p.scale(größe / 64.0, größe / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x5f, 0x9e));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setBrush(QColor(0x3b, 0x74, 0xbd));
    p.drawRoundedRect(QRectF(2, 2, 60, 30), 10, 10);

    p.setPen(QPen(QColor(0xf4, 0xf4, 0xf0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(12, 44), QPointF(32, 16), QPointF(52, 44)}));
    p.drawPolyline(QPolygonF({QPointF(22, 30), QPointF(32, 44), QPointF(42, 30)}));
    p.drawLine(QPointF(22, 30), QPointF(42, 30));

    p.setPen(QPen(QColor(0x1d, 0x3d, 0x66), 1));
    p.setBrush(QColor(0xd9, 0xe3, 0xf0));
    p.drawPolygon(QPolygonF({QPointF(12, 48), QPointF(7, 56), QPointF(17, 56)}));
    // Ends at 54, not 56 like the left triangle, which leaves room for the line at 57.
    p.drawPolygon(QPolygonF({QPointF(52, 48), QPointF(47, 54), QPointF(57, 54)}));
    p.setPen(QPen(QColor(0xd9, 0xe3, 0xf0), 2));
    p.drawLine(QPointF(45, 57), QPointF(59, 57));

    p.setPen(QPen(QColor(0x7a, 0x5a, 0x00), 1.2));
    p.setBrush(QColor(0xff, 0xd2, 0x4a));
    // Painted after the bars so that the discs cover the line ends.
    for (const QPointF& knoten : {QPointF(12, 44), QPointF(52, 44), QPointF(32, 16)}) p.drawEllipse(knoten, 4, 4);
    for (const QPointF& knoten : {QPointF(32, 44), QPointF(22, 30), QPointF(42, 30)}) p.drawEllipse(knoten, 3.5, 3.5);
    p.end();
    return QPixmap::fromImage(bild);
}

}  // namespace

QIcon Anwendungssymbol() {
    QIcon symbol;
    for (int größe : {16, 24, 32, 48, 64, 128}) symbol.addPixmap(zeichne(größe));
    return symbol;
}
