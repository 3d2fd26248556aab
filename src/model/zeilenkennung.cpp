#include "model/zeilenkennung.h"

#include "model/zahlen.h"

#include <QStringList>

#include <cmath>

namespace {

// A field as a 64-bit integer, cut towards zero; nullopt for no number or one out of range.
std::optional<qint64> LiesFeld(const QStringList& felder, qsizetype nummer) {
    if (nummer < 1 || nummer > felder.size()) return std::nullopt;
    // Whole numbers exactly (ids beyond 2^53 would not survive a double).
    if (const auto ganz = LiesGanzzahl(QStringView(felder[nummer - 1]).trimmed())) return ganz;
    const std::optional<double> wert = LiesZahl(QStringView(felder[nummer - 1]).trimmed());
    if (!wert || !std::isfinite(*wert)) return std::nullopt;
    const double ganz = std::trunc(*wert);
    // 2^63 itself is out of range; everything below it converts exactly after truncation.
    if (ganz >= 9223372036854775808.0 || ganz < -9223372036854775808.0) return std::nullopt;
    return static_cast<qint64>(ganz);
}

}  // namespace

QString ZeilenkennungKnoten(qint64 id) { return QStringLiteral("Node|") + QString::number(id); }

QString ZeilenkennungStab(qint64 id) { return QStringLiteral("Beam|") + QString::number(id); }

QString ZeilenkennungKraft(qint64 knotenId, qint64 index) {
    return QStringLiteral("Force|") + QString::number(knotenId) + QLatin1Char('|') + QString::number(index);
}

std::optional<ZeilenZiel> LiesZeilenkennung(const QString& tag) {
    ZeilenZiel ziel;
    if (tag.startsWith(QStringLiteral("Node|"), Qt::CaseInsensitive)) ziel.art = Komponentenart::Knoten;
    else if (tag.startsWith(QStringLiteral("Beam|"), Qt::CaseInsensitive)) ziel.art = Komponentenart::Stab;
    else if (tag.startsWith(QStringLiteral("Force|"), Qt::CaseInsensitive)) ziel.art = Komponentenart::Kraft;
    else return std::nullopt;
    const QStringList felder = tag.split(QLatin1Char('|'));
    const auto id = LiesFeld(felder, 2);
    if (!id) return std::nullopt;
    ziel.id = *id;
    if (ziel.art == Komponentenart::Kraft) {
        const auto index = LiesFeld(felder, 3);
        if (!index) return std::nullopt;
        ziel.index = *index;
    }
    return ziel;
}
