#pragma once

#include <QString>

// The ending of a structure file; the open dialog lists only files that carry it.
inline const QString kStrukturdateiEndung = QStringLiteral(".stvr");

// pfad with ".stvr" appended unless its name already ends in ".stvr" in any letter case:
// "tri" gives "tri.stvr", "a.STVR" stays, "tri.txt" gives "tri.txt.stvr". The folders stay
// as given; an empty path (a cancelled dialog) stays empty.
QString MitStrukturdateiEndung(const QString& pfad);
