#include "model/stavora_modell.h"

#include <algorithm>
#include <cmath>

// The text of a number in the solution text and the drawing labels: the absolute value
// rounded to at most `places` decimals, trailing zeros dropped but at least one decimal
// (".0"), "'" between groups of three integer digits, "." as decimal mark in every locale,
// and "-" whenever the value is below zero, also when its digits round to zero. A value that
// is not finite never shows as "inf" or "nan": "∞", "-∞" or "?".
QString StavoraModell::FormatiereMitDezimalstellen(double value, int places) {
    if (std::isnan(value)) return QStringLiteral("?");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    const int stellen = std::clamp(places, 0, 100);
    const QString ziffern = QString::number(std::fabs(value), 'f', stellen);

    const qsizetype punkt = ziffern.indexOf(u'.');
    const QString ganz = punkt < 0 ? ziffern : ziffern.left(punkt);
    QString nachkomma = punkt < 0 ? QString() : ziffern.mid(punkt + 1);
    while (nachkomma.endsWith(u'0')) nachkomma.chop(1);
    if (nachkomma.isEmpty()) nachkomma = QStringLiteral("0");

    QString gruppiert;
    gruppiert.reserve(ganz.size() + ganz.size() / 3);
    int zähler = 0;
    for (qsizetype i = ganz.size() - 1; i >= 0; --i) {
        gruppiert.prepend(ganz[i]);
        if (++zähler == 3 && i > 0 && ganz[i - 1].isDigit()) {
            gruppiert.prepend(u'\'');
            zähler = 0;
        }
    }
    return (value < 0 ? QStringLiteral("-") : QString()) + gruppiert + u'.' + nachkomma;
}
