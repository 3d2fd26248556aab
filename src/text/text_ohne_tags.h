#pragma once

#include <QString>

// The solution text as it is shown at once, before its styles are ready: the eleven
// literal tags removed one after the other (the result is that of each removal running
// over the whole result of the last, though one pass over the text makes it), then every
// colour start tag of the form "[COLOR_START:" digits "," space digits "," space digits "]"
// (space: any run of blanks, \t \n \v \f \r, U+0085, U+2028, U+2029; none of them is
// removed from a text that is not valid UTF-16), then every "¶" turned into "\n". Letter
// case of the tags is ignored, as the parser ignores it. For every text the calculation
// writes this equals the parser's plain text.
QString EntferneTextTags(const QString& text);
