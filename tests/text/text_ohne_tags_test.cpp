#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"

#include <gtest/gtest.h>

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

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
    };
    for (const auto& f : faelle) EXPECT_EQ(EntferneTextTags(P(f.ein)), P(f.aus)) << f.ein;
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
