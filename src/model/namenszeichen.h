#pragma once

#include <QChar>

// The characters a name may hold: ASCII letters, digits and the underscore. Both the rename
// filter and the key filter of the component list ask this one test.
inline bool IstErlaubtesNamenszeichen(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}
