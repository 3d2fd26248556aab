#pragma once

#include <chrono>

class QTextEdit;

// Lays the area's document out to its end at once and hands the area its real size. Until a
// document is laid out, the area's scroll range is an estimate from the part that is (too large
// where the rest has shorter lines): a view scrolled into it jumps when the layout ends. Only
// for documents of bounded length.
void LegeGanzAus(QTextEdit& bereich);

// Lays the area's document out up to the position `ziel`, block by block, for about `zeit`
// (at least one step); `bis` carries how far it got (the end of the blocks laid out) from one
// call to the next and starts at 0 for a new document. True once the document is laid out up to `ziel` or to its end.
bool LegeAusBis(QTextEdit& bereich, int& bis, int ziel, std::chrono::nanoseconds zeit);
