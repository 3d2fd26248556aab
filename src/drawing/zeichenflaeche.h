#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// The graphics context that every drawing of the structure paints through: the canvas, a
// QImage in the tests and a PDF page. It keeps the drawing colour, the pen size and the font
// as state, as the drawing routines expect: each routine sets what it needs and the settings
// carry over to whatever is drawn next.
//
// Coordinates: a line drawn with pen size p covers the band that starts at its coordinates
// and reaches p to the right and down (the pen hangs right of and below the line). The drawing
// routines therefore hand in line ends moved by (-p/2, -p/2) when they want a line centred on
// a point. Qt centres its pen on the line, so DrawLine adds (p/2, p/2) back: a shaft drawn from
// (x - p/2, z - p/2) is centred on x, z and meets an unshifted arrow head or triangle there.
// The pen's square reaches p/2 beyond either end of a line (square caps, or round caps once
// the drawing pass asks for them). Filled shapes and outlines of ovals and paths are drawn
// where they are given.
//
// Colours are Qt colours (alpha 255 = opaque); see farbe.h for the colour file's sense.
//
// When aufzeichnen is set every drawing call is also recorded, with the coordinates as they
// were handed in and the world transform in force, so tests can check the geometry.
class Zeichenflaeche {
public:
    struct Schatten {
        QPointF versatz{2, 2};
        double unschaerfe = 10;
        QColor farbe;
    };

    struct Aufruf {
        enum Art { Linie, RechteckFuellen, OvalFuellen, Oval, PfadFuellen, Pfad, Text, Bild } art;
        QPolygonF punkte;   // as handed in (line: two ends; oval/rectangle: top-left and size; path: its points)
        QColor farbe;
        double stift = 1;
        QString text;
        double schriftgroesse = 12;
        bool fett = false;
        QTransform transform;  // world transform at the call
        bool mitSchatten = false;
        bool gestrichelt = false;
        // The i-th point in canvas (device) coordinates.
        QPointF geraet(int i) const { return transform.map(punkte.at(i)); }
    };

    explicit Zeichenflaeche(QPainter& painter);

    QPainter& painter() { return p_; }

    // --- State
    void setDrawingColor(const QColor& c) { farbe_ = c; }
    QColor drawingColor() const { return farbe_; }
    void setPenSize(double p) { stift_ = p; }
    double penSize() const { return stift_; }
    void setFontName(const QString& name);
    QString fontName() const { return schriftname_; }
    void setFontSize(double pixel) { schriftgroesse_ = pixel; }
    double fontSize() const { return schriftgroesse_; }
    void setBold(bool fett) { fett_ = fett; }
    bool bold() const { return fett_; }
    void setAntiAliased(bool an);
    void setHighQuality(bool an);
    void setRoundCaps(bool rund) { rund_ = rund; }
    void setShadow(std::optional<Schatten> s) { schatten_ = std::move(s); }
    bool hasShadow() const { return schatten_.has_value(); }
    // Dash pattern in drawing units (drawn, gap, ...); empty for solid lines.
    void setDashPattern(std::vector<double> muster) { strichmuster_ = std::move(muster); }

    // --- Transform and saved states (the state stack holds transform, colour, pen and font)
    void SaveState();
    void RestoreState();
    void Translate(double dx, double dz);
    void Rotate(double radiant);  // positive turns clockwise on the screen (z down)
    void Scale(double sx, double sz);
    QTransform transform() const;

    // --- Drawing
    void DrawLine(double x1, double z1, double x2, double z2);
    void FillRect(double x, double z, double breite, double hoehe);
    void FillOval(double x, double z, double breite, double hoehe);
    void DrawOval(double x, double z, double breite, double hoehe);
    void DrawRect(double x, double z, double breite, double hoehe);  // outline, as four lines
    void FillPath(const QPolygonF& punkte);
    void DrawPath(const QPolygonF& punkte, bool schliessen = true);
    void DrawText(const QString& text, double x, double zBasislinie);
    void DrawPicture(const QImage& bild, double x, double z);

    // --- Text measures in the current font (drawing units)
    double TextWidth(const QString& text) const;
    double TextHeight() const;
    double TextAscent() const;
    QFont aktuelleSchrift() const;

    // --- Recording for tests
    bool aufzeichnen = false;
    std::vector<Aufruf> aufrufe;

    // --- Only what can show
    // While set, on a picture or a widget, a drawing call whose marks cannot reach the device
    // (its bounds, with the pen, the shadow and a margin, lie wholly outside) is left out:
    // the pixels stay the same, a large structure of which the view shows a part draws
    // fast. Never while recording, nor on other devices (a PDF keeps every call).
    bool nurSichtbares = false;
    // Whether something within this rectangle (current coordinates) may show: false only
    // when leaving it out is certain to change no pixel. Callers skip measuring and drawing
    // what cannot show with it.
    bool KannSichtbarSein(const QRectF& bereich) const;
    // How far any mark of `text` in a font of `pixel` size can lie from the start point of
    // its baseline: four times the size per character and two more (no glyph takes as
    // much); unbounded when a tab may reach to a tab stop. Also bounds the text's width.
    static double TextReichweite(const QString& text, double pixel);
    // The same for a text of at most `zeichen` characters without a tab.
    static double TextReichweite(qsizetype zeichen, double pixel);
    // The square of that reach around (x, z).
    static QRectF UmPunkt(double x, double z, double reichweite);

    // The family that stands in for a font name the system lacks.
    static QString verfuegbareSchrift(const QString& name);

private:
    struct Zustand {
        QColor farbe;
        double stift;
        QString schriftname;
        double schriftgroesse;
        bool fett;
        std::vector<double> strichmuster;
    };

    QPen stiftFuer(const QColor& c, double breite) const;
    void protokolliere(Aufruf::Art art, QPolygonF punkte, const QString& text = {});
    // KannSichtbarSein for the bounds of points drawn with a pen that reaches `rand` beyond them.
    bool KannSichtbarSein(const QRectF& bereich, double rand) const;
    const QFont& schrift() const;
    const QFontMetricsF& masse() const;
    void zeichneSchattenLinie(const QLineF& linie);

    QPainter& p_;
    QColor farbe_{Qt::black};
    double stift_ = 1;
    QString schriftname_;
    double schriftgroesse_ = 12;
    bool fett_ = false;
    bool rund_ = false;
    std::optional<Schatten> schatten_;
    std::vector<double> strichmuster_;
    std::vector<Zustand> stapel_;

    // The current font and its measures, made again only when name, size or weight change.
    struct Schrift {
        QString name;
        int pixel = 0;
        bool fett = false;
        QFont font;
        std::optional<QFontMetricsF> masse;
    };
    mutable std::optional<Schrift> schrift_;
};
