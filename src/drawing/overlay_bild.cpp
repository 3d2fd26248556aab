/*
 * Renders the overlay text into a transparent image of its own, measuring the widest line at a
 * trial size before fixing the final one.
 */
#include "drawing/overlay_bild.h"

#include "drawing/zeichenflaeche.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

QString HoleOverlayText(const StavoraModell&) {
    return QStringLiteral("Stavora\nFachwerke Schritt für Schritt");
}

QImage ErstelleOverlayBild(double breite, double hoehe, const QString& text, const QColor& farbe, double posY) {
    const int w = std::max(1, static_cast<int>(std::ceil(breite)));
    const int h = std::max(1, static_cast<int>(std::ceil(hoehe)));
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont schrift(Zeichenflaeche::verfuegbareSchrift(QStringLiteral("Geneva")));
    schrift.setBold(true);
    // As large as fits into four fifths of the width, at most 64 pixels.
    schrift.setPixelSize(64);
    // Starting at 1 keeps the division below defined for an empty text.
    double breitesteZeile = 1;
    for (const QString& zeile : text.split(u'\n'))
        breitesteZeile = std::max(breitesteZeile, QFontMetricsF(schrift, &bild).horizontalAdvance(zeile));
    // If the widest line measures 1000 at 64 pixels and w is 800, the size becomes 40. The floor
    // of 8 wins over the fit in very narrow pictures.
    schrift.setPixelSize(std::max(8, std::min(64, static_cast<int>(64 * 0.8 * w / breitesteZeile))));
    p.setFont(schrift);
    p.setPen(farbe);
    // Measured again, since the earlier metrics belong to the trial size.
    const QFontMetricsF fm(schrift, &bild);
    const QRectF box(0, hoehe / 2 + posY - fm.height() * 1.5, w, fm.height() * 3);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    return bild;
}
