#include "dialogs/tastenfilter.h"

namespace {
const QString kPunkt = QStringLiteral(".");
}

bool ZahlFeldTasteSchlucken(const QString& feldText, const QString& taste) {
    if (taste.size() != 1) return true;
    const char16_t c = taste.at(0).unicode();
    const bool ziffer = c >= u'0' && c <= u'9';
    const bool steuer = c == 8 || c == 9 || c == 13 || c == 27;
    if (!ziffer && !steuer && c != u'.') return true;
    if (c == u'.') return feldText.contains(kPunkt);
    return false;
}

bool KoordinatenTasteSchlucken(const QString& feldText, const QString& taste) {
    if (taste.compare(QStringLiteral("0")) >= 0 && taste.compare(QStringLiteral("9")) <= 0) {
        // Only the ten digits lie in that range among one-character keys; a longer key text
        // such as "9x" would compare inside it too, so it must be a single character.
        if (taste.size() == 1) return false;
        return true;
    }
    if (taste == kPunkt) return feldText.contains(kPunkt);
    if (taste == QStringLiteral("\b")) return false;
    if (taste == QStringLiteral("-")) return !feldText.isEmpty();
    return true;
}
