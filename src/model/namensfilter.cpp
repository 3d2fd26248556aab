#include "model/namenszeichen.h"
#include "model/stavora_modell.h"

// Keeps only the ASCII letters, digits and the underscore, in their order and case.
QString StavoraModell::EntferneUnerlaubteZeichen(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (IstErlaubtesNamenszeichen(c)) out += c;
    return out;
}

// The characters in reverse order; a character outside the BMP stays whole.
QString StavoraModell::lolStringRueckwaerts(const QString& text) {
    const QList<uint> zeichen = text.toUcs4();
    QString out;
    out.reserve(text.size());
    for (auto it = zeichen.crbegin(); it != zeichen.crend(); ++it) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&*it), 1);
    return out;
}
