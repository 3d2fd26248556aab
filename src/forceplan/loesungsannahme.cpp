/*
 * Decides whether a closed chain counts as a new solution, with the help of a key set that the
 * caller keeps from one call to the next. Only a chain that passes both the crossing and the
 * duplicate test records its key.
 */
#include "forceplan/loesungsannahme.h"

#include "forceplan/innenwinkel.h"
#include "forceplan/polygon_kreuzung.h"
#include "forceplan/zyklischer_schluessel.h"

#include <QStringList>

#include <utility>

std::optional<Kräftepolygonlösung> NimmGeschlosseneKetteAn(GeschlosseneKette kette, bool nurOhneKreuzung,
                                                           QSet<QString>& geseheneSchlüssel) {
    if (nurOhneKreuzung && PolygonHatKreuzung(kette.pfeile)) return std::nullopt;

    QStringList namen;
    namen.reserve(static_cast<qsizetype>(kette.pfeile.size()));
    for (const Kraftpfeil& p : kette.pfeile) namen.push_back(p.name);
    const QString schlüssel = SchlüsselFürVergleich(ErzeugeZyklischenHash(namen));
    if (geseheneSchlüssel.contains(schlüssel)) return std::nullopt;
    geseheneSchlüssel.insert(schlüssel);

    Kräftepolygonlösung lösung;
    // The sum must be computed before the next line moves the arrows out of the chain.
    lösung.innenwinkelSumme = BerechneInnenwinkelSumme(kette.pfeile);
    lösung.pfeile = std::move(kette.pfeile);
    lösung.rückkehrPunkt = kette.ende;
    return lösung;
}
