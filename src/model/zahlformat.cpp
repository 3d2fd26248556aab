#include "model/stavora_modell.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

// The text of a number in the solution text and the drawing labels: the absolute value
// rounded to at most `places` decimals, trailing zeros dropped but at least one decimal
// (".0"), "'" between groups of three integer digits, "." as decimal mark in every locale,
// and "-" whenever the value is below zero, also when its digits round to zero.
// Built in one buffer from the digits QString::number gives: the solution text holds a
// number in nearly every line.
QString StavoraModell::FormatiereMitDezimalstellen(double value, int places) {
    const int stellen = std::clamp(places, 0, 100);
    const QString ziffern = QString::number(std::fabs(value), 'f', stellen);
    const QChar* z = ziffern.constData();
    const qsizetype n = ziffern.size();

    qsizetype punkt = 0;
    while (punkt < n && z[punkt] != u'.') ++punkt;
    qsizetype ende = n;
    if (punkt < n)
        while (ende > punkt + 1 && z[ende - 1] == u'0') --ende;

    QVarLengthArray<QChar, 64> aus;
    if (value < 0) aus.append(u'-');
    // Digits of the whole part with a "'" before every group of three that a digit precedes.
    for (qsizetype i = 0; i < punkt; ++i) {
        aus.append(z[i]);
        const qsizetype rest = punkt - 1 - i;  // digits still to come
        if (rest > 0 && rest % 3 == 0 && z[i].isDigit()) aus.append(u'\'');
    }
    aus.append(u'.');
    if (punkt + 1 < ende)
        aus.append(z + punkt + 1, ende - punkt - 1);
    else
        aus.append(u'0');
    return QString(aus.constData(), aus.size());
}
