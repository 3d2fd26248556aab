#pragma once

class QTextEdit;

// Lays the area's document out to its end at once and hands the area its real size. Until a
// document is laid out, the area's scroll range is an estimate from the part that is (too large
// where the rest has shorter lines): a view scrolled into it jumps when the layout ends. Only
// for documents of bounded length.
void LegeGanzAus(QTextEdit& bereich);
