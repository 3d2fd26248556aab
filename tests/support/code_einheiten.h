#pragma once

#include <QString>

#include <string>

// The UTF-16 code units of a text, printable ASCII as it stands and every other unit as
// "<hex>": a failure shows where two texts part, also in line marks and surrogates.
inline std::string CodeEinheiten(const QString& s) {
    std::string out;
    for (QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += static_cast<char>(c.unicode());
        else
            out += "<" + QString::number(c.unicode(), 16).toStdString() + ">";
    }
    return out;
}
