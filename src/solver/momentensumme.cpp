// Step 4, first half: the moment of every load about the pivot support, clockwise positive.
//   dx = xPivot − xNode, dz = zPivot − zNode (metres, z downwards), M = dx·Fz + dz·Fx.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "model/winkel.h"
#include "solver/berechnungslauf.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {

// Zero counts as clockwise. The lines for single loads ask for an arrow only above 0.01, but the
// closing total can be 0 and then shows ↻.
QString Drehsinn(double v) { return Text::Pfeil(v < 0 ? QStringLiteral("↺") : QStringLiteral("↻")); }

bool IstHorizontalesLoslager(const QString& art) {
    return art.compare(QLatin1String("loslager_rechts"), Qt::CaseInsensitive) == 0 ||
           art.compare(QLatin1String("loslager_links"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Returns true only when the moment sum was formed. Both false returns come before Momentensumme
// is set, so the reactions must not be computed from it then. With two fixed supports the pivot
// and counter-support fields are already filled; with a wrong number of supports they are left
// untouched.
bool BildeMomentensumme(StavoraModell& m, Berechnungslauf& lauf) {
    const QString& ZE = Text::ZE;
    QString& aus = m.Ausgabestring;
    if (lauf.GelagerteKnoten.size() != 2) {
        aus += QStringLiteral("  Es sind nicht genau zwei Lager vorhanden. Berechnung nicht möglich.") % ZE;
        return false;
    }

    const auto gelagert = lauf.GelagerteKnoten.keys();
    // The second support becomes the pivot only if it was chosen; any other value falls back to
    // the first. With supports 3 and 7, a choice of 7 gives pivot 7 and counter-support 3, a
    // choice of 5 gives pivot 3.
    lauf.DrehpunktID = lauf.GewählterDrehpunkt == gelagert[1] ? gelagert[1] : gelagert[0];
    lauf.GegenlagerID = lauf.DrehpunktID == gelagert[0] ? gelagert[1] : gelagert[0];
    const KnotenDaten& drehpunkt = m.node.at(lauf.DrehpunktID);
    const KnotenDaten& gegenlager = m.node.at(lauf.GegenlagerID);
    // Metres per coordinate unit, with Raster in centimetres: Raster 50 and GRID_SIZE 25 give
    // 0.02, so x = 200 lies at 4 m.
    const double meter = static_cast<double>(m.Raster) / 100.0 / m.GRID_SIZE;
    lauf.DrehpunktX = drehpunkt.x * meter;
    lauf.DrehpunktZ = drehpunkt.z * meter;
    lauf.GegenlagerX = gegenlager.x * meter;
    lauf.GegenlagerZ = gegenlager.z * meter;
    lauf.DrehpunktLagerart = lauf.GelagerteKnoten.at(lauf.DrehpunktID);
    lauf.GegenlagerLagerart = lauf.GelagerteKnoten.at(lauf.GegenlagerID);

    // Two fixed supports: step 4 is left out; step 5 gives them their reactions.
    if (IstFestlager(lauf.DrehpunktLagerart) && IstFestlager(lauf.GegenlagerLagerart)) return false;

    // This frame is still open on return; BerechneLagerreaktionen writes its closing line, also
    // when it stops for a zero lever arm.
    aus += ZE % QStringLiteral("┌── [TITEL_1]Schritt 4: Berechnung der Lagerreaktionen:[/TITEL_1]") % ZE;
    aus += QStringLiteral("    Die Lagerreaktionen werden unter Berücksichtigung der Kräfte und ihrer Hebelarme ermittelt.") %
           ZE % ZE;
    aus += QStringLiteral("     ┌─ [TITEL_2]∑M:[/TITEL_2] (Drehpunkt: Lager von Knoten ") %
           m.HoleKnotenName(&drehpunkt, lauf.DrehpunktID) % QStringLiteral("):") % ZE;

    // Has to be set before the load loop, which orders its two products by it.
    // BerechneLagerreaktionen also starts from it when choosing the unknown component.
    lauf.HorizontalesLoslager =
        IstHorizontalesLoslager(lauf.DrehpunktLagerart) || IstHorizontalesLoslager(lauf.GegenlagerLagerart);

    const double xP = drehpunkt.x;
    const double zP = drehpunkt.z;
    const double faktor = static_cast<double>(m.Raster) / m.GRID_SIZE;
    lauf.Momentensumme = 0.0;
    for (const auto& [id, knoten] : m.node) {
        if (knoten.forces.empty()) continue;
        const double dx = (xP * faktor - knoten.x * faktor) / 100.0;
        const double dz = (zP * faktor - knoten.z * faktor) / 100.0;
        const QString knotenName = m.HoleKnotenName(&knoten, id);
        for (std::size_t i = 0; i < knoten.forces.size(); ++i) {
            const KraftDaten& kraft = knoten.forces[i];
            // Must match the conversion in ZerlegeLasten, or the moment and the force sums would
            // describe different loads.
            const double t = Wirkrichtung(kraft.angle);
            const double alpha = (m.PI / 180.0) * t;
            const double fx = kraft.magnitude * std::cos(alpha);
            const double fz = kraft.magnitude * std::sin(alpha);
            double a1 = fz, l1 = dx, a2 = fx, l2 = dz;
            if (lauf.HorizontalesLoslager) {
                a1 = fx;
                l1 = dz;
                a2 = fz;
                l2 = dx;
            }
            // Example: dx = 2 m, dz = 0 and Fz = +10 kN give +20 kNm, shown with ↻. The swap above
            // changes only the order of the two products, not their sum.
            const double p1 = l1 * a1;
            const double p2 = l2 * a2;
            const double moment = p1 + p2;
            // Adds the unrounded value: three loads of 0.008 kNm each read 0.00 in the text but
            // still contribute 0.024.
            lauf.Momentensumme += moment;

            const QString L = QStringLiteral("Kraft ") + StavoraModell::HoleKraftName(kraft, static_cast<qint64>(i) + 1);
            const QString einzug = QStringLiteral("             ");  // thirteen blanks
            // Joined with + so that both returns are a QString; with % they would be two different
            // builder types and the lambda's return type could not be deduced.
            auto teil = [&](const QString& achse, double a, double l, double p) {
                if (std::abs(p) > 0.01)
                    return einzug + QStringLiteral("Moment durch ") + L + achse + QStringLiteral(": ") + Text::Zahl(m, a) +
                           QStringLiteral(" kN * ") + Text::Zahl(m, l) + QStringLiteral(" m = ") + Text::Zahl(m, p) +
                           QStringLiteral(" kNm ") + Drehsinn(p);
                return einzug + QStringLiteral("Moment durch ") + L + achse + QStringLiteral(": 0.00 kNm");
            };
            aus += QStringLiteral("         ┌─ [TITEL_3]Knoten ") % knotenName % QStringLiteral(": ") % L %
                   QStringLiteral(":[/TITEL_3]") % ZE;
            aus += teil(QStringLiteral("z"), a1, l1, p1) % ZE;
            aus += teil(QStringLiteral("x"), a2, l2, p2) % ZE;
            if (std::abs(moment) > 0.01)
                aus += einzug % QStringLiteral("Gesamtmoment durch ") % L % QStringLiteral(": ") % Text::Zahl(m, moment) %
                       QStringLiteral(" kNm ") % Drehsinn(moment) % ZE;
            else
                aus += einzug % QStringLiteral("Gesamtmoment durch ") % L % QStringLiteral(": 0.00 kNm") % ZE;
            aus += QStringLiteral("         └─────") % ZE;
        }
    }

    aus += QStringLiteral("        [TITEL_3]Summe aller Lasten:[/TITEL_3] ") % Text::Zahl(m, lauf.Momentensumme) %
           QStringLiteral(" kNm ") % Drehsinn(lauf.Momentensumme) % ZE;
    aus += QStringLiteral("     └──────────") % ZE;
    return true;
}
