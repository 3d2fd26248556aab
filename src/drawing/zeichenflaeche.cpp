#include "drawing/zeichenflaeche.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

Zeichenflaeche::Zeichenflaeche(QPainter& painter) : p_(painter) {
    schriftname_ = verfuegbareSchrift(QString());
}

QString Zeichenflaeche::verfuegbareSchrift(const QString& name) {
    if (!name.isEmpty()) {
        // The pass asks for its font on every paint; the font database answers once per name.
        static std::mutex sperre;
        static QHash<QString, bool> vorhanden;
        std::lock_guard<std::mutex> lock(sperre);
        auto it = vorhanden.find(name);
        if (it == vorhanden.end()) it = vorhanden.insert(name, QFontDatabase::hasFamily(name));
        if (*it) return name;
    }
    static const QString ersatz = [] {
        QFont f;
        f.setStyleHint(QFont::SansSerif);
        f.setFamilies({QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
        const QString gewaehlt = QFontInfo(f).family();
        return gewaehlt.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : gewaehlt;
    }();
    return ersatz;
}

void Zeichenflaeche::setFontName(const QString& name) { schriftname_ = verfuegbareSchrift(name); }

void Zeichenflaeche::setAntiAliased(bool an) {
    p_.setRenderHint(QPainter::Antialiasing, an);
    p_.setRenderHint(QPainter::TextAntialiasing, an);
}

void Zeichenflaeche::setHighQuality(bool an) { p_.setRenderHint(QPainter::SmoothPixmapTransform, an); }

void Zeichenflaeche::SaveState() {
    stapel_.push_back({farbe_, stift_, schriftname_, schriftgroesse_, fett_, strichmuster_});
    p_.save();
}

void Zeichenflaeche::RestoreState() {
    if (stapel_.empty()) return;
    const Zustand z = stapel_.back();
    stapel_.pop_back();
    farbe_ = z.farbe;
    stift_ = z.stift;
    schriftname_ = z.schriftname;
    schriftgroesse_ = z.schriftgroesse;
    fett_ = z.fett;
    strichmuster_ = z.strichmuster;
    p_.restore();
}

void Zeichenflaeche::Translate(double dx, double dz) { p_.translate(dx, dz); }
void Zeichenflaeche::Rotate(double radiant) { p_.rotate(radiant * 180.0 / M_PI); }
void Zeichenflaeche::Scale(double sx, double sz) { p_.scale(sx, sz); }
QTransform Zeichenflaeche::transform() const { return p_.worldTransform(); }

QFont Zeichenflaeche::aktuelleSchrift() const {
    QFont f(schriftname_);
    // Pixel sizes are whole numbers; the drawing only uses whole sizes.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(schriftgroesse_))));
    f.setBold(fett_);
    return f;
}

QPen Zeichenflaeche::stiftFuer(const QColor& c, double breite) const {
    QPen pen(c);
    pen.setWidthF(breite);
    pen.setCapStyle(rund_ ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(rund_ ? Qt::RoundJoin : Qt::MiterJoin);
    if (!strichmuster_.empty() && breite > 0) {
        QList<qreal> muster;
        for (double d : strichmuster_) muster << d / breite;
        pen.setDashPattern(muster);
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

void Zeichenflaeche::protokolliere(Aufruf::Art art, QPolygonF punkte, const QString& text) {
    if (!aufzeichnen) return;
    Aufruf a{art, std::move(punkte), farbe_, stift_, text, schriftgroesse_, fett_, p_.worldTransform(),
             schatten_.has_value(), !strichmuster_.empty()};
    aufrufe.push_back(std::move(a));
}

// A soft shadow: the line again, moved by the offset, in a few wider and fainter strokes.
void Zeichenflaeche::zeichneSchattenLinie(const QLineF& linie) {
    const Schatten& s = *schatten_;
    const QLineF versetzt = linie.translated(s.versatz);
    constexpr int stufen = 4;
    for (int i = stufen; i >= 1; --i) {
        QColor c = s.farbe;
        c.setAlphaF(s.farbe.alphaF() / stufen);
        p_.setPen(stiftFuer(c, stift_ + s.unschaerfe * i / stufen));
        p_.drawLine(versetzt);
    }
}

void Zeichenflaeche::DrawLine(double x1, double z1, double x2, double z2) {
    protokolliere(Aufruf::Linie, QPolygonF({QPointF(x1, z1), QPointF(x2, z2)}));
    const double h = stift_ / 2;
    const QLineF linie(x1 + h, z1 + h, x2 + h, z2 + h);
    if (schatten_) zeichneSchattenLinie(linie);
    p_.setPen(stiftFuer(farbe_, stift_));
    p_.drawLine(linie);
}

void Zeichenflaeche::FillRect(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::RechteckFuellen, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    p_.fillRect(QRectF(x, z, breite, hoehe), farbe_);
}

void Zeichenflaeche::FillOval(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::OvalFuellen, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    p_.setPen(Qt::NoPen);
    p_.setBrush(farbe_);
    p_.drawEllipse(QRectF(x, z, breite, hoehe));
    p_.setBrush(Qt::NoBrush);
}

void Zeichenflaeche::DrawOval(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::Oval, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    p_.setPen(stiftFuer(farbe_, stift_));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QRectF(x, z, breite, hoehe));
}

void Zeichenflaeche::DrawRect(double x, double z, double breite, double hoehe) {
    DrawLine(x, z, x + breite, z);
    DrawLine(x + breite, z, x + breite, z + hoehe);
    DrawLine(x + breite, z + hoehe, x, z + hoehe);
    DrawLine(x, z + hoehe, x, z);
}

void Zeichenflaeche::FillPath(const QPolygonF& punkte) {
    protokolliere(Aufruf::PfadFuellen, punkte);
    QPainterPath pfad;
    pfad.addPolygon(punkte);
    pfad.closeSubpath();
    p_.fillPath(pfad, farbe_);
}

void Zeichenflaeche::DrawPath(const QPolygonF& punkte, bool schliessen) {
    protokolliere(Aufruf::Pfad, punkte);
    QPainterPath pfad;
    pfad.addPolygon(punkte);
    if (schliessen) pfad.closeSubpath();
    p_.strokePath(pfad, stiftFuer(farbe_, stift_));
}

void Zeichenflaeche::DrawText(const QString& text, double x, double zBasislinie) {
    protokolliere(Aufruf::Text, QPolygonF({QPointF(x, zBasislinie)}), text);
    p_.setFont(aktuelleSchrift());
    p_.setPen(QPen(farbe_));
    p_.drawText(QPointF(x, zBasislinie), text);
}

void Zeichenflaeche::DrawPicture(const QImage& bild, double x, double z) {
    protokolliere(Aufruf::Bild, QPolygonF({QPointF(x, z), QPointF(bild.width(), bild.height())}));
    p_.drawImage(QPointF(x, z), bild);
}

double Zeichenflaeche::TextWidth(const QString& text) const {
    return QFontMetricsF(aktuelleSchrift(), p_.device()).horizontalAdvance(text);
}

double Zeichenflaeche::TextHeight() const { return QFontMetricsF(aktuelleSchrift(), p_.device()).height(); }

double Zeichenflaeche::TextAscent() const { return QFontMetricsF(aktuelleSchrift(), p_.device()).ascent(); }
