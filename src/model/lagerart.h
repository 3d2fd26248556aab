#pragma once

#include <QString>

// Support kinds ("Lagerart"). Code that needs only the class tests the prefixes, ignoring case.
inline bool IstFestlager(const QString& art) { return art.left(9).compare(QLatin1String("festlager"), Qt::CaseInsensitive) == 0; }
inline bool IstLoslager(const QString& art) { return art.left(8).compare(QLatin1String("loslager"), Qt::CaseInsensitive) == 0; }

// The eight kinds in the order the drawing numbers them 1 to 8.
inline const QString kLagerarten[8] = {
    QStringLiteral("festlager_links"), QStringLiteral("festlager_rechts"), QStringLiteral("festlager_oben"),
    QStringLiteral("festlager_unten"), QStringLiteral("loslager_links"),   QStringLiteral("loslager_rechts"),
    QStringLiteral("loslager_oben"),   QStringLiteral("loslager_unten"),
};

// 1 to 8 for the kinds above, 0 for anything else.
inline int LagerartNummer(const QString& art) {
    for (int i = 0; i < 8; ++i)
        if (art.compare(kLagerarten[i], Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}
