#pragma once

class QTextEdit;

// What a text area shows of its document: the line at the top of the view and where its top
// lies, the cursor and the selection.
struct TextAnsicht {
    int oben = 0;      // a position in the line at the top of the view
    int versatz = 0;   // the top of that line, in view coordinates (<= 0 where it is cut off)
    int unten = 0;     // the position at the bottom right of the view
    int anker = 0;
    int position = 0;
    int ende = 0;      // the end of the text it was read from
};

TextAnsicht LiesAnsicht(const QTextEdit& bereich);

// Shows `ansicht` in `bereich`, whose document holds the same text or one that begins with it:
// the same line at the top at the same place, as far as the text reaches, and the same cursor
// and selection. A selection up to the end of the
// shorter text (select all) reaches the end of the longer one, the cursor at its start, as the
// area would lay out the whole text to show a cursor at its end. Lays out the document only as
// far as the view reaches.
void ZeigeAnsicht(QTextEdit& bereich, const TextAnsicht& ansicht);
