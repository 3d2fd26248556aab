/*
 * Maps character positions to UTF-16 positions through a table filled only when the text holds a
 * surrogate pair; a run's range then takes two lookups, one per end.
 */
#include "text/stilbereich.h"

#include <algorithm>

Utf16Positionen::Utf16Positionen(const QString& text) : länge_(static_cast<int>(text.size())) {
    const QChar* z = text.constData();
    const int n = länge_;
    bool paare = false;
    for (int i = 0; i + 1 < n && !paare; ++i) paare = z[i].isHighSurrogate() && z[i + 1].isLowSurrogate();
    if (!paare) return;  // one UTF-16 unit per character: positions map to themselves
    tabelle_.reserve(static_cast<std::size_t>(n) + 1);
    int i = 0;
    while (i < n) {
        tabelle_.push_back(i);
        i += (z[i].isHighSurrogate() && i + 1 < n && z[i + 1].isLowSurrogate()) ? 2 : 1;
    }
    // One entry beyond the last character, for runs that end with the text: "A", a surrogate pair
    // and "B" give 0, 1, 3, 4.
    tabelle_.push_back(n);
}

int Utf16Positionen::index(qint64 zeichen) const {
    if (zeichen <= 0) return 0;
    if (tabelle_.empty()) return static_cast<int>(std::min<qint64>(zeichen, länge_));
    if (zeichen >= static_cast<qint64>(tabelle_.size())) return länge_;
    return tabelle_[static_cast<std::size_t>(zeichen)];
}

std::pair<int, int> Utf16Bereich(const Utf16Positionen& positionen, const Stilbereich& bereich) {
    const qint64 start = bereich.start < 0 ? 0 : bereich.start;
    const qint64 laenge = bereich.length < 0 ? 0 : bereich.length;
    const int von = positionen.index(start);
    // The end is looked up itself because a character may take two units: start 1, length 1 there
    // gives {1, 2}.
    const int bis = positionen.index(start + laenge);
    return {von, bis - von};
}
