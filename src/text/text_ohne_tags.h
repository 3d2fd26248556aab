#pragma once

#include <QString>

// The solution text as it is shown at once, before its styles are ready: the eleven
// literal tags removed one after the other (each pass over the whole result of the last),
// then every colour start tag of the form "[COLOR_START:" digits "," blanks digits ","
// blanks digits "]", then every "¶" turned into "\n". Letter case of the tags is ignored,
// as the parser ignores it. For every text the calculation writes this equals the
// parser's plain text.
QString EntferneTextTags(const QString& text);
