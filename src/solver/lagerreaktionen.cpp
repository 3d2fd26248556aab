// Step 4, second half: the reactions of the two supports and their explanation.
// The moment equation about the pivot D takes the one reaction component Q of the other
// support G that has a lever arm: Q along x (arm Δz) when G is a horizontal roller or when
// a horizontal roller makes G's x component the unknown one, else along z (arm Δx). When G
// is a fixed support its other component comes from the force sum, and its moment about D
// is part of the equation too:
//   Momentensumme + dxG·GZ + dzG·GX = 0, with dxG = xD − xG, dzG = zD − zG (z downwards).
// The pivot takes what the force sums leave.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/text_bausteine.h"

#include <cmath>

namespace {

enum class Klasse { Fest, Horizontal, Vertikal, Unbekannt };

Klasse KlasseVon(const QString& art) {
    switch (LagerartNummer(art)) {
    case 1: case 2: case 3: case 4: return Klasse::Fest;
    case 5: case 6: return Klasse::Horizontal;
    case 7: case 8: return Klasse::Vertikal;
    default: return Klasse::Unbekannt;
    }
}

double NullUnter0001(double v) { return std::abs(v) < 0.001 ? 0.0 : v; }

QString InKlammern(const StavoraModell& m, double v) {
    return v < 0 ? QStringLiteral("(") + Text::Zahl(m, v) + QStringLiteral(")") : Text::Zahl(m, v);
}

}  // namespace

void BerechneLagerreaktionen(StavoraModell& m, Berechnungslauf& lauf) {
    const QString& ZE = Text::ZE;
    QString& aus = m.Ausgabestring;
    const double Fx = lauf.GesamtFx;
    const double Fz = lauf.GesamtFz;
    const Klasse klasseD = KlasseVon(lauf.DrehpunktLagerart);
    const Klasse klasseG = KlasseVon(lauf.GegenlagerLagerart);
    const QString L = QStringLiteral("        Lagerkraft am Knoten ");
    const QString nameD = m.HoleKnotenName(m.node.find(lauf.DrehpunktID), lauf.DrehpunktID);
    const QString nameG = m.HoleKnotenName(m.node.find(lauf.GegenlagerID), lauf.GegenlagerID);
    const QString schluss = QStringLiteral("└───────────────────────────────");

    const double dxG = lauf.DrehpunktX - lauf.GegenlagerX;
    const double dzG = lauf.DrehpunktZ - lauf.GegenlagerZ;

    // Which component of G the moment equation gives.
    bool momentInX = lauf.HorizontalesLoslager;
    if (klasseG == Klasse::Horizontal) momentInX = true;
    if (klasseG == Klasse::Vertikal) momentInX = false;
    const double hebelarm = momentInX ? lauf.GegenlagerZ - lauf.DrehpunktZ : lauf.GegenlagerX - lauf.DrehpunktX;

    auto fehler = [&](const QString& grund) {
        aus += QStringLiteral("        [FEHLER] Die Lager können das Moment nicht aufnehmen: ") + grund +
               QStringLiteral(" Es werden keine Lagerreaktionen berechnet.") + ZE;
        aus += schluss + ZE;
    };
    if (klasseG != Klasse::Unbekannt && std::abs(hebelarm) < 1e-9) {
        fehler(QStringLiteral("Knoten ") + nameG + QStringLiteral(" liegt auf der Wirkungslinie durch den Drehpunkt Knoten ") +
               nameD + QStringLiteral(" (Hebelarm 0 m)."));
        return;
    }

    // G's reactions; zusatz is the moment of G's component that the force sum gives.
    double GX = 0.0, GZ = 0.0, zusatz = 0.0;
    switch (klasseG) {
    case Klasse::Fest:
        if (momentInX) {
            GZ = -Fz;
            zusatz = dxG * GZ;
            GX = (lauf.Momentensumme + zusatz) / hebelarm;
        } else {
            GX = -Fx;
            zusatz = dzG * GX;
            GZ = (lauf.Momentensumme + zusatz) / hebelarm;
        }
        break;
    case Klasse::Horizontal: GX = lauf.Momentensumme / hebelarm; break;
    case Klasse::Vertikal: GZ = lauf.Momentensumme / hebelarm; break;
    case Klasse::Unbekannt: GX = -Fx; break;
    }
    double DX = 0.0, DZ = 0.0;
    switch (klasseD) {
    case Klasse::Fest:
        DX = -(Fx + GX);
        DZ = -(Fz + GZ);
        break;
    case Klasse::Horizontal: DX = -(Fx + GX); break;
    case Klasse::Vertikal: DZ = -(Fz + GZ); break;
    case Klasse::Unbekannt: DX = -Fx; break;
    }
    // A huge moment over a short lever arm can overflow; nothing of it is stored.
    for (double v : {GX, GZ, DX, DZ}) Endlich(v);
    DX = NullUnter0001(DX);
    DZ = NullUnter0001(DZ);
    GX = NullUnter0001(GX);
    GZ = NullUnter0001(GZ);

    KnotenDaten& d = m.node.at(lauf.DrehpunktID);
    d.reactionX = DX;
    d.reactionZ = DZ;
    KnotenDaten& g = m.node.at(lauf.GegenlagerID);
    g.reactionX = GX;
    g.reactionZ = GZ;

    // "(M + Zusatz) / Hebelarm": the written equation is the one solved.
    QString momentText = Text::Zahl(m, lauf.Momentensumme) + QStringLiteral(" kNm / ");
    if (std::abs(zusatz) >= 0.001) {
        momentText = QStringLiteral("(") + Text::Zahl(m, lauf.Momentensumme) +
                     (zusatz < 0 ? QStringLiteral(" kNm - ") + Text::Zahl(m, -zusatz)
                                 : QStringLiteral(" kNm + ") + Text::Zahl(m, zusatz)) +
                     QStringLiteral(" kNm) / ");
    }
    auto zusatzZeile = [&](bool komponenteZ) {
        if (std::abs(zusatz) < 0.001) return QString();
        return QStringLiteral("          ▪ ") + Text::Zahl(m, zusatz) + QStringLiteral(" kNm: Moment der Lagerkraft ") +
               (komponenteZ ? QStringLiteral("in Z-Richtung") : QStringLiteral("in X-Richtung")) +
               QStringLiteral(" von Knoten ") + nameG + QStringLiteral(" um den Drehpunkt") + ZE;
    };

    const QString kopfH = QStringLiteral("     ┌─ [TITEL_2]∑H:[/TITEL_2] Berechnung der horizontalen (→/←) Lagerkräfte:");
    const QString kopfV = QStringLiteral("     ┌─ [TITEL_2]∑V:[/TITEL_2] Berechnung der vertikalen (↑/↓) Lagerkräfte:");
    const QString ende = QStringLiteral("     └──────────");

    // Force sums in x; the moment equation in z.
    auto boxHSumme = [&] {
        aus += kopfH + ZE;
        auto zeile = [&](const QString& name, double v) {
            if (v == 0.0) return;
            const QString teil = v > 0 ? Text::Zahl(m, std::abs(v)) + QStringLiteral(" kN - 0.0 kN")
                                       : QStringLiteral("0.0 kN - ") + Text::Zahl(m, std::abs(v)) + QStringLiteral(" kN");
            aus += L + name + QStringLiteral(" aus horizontalem Gleichgewicht: ") + teil + QStringLiteral(" = ") +
                   Text::Zahl(m, v) + QStringLiteral(" kN ") + Text::Pfeil(Text::PfeilX(v)) + ZE;
        };
        zeile(nameG, GX);
        zeile(nameD, DX);
        aus += ende + ZE;
    };
    auto boxVMoment = [&] {
        aus += kopfV + ZE;
        aus += L + nameG + QStringLiteral(" aus Momentengleichung: ") + momentText + Text::Zahl(m, hebelarm) +
               QStringLiteral(" m = ") + Text::Zahl(m, GZ) + QStringLiteral(" kN ") + Text::Pfeil(Text::PfeilZ(GZ)) + ZE;
        aus += zusatzZeile(false);
        if (klasseD == Klasse::Fest || klasseD == Klasse::Vertikal)
            aus += L + nameD + QStringLiteral(" aus vertikalem Gleichgewicht: ") + Text::Zahl(m, -Fz) +
                   QStringLiteral(" kN - ") + InKlammern(m, GZ) + QStringLiteral(" kN = ") + Text::Zahl(m, DZ) +
                   QStringLiteral(" kN ") + Text::Pfeil(Text::PfeilZ(DZ)) + ZE;
        aus += ende + ZE;
    };
    // Force sums in z; the moment equation in x.
    auto boxVSumme = [&] {
        aus += kopfV + ZE;
        auto zeile = [&](const QString& kopf, double v, double andere) {
            if (v == 0.0) return;
            const QString teil = v > 0 ? Text::Zahl(m, -Fz) + QStringLiteral(" kN - ") + InKlammern(m, andere)
                                       : Text::Zahl(m, 0.0) + QStringLiteral(" kN - ") + Text::Zahl(m, std::abs(v));
            aus += kopf + ZE;
            aus += QStringLiteral("          ▪ ") + teil + QStringLiteral(" kN = ") + Text::Zahl(m, v) + QStringLiteral(" kN ") +
                   Text::Pfeil(Text::PfeilZ(v)) + ZE;
        };
        zeile(L + nameD + QStringLiteral(" aus vertikalem Gleichgewicht:"), DZ, GZ);
        zeile(L + nameG + QStringLiteral(":"), GZ, DZ);
        aus += ende + ZE;
    };
    auto boxHMoment = [&] {
        aus += kopfH + ZE;
        if (GX != 0.0) {
            aus += L + nameG + QStringLiteral(" aus Momentengleichung: ") + momentText + Text::Zahl(m, hebelarm) +
                   QStringLiteral(" m = ") + Text::Zahl(m, GX) + QStringLiteral(" kN ") + Text::Pfeil(Text::PfeilX(GX)) + ZE;
            aus += zusatzZeile(true);
        }
        if (DX != 0.0)
            aus += L + nameD + QStringLiteral(" aus horizontalem Gleichgewicht: ") + Text::Zahl(m, -Fx) +
                   QStringLiteral(" kN - ") + InKlammern(m, GX) + QStringLiteral(" kN = ") + Text::Zahl(m, DX) +
                   QStringLiteral(" kN ") + Text::Pfeil(Text::PfeilX(DX)) + ZE;
        aus += ende + ZE;
    };

    const bool mitH = std::abs(DX) > 0.001 || std::abs(GX) > 0.001;
    const bool mitV = std::abs(DZ) > 0.001 || std::abs(GZ) > 0.001;
    if (!momentInX) {
        if (mitH) boxHSumme();
        if (mitV) boxVMoment();
    } else {
        if (mitV) boxVSumme();
        if (mitH) boxHMoment();
    }

    aus += QStringLiteral("     ┌─ [TITEL_2]Auflagerreaktionen:[/TITEL_2]") + ZE;
    auto zusammenfassung = [&](const QString& name, double x, double z) {
        if (std::abs(x) <= 0.01 && std::abs(z) <= 0.01) return;
        aus += L + name + QStringLiteral(":") + ZE;
        if (std::abs(x) > 0.01)
            aus += QStringLiteral("          ▪ X-Richtung: ") + Text::Zahl(m, x) + QStringLiteral(" kN ") +
                   Text::Pfeil(Text::PfeilX(x)) + ZE;
        if (std::abs(z) > 0.01)
            aus += QStringLiteral("          ▪ Z-Richtung: ") + Text::Zahl(m, z) + QStringLiteral(" kN ") +
                   Text::Pfeil(Text::PfeilZ(z)) + ZE;
    };
    zusammenfassung(nameD, DX, DZ);
    zusammenfassung(nameG, GX, GZ);
    aus += ende + ZE;
    aus += schluss + ZE;
}
