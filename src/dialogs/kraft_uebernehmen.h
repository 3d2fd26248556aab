#pragma once

#include <QString>

class StavoraModell;

inline const QString kPositiverBetrag = QStringLiteral("Bitte geben Sie eine positive Zahl für den Betrag ein.");
inline const QString kBetragZuGroß = QStringLiteral("Der Betrag ist zu groß. Bitte geben Sie höchstens 1000000000000 kN ein.");
inline const QString kKraftUnerwartet = QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.");

// "Übernehmen" of the new force dialog. The magnitude is the number at the start of the trimmed
// betragText ("." as mark, no number = 0); the name is nameText trimmed, possibly empty; the
// angle is the drawn arrow's, never the angle field's text. A magnitude of 0 or less, or one
// that is not finite or beyond kGrößterEingabewert, is refused with a message. Otherwise the load
// goes to the selected node through FügehinzuKraft (which reports a missing node itself).
// Returns true when the dialog is to close; false keeps it open with its input. No exception
// leaves: a failure is reported as "Ein unerwarteter Fehler ist aufgetreten.".
bool KraftÜbernehmen(StavoraModell& m, const QString& betragText, const QString& nameText, double winkel);
