/*
 * Appends the structure file ending to a path that lacks it.
 */
#include "fileio/strukturdatei_name.h"

QString MitStrukturdateiEndung(const QString& pfad) {
    if (pfad.isEmpty() || pfad.endsWith(kStrukturdateiEndung, Qt::CaseInsensitive)) return pfad;
    return pfad + kStrukturdateiEndung;
}
