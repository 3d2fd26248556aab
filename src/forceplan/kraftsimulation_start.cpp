/*
 * Turns the active node of the model into a search order that holds its own copies. Loads, bars
 * and reactions are gathered first, because the largest amount among them sets the arrow scale,
 * and the scale in turn sets the closing tolerance. The model is not only read: the bars found
 * through the node's connections get their id written back.
 */
#include "forceplan/kraftsimulation_start.h"

#include "model/stavora_modell.h"

#include <cmath>

namespace {

void Größer(double& größte, double wert) {
    const double betrag = std::abs(wert);
    if (betrag > größte) größte = betrag;  // a value that is not a number never wins
}

QColor Farbe(const StavoraModell& m, const QString& name, const QColor& ersatz) {
    const QColor* c = m.ZeichenFarben.find(name);
    return c ? *c : ersatz;
}

}  // namespace

std::optional<Kraftsimulationsauftrag> StarteKraftsimulationVomAktivenKnoten(StavoraModell& m,
                                                                             const KraftplanEinstellungen& einstellungen,
                                                                             qint64 laufNummer) {
    if (m.node.empty()) return std::nullopt;
    const KnotenDaten* knoten = m.node.find(einstellungen.selectedID);
    if (einstellungen.selectedID == -1 || !knoten) return std::nullopt;

    Kraftsimulationsauftrag a;
    a.laufNummer = laufNummer;
    a.knotenID = einstellungen.selectedID;
    a.optionen = einstellungen.optionen;
    a.Knotenlasten = knoten->forces;

    for (const auto& [stabID, _] : knoten->connections) {
        StabDaten* stab = m.beams.find(stabID);
        if (!stab) continue;
        // Written before the copy is taken, so that the bar in the snapshot carries its id as
        // well.
        stab->id = stabID;
        if (stab->force) a.Knotenstäbe.push_back(*stab);
    }

    a.Knotenreaktionen.push_back({knoten->reactionX, 0.0});
    a.Knotenreaktionen.push_back({knoten->reactionZ, 270.0});

    double größteKraft = 0.0;
    for (const KraftDaten& k : a.Knotenlasten) Größer(größteKraft, k.magnitude);
    // The force can be dereferenced here because only bars that have one were collected above.
    for (const StabDaten& s : a.Knotenstäbe) Größer(größteKraft, *s.force);
    for (const Reaktionseintrag& r : a.Knotenreaktionen) Größer(größteKraft, r.magnitude);
    // The floor of 5.0 keeps the division for the scale away from zero at a node without forces.
    a.Größtbetrag = std::max(5.0, größteKraft);

    const double breite = einstellungen.CanvasWidth > 0 ? einstellungen.CanvasWidth : 200.0;
    const double zoom = einstellungen.ZoomFactor > 0.0 && std::isfinite(einstellungen.ZoomFactor)
                            ? einstellungen.ZoomFactor
                            : 1.0;
    a.Pfeilmaßstab = ((breite * 0.5) / a.Größtbetrag) * zoom;
    // Takes the largest force without the floor. With width 400 and zoom 1, a largest force of 20
    // gives scale 10 and tolerance 0.2, while 2 gives scale 200 / 5 = 40 and tolerance 0.08.
    a.Schließtoleranz = kRelativeSchließtoleranz * größteKraft * a.Pfeilmaßstab;

    a.farben.ZugStab = Farbe(m, QStringLiteral("ZugStab"), QColor(0, 0, 255));
    a.farben.DruckStab = Farbe(m, QStringLiteral("DruckStab"), QColor(255, 0, 0));
    return a;
}
