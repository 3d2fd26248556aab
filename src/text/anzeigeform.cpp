#include "text/anzeigeform.h"

#include <QStringView>

#include <algorithm>
#include <cstring>

// One pass in place: the pieces between tabs and carriage returns are moved whole.
void InAnzeigeform(QString& text) {
    const qsizetype n = text.size();
    if (n == 0) return;
    QChar* d = text.data();
    const QStringView gelesen(d, n);
    const auto nächstes = [&](char16_t c, qsizetype ab) {
        const qsizetype i = gelesen.indexOf(QChar(c), ab);
        return i < 0 ? n : i;
    };
    qsizetype tab = nächstes(u'\t', 0);
    qsizetype cr = nächstes(u'\r', 0);
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        const qsizetype bis = std::min(tab, cr);
        if (bis > r) {
            if (w != r) std::memmove(d + w, d + r, static_cast<std::size_t>(bis - r) * sizeof(QChar));
            w += bis - r;
            r = bis;
            if (r >= n) break;
        }
        if (r == tab) {
            d[w++] = QChar(u' ');
            tab = nächstes(u'\t', ++r);
        } else if (r + 1 < n && d[r + 1] == u'\n') {
            d[w++] = QChar(0x00B6);
            r += 2;
            cr = nächstes(u'\r', r);
        } else {
            d[w++] = d[r++];
            cr = nächstes(u'\r', r);
        }
    }
    text.truncate(w);
}
