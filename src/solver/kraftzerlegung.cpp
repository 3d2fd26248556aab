// Step 3: every load split into its X and Z components, with node sums and load totals.
//   t = (angle + 180) mod 360 (the load acts away from its arrow's tail), α = t·π/180,
//   Fx = F·cos α, Fz = F·sin α.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "model/winkel.h"
#include "solver/berechnungslauf.h"
#include "solver/text_bausteine.h"

#include <QStringBuilder>

#include <cmath>

namespace {

const QString kPunkt = QStringLiteral("            ▪ ");  // twelve blanks

// A load component: zero form below 0.001, no arrow at exactly 0.001.
QString KomponentenZeile(const StavoraModell& m, const QString& achse, double c, bool istX) {
    // Rounding residue ends here: a load with stored angle 90 has t = 270, and cos 270° comes out
    // near −2e-16 instead of 0, which would otherwise be printed with a meaningless arrow.
    if (std::abs(c) < 0.001) return kPunkt + achse + QStringLiteral(": 0.00 kN");
    QString pfeil;
    if (std::abs(c) > 0.001) pfeil = Text::Pfeil(istX ? Text::PfeilX(c) : Text::PfeilZ(c));
    return kPunkt + achse + QStringLiteral(": ") + Text::Zahl(m, c) + QStringLiteral(" kN ") + pfeil;
}

// A node sum: zero form below 0.001, otherwise always an arrow.
QString SummenZeile(const StavoraModell& m, const QString& achse, double c, bool istX) {
    if (std::abs(c) < 0.001) return kPunkt + achse + QStringLiteral(": 0.00 kN");
    return kPunkt + achse + QStringLiteral(": ") + Text::Zahl(m, c) + QStringLiteral(" kN ") +
           Text::Pfeil(istX ? Text::PfeilX(c) : Text::PfeilZ(c));
}

}  // namespace

// Fills what the later steps read from lauf: GesamtFx and GesamtFz, which BerechneLagerreaktionen
// balances with the support forces, and GelagerteKnoten, from which BildeMomentensumme picks the
// pivot. It therefore has to run before both. The totals restart at zero, but GelagerteKnoten is
// only added to, so entries already in it survive.
void ZerlegeLasten(StavoraModell& m, Berechnungslauf& lauf) {
    const QString& ZE = Text::ZE;
    QString& aus = m.Ausgabestring;
    aus += QStringLiteral(" [TITEL_1]Schritt 3: Kraftzerlegung an den Knoten[/TITEL_1]") % ZE;
    aus += QStringLiteral("    An jedem einzelnen Knoten werden alle Kräfte in ihre X- und Z-Komponenten zerlegt.") % ZE;

    lauf.GesamtFx = 0.0;
    lauf.GesamtFz = 0.0;
    for (const auto& [id, knoten] : m.node) {
        double summeX = 0.0;
        double summeZ = 0.0;
        // Held back until both sums are known, because they decide whether the node's block is
        // written at all.
        QString lastZeilen;
        const QString name = m.HoleKnotenName(&knoten, id);
        for (std::size_t i = 0; i < knoten.forces.size(); ++i) {
            const KraftDaten& kraft = knoten.forces[i];
            const double t = Wirkrichtung(kraft.angle);
            const double alpha = t * m.PI / 180.0;
            // Example: 10 kN with stored angle 0 gives t = 180 and α = π, so Fx = −10 kN and Fz ≈
            // 0; with stored angle 270, t = 90 and Fz = +10 kN.
            const double fx = kraft.magnitude * std::cos(alpha);
            const double fz = kraft.magnitude * std::sin(alpha);
            summeX += fx;
            summeZ += fz;
            lastZeilen += QStringLiteral("          [TITEL_3] Kraft ") %
                          StavoraModell::HoleKraftName(kraft, static_cast<qint64>(i) + 1) %
                          QStringLiteral(" mit einem Wert von ") % Text::Zahl(m, kraft.magnitude) %
                          QStringLiteral(" und einem Winkel von ") % Text::Zahl(m, kraft.angle) % QStringLiteral("° (") %
                          Text::Zahl(m, alpha) % QStringLiteral(" Radiant)[/TITEL_3]") % ZE;
            lastZeilen += QStringLiteral("            ▪ Formeln für Fx = F * cos(α)") % ZE;
            lastZeilen += QStringLiteral("            ▪ Formeln für Fz = F * sin(α)") % ZE;
            lastZeilen += KomponentenZeile(m, QStringLiteral("Fx"), fx, true) % ZE;
            lastZeilen += KomponentenZeile(m, QStringLiteral("Fz"), fz, false) % ZE;
        }
        // Nodes whose loads have no resultant leave no trace.
        if (std::abs(summeX) > 0.001 || std::abs(summeZ) > 0.001) {
            aus += QStringLiteral("    ┌─ [TITEL_2]Knoten ") % name % QStringLiteral("[/TITEL_2]") % ZE;
            aus += lastZeilen;
            aus += QStringLiteral("          [TITEL_3]Summen am Knoten ") % name % QStringLiteral(":[/TITEL_3]") % ZE;
            aus += SummenZeile(m, QStringLiteral("Fx"), summeX, true) % ZE;
            aus += SummenZeile(m, QStringLiteral("Fz"), summeZ, false) % ZE;
            aus += QStringLiteral("    └──────────") % ZE;
            // Only nodes shown in the text enter the totals. A node left out, such as one with two
            // opposite 5 kN loads, withholds at most 0.001 kN per axis.
            lauf.GesamtFx += summeX;
            lauf.GesamtFz += summeZ;
        }
        // Kept outside the condition above because a support without loads, or with loads that
        // cancel, still has to be registered; BildeMomentensumme gives up unless it finds exactly
        // two.
        if (LagerartNummer(knoten.support) != 0) lauf.GelagerteKnoten.insert_or_assign(id, knoten.support);
    }

    aus += QStringLiteral("          [TITEL_2]Summen aller Knotenkräfte:[/TITEL_2]") % ZE;
    aus += QStringLiteral("            ▪ ∑Fx: ") % Text::Zahl(m, lauf.GesamtFx) % QStringLiteral(" kN ") %
           Text::Pfeil(Text::PfeilXOhneNull(lauf.GesamtFx)) % ZE;
    aus += QStringLiteral("            ▪ ∑Fz: ") % Text::Zahl(m, lauf.GesamtFz) % QStringLiteral(" kN ") %
           Text::Pfeil(Text::PfeilZOhneNull(lauf.GesamtFz)) % ZE;
    aus += QStringLiteral("└───────────────────────────────") % ZE;
}
