#pragma once

#include <QString>

class QKeyEvent;

// The text of a pressed key as the key filters judge it: the typed character, and for the
// control keys their control character even where the platform delivers none (backspace "\b",
// tab "\t", return and enter "\r", escape "\x1b", delete "\x7f").
QString TastenText(const QKeyEvent& ereignis);

// Keys that move the focus or press the dialog's default or cancel button. The fields never take
// them as text, so the dialogs leave them to Qt whatever a filter answers.
bool IstDialogTaste(const QKeyEvent& ereignis);

// The clipboard, select-all and undo shortcuts. They type nothing themselves; what they paste is
// read as it stands when the dialog takes the value, so the dialogs leave them to the field.
bool IstBearbeitungsKuerzel(const QKeyEvent& ereignis);
