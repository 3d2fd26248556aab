#pragma once

#include <QColor>
#include <QString>

class Zeichenflaeche;

// The arrows of the force plan drawing, in the coordinates the caller has set up (the
// view's pan, zoom and centring already applied, so heads, triangles and labels scale with
// the view). p is the pen size at the call; nothing here changes it or the font size.
namespace KraftplanZeichnung {

// Head side length and half opening angle of a force plan arrow.
inline constexpr double kKopfLänge = 13.0;
inline constexpr double kKopfHalbwinkel = 0.375;  // radians
// Size of the tension/compression triangles of a bar arrow.
inline constexpr double kDreieckGröße = 10.0;

// A load or support-reaction arrow: anti-aliased, in colour c, shaft from (x1, z1) ending
// 13 units before the tip (x2, z2), filled head with corners 13 units back along a ± 0.375
// (a = atan2(dz, dx)), then the label along the shaft (ZeichnePfeilbeschriftung).
void ZeichnePfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, const QColor& c,
                  const QString& beschriftung);

// A bar arrow: a full-length line in "farbe" and two triangles of size 10, at the start and
// at the end, pointing towards the middle for tension (kraft >= 0, 5 to 15 units in from
// each end) and towards the ends for compression (kraft < 0); then the label, drawn without
// switching anti-aliasing on.
void ZeichneStabpfeil(Zeichenflaeche& g, double x1, double z1, double x2, double z2, double kraft,
                      const QColor& farbe, const QString& beschriftung);

// The grey label of an arrow, centred along it and kept upright: with a = atan2(dz, dx),
// L = |d| (1 when 0), n = (-dz, dx) / L, o = -(p / 3) cos(a - PI/2) and M the midpoint, the
// anchor is M + o n and the turn a; for |a| > PI/2 (strictly) the anchor is M - o n and the
// turn a + PI. The text's baseline starts at (-w/2, -h/2) of the turned frame, w its width
// and h the line height. Drawn between a save and a restore of the state.
void ZeichnePfeilbeschriftung(Zeichenflaeche& g, double x1, double z1, double x2, double z2,
                              const QString& beschriftung, bool kantenglättung);

}  // namespace KraftplanZeichnung
