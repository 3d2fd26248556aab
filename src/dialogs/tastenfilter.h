#pragma once

#include <QString>

// Key filters of the number fields. Each takes the field's current text and the text of the
// pressed key (the typed character; for a control key its control character, e.g. "\b" for
// backspace) and answers true when the key is to be swallowed, false when the field may take it.
// They look at the whole text: neither the caret nor a selection counts.

// Magnitude and angle fields of the new force dialog: digits, one ".", and the control keys
// backspace (8), tab (9), return (13) and escape (27) pass; everything else is swallowed,
// signs and commas included.
bool ZahlFeldTasteSchlucken(const QString& feldText, const QString& taste);

// Coordinate fields of the node edit dialog, rules in this order: a key text between "0" and
// "9" (text comparison) passes; "." passes while the text holds no "."; backspace passes; "-"
// passes only into an empty field; every other key is swallowed (return, tab and escape too).
bool KoordinatenTasteSchlucken(const QString& feldText, const QString& taste);
