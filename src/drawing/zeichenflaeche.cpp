/*
 * Paints lines, shapes, text and pictures through a QPainter while keeping colour, pen, font,
 * dashes and shadow as its own state. Most setters only change fields; the painter receives pen,
 * brush and font at the moment of drawing. A drawing call first records itself, then asks
 * KannSichtbarSein whether its bounds can reach the device, and only then paints. Fonts and their
 * metrics are built on demand by schrift and masse and kept until name, size or weight change.
 * SaveState and RestoreState must be paired, since they move this state and the painter's own
 * together.
 */
#include "drawing/zeichenflaeche.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

Zeichenflaeche::Zeichenflaeche(QPainter& painter) : p_(painter) {
    schriftname_ = verfuegbareSchrift(QString());
}

QString Zeichenflaeche::verfuegbareSchrift(const QString& name) {
    if (!name.isEmpty()) {
        // The pass asks for its font on every paint; the font database answers once per name.
        static std::mutex sperre;
        // Shared by all threads, hence the lock. Answers are kept for the life of the process.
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
    // Round caps and the shadow are not part of the saved state; a change to them outlasts
    // RestoreState.
    stapel_.push_back({farbe_, stift_, schriftname_, schriftgroesse_, fett_, strichmuster_});
    p_.save();
}

void Zeichenflaeche::RestoreState() {
    // Without a matching SaveState nothing happens, which keeps stapel_ and the painter's own
    // stack in step.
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

QFont Zeichenflaeche::aktuelleSchrift() const { return schrift(); }

const QFont& Zeichenflaeche::schrift() const {
    // Pixel sizes are whole numbers; the drawing only uses whole sizes.
    const int pixel = std::max(1, static_cast<int>(std::lround(schriftgroesse_)));
    if (!schrift_ || schrift_->pixel != pixel || schrift_->fett != fett_ || schrift_->name != schriftname_) {
        QFont f(schriftname_);
        f.setPixelSize(pixel);
        f.setBold(fett_);
        // A new entry starts without metrics, so masse cannot hand out those of the previous font.
        schrift_ = Schrift{schriftname_, pixel, fett_, f, std::nullopt};
    }
    return schrift_->font;
}

const QFontMetricsF& Zeichenflaeche::masse() const {
    const QFont& f = schrift();
    if (!schrift_->masse) schrift_->masse.emplace(f, p_.device());
    return *schrift_->masse;
}

bool Zeichenflaeche::KannSichtbarSein(const QRectF& bereich) const { return KannSichtbarSein(bereich, 0.0); }

bool Zeichenflaeche::KannSichtbarSein(const QRectF& bereich, double rand) const {
    if (!nurSichtbares || aufzeichnen) return true;
    const QPaintDevice* geraet = p_.device();
    if (!geraet) return true;
    const int art = geraet->devType();
    if (art != QInternal::Image && art != QInternal::Pixmap && art != QInternal::Widget) return true;
    // A line drawn from right to left gives a negative width, so the rectangle is normalized
    // before it grows by rand.
    const QRectF welt = bereich.normalized().adjusted(-rand, -rand, rand, rand);
    // An infinite reach, as TextReichweite returns for text with a tab, ends here and counts as
    // visible.
    if (!std::isfinite(welt.left()) || !std::isfinite(welt.right()) || !std::isfinite(welt.top()) ||
        !std::isfinite(welt.bottom()))
        return true;
    // Two device pixels more for antialiasing and rounding.
    const QRectF aufGeraet = p_.worldTransform().mapRect(welt).adjusted(-2, -2, 2, 2);
    return aufGeraet.intersects(QRectF(0, 0, geraet->width(), geraet->height()));
}

double Zeichenflaeche::TextReichweite(const QString& text, double pixel) {
    if (text.contains(u'\t')) return std::numeric_limits<double>::infinity();
    return TextReichweite(text.size(), pixel);
}

double Zeichenflaeche::TextReichweite(qsizetype zeichen, double pixel) {
    // Five characters at 12 pixels give 4 * 12 * (5 + 2) = 336. The floor of 1 matches the
    // smallest font size that schrift produces.
    return 4.0 * std::max(1.0, std::abs(pixel)) * static_cast<double>(zeichen + 2);
}

QRectF Zeichenflaeche::UmPunkt(double x, double z, double reichweite) {
    return QRectF(QPointF(x - reichweite, z - reichweite), QPointF(x + reichweite, z + reichweite));
}

QPen Zeichenflaeche::stiftFuer(const QColor& c, double breite) const {
    QPen pen(c);
    pen.setWidthF(breite);
    pen.setCapStyle(rund_ ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(rund_ ? Qt::RoundJoin : Qt::MiterJoin);
    if (!strichmuster_.empty() && breite > 0) {
        QList<qreal> muster;
        // Qt counts dashes in pen widths, so the lengths are divided by the width: a dash of 6
        // with a pen of 2 becomes 3.
        for (double d : strichmuster_) muster << d / breite;
        pen.setDashPattern(muster);
        // Square or round caps would lengthen each dash into the gap after it.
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
    // Runs from the widest stroke to the narrowest: with a pen of 2 and a blur of 10 the widths
    // are 12, 9.5, 7 and 4.5. Each stroke has a quarter of the shadow's alpha, so the shadow is
    // strongest along the middle, where all four overlap.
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
    // One pen width covers half the pen and its square corners; the shadow adds its offset and
    // blur. With a pen of 4, an offset of 2, 2 and a blur of 10 the margin is 5 + 14 = 19.
    double rand = std::abs(stift_) + 1;
    if (schatten_)
        rand += std::abs(schatten_->versatz.x()) + std::abs(schatten_->versatz.y()) + std::abs(schatten_->unschaerfe);
    if (!KannSichtbarSein(QRectF(linie.p1(), linie.p2()), rand)) return;
    if (schatten_) zeichneSchattenLinie(linie);
    p_.setPen(stiftFuer(farbe_, stift_));
    p_.drawLine(linie);
}

void Zeichenflaeche::FillRect(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::RechteckFuellen, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    if (!KannSichtbarSein(QRectF(x, z, breite, hoehe), 1)) return;
    p_.fillRect(QRectF(x, z, breite, hoehe), farbe_);
}

void Zeichenflaeche::FillOval(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::OvalFuellen, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    if (!KannSichtbarSein(QRectF(x, z, breite, hoehe), 1)) return;
    // An outline pen would make the oval larger than the given size.
    p_.setPen(Qt::NoPen);
    p_.setBrush(farbe_);
    p_.drawEllipse(QRectF(x, z, breite, hoehe));
    p_.setBrush(Qt::NoBrush);
}

void Zeichenflaeche::DrawOval(double x, double z, double breite, double hoehe) {
    protokolliere(Aufruf::Oval, QPolygonF({QPointF(x, z), QPointF(breite, hoehe)}));
    if (!KannSichtbarSein(QRectF(x, z, breite, hoehe), std::abs(stift_) + 1)) return;
    p_.setPen(stiftFuer(farbe_, stift_));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QRectF(x, z, breite, hoehe));
}

void Zeichenflaeche::DrawRect(double x, double z, double breite, double hoehe) {
    // The sides go through DrawLine and so get its shadow, dashes and half-pen shift: with a pen
    // of 2, x 10 and breite 30 the upright sides are centred at 11 and 41. A recording shows four
    // lines rather than one rectangle.
    DrawLine(x, z, x + breite, z);
    DrawLine(x + breite, z, x + breite, z + hoehe);
    DrawLine(x + breite, z + hoehe, x, z + hoehe);
    DrawLine(x, z + hoehe, x, z);
}

void Zeichenflaeche::FillPath(const QPolygonF& punkte) {
    protokolliere(Aufruf::PfadFuellen, punkte);
    if (!KannSichtbarSein(punkte.boundingRect(), 1)) return;
    QPainterPath pfad;
    pfad.addPolygon(punkte);
    pfad.closeSubpath();
    p_.fillPath(pfad, farbe_);
}

void Zeichenflaeche::DrawPath(const QPolygonF& punkte, bool schliessen) {
    protokolliere(Aufruf::Pfad, punkte);
    // A mitred corner reaches up to twice the pen width beyond its point.
    if (!KannSichtbarSein(punkte.boundingRect(), 2 * std::abs(stift_) + 1)) return;
    QPainterPath pfad;
    pfad.addPolygon(punkte);
    // Closing gives the last corner a join; left open, the line ends in caps.
    if (schliessen) pfad.closeSubpath();
    p_.strokePath(pfad, stiftFuer(farbe_, stift_));
}

void Zeichenflaeche::DrawText(const QString& text, double x, double zBasislinie) {
    protokolliere(Aufruf::Text, QPolygonF({QPointF(x, zBasislinie)}), text);
    if (!KannSichtbarSein(UmPunkt(x, zBasislinie, TextReichweite(text, schriftgroesse_)))) return;
    p_.setFont(schrift());
    p_.setPen(QPen(farbe_));
    p_.drawText(QPointF(x, zBasislinie), text);
}

void Zeichenflaeche::DrawPicture(const QImage& bild, double x, double z) {
    protokolliere(Aufruf::Bild, QPolygonF({QPointF(x, z), QPointF(bild.width(), bild.height())}));
    if (!KannSichtbarSein(QRectF(x, z, bild.width(), bild.height()), 1)) return;
    p_.drawImage(QPointF(x, z), bild);
}

namespace {

// Widths measured in earlier paints of this thread: a label is shaped once, not in every
// frame. The key holds all the measure depends on: font, size, weight, the device's
// resolution and the text.
struct Breitenschluessel {
    QString schrift;
    int pixel;
    bool fett;
    int dpiX, dpiY;
    QString text;
    bool operator==(const Breitenschluessel&) const = default;
};
// Must hash nothing that equality ignores, or equal keys could get different hashes. A new field
// in the struct belongs here too.
size_t qHash(const Breitenschluessel& k, size_t seed = 0) {
    return qHashMulti(seed, k.schrift, k.pixel, k.fett, k.dpiX, k.dpiY, k.text);
}
constexpr qsizetype kGroessteBreitenzahl = 50000;

}  // namespace

double Zeichenflaeche::TextWidth(const QString& text) const {
    static thread_local QHash<Breitenschluessel, double> breiten;
    schrift();  // brings schrift_ up to date
    const QPaintDevice* geraet = p_.device();
    Breitenschluessel schluessel{schrift_->name,  schrift_->pixel, schrift_->fett, geraet ? geraet->logicalDpiX() : 0,
                                 geraet ? geraet->logicalDpiY() : 0, text};
    if (const auto it = breiten.constFind(schluessel); it != breiten.cend()) return *it;
    const double breite = masse().horizontalAdvance(text);
    // A full cache is emptied as a whole, which bounds memory without tracking the age of entries.
    if (breiten.size() >= kGroessteBreitenzahl) breiten.clear();
    breiten.insert(std::move(schluessel), breite);
    return breite;
}

double Zeichenflaeche::TextHeight() const { return masse().height(); }

double Zeichenflaeche::TextAscent() const { return masse().ascent(); }
