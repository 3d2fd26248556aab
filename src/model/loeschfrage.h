#pragma once

#include "model/benutzerdialog.h"

// The confirmation before a single deletion: question, explanation, caution icon, "Ja" goes
// on, "Nein" or closing the dialog declines.
inline bool BestaetigeLoeschen(Benutzerdialog& dialog, const QString& frage,
                               const QString& erklaerung = QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden.")) {
    return dialog.frageMitErklaerung(frage, erklaerung, {QStringLiteral("Ja"), QStringLiteral("Nein")},
                                     Benutzerdialog::Symbol::Warnung) == 0;
}
