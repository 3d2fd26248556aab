/*
 * Spells out each rotation of a name list and keeps the one that sorts first, so A, C, B and B, A,
 * C both give "A->C->B".
 */
#include "forceplan/zyklischer_schluessel.h"

QString ErzeugeZyklischenHash(const QStringList& namen) {
    const qsizetype n = namen.size();
    if (n <= 1) return namen.join(QStringLiteral("->"));

    QString bester;
    for (qsizetype i = 0; i < n; ++i) {
        QString text;
        for (qsizetype j = 0; j < n; ++j) {
            if (j > 0) text += QStringLiteral("->");
            text += namen[(i + j) % n];
        }
        // A tie keeps the earlier rotation.
        if (i == 0 || QString::compare(text, bester, Qt::CaseInsensitive) < 0) bester = std::move(text);
    }
    return bester;
}
