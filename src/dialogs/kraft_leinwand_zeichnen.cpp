/*
 * Paints the force dialog's canvas in layers, from the background and grid up to one arrow with
 * its angle. ZeichneKraftLeinwand draws what stays in canvas pixels, shifts the context by the
 * view offset and then picks the stored arrow or the one being dragged. Both paths reduce the
 * arrow to a Winkelbau, which the circle, arc, label and quadrant marks share, so these agree with
 * each other. The steps pass drawing state on through the context, so each sets the colour, pen or
 * font it needs, and a dash pattern has to be cleared again by the step that set it.
 */
#include "dialogs/kraft_leinwand_zeichnen.h"

#include "dialogs/pfeil_eingabe.h"
#include "dialogs/zahl_eingabe.h"
#include "drawing/pfeil.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

const QColor kGrau(128, 128, 128);
const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);
constexpr double kKopfLaenge = 17;
constexpr double kKopfOeffnung = 1;
constexpr qint64 kRasterSchritt = 40;

QColor MitDeckkraft(QColor farbe, double prozent) {
    // The percentage scales the alpha the colour already has and does not replace it: a colour at
    // alpha 0.5 with 80 percent ends at 0.4.
    farbe.setAlphaF(std::clamp(farbe.alphaF() * prozent / 100.0, 0.0, 1.0));
    return farbe;
}

// First grid line: the remainder of the truncating division of the offset's whole part by the
// step, so it has the sign of the offset.
qint64 ErsteLinie(double offset) {
    const auto n = static_cast<qint64>(std::trunc(offset));
    // An offset of -50.7 gives -50 and then -10, so lines fall at -10, 30, 70 and so on; an offset
    // of 50 starts at 10. The start always lies less than one step from the edge, so no strip
    // without lines wider than a step appears.
    return n % kRasterSchritt;
}

struct Winkelbau {
    double tx, tz;  // tip
    double L;       // length
    double theta;   // radians in [0, 2 PI)
    double grad;    // degrees
};

Winkelbau BerechneWinkel(const StavoraModell& m, double sx, double sz, double tx, double tz) {
    const double dx = sx - tx;
    const double dz = tz - sz;
    // dx and dz serve only the length, where their signs vanish in the squares; the direction
    // comes from PfeilWinkelRadiant.
    Winkelbau w{tx, tz, std::sqrt(dx * dx + dz * dz), PfeilWinkelRadiant(sx, sz, tx, tz, m.PI), 0.0};
    w.grad = w.theta * 180 / m.PI;
    return w;
}

void Hilfskreis(Zeichenflaeche& g, const StavoraModell& m, const Winkelbau& w) {
    g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Hilfslinie"), kKraftHilfslinie));
    g.setPenSize(1);
    // The radius is the arrow's length, so the circle around the tip passes through the tail.
    g.DrawOval(w.tx - w.L, w.tz - w.L, 2 * w.L, 2 * w.L);
}

void Winkelbogen(Zeichenflaeche& g, const Winkelbau& w, const QColor& rand, const QColor& fuellung) {
    // The sweep is negated because z grows downwards, where a positive sweep would turn clockwise;
    // the angle is to open counterclockwise from the horizontal. The sector has the same radius as
    // the guide circle.
    ZeichneBogen(g, w.tx, w.tz, 2 * w.L, 2 * w.L, 0, -w.theta, rand, 2, 80, fuellung, 15);
}

void Winkelbeschriftung(Zeichenflaeche& g, const Winkelbau& w) {
    const QString text = WinkelBeschriftung(w.grad);
    g.setDrawingColor(kSchwarz);
    g.setFontSize(14);
    g.setBold(false);
    const double breite = g.TextWidth(text);
    const double h = g.TextHeight();
    // The label is centred on the bisector of the angle, at 45 percent of the radius. For a length
    // of 100 and 90 degrees its centre lies about 31.8 right of the tip and 31.8 above it.
    g.DrawText(text, w.tx + 0.45 * w.L * std::cos(w.theta / 2) - breite / 2,
               w.tz - 0.45 * w.L * std::sin(w.theta / 2) - h / 2);
}

void Quadrantenmarken(Zeichenflaeche& g, const Winkelbau& w) {
    g.setDrawingColor(kGrau);
    g.setFontSize(13);
    g.setBold(false);
    const double h = g.TextHeight();
    const QString null = QStringLiteral("0°");
    const QString neunzig = QStringLiteral("90°");
    const QString hundertachtzig = QStringLiteral("180°");
    const QString zweisiebzig = QStringLiteral("270°");
    g.DrawText(null, w.tx + w.L + 5, w.tz - h / 2);
    g.DrawText(neunzig, w.tx - g.TextWidth(neunzig) / 3, w.tz - w.L - h - 5);
    g.DrawText(hundertachtzig, w.tx - w.L - g.TextWidth(hundertachtzig) - 5, w.tz - h / 2);
    g.DrawText(zweisiebzig, w.tx - g.TextWidth(zweisiebzig) / 3, w.tz + w.L + h + 20);
}

void Pfeil(Zeichenflaeche& g, double sx, double sz, double tx, double tz) {
    g.setDrawingColor(kSchwarz);
    g.setPenSize(2);
    ZeichnePfeil(g, sx, sz, tx, tz, kKopfLaenge, kKopfOeffnung);
}

double FertigerPfeil(Zeichenflaeche& g, const StavoraModell& m, const Eingabepfeil& p) {
    Pfeil(g, p.startX, p.startZ, p.endX, p.endZ);
    Winkelbau w = BerechneWinkel(m, p.startX, p.startZ, p.endX, p.endZ);
    if (p.winkel) {
        // Laid from a typed angle: that angle as typed, not as measured back from the points.
        w.grad = *p.winkel;
        // theta has to follow grad so that the arc and the label's place match the number shown.
        // The length stays the one measured between the two points.
        w.theta = *p.winkel * m.PI / 180;
    }
    Hilfskreis(g, m, w);
    Winkelbogen(g, w, HoleZeichenFarbe(m, QStringLiteral("Winkelbogen"), kKraftWinkelbogen),
                HoleZeichenFarbe(m, QStringLiteral("Winkelbogen"), kKraftWinkelbogen));
    // The axis cross through the tip: the horizontal holds the direction the angle counts from.
    g.setDashPattern({6, 3});
    g.setDrawingColor(kGrau);
    g.setPenSize(1);
    g.DrawLine(w.tx - w.L - 20, w.tz, w.tx + w.L + 20, w.tz);
    g.DrawLine(w.tx, w.tz - w.L - 20, w.tx, w.tz + w.L + 20);
    // Without this reset whatever is stroked next on this context would come out dashed.
    g.setDashPattern({});
    Winkelbeschriftung(g, w);
    Quadrantenmarken(g, w);
    return w.grad;
}

double PfeilImZug(Zeichenflaeche& g, const StavoraModell& m, const PfeilEingabe& e) {
    const Winkelbau w = BerechneWinkel(m, e.arrowStartX, e.arrowstartZ, e.arrowEndX, e.arrowEndZ);
    Hilfskreis(g, m, w);
    // While dragging the arc keeps its fixed colour; the colour file only tints the finished one.
    Winkelbogen(g, w, kKraftWinkelbogen, kKraftWinkelbogen);
    Winkelbeschriftung(g, w);
    Quadrantenmarken(g, w);
    DrawDashedRectangle(g, e.GRID_SIZE, e.arrowStartX, e.arrowstartZ, e.arrowEndX, e.arrowEndZ, e.numCellsX,
                        e.numCellsY);
    // The dashed box has already gone back to solid lines, and Pfeil sets its own colour and pen,
    // so nothing of the box's state shows in the arrow.
    Pfeil(g, e.arrowStartX, e.arrowstartZ, e.arrowEndX, e.arrowEndZ);
    return w.grad;
}

}  // namespace

void ZeichneBogen(Zeichenflaeche& g, double cx, double cz, double breite, double hoehe, double startWinkel,
                  double sweep, const QColor& randFarbe, double randBreite, double randDeckkraft,
                  const QColor& fuellFarbe, double fuellDeckkraft) {
    // A sweep that is infinite or not a number must stop here, since the step count below is cast
    // to int.
    if (!(sweep != 0) || !std::isfinite(sweep)) return;
    // One point per degree at least: smooth at every radius the canvas can show.
    const int schritte = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) * 180 / M_PI)));
    QPolygonF bogen;
    // Both ends of the curve are points, hence one more than the steps: a sweep of 0.1 is about
    // 5.73 degrees, which makes 6 steps and 7 points.
    bogen.reserve(schritte + 1);
    for (int i = 0; i <= schritte; ++i) {
        const double phi = startWinkel + sweep * i / schritte;
        bogen << QPointF(cx + breite / 2 * std::cos(phi), cz + hoehe / 2 * std::sin(phi));
    }
    const QColor farbeVorher = g.drawingColor();
    const double stiftVorher = g.penSize();
    QPolygonF sektor = bogen;
    // The centre goes into the copy only. The fill thus becomes a wedge, while the stroke follows
    // the bare curve without the two radii.
    sektor.prepend(QPointF(cx, cz));
    g.setDrawingColor(MitDeckkraft(fuellFarbe, fuellDeckkraft));
    g.FillPath(sektor);
    g.setDrawingColor(MitDeckkraft(randFarbe, randDeckkraft));
    g.setPenSize(randBreite);
    g.DrawPath(bogen, false);
    // The shape carries its own colours; the context keeps what it had.
    g.setDrawingColor(farbeVorher);
    g.setPenSize(stiftVorher);
}

void DrawDashedRectangle(Zeichenflaeche& g, double gridSize, double x1, double z1, double x2, double z2,
                         qint64 cellsX, qint64 cellsZ) {
    const double G = gridSize;
    g.setDashPattern({6, 3});
    g.setDrawingColor(kGrau);
    g.setPenSize(1);
    g.setAntiAliased(true);
    // With G 40, one cell of margin on each axis, tail (0, 0) and tip (100, -80), the box starts
    // at (-40, -120) and measures 180 by 160.
    const double links = std::min(x1, x2) - G * cellsX;
    const double oben = std::min(z1, z2) - G * cellsZ;
    const double breite = std::abs(x2 - x1) + G * (2 * cellsX);
    const double hoehe = std::abs(z2 - z1) + G * (2 * cellsZ);
    g.DrawRect(links, oben, breite, hoehe);
    g.setDashPattern({});

    // The counts leave the margin out: in the same example 100 / 40 is cut to nx = 2, and the 80
    // upwards give nz = 2. gridSize is the divisor and must not be 0.
    const double ausX = std::abs(x2 - x1) / G;
    const double ausZ = std::abs(z2 - z1) / G;
    const auto nx = static_cast<qint64>(std::trunc(x2 > x1 ? ausX : -ausX));
    const auto nz = static_cast<qint64>(std::trunc(z2 > z1 ? -ausZ : ausZ));
    g.setFontSize(18);
    g.setBold(true);

    const QString textX = QString::number(nx);
    g.setDrawingColor(nx < 0 ? kRot : kSchwarz);
    g.DrawText(textX, links + breite / 2 - g.TextWidth(textX) / 2, oben - 20);

    const QString textZ = QString::number(nz);
    g.setDrawingColor(nz < 0 ? kRot : kSchwarz);
    g.DrawText(textZ, links + breite + 10, oben + hoehe / 2 + g.TextHeight() / 2);

    g.setDrawingColor(kSchwarz);
}

// Needs a context whose origin is the canvas corner. The shift made for the arrow is not taken
// back, so a further call on the same context would start displaced.
std::optional<double> ZeichneKraftLeinwand(Zeichenflaeche& g, const StavoraModell& m, PfeilEingabe& e,
                                           double breite, double hoehe) {
    g.setAntiAliased(true);
    g.setHighQuality(true);
    g.setRoundCaps(false);

    g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Hintergrund"), kKraftHintergrund));
    g.FillRect(0, 0, breite, hoehe);

    const auto w = static_cast<qint64>(breite);
    const auto h = static_cast<qint64>(hoehe);
    g.setDrawingColor(HoleZeichenFarbe(m, QStringLiteral("Raster"), kKraftRaster));
    g.setPenSize(1);
    // The grid repeats every step, so it only needs the offset's remainder and is drawn before the
    // shift, always covering the visible canvas however far the view has moved.
    for (qint64 x = ErsteLinie(e.OffsetX); x <= w; x += kRasterSchritt)
        g.DrawLine(static_cast<double>(x), 0, static_cast<double>(x), static_cast<double>(h));
    for (qint64 y = ErsteLinie(e.OffsetY); y <= h; y += kRasterSchritt)
        g.DrawLine(0, static_cast<double>(y), static_cast<double>(w), static_cast<double>(y));

    // Help text: an empty first line at (10, 10), then the two hints one line height apart. It is
    // drawn before the view moves, so panning leaves it in place.
    g.setDrawingColor(kGrau);
    g.setFontSize(13);
    g.setBold(false);
    const double zeile = g.TextHeight();
    g.DrawText(QStringLiteral(" Linksklick: Ziehen um Pfeil zu erstellen"), 10, 10 + zeile);
    g.DrawText(QStringLiteral(" Rechtsklick: Ziehen zum verschieben"), 10, 10 + 2 * zeile);

    g.Translate(e.OffsetX, e.OffsetY);

    std::optional<double> winkel;
    // A drag hides the stored arrow from its start, even while both ends still coincide. In that
    // moment no arrow is drawn at all, which keeps a length of 0 out of PfeilImZug.
    if (!e.isDrawing) {
        if (const Eingabepfeil* p = e.gespeicherterPfeil()) winkel = FertigerPfeil(g, m, *p);
    } else if (e.arrowStartX != e.arrowEndX || e.arrowstartZ != e.arrowEndZ) {
        winkel = PfeilImZug(g, m, e);
    }
    // When no arrow was drawn, CurrentAngle keeps its previous value; only the empty return value
    // tells the caller so.
    if (winkel) e.CurrentAngle = *winkel;
    return winkel;
}
