/*
 * Draws toolbar pictures with vector commands instead of loading image files. ZeichneToolbarSymbol
 * looks the file name up in a table, prepares a transparent image with a painter scaled to the
 * 32-unit grid, and lets the matching function paint on it. Those functions share blatt for a
 * sheet of paper and lupe for a magnifier. They paint back to front, so the order of the drawing
 * calls decides what covers what, and they leave their last pen and brush set, so each following
 * shape must choose its own.
 */
#include "app/toolbar_symbole.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <functional>
#include <map>

// The pictures are drawn on a 32 x 32 grid, outlined in a dark tone of their own colour.
namespace {

const QColor umriss(60, 60, 70);

// A sheet with its top right corner folded over by 7 units. For QRectF(3, 2, 20, 26) the right
// edge is at 23, so the cut runs from (16, 2) to (23, 9).
void blatt(QPainter& p, const QRectF& r) {
    QPainterPath pfad;
    const double ecke = 7;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - ecke, r.top());
    pfad.lineTo(r.right(), r.top() + ecke);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(QPen(umriss, 1.2));
    p.setBrush(QColor(252, 252, 250));
    p.drawPath(pfad);
    // The fold is left open on purpose: filling closes a path by itself, while the pen draws just
    // the two inner edges. The slanted edge already has its line from the sheet's outline.
    QPainterPath falz;
    falz.moveTo(r.right() - ecke, r.top());
    falz.lineTo(r.right() - ecke, r.top() + ecke);
    falz.lineTo(r.right(), r.top() + ecke);
    p.setBrush(QColor(220, 220, 215));
    p.drawPath(falz);
}

void lupe(QPainter& p, const QPointF& mitte, double radius, const QColor& glas) {
    // The handle starts on the rim: 0.7 along both axes is about 0.99 of the radius along the
    // diagonal. For centre (19, 18) and radius 6 it runs from (23.2, 22.2) to (28.6, 27.6). It is
    // drawn before the glass so that the disc covers its rounded inner end.
    const QPointF griffAnfang = mitte + QPointF(radius * 0.7, radius * 0.7);
    p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(griffAnfang, griffAnfang + QPointF(radius * 0.9, radius * 0.9));
    p.setPen(QPen(umriss, 2));
    p.setBrush(glas);
    p.drawEllipse(mitte, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // highlight thus runs from 100 to 170 degrees, in the upper left of the glass.
    p.drawArc(QRectF(mitte.x() - radius * 0.6, mitte.y() - radius * 0.6, radius * 1.2, radius * 1.2), 100 * 16,
              70 * 16);
}

void taschenrechner(QPainter& p) {
    p.setPen(QPen(umriss, 1.2));
    p.setBrush(QColor(95, 105, 120));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    p.setBrush(QColor(190, 225, 170));
    p.drawRect(QRectF(9, 5, 14, 6));
    // The keys have no outline, because a pen line would fill the gap of one unit between them.
    p.setPen(Qt::NoPen);
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            // Keys are 4 by 3 units at steps of 5 and 4. The columns start at 9, 14 and 19, so the
            // last ends at 23, flush with the display; the last row ends at 29, inside the body's
            // lower edge at 30. Just the bottom right key is orange.
            const bool gleich = zeile == 3 && spalte == 2;
            p.setBrush(gleich ? QColor(240, 140, 50) : QColor(235, 235, 235));
            p.drawRect(QRectF(9 + spalte * 5, 14 + zeile * 4, 4, 3));
        }
}

void suchenErsetzen(QPainter& p) {
    blatt(p, QRectF(3, 2, 20, 26));
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6, 9 + i * 4), QPointF(17, 9 + i * 4));
    // Drawn last so that the glass lies over the right ends of the text lines; its alpha of 220
    // lets them shimmer through.
    lupe(p, QPointF(19, 18), 6, QColor(170, 210, 240, 220));
}

void zeichnung(QPainter& p) {
    blatt(p, QRectF(4, 2, 24, 28));
    p.setPen(QPen(QColor(40, 90, 170), 1.5));
    p.setBrush(QColor(120, 170, 230));
    QPainterPath dreieck;
    dreieck.moveTo(8, 24);
    dreieck.lineTo(16, 10);
    dreieck.lineTo(24, 24);
    dreieck.closeSubpath();
    p.drawPath(dreieck);
    p.setPen(QPen(QColor(180, 60, 40), 1.5));
    p.setBrush(QColor(240, 150, 110));
    // Comes after sheet and triangle, so the circle covers part of the folded corner.
    p.drawEllipse(QPointF(21, 11), 4, 4);
}

void ordnerÖffnen(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    p.setBrush(QColor(220, 170, 60));
    QPainterPath rücken;
    rücken.moveTo(2, 7);
    rücken.lineTo(11, 7);
    rücken.lineTo(13, 10);
    rücken.lineTo(26, 10);
    rücken.lineTo(26, 27);
    rücken.lineTo(2, 27);
    rücken.closeSubpath();
    p.drawPath(rücken);
    // The paper lies between the folder's back and its front. It reaches down to y = 17 and the
    // front begins at 14, so its lowest 3 units are hidden and it seems to stick out.
    p.setBrush(QColor(250, 250, 245));
    p.setPen(QPen(umriss, 1));
    p.drawRect(QRectF(6, 5, 16, 12));
    // Gradient points use the same grid units as the shapes and are scaled with them. 14 to 27 is
    // the height of the front, so the colours span it fully.
    QLinearGradient verlauf(0, 14, 0, 27);
    verlauf.setColorAt(0, QColor(255, 215, 110));
    verlauf.setColorAt(1, QColor(235, 180, 60));
    p.setBrush(verlauf);
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    QPainterPath deckel;
    deckel.moveTo(7, 14);
    deckel.lineTo(31, 14);
    deckel.lineTo(26, 27);
    deckel.lineTo(2, 27);
    deckel.closeSubpath();
    p.drawPath(deckel);
}

void diskette(QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 90), 1.2));
    p.setBrush(QColor(50, 90, 170));
    QPainterPath körper;
    körper.moveTo(3, 3);
    körper.lineTo(26, 3);
    körper.lineTo(29, 6);
    körper.lineTo(29, 29);
    körper.lineTo(3, 29);
    körper.closeSubpath();
    p.drawPath(körper);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9, 3, 14, 9));
    // The slot in the metal shutter gets the body's colour and no outline, so it looks like an
    // opening. The pen must be set again for the label after it.
    p.setBrush(QColor(50, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18, 5, 3, 5));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(7, 16, 18, 13));
    p.setPen(QPen(QColor(200, 60, 60), 1));
    p.drawLine(QPointF(9, 20), QPointF(23, 20));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawLine(QPointF(9, 24), QPointF(23, 24));
}

void radierer(QPainter& p) {
    // Saved so that the dotted line below is drawn level, without the shift and the rotation.
    p.save();
    p.translate(16, 17);
    // Positive angles turn clockwise because y points down, so -35 raises the right end. The two
    // parts are laid out around the origin, which is the pivot.
    p.rotate(-35);
    p.setPen(QPen(umriss, 1.2));
    p.setBrush(QColor(235, 110, 130));
    p.drawRoundedRect(QRectF(-4, -6, 16, 12), 2, 2);
    p.setBrush(QColor(90, 140, 220));
    // This part ends at x = -3 while the red one begins at -4. Being drawn later, it covers the
    // red part's rounded left corners, and no notch shows at the seam.
    p.drawRoundedRect(QRectF(-13, -6, 10, 12), 2, 2);
    p.restore();
    p.setPen(QPen(QColor(150, 150, 150), 1.2, Qt::DotLine));
    p.drawLine(QPointF(4, 29), QPointF(24, 29));
}

void listeHinzufügen(QPainter& p) {
    blatt(p, QRectF(3, 2, 20, 26));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    for (int i = 0; i < 4; ++i) {
        // A point is drawn as a dot as wide as the pen, here 1.5 units, and serves as the bullet
        // of its line.
        p.drawPoint(QPointF(7, 9 + i * 4));
        p.drawLine(QPointF(10, 9 + i * 4), QPointF(18, 9 + i * 4));
    }
    p.setPen(QPen(QColor(20, 110, 30), 1));
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(QPointF(23, 23), 7, 7);
    // Flat caps end the strokes exactly at 19 and 27, so both arms of the plus are 8 long and stay
    // 3 units inside the badge's rim.
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19, 23), QPointF(27, 23));
    p.drawLine(QPointF(23, 19), QPointF(23, 27));
}

void vorlageRaster(QPainter& p) {
    blatt(p, QRectF(3, 2, 26, 28));
    p.setPen(QPen(QColor(150, 180, 220), 1));
    // Five lines each way: x = 6, 11, 16, 21, 26 and y = 10, 14.25, 18.5, 22.75, 27. The step of
    // 4.25 divides the height of 17 into four cells. The bar below joins two crossings of this
    // grid, (6, 27) and (21, 14.25), so a change of the steps must move it too.
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(6 + i * 5, 10), QPointF(6 + i * 5, 27));
        p.drawLine(QPointF(6, 10 + i * 4.25), QPointF(26, 10 + i * 4.25));
    }
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(6, 27), QPointF(21, 14.25));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(6, 27), 1.5, 1.5);
    p.drawEllipse(QPointF(21, 14.25), 1.5, 1.5);
}

void systemSuche(QPainter& p) {
    p.setPen(QPen(umriss, 1.2));
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(QRectF(2, 3, 22, 17), 2, 2);
    p.setBrush(QColor(110, 160, 215));
    p.drawRect(QRectF(4, 5, 18, 13));
    p.setBrush(QColor(70, 75, 85));
    // Neck and foot join without a gap: the case ends at y = 20, the neck at 23, where the foot
    // begins.
    p.drawRect(QRectF(10, 20, 6, 3));
    p.drawRect(QRectF(7, 23, 12, 2));
    lupe(p, QPointF(21, 19), 6, QColor(230, 240, 250, 220));
}

void zahnrad(QPainter& p) {
    QPainterPath rad;
    // The wheel is built around the origin so that the teeth can be rotated about the hub.
    rad.addEllipse(QPointF(0, 0), 10, 10);
    for (int i = 0; i < 8; ++i) {
        QTransform drehung;
        drehung.rotate(i * 45.0);
        QPainterPath zahn;
        // A tooth reaches from 8 to 14 units out and so overlaps the disc of radius 10. At its
        // sides, x = 3, the disc still reaches 9.5, so no gap opens. Uniting the shapes gives one
        // outline around the whole wheel instead of lines across each tooth.
        zahn.addRect(QRectF(-3, -14, 6, 6));
        rad = rad.united(drehung.map(zahn));
    }
    QPainterPath loch;
    loch.addEllipse(QPointF(0, 0), 4, 4);
    // Cutting the hole out of the path leaves it transparent, so the toolbar's background shows
    // through.
    rad = rad.subtracted(loch);
    p.save();
    p.translate(16, 16);
    p.setPen(QPen(umriss, 1.2));
    QLinearGradient verlauf(-14, -14, 14, 14);
    verlauf.setColorAt(0, QColor(200, 205, 215));
    verlauf.setColorAt(1, QColor(120, 125, 140));
    p.setBrush(verlauf);
    p.drawPath(rad);
    p.restore();
}

void überraschtesGesicht(QPainter& p) {
    p.setPen(QPen(QColor(170, 120, 0), 1.2));
    QLinearGradient verlauf(0, 2, 0, 30);
    verlauf.setColorAt(0, QColor(255, 230, 90));
    verlauf.setColorAt(1, QColor(245, 190, 30));
    p.setBrush(verlauf);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(QPen(QColor(60, 40, 0), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11, 12), 3.5, 4);
    p.drawEllipse(QPointF(21, 12), 3.5, 4);
    p.setBrush(QColor(40, 30, 0));
    // The pupils sit half a unit below the middle of the eyes and keep the thin brown outline set
    // for them.
    p.drawEllipse(QPointF(11, 12.5), 1.5, 1.8);
    p.drawEllipse(QPointF(21, 12.5), 1.5, 1.8);
    p.setBrush(QColor(120, 40, 20));
    p.drawEllipse(QPointF(16, 22), 3, 4);
}

void textdokument(QPainter& p) {
    blatt(p, QRectF(5, 2, 22, 28));
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    for (int i = 0; i < 6; ++i) {
        // Every third line, i = 2 and i = 5, is short and ends at x = 18 instead of 23, like the
        // last line of a paragraph.
        const double länge = (i % 3 == 2) ? 10 : 15;
        p.drawLine(QPointF(8, 10 + i * 3.3), QPointF(8 + länge, 10 + i * 3.3));
    }
}

}  // namespace

QPixmap ZeichneToolbarSymbol(const QString& dateiname) {
    // Built once, on the first call. The keys are compared exactly, including letter case and the
    // ".png" ending.
    static const std::map<QString, std::function<void(QPainter&)>> zeichner = {
        {QStringLiteral("accessories_calculator_accessories_calculator.png"), taschenrechner},
        {QStringLiteral("edit_find_replace_edit_find_replace.png"), suchenErsetzen},
        {QStringLiteral("office_x_office_drawing_drawing.png"), zeichnung},
        {QStringLiteral("document_open_document_open.png"), ordnerÖffnen},
        {QStringLiteral("floppy_media_floppy_media.png"), diskette},
        {QStringLiteral("edit_clear_clear_edit.png"), radierer},
        {QStringLiteral("add_add_list_list.png"), listeHinzufügen},
        {QStringLiteral("template_drawing_x_office_drawing_office_template.png"), vorlageRaster},
        {QStringLiteral("search_search_system_system.png"), systemSuche},
        {QStringLiteral("preferences_system_preferences_system.png"), zahnrad},
        {QStringLiteral("surprise_face_face_surprise.png"), überraschtesGesicht},
        {QStringLiteral("text_x_generic_generic_text.png"), textdokument},
    };
    const auto it = zeichner.find(dateiname);
    if (it == zeichner.end()) return QPixmap();
    QImage bild(ToolbarSymbolGröße, ToolbarSymbolGröße, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill stray colours could show around
    // the picture.
    bild.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted below.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit grid onto the picture's edge length: the factor is 1 at 32 pixels and
        // would be 1.5 at 48. Dividing by 32.0 matters, since integer division would turn 48 / 32
        // into 1.
        p.scale(ToolbarSymbolGröße / 32.0, ToolbarSymbolGröße / 32.0);
        it->second(p);
    }
    return QPixmap::fromImage(bild);
}
