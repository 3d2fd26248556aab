/*
 * Draws one force polygon: first the arrows with their labels, then, if wanted, the angles at the
 * corners, so that the angle texts lie on top. ZeichnePfeileAusDaten sets pen and font, derives
 * one scale from the largest force and chooses the drawing routine for each arrow. The scale goes
 * into the label texts only; the arrows are drawn at the coordinates they bring. The other
 * functions prepare font size, number texts and corner angles.
 */
#include "forceplan/kraftplan_loesung_zeichnen.h"

#include "drawing/zeichenflaeche.h"
#include "forceplan/kraftplan_pfeil.h"
#include "model/winkel.h"
#include "model/zahlen.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KraftplanZeichnung {

namespace {
constexpr double PI = 3.141592653589793;
}  // namespace

int SchriftgrößeAusText(const QString& text) {
    const QString getrimmt = text.trimmed();
    if (getrimmt.isEmpty()) return 18;
    std::optional<double> wert = LiesGanzzahl(getrimmt);
    if (!wert) wert = LiesZahl(getrimmt);
    if (!wert || !std::isfinite(*wert)) return 18;
    // The fraction is cut off, so 12.7 gives 12. The clamp has to come before the cast, because
    // converting a double outside the range of int is undefined.
    const double ganz = std::trunc(*wert);
    return static_cast<int>(std::clamp(ganz, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

QString FormatiereKraftplanZahl(double wert, int stellen) {
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    // The sign is left out here and put back below. With two digits, -0.004 yields the same text
    // as 0 and so stays without a sign, while -1.5 gets its "-" back.
    const QString betrag = regional.toString(std::abs(wert), 'f', stellen);
    // The pattern's own "-" (not the locale's minus sign), and none where the value rounds to zero.
    if (wert < 0 && betrag != regional.toString(0.0, 'f', stellen)) return QStringLiteral("-") + betrag;
    return betrag;
}

QString Pfeilbeschriftung(const Kraftpfeil& pfeil, bool proportional, double maßstab) {
    // A proportional label carries neither name nor sign: at a scale of 0.5 a force of -40 is
    // labelled with 20.
    if (proportional) return FormatiereKraftplanZahl(maßstab * std::abs(pfeil.kraft));
    return pfeil.name + QStringLiteral(" (") + FormatiereKraftplanZahl(pfeil.kraft) + QStringLiteral(")");
}

std::vector<double> Eckwinkel(const std::vector<QPointF>& ecken) {
    std::vector<double> winkel;
    const std::size_t n = ecken.size();
    winkel.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const QPointF& p = ecken[(k + n - 1) % n];
        const QPointF& c = ecken[k];
        const QPointF& q = ecken[(k + 1) % n];
        const double zurück = WinkelIn360(std::atan2(p.y() - c.y(), p.x() - c.x()) * (180.0 / PI));
        const double vor = WinkelIn360(std::atan2(q.y() - c.y(), q.x() - c.x()) * (180.0 / PI));
        const double d = WinkelIn360(vor - zurück);
        // A d of 340 gives 20: the result is the angle on the side that opens less than 180°, even
        // where the polygon's interior lies on the other side.
        winkel.push_back(d > 180.0 ? 360.0 - d : d);
    }
    return winkel;
}

void ZeichnePfeileAusDaten(Zeichenflaeche& g, const std::vector<Kraftpfeil>& pfeile, QPointF /*rückkehrPunkt*/,
                           double toleranz, double längste, const Pfeiloptionen& optionen) {
    if (pfeile.empty()) return;
    g.setPenSize(1.5);
    g.setBold(false);
    g.setFontSize(SchriftgrößeAusText(optionen.Schriftgröße));

    std::vector<QPointF> polygonecken;
    polygonecken.reserve(pfeile.size());
    for (const Kraftpfeil& p : pfeile) polygonecken.emplace_back(p.startX, p.startZ);

    double maxKraftbetrag = 0.0;
    for (const Kraftpfeil& p : pfeile) maxKraftbetrag = std::max(maxKraftbetrag, std::abs(p.kraft));
    // The strongest arrow is labelled with längste itself: for längste 60 and a largest force of
    // 120 the scale is 0.5, and a force of 30 reads 15. When all forces are 0 the divisor 1 avoids
    // a division by zero.
    const double maßstab = längste / (maxKraftbetrag == 0.0 ? 1.0 : maxKraftbetrag);

    for (const Kraftpfeil& p : pfeile) {
        const QString beschriftung = Pfeilbeschriftung(p, optionen.Proportional, maßstab);
        // Only a bar passes its signed force on to the drawing; loads and reactions are drawn from
        // their end points alone.
        if (p.typ.compare(QStringLiteral("stab"), Qt::CaseInsensitive) == 0) {
            ZeichneStabpfeil(g, p.startX, p.startZ, p.endX, p.endZ, p.kraft, p.farbe, beschriftung);
        } else {
            g.setDrawingColor(p.farbe);
            ZeichnePfeil(g, p.startX, p.startZ, p.endX, p.endZ, p.farbe, beschriftung);
        }
    }

    if (!optionen.WinkelAnzeigen) return;
    const std::vector<double> winkel = Eckwinkel(polygonecken);
    for (std::size_t k = 0; k < winkel.size(); ++k) {
        const double w = winkel[k];
        // Corners close to 0° or 180° get no text, since the outline hardly turns there or doubles
        // back: with a tolerance of 0.5, 179.8 is skipped and 90 is shown. The negated form also
        // skips an angle that is not a number.
        if (!(std::abs(w) > toleranz && std::abs(w - 180.0) > toleranz)) continue;
        g.setDrawingColor(Qt::black);
        // The text is set off by 15 units to the right and downwards, away from the corner itself.
        g.DrawText(FormatiereKraftplanZahl(w, 1) + QStringLiteral("°"), polygonecken[k].x() + 15.0,
                   polygonecken[k].y() + 15.0);
    }
}

}  // namespace KraftplanZeichnung
