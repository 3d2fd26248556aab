/*
 * Draws a support symbol in one fixed pose below the node and lets a rotation about the node bring
 * it to the right side. Ground line, hatching and rollers all hang on the level G, which depends
 * on the pen size at that moment. The hatching passes each stroke through the band clipping before
 * drawing it. The reaction arrows follow after the transform is restored, so their positions are
 * chosen per side instead of being turned along.
 */
#include "drawing/lager_symbol.h"

#include "model/farbe.h"
#include "drawing/pfeil.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <cmath>

namespace {

// Slides the end `ende` along the line through both ends until its x (or z) is `ziel`.
// The caller has made sure that the ends differ.
QPointF schiebeAufX(QPointF ende, QPointF anderes, double ziel) {
    const double t = (ziel - ende.x()) / (anderes.x() - ende.x());
    return QPointF(ziel, ende.y() + (anderes.y() - ende.y()) * t);
}
QPointF schiebeAufZ(QPointF ende, QPointF anderes, double ziel) {
    const double t = (ziel - ende.y()) / (anderes.y() - ende.y());
    return QPointF(ende.x() + (anderes.x() - ende.x()) * t, ziel);
}

QString reaktionsText(const StavoraModell& m, double wert) {
    QString text = StavoraModell::FormatiereMitDezimalstellen(wert, m.Dezimalstellen);
    if (m.EinheitenAnzeigen) text += QStringLiteral(" kN");
    return text;
}

}  // namespace

std::optional<std::pair<QPointF, QPointF>> SchraffurStrich(QPointF p1, QPointF p2, double links, double rechts,
                                                           double oben, double unten) {
    // Four moves: P1 in x, P2 in x, P1 in z, P2 in z. A stroke whose ends have met has no
    // direction left to slide along; it is skipped.
    for (int schritt = 0; schritt < 4; ++schritt) {
        QPointF& ende = (schritt % 2 == 0) ? p1 : p2;
        const QPointF& anderes = (schritt % 2 == 0) ? p2 : p1;
        const bool inX = schritt < 2;
        const double wert = inX ? ende.x() : ende.y();
        const double min = inX ? links : oben;
        const double max = inX ? rechts : unten;
        double ziel;
        // The end lands half a unit inside the edge it crossed: with links = -30, an end at -33.2
        // goes to -29.5.
        if (wert < min) ziel = min + 0.5;
        else if (wert > max) ziel = max - 0.5;
        else continue;
        if (ende == anderes) return std::nullopt;
        ende = inX ? schiebeAufX(ende, anderes, ziel) : schiebeAufZ(ende, anderes, ziel);
    }
    auto imBand = [&](QPointF p) { return p.x() >= links && p.x() <= rechts && p.y() >= oben && p.y() <= unten; };
    if (!imBand(p1) && !imBand(p2)) return std::nullopt;
    return std::make_pair(p1, p2);
}

void ZeichneLager(StavoraModell& m, Zeichenflaeche& g, double x, double z, int art, double reactionX,
                  double reactionZ, double /*groesse*/, double /*pfeilLaenge*/) {
    const double PI = m.PI;
    const bool rolle = art >= 5 && art <= 8;
    // Rollers need 10 more units of depth, so the ground moves from z + 30 to z + 40 while the
    // triangle keeps its size.
    const double zG = z + 30 + (rolle ? 10 : 0);  // foot level of the unturned symbol
    const QColor fuellung = HoleZeichenFarbe(m, QStringLiteral("LagerFüllung"), FarbeMitTransparenz(149, 165, 166));
    const QColor rand = HoleZeichenFarbe(m, QStringLiteral("LagerRand"), FarbeMitTransparenz(66, 73, 73));
    const QColor rolleFuellung =
        HoleZeichenFarbe(m, QStringLiteral("RolleFüllung"), FarbeMitTransparenz(255, 255, 255));

    // Set before SaveState, because the reaction labels measured and drawn after RestoreState need
    // this font too.
    g.setFontSize(12);
    g.setBold(false);

    g.SaveState();
    double drehung = 0;
    if (art == 1 || art == 5) drehung = 90;
    else if (art == 2 || art == 6) drehung = -90;
    else if (art == 3 || art == 7) drehung = 180;
    if (drehung != 0) {
        // Moving the node to the origin, turning and moving back keeps (x, z) fixed, so everything
        // below can use unturned coordinates. With +90° the foot 30 below the node ends up 30 to
        // its left.
        g.Translate(x, z);
        g.Rotate(drehung * PI / 180);
        g.Translate(-x, -z);
    }

    const QPolygonF dreieck({QPointF(x, z), QPointF(x - 15, z + 30), QPointF(x + 15, z + 30), QPointF(x, z)});
    g.setDrawingColor(fuellung);
    g.FillPath(dreieck);
    g.setDrawingColor(rand);
    g.setPenSize(2);
    g.DrawPath(dreieck);

    // Depends on the pen size 2 set above: the line's centre lies 1 above zG, so its lower edge
    // ends exactly on zG.
    const double G = zG - g.penSize() / 2;
    g.DrawLine(x - 30, G, x + 30, G);

    // Hatching: strokes 15 long at 135°, every 8 units, kept in a band 15 deep below the ground line.
    g.setPenSize(1);
    {
        const double L = x - 30, R = x + 30;
        const double dx = 15 * std::cos(135 * PI / 180), dz = 15 * std::sin(135 * PI / 180);
        // Starts far enough left for every slanted stroke that could touch the band; those lying
        // wholly outside are dropped by SchraffurStrich.
        const double erster = L - (R - L + 2) - std::abs(dx);
        const double letzter = R + std::abs(dx);
        for (double s = erster; s <= letzter; s += 8) {
            // For x = 0 and G = 29, the stroke from s = -30.6 collapses to one point and is
            // skipped. The next, from s = -22.6, has its lower end pulled from x = -33.2 to -29.5,
            // at a depth of about 6.9 instead of 10.6.
            const auto strich = SchraffurStrich(QPointF(s, G), QPointF(s + dx, G + dz), L, R + g.penSize(), G, G + 15);
            if (strich) g.DrawLine(strich->first.x(), strich->first.y(), strich->second.x(), strich->second.y());
        }
    }

    // Drawn after the triangle so that the circle covers its apex at the node.
    g.setDrawingColor(rolleFuellung);
    g.FillOval(x - 5, z - 5, 10, 10);
    g.setDrawingColor(rand);
    g.setPenSize(2);
    g.DrawOval(x - 5, z - 5, 10, 10);

    if (rolle) {
        // With G = z + 39 the rollers span z + 30 to z + 40, filling the gap between triangle and
        // ground.
        for (double links : {x - 14, x + 4}) {
            g.setDrawingColor(QColor(255, 255, 255));
            g.FillOval(links, G - 9, 10, 10);
            g.setDrawingColor(rand);
            g.setPenSize(2);
            g.DrawOval(links, G - 9, 10, 10);
        }
    }
    g.RestoreState();

    // Reactions, in the caller's frame.
    const double h = g.TextHeight();
    // Kinds 4 and 8 and unknown numbers fall through to 4, the unturned symbol.
    const int seite = (art == 1 || art == 5) ? 1 : (art == 2 || art == 6) ? 2 : (art == 3 || art == 7) ? 3 : 4;

    if (std::abs(reactionX) > 0.01) {
        double y = 0, links = 0, rechts = 0;
        switch (seite) {
        case 1: y = zG + h + 5; links = x - 70; rechts = x - 30; break;
        case 2: y = zG + h + 5; links = x + 30; rechts = x + 70; break;
        case 3: y = zG - 80; links = x - 20; rechts = x + 20; break;
        default: y = zG + 40; links = x - 20; rechts = x + 20; break;
        }
        // The sign picks the direction: for kind 4 at x = 100, a reaction of -5 runs from 120 to
        // 80. The label still shows the signed value.
        const double xs = reactionX > 0 ? links : rechts;
        const double xe = reactionX > 0 ? rechts : links;
        g.setDrawingColor(QColor(0, 0, 0));
        ZeichnePfeil(g, xs, y, xe, y, 17, 0.5);
        g.SaveState();
        g.Translate((xs + xe) / 2, y);
        g.setDrawingColor(QColor(0, 0, 0));
        const QString text = reaktionsText(m, reactionX);
        g.DrawText(text, -g.TextWidth(text) / 2, -h / 2);
        g.RestoreState();
    }

    if (std::abs(reactionZ) > 0.01) {
        const bool hoch = reactionZ > 0;
        double xa = 0, oben = 0, unten = 0;
        switch (seite) {
        // Arrow and label anchor swap edges with the direction but share one strip. Here it
        // reaches from x - 50 - h to x - 50: upwards the arrow takes the outer edge, downwards the
        // inner one. Changing one of the two offsets means changing the translation of the label
        // as well.
        case 1: xa = hoch ? x - 50 - h : x - 50; oben = z - 20; unten = z + 20; break;
        case 2: xa = hoch ? x + 50 : x + 50 + h; oben = z - 20; unten = z + 20; break;
        case 3: xa = hoch ? x - 45 - h : x - 45; oben = z - 50; unten = z - 10; break;
        default: xa = hoch ? x + 45 : x + 45 + h; oben = z + 10; unten = z + 50; break;
        }
        const double zs = hoch ? unten : oben;
        const double ze = hoch ? oben : unten;
        g.setDrawingColor(QColor(0, 0, 0));
        ZeichnePfeil(g, xa, zs, xa, ze, 17, 0.5);
        const QString text = reaktionsText(m, reactionZ);
        g.SaveState();
        g.Translate(hoch ? xa + h : xa - h, (zs + ze) / 2);
        // Turns the label so that it reads along the arrow, upwards for a positive reaction and
        // downwards for a negative one.
        g.Rotate(hoch ? PI * -0.5 : PI * 0.5);
        g.DrawText(text, -g.TextWidth(text) / 2, 0);
        g.RestoreState();
    }
}
