#pragma once

#include <QString>

class QTextEdit;
class QPlainTextEdit;

// The help text on the mouse and key controls of the drawing, twelve lines with title tags,
// joined by "\n" (no line end after the last line).
QString InteraktiveSteuerungText();

// Replaces the whole text of the area with the help text without its tags and without styles.
void ZeigeInteraktiveSteuerung(QTextEdit* area);
void ZeigeInteraktiveSteuerung(QPlainTextEdit* area);
