#pragma once

#include <QString>

// The solution text in the form the display and its formatting take: every tab turned into a
// blank and every CR LF into "¶" (a CR without LF stays), in place. The same as replacing the
// tabs and then the CR LF pairs over the whole text.
void InAnzeigeform(QString& text);
