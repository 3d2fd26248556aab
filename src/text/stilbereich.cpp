#include "text/stilbereich.h"

namespace {
// UTF-16 index of the code point number `zeichen` (clipped to the end of the text).
int Utf16Index(const QString& text, qint64 zeichen) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    for (qint64 k = 0; k < zeichen && i < n; ++k) {
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            i += 2;
        else
            i += 1;
    }
    return i;
}
}  // namespace

std::pair<int, int> Utf16Bereich(const QString& plainText, const Stilbereich& bereich) {
    const qint64 start = bereich.start < 0 ? 0 : bereich.start;
    const qint64 laenge = bereich.length < 0 ? 0 : bereich.length;
    const int von = Utf16Index(plainText, start);
    const int bis = Utf16Index(plainText, start + laenge);
    return {von, bis - von};
}
