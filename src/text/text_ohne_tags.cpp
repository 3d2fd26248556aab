#include "text/text_ohne_tags.h"

#include <QRegularExpression>

QString EntferneTextTags(const QString& text) {
    static const QLatin1String kTags[] = {
        QLatin1String("[TITEL_1]"),         QLatin1String("[/TITEL_1]"),      QLatin1String("[TITEL_2]"),
        QLatin1String("[/TITEL_2]"),        QLatin1String("[TITEL_3]"),       QLatin1String("[/TITEL_3]"),
        QLatin1String("[UNDERLINE_START]"), QLatin1String("[/UNDERLINE_END]"), QLatin1String("[ITALIC_START]"),
        QLatin1String("[/ITALIC_END]"),     QLatin1String("[/COLOR_END]"),
    };
    static const QRegularExpression kFarbe(QStringLiteral("\\[COLOR_START:[0-9]+,[ \\t\\n\\r\\f\\v]*[0-9]+,[ \\t\\n\\r\\f\\v]*[0-9]+\\]"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    for (const auto& tag : kTags) out.replace(tag, QString(), Qt::CaseInsensitive);
    out.replace(kFarbe, QString());
    out.replace(QChar(0x00B6), QChar(u'\n'));
    return out;
}
