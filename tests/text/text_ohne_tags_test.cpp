#include "support/code_einheiten.h"
#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// The untagged text as eleven whole-text replacements one after the other, then the colour
// pattern, then the line marks: the reference the one-pass removal must equal for every text.
QString EntferneTextTagsNacheinander(const QString& text) {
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

TEST(TextOhneTags, Faelle) {
    struct Fall {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"", ""},
        {"[TITEL_1]Schritt 1[/TITEL_1]¶weiter", "Schritt 1\nweiter"},
        {"a[/TITEL_2]b[UNDERLINE_START]c", "abc"},
        {"[COLOR_START:255, 0, 0]x[/COLOR_END][COLOR_START:153,51,255]y[/COLOR_END][COLOR_START:1,   2,  3]z", "xyz"},
        {"[COLOR_START:#FF0000]x[/COLOR_END]", "[COLOR_START:#FF0000]x"},
        {"[COLOR_START: 1, 2, 3]x", "[COLOR_START: 1, 2, 3]x"},
        {"[COLOR_START:1 , 2, 3]x", "[COLOR_START:1 , 2, 3]x"},
        {"[COLOR_START:1, 2, 3, 4]x", "[COLOR_START:1, 2, 3, 4]x"},
        {"[COLOR_START:-1, 2, 3]x", "[COLOR_START:-1, 2, 3]x"},
        {"[COLOR_START:1.5, 2, 3]x", "[COLOR_START:1.5, 2, 3]x"},
        {"[COLOR_START:]x", "[COLOR_START:]x"},
        {"[COLOR_START:1, 2, 3", "[COLOR_START:1, 2, 3"},
        {"[TITEL_[TITEL_1]2]", ""},
        {"[TITEL_[TITEL_2]1]", "[TITEL_1]"},
        {"[COLOR_START:1,[TITEL_3] 2, 3]x", "x"},
        {"[FEHLER] Winkel", "[FEHLER] Winkel"},
        {"a¶¶b¶", "a\n\nb\n"},
        {"[titel_1]klein[/Titel_1]", "klein"},
        // Tags formed by cutting out others: removed when their own pass comes later.
        {"[/TITEL_[TITEL_1]1]", ""},
        {"[TIT[/COLOR_END]EL_1]x", "[TITEL_1]x"},
        {"[[TITEL_1]/COLOR_END]x", "x"},
        {"[TITEL_1[TITEL_1]]", "[TITEL_1]"},
        {"[COLOR_START:1,[/COLOR_END]2,3]x", "x"},
        {"[COLOR_[TITEL_3]START:4,[/TITEL_3]5,6]x[/COLOR_END]", "x"},
        {"[COLOR_START:1,2,3[/COLOR_END]]x", "x"},
        // An interrupted tag gives way to the one that starts at its "[".
        {"[TITEL_[TITEL_3]a", "[TITEL_a"},
        {"[COLOR_START:1,[COLOR_START:1,2,3]x", "[COLOR_START:1,x"},
        // Letter case as QString folds it and as the colour pattern matches it: the long s
        // counts as an s, the dotted and the dotless i are no i.
        {"[Underline_ſtart]a[ITALIC_ſTART]b", "ab"},
        {"[COLOR_ſTART:1,2,3]a[color_start:4,5,6]b", "ab"},
        {"[TİTEL_1]a[TıTEL_1]", "[TİTEL_1]a[TıTEL_1]"},
        // White space after a comma as the pattern takes it: also the vertical tab, NEL and
        // the line and paragraph separators, but no no-break space and no wide digit.
        {"[COLOR_START:1,\t\n\v\f\r 2,\u00852]a", "a"},
        {"[COLOR_START:1,\u20282,\u20293]a", "a"},
        {"[COLOR_START:1,\u00A02,3]a", "[COLOR_START:1,\u00A02,3]a"},
        {"[COLOR_START:１,2,3]a", "[COLOR_START:１,2,3]a"},
        {"¶[TITEL_1]¶[/TITEL_1]¶", "\n\n\n"},
    };
    for (const auto& f : faelle) EXPECT_EQ(EntferneTextTags(P(f.ein)), P(f.aus)) << f.ein;
}

// A text that is not valid UTF-16 defeats the colour pattern as a whole; a surrogate pair
// does not, and a pair joined by cutting out a tag counts as a pair.
TEST(TextOhneTags, FarbtagsUndSurrogate) {
    const QString tag = QStringLiteral("[COLOR_START:1,2,3]");
    const QChar hoch(0xD83D), tief(0xDE00);
    const QString faelle[] = {
        tag + QStringLiteral("x") + hoch,
        tief + tag + QStringLiteral("x"),
        tag + hoch + tief + tag + QStringLiteral("x"),
        tag + hoch + QStringLiteral("[TITEL_1]") + tief + tag,
        tag + hoch + QStringLiteral("[TITEL_1]¶") + tief + tag,
        tag + tief + hoch + tag,
    };
    for (const QString& f : faelle)
        EXPECT_EQ(CodeEinheiten(EntferneTextTags(f)), CodeEinheiten(EntferneTextTagsNacheinander(f))) << CodeEinheiten(f);
    EXPECT_EQ(EntferneTextTags(tag + hoch + QStringLiteral("[TITEL_1]") + tief), QString(hoch) + tief);
    EXPECT_EQ(EntferneTextTags(tag + QStringLiteral("x") + hoch), tag + QStringLiteral("x") + hoch);
}

// Random texts made of pieces of tags, brackets, digits, commas, white space, line marks,
// letters that fold like tag letters and surrogates: the one pass equals the replacements
// one after the other, character for character.
TEST(TextOhneTags, GleichDenErsetzungenNacheinander) {
    const QStringList tags = {"[TITEL_1]",        "[/TITEL_1]",      "[TITEL_2]",         "[/TITEL_2]",
                              "[TITEL_3]",        "[/TITEL_3]",      "[UNDERLINE_START]", "[/UNDERLINE_END]",
                              "[ITALIC_START]",   "[/ITALIC_END]",   "[/COLOR_END]",      "[COLOR_START:",
                              "[COLOR_START:255, 0, 0]", "[COLOR_START:153,51,255]"};
    const QStringList einzelne = {"[", "]", "/", "_", ":", ",", ", ", "  ", "0", "1", "2", "3", "9", "¶", "\t", "\n",
                                  "x", "S", "s", "ſ", "K", "K", "i", "ı", "\u0085", "\u2028", "\u00A0", "[FEHLER]"};
    std::mt19937 zufall(20240611);
    auto zahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const QStringList leer = {" ", "\t", "\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029", "\u00A0", "¶", ""};
    const QStringList trenner = {",", ",", ",", ", ", ";", "]", ""};
    // A colour start tag put together from random parts, often a valid one.
    auto farbTag = [&]() {
        QString t = zahl(4) ? QStringLiteral("[COLOR_START:") : QStringLiteral("[color_ſtart:");
        for (int teil = 0; teil < 3; ++teil) {
            if (teil > 0)
                for (int k = zahl(3); k > 0; --k) t += leer[zahl(static_cast<int>(leer.size()))];
            t += zahl(10) ? QString::number(zahl(256)) : QString();
            t += teil < 2 ? trenner[zahl(static_cast<int>(trenner.size()))] : (zahl(6) ? QStringLiteral("]") : QString());
        }
        return t;
    };
    auto stück = [&]() -> QString {
        switch (zahl(7)) {
        case 6:
            return farbTag();
        case 0:
        case 1: {  // a whole tag or a piece of one, in a random case
            QString t = tags[zahl(static_cast<int>(tags.size()))];
            if (zahl(3) == 0) {
                const int von = zahl(static_cast<int>(t.size()));
                t = t.mid(von, 1 + zahl(static_cast<int>(t.size()) - von));
            }
            if (zahl(4) == 0) t = t.toLower();
            if (zahl(8) == 0) t.replace(QChar(u'S'), QChar(0x017F));
            return t;
        }
        case 2:
            return QString::number(zahl(300));
        case 3:
            if (zahl(20) == 0) return QString(QChar(zahl(2) ? 0xD83D : 0xDE00));
            return einzelne[zahl(static_cast<int>(einzelne.size()))];
        default:
            return einzelne[zahl(static_cast<int>(einzelne.size()))];
        }
    };
    int verglichen = 0;
    for (int durchlauf = 0; durchlauf < 30000; ++durchlauf) {
        QString text;
        const int stücke = 1 + zahl(40);
        for (int i = 0; i < stücke; ++i) text += stück();
        const QString soll = EntferneTextTagsNacheinander(text);
        const QString ist = EntferneTextTags(text);
        ASSERT_EQ(CodeEinheiten(ist), CodeEinheiten(soll)) << "Eingabe: " << CodeEinheiten(text);
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 30000);
}

TEST(TextOhneTags, GleichDemKlartextDesParsersFuerTexteDerBerechnung) {
    const QString text = P(
        "¶┌── [TITEL_1]Schritt 1: Statische Bestimmtheit des Fachwerks[/TITEL_1]¶"
        "        [TITEL_3]Ergebnis: [COLOR_START:25, 111, 61]Statisch bestimmt[/COLOR_END][/TITEL_3]¶"
        "    ┌─ [TITEL_2]Knoten 1[/TITEL_2]¶"
        "            ▪ Fz: -10.0 kN [TITEL_1]↓[/TITEL_1]¶"
        "[COLOR_START:153,51,255][TITEL_3]S₁[/TITEL_3][/COLOR_END] [FEHLER]¶");
    EXPECT_EQ(EntferneTextTags(text), VerarbeiteTextformatierung(text).plainText);
}

}  // namespace
