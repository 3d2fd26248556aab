#pragma once

#include "text/stilbereich.h"

#include <QString>

#include <atomic>
#include <optional>

// Turns a tagged solution text into its plain text and style runs, reading it once from
// left to right. Line ends in the input are "¶" and become "\n" in the plain text, each
// counting as one position. Tags match in any letter case; there is no escape. A start
// tag opens a run at the current plain position, any of the six end tags closes the
// innermost open tag (whatever its kind), an end tag with nothing open is dropped and a
// tag left open makes no run. "[COLOR_START:" takes everything up to the next "]" as its
// colour argument, which becomes the current colour; without any "]" after it the tag is
// its 13 characters alone and keeps the current colour. Everything else is copied.
// Writes the elapsed time to the debug log. Needs nothing of the model, so a worker thread
// can run it on its own copy of the text.
Formatierungsergebnis VerarbeiteTextformatierung(const QString& text);

// The same, giving up with nullopt as soon as `abbrechen` is set (polled as the text is
// read, at least once per tag or piece of plain text), so that a stopped formatting run
// never delivers anything.
std::optional<Formatierungsergebnis> VerarbeiteTextformatierung(const QString& text,
                                                                const std::atomic<bool>& abbrechen);
