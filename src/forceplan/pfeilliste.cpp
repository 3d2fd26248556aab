/*
 * Gathers loads, reactions and bars, in this order, into one list of arrow sources with type,
 * signed force, angle and name. Entries whose amount is zero or not a number are left out. A stop
 * request is polled before each entry and returns the list as far as it has come, so a short list
 * does not by itself mean a small node.
 */
#include "forceplan/pfeilliste.h"

#include "model/stavora_modell.h"
#include "model/winkel.h"

#include <cmath>

namespace {

bool Angehalten(const std::atomic<bool>* stoppen) { return stoppen && stoppen->load(std::memory_order_relaxed); }

// The axis letter of a reaction, by exact comparison of its angle.
QString Achsbuchstabe(double winkel) {
    if (winkel == 0.0 || winkel == 180.0 || winkel == 360.0) return QStringLiteral("x");
    if (winkel == 90.0 || winkel == 270.0) return QStringLiteral("z");
    return {};
}

}  // namespace

std::vector<Pfeilquelle> ErstellePfeilliste(const std::vector<KraftDaten>& lasten, const std::vector<StabDaten>& stäbe,
                                            const std::vector<Reaktionseintrag>& reaktionen,
                                            const std::atomic<bool>* stoppen) {
    std::vector<Pfeilquelle> pfeile;

    qint64 lastquellen = 0;
    for (const KraftDaten& last : lasten) {
        if (Angehalten(stoppen)) return pfeile;
        if (!(std::abs(last.magnitude) > 0.0)) continue;
        // The sign of the stored magnitude is dropped: 8 and -8 both become -8.
        pfeile.push_back({Pfeiltyp::Kraft, -std::abs(last.magnitude), WinkelIn360(last.angle),
                          StavoraModell::HoleKraftName(last, lastquellen)});
        // Advanced only for loads that gave an arrow, so a skipped load uses up no number.
        ++lastquellen;
    }

    for (std::size_t i = 0; i < reaktionen.size(); ++i) {
        if (Angehalten(stoppen)) return pfeile;
        const Reaktionseintrag& r = reaktionen[i];
        if (!(std::abs(r.magnitude) > 0.0)) continue;
        // The index is the position in the input, so if the first reaction is zero and skipped,
        // the second still gets 2.
        pfeile.push_back({Pfeiltyp::Lager, r.magnitude, r.angle,
                          QStringLiteral("L") + Achsbuchstabe(r.angle) +
                              StavoraModell::Tiefgestellt(static_cast<qint64>(i) + 1)});
    }

    for (const StabDaten& stab : stäbe) {
        if (Angehalten(stoppen)) return pfeile;
        if (!stab.force || !(std::abs(*stab.force) > 0.0)) continue;
        // A bar whose null bar mark is unset counts as an ordinary bar.
        if (stab.isNullBeam.value_or(false)) continue;
        // Without an id the current list length stands in: after two loads and one reaction, the
        // first such bar gets 3.
        const qint64 id = stab.id ? *stab.id : static_cast<qint64>(pfeile.size());
        pfeile.push_back({Pfeiltyp::Stab, *stab.force, stab.angle, StavoraModell::HoleStabName(stab, id)});
    }
    return pfeile;
}
