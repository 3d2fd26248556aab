#pragma once

#include <QString>
#include <QStringList>

// The text that names a sequence of arrow names up to rotation: of all rotations joined
// with "->", the one that orders first ignoring letter case (of equal ones the earliest
// start). A reversed sequence is a different key. Callers compare keys ignoring case,
// hence SchlüsselFürVergleich for their seen-key sets.
QString ErzeugeZyklischenHash(const QStringList& namen);

// The form under which a key is stored in a seen-key set: equal for keys that differ only
// in letter case.
inline QString SchlüsselFürVergleich(const QString& schlüssel) { return schlüssel.toCaseFolded(); }
