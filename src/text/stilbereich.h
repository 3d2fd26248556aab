#pragma once

#include "text/tagdefinition.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// One style run of the formatted solution text: the characters [start, start + length) of
// the plain text take the styles of the tag that opened the run. Positions count
// characters (code points) of the plain text, each line end counting as one. Runs are
// listed in the order they closed and applied in that order, so an enclosing run, which
// closes later, wins over a run inside it for a style that both set.
struct Stilbereich {
    qint64 start = 0;
    qint64 length = 0;
    TagdefinitionPtr properties;  // the row of the tag that opened the run
    QColor color;                 // used only when properties->color is set
};

// The parsed solution text: the text without tags (line ends "\n") and its style runs.
struct Formatierungsergebnis {
    QString plainText;
    std::vector<Stilbereich> styles;
};

// The UTF-16 position of every character of one text, as QTextCursor counts them: they
// differ from the character positions only behind characters outside the BMP. Built once
// per text, in one pass; a table is kept only where such characters occur.
class Utf16Positionen {
public:
    explicit Utf16Positionen(const QString& text);
    // UTF-16 position of character number `zeichen`, clipped to [0, text length].
    int index(qint64 zeichen) const;

private:
    std::vector<int> tabelle_;  // empty: every character is one UTF-16 unit
    int länge_;
};

// The run's range in UTF-16 positions of the text that `positionen` was built from: start
// and length, clipped to the text.
std::pair<int, int> Utf16Bereich(const Utf16Positionen& positionen, const Stilbereich& bereich);
