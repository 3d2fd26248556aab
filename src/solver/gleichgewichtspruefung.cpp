// The equilibrium check after a run that solved every bar: each node whose bars are all
// known is balanced when both force sums are at most 0.001 in magnitude (a sum that is not
// a finite number never is). Its verdict becomes the node's colour; the first imbalance of
// a run offers once to switch the pivot and compute again.

#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/drehpunkt_wechsel.h"
#include "solver/gleichgewichtsbilanz.h"
#include "solver/text_bausteine.h"
#include "solver/unbekannte_staebe.h"

#include <cmath>

namespace {

QColor Farbe(const StavoraModell& m, const QString& name, const QColor& ersatz) {
    const QColor* farbe = m.ZeichenFarben.find(name);
    return farbe ? *farbe : ersatz;
}

}  // namespace

bool PrüfeGleichgewichtAllerKnoten(StavoraModell& m, Berechnungslauf& lauf) {
    if (!lauf.OffeneStäbe.empty()) return true;

    lauf.UngleichgewichteNichtMelden = false;
    for (qint64 id : m.node.keys()) {
        const auto unbekannt = SetzeFehlendeStabwinkelUndErmittleUnbekannteStäbe(m, id);
        if (!unbekannt || !unbekannt->empty()) continue;
        const auto bilanz = PrüfeGleichgewichtAmKnoten(m, id, false);
        if (!bilanz) continue;
        const double fx = bilanz->sumFx;
        const double fz = bilanz->sumFz;
        const bool imGleichgewicht =
            std::isfinite(fx) && std::isfinite(fz) && std::abs(fx) <= 0.001 && std::abs(fz) <= 0.001;
        if (imGleichgewicht) {
            m.node.at(id).color = Farbe(m, QStringLiteral("KnotenGleichgewicht"), QColor(214, 239, 152));
            continue;
        }

        if (!lauf.UngleichgewichteNichtMelden) {
            const QString name = m.HoleKnotenName(m.node.find(id), id);
            if (m.DrehpunktWechselVersuche == 0) {
                const QString erklaerung =
                    QStringLiteral("Fx = ") + Text::Zahl(m, fx) + QStringLiteral(", Fz = ") + Text::Zahl(m, fz) +
                    QStringLiteral("\nMöchtest du versuchen, den Drehpunkt auf das andere Lager umzuschalten?"
                                   "\nDas kann manchmal das Gleichgewicht herstellen.");
                const int antwort = m.dialog().frageMitErklaerung(
                    name + QStringLiteral(" ist nicht im Gleichgewicht!"), erklaerung,
                    {QStringLiteral("Ja (Drehpunkt wechseln)"), QStringLiteral("Abbrechen")}, Benutzerdialog::Symbol::Frage);
                if (antwort == 0) {
                    m.DrehpunktWechselVersuche = 1;
                    // The new run shows its own text; without another support this run
                    // goes on and shows its own.
                    if (WechsleDrehpunktUndBerechneNeu(m)) return false;
                }
                lauf.UngleichgewichteNichtMelden = true;
            } else {
                // One button "Ok" and no way to cancel; the answer changes nothing.
                m.dialog().frageMitErklaerung(
                    QStringLiteral("Gleichgewicht nicht erreichbar!"),
                    QStringLiteral("Trotz Wechsel des Drehpunkts konnte das Gleichgewicht für ") + name +
                        QStringLiteral(" nicht hergestellt werden.\n"
                                       "Bitte überprüfe deine Struktur (z.B. fehlende Lager oder fehlerhafte Stäbe).\n"
                                       "Die Berechnung wird fortgesetzt, aber Ungleichgewichte werden nicht mehr gemeldet."),
                    {QStringLiteral("Ok")}, Benutzerdialog::Symbol::Warnung);
                m.DrehpunktWechselVersuche = 0;
                lauf.UngleichgewichteNichtMelden = true;
            }
        }
        if (KnotenDaten* knoten = m.node.find(id))
            knoten->color = Farbe(m, QStringLiteral("KnotenUngleichgewicht"), QColor(247, 220, 111));
    }
    return true;
}
