/*
 * Rewrites the text in its own buffer with a read index r and a write index w; w never passes r,
 * because a CR LF pair shrinks to one character and nothing grows.
 */
#include "text/anzeigeform.h"

#include "text/zeichensuche.h"

#include <cstring>

// One pass in place: the pieces between tabs and carriage returns are moved whole.
void InAnzeigeform(QString& text) {
    const qsizetype n = text.size();
    if (n == 0) return;
    QChar* d = text.data();
    const char16_t* roh = reinterpret_cast<const char16_t*>(d);
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        const qsizetype bis = Zeichensuche::NächstesVon(roh, r, n, u'\t', u'\r');
        if (bis > r) {
            // Source and target can overlap, hence memmove; until the first pair has shrunk,
            // nothing needs moving.
            if (w != r) std::memmove(d + w, d + r, static_cast<std::size_t>(bis - r) * sizeof(QChar));
            w += bis - r;
            r = bis;
            if (r >= n) break;
        }
        if (roh[r] == u'\t') {
            d[w++] = QChar(u' ');
            ++r;
        } else if (r + 1 < n && roh[r + 1] == u'\n') {
            d[w++] = QChar(0x00B6);
            r += 2;
        } else {
            d[w++] = d[r++];
        }
    }
    text.truncate(w);
}
