/*
 * Pins how VerarbeiteTextformatierung splits tagged text into plain text and style runs, together
 * with the tag table and the colour parsing it relies on. Runs come in the order in which they
 * close, with start and length in code points of the plain text. Hand-made cases fix nesting,
 * unclosed tags, colour arguments and cancelling. The last test compares the scan on random texts
 * with a simple reader over code points. That reader takes its rows from ErstelleTagTabelle and
 * its colours from ParseColor, so errors in those two show only in the fixed cases.
 */
#include "model/farbe.h"
#include "support/code_einheiten.h"
#include "text/tagdefinition.h"
#include "text/textformatierung.h"

#include <gtest/gtest.h>

#include <QColor>

#include <random>
#include <string>

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// An expected run, with the tag row named by its start tag. The colour is not part of it, so tests
// that care about colour check it separately.
struct Lauf {
    qint64 start;
    qint64 length;
    QString startTag;
};

void ErwarteLaeufe(const Formatierungsergebnis& e, const std::vector<Lauf>& soll) {
    // A fatal check, because the loop indexes e.styles by the size of soll and would read past the
    // end of a shorter list.
    ASSERT_EQ(e.styles.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(e.styles[i].start, soll[i].start) << "Lauf " << i;
        EXPECT_EQ(e.styles[i].length, soll[i].length) << "Lauf " << i;
        EXPECT_EQ(e.styles[i].properties->startTag, soll[i].startTag) << "Lauf " << i;
    }
}

TEST(Tagtabelle, SechsZeilenMitIhrenStilen) {
    const auto t = ErstelleTagTabelle();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0]->startTag, "[TITEL_1]");
    EXPECT_EQ(t[0]->endTag, "[/TITEL_1]");
    EXPECT_EQ(t[0]->size, 16);
    EXPECT_EQ(t[1]->size, 14);
    EXPECT_EQ(t[2]->size, 12);
    EXPECT_TRUE(t[2]->bold.value_or(false));
    // Attributes a row does not set have no value, which is different from false: such a run
    // leaves that attribute to the runs around it.
    EXPECT_FALSE(t[2]->color.has_value());
    EXPECT_EQ(t[3]->endTag, "[/UNDERLINE_END]");
    EXPECT_TRUE(t[3]->underline.value_or(false));
    EXPECT_FALSE(t[3]->bold.has_value());
    EXPECT_EQ(t[4]->endTag, "[/ITALIC_END]");
    EXPECT_TRUE(t[4]->italic.value_or(false));
    // The colour start tag has no closing bracket, since its argument follows directly and ends at
    // the next "]".
    EXPECT_EQ(t[5]->startTag, "[COLOR_START:");
    EXPECT_TRUE(t[5]->color.value_or(false));
    EXPECT_FALSE(t[5]->size.has_value());
}

// Decimal parts are cut to whole numbers and limited to 0 to 255, so "300, -5, 12.7" gives 255, 0,
// 12, and "5e1" is read as 50. Anything but exactly three parts gives black, as do "#A" and plain
// words. In "#ff80G0" only the unreadable pair becomes 0.
TEST(TagFarbe, Formen) {
    struct Fall {
        const char* argument;
        QColor soll;
    } faelle[] = {
        {"255, 0, 0", QColor(255, 0, 0)},
        {"153,51,255", QColor(153, 51, 255)},
        {"300, -5, 12.7", QColor(255, 0, 12)},
        {" 10 ,20 , 30 ", QColor(10, 20, 30)},
        {"127.9x, abc, 5e1", QColor(0, 0, 50)},  // a part that is no plain number reads 0
        {"#FF8000", QColor(255, 128, 0)},
        {"#ff80G0", QColor(255, 128, 0)},  // "G0" holds no hex digit
        {"#A", QColor(0, 0, 0)},
        {"", QColor(0, 0, 0)},
        {"rot", QColor(0, 0, 0)},
        {"1, 2", QColor(0, 0, 0)},
        {"1, 2, 3, 4", QColor(0, 0, 0)},
    };
    for (const auto& f : faelle) {
        const QColor c = ParseColor(P(f.argument));
        EXPECT_EQ(c, f.soll) << f.argument;
        EXPECT_EQ(c.alpha(), 255) << f.argument;
    }
}

TEST(TagParser, LeererTextUndTextOhneTags) {
    auto e = VerarbeiteTextformatierung(QString());
    EXPECT_TRUE(e.plainText.isEmpty());
    EXPECT_TRUE(e.styles.empty());

    e = VerarbeiteTextformatierung(P("a¶b [FEHLER] c¶¶"));
    // Square brackets alone do not make a tag: a name that is not in the table stays in the text
    // as it is.
    EXPECT_EQ(e.plainText, P("a\nb [FEHLER] c\n\n"));
    EXPECT_TRUE(e.styles.empty());
}

TEST(TagParser, UrteilszeileVonSchritt1) {
    const auto e = VerarbeiteTextformatierung(
        P("xy[TITEL_3]Ergebnis: [COLOR_START:25, 111, 61]Statisch bestimmt[/COLOR_END][/TITEL_3]"));
    EXPECT_EQ(e.plainText, P("xyErgebnis: Statisch bestimmt"));
    // "xy" puts the title at 2, and the 10 characters of "Ergebnis: " put the colour at 12. Both
    // runs end at 29, giving the lengths 17 and 27, and the colour comes first because it closes
    // first.
    ErwarteLaeufe(e, {{12, 17, "[COLOR_START:"}, {2, 27, "[TITEL_3]"}});
    EXPECT_EQ(e.styles[0].color, QColor(25, 111, 61));
}

TEST(TagParser, ZeilenendeZaehltEinsUndSonderzeichenZaehlenEins) {
    auto e = VerarbeiteTextformatierung(P("x¶[COLOR_START:255, 0, 0]y[/COLOR_END]"));
    EXPECT_EQ(e.plainText, P("x\ny"));
    ErwarteLaeufe(e, {{2, 1, "[COLOR_START:"}});
    EXPECT_EQ(e.styles[0].color, QColor(255, 0, 0));

    // Arrows, subscripts and box lines are one character each.
    e = VerarbeiteTextformatierung(P("┌─ S₁₂[TITEL_1]↑[/TITEL_1]"));
    // The six characters before the tag take more than one byte each in UTF-8, yet the run starts
    // at 6.
    ErwarteLaeufe(e, {{6, 1, "[TITEL_1]"}});
}

TEST(TagParser, KleinbuchstabenUndGemischteSchreibung) {
    const auto e = VerarbeiteTextformatierung(P("[titel_2]ab[/Titel_2][color_start:1,2,3]c[/color_end][fehler]"));
    EXPECT_EQ(e.plainText, P("abc[fehler]"));
    // The runs name the tag as the table spells it, not as the text wrote it.
    ErwarteLaeufe(e, {{0, 2, "[TITEL_2]"}, {2, 1, "[COLOR_START:"}});
    EXPECT_EQ(e.styles[1].color, QColor(1, 2, 3));
}

// An end tag closes the innermost open run, whatever its name. In the crossing case "[/TITEL_1]"
// closes the colour as {1, 1}, and "[/COLOR_END]" then closes the title as {0, 3}. With nothing
// open an end tag simply vanishes, and a run still open at the end of the text is not reported.
TEST(TagParser, SchliessenUndVerschachteln) {
    // Empty run, end tag with nothing open, crossing tags, italic inside a title.
    struct Fall {
        const char* text;
        const char* klar;
        std::vector<Lauf> laeufe;
    } faelle[] = {
        {"a[TITEL_1][/TITEL_1]b", "ab", {{1, 0, "[TITEL_1]"}}},
        {"[/ITALIC_END]ab[ITALIC_START]c[/ITALIC_END]", "abc", {{2, 1, "[ITALIC_START]"}}},
        {"[ITALIC_START]abc[/TITEL_2]d[/ITALIC_END]", "abcd", {{0, 3, "[ITALIC_START]"}}},
        {"[TITEL_1]a[COLOR_START:255, 0, 0]b[/TITEL_1]c[/COLOR_END]", "abc",
         {{1, 1, "[COLOR_START:"}, {0, 3, "[TITEL_1]"}}},
        {"[TITEL_2]ab[ITALIC_START]cde[/ITALIC_END]f[/TITEL_2]", "abcdef",
         {{2, 3, "[ITALIC_START]"}, {0, 6, "[TITEL_2]"}}},
        {"ab[UNDERLINE_START]cd", "abcd", {}},
        {"a¶[TITEL_2]b[/TITEL_2]", "a\nb", {{2, 1, "[TITEL_2]"}}},
        {"[TITEL_1]a¶b[/TITEL_1]", "a\nb", {{0, 3, "[TITEL_1]"}}},
        {"ab[/TITEL_", "ab[/TITEL_", {}},
        {"[TITEL_4]x[TITEL_1x[UNDERLINE_END]", "[TITEL_4]x[TITEL_1x[UNDERLINE_END]", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto e = VerarbeiteTextformatierung(P(f.text));
        EXPECT_EQ(e.plainText, P(f.klar));
        ErwarteLaeufe(e, f.laeufe);
    }
}

TEST(TagParser, FarbargumentOhneEigeneKlammer) {
    // No "]" at all: the 13 characters vanish, the rest is text, the colour stays the current one.
    auto e = VerarbeiteTextformatierung(P("[COLOR_START:9, 9, 9]a[/COLOR_END][COLOR_START:255, 0, 0 weiter[/TITEL_1"));
    EXPECT_EQ(e.plainText, P("a255, 0, 0 weiter[/TITEL_1"));
    // The second colour tag opens a run too, but the cut-off "[/TITEL_1" is no end tag, so that
    // run never closes and only the first is listed.
    ASSERT_EQ(e.styles.size(), 1u);

    // The argument runs to the next "]" anywhere, swallowing line ends and tags.
    e = VerarbeiteTextformatierung(P("[COLOR_START:255, 0, 0[TITEL_3]x[/TITEL_3]"));
    EXPECT_EQ(e.plainText, P("x"));
    ErwarteLaeufe(e, {{0, 1, "[COLOR_START:"}});
    // The argument here is "255, 0, 0[TITEL_3"; its last part is no plain number and reads 0, so
    // the colour is still red. The later "[/TITEL_3]" then closes the colour run.
    EXPECT_EQ(e.styles[0].color, QColor(255, 0, 0));

    e = VerarbeiteTextformatierung(P("[COLOR_START:]a[/COLOR_END]"));
    EXPECT_EQ(e.plainText, P("a"));
    EXPECT_EQ(e.styles[0].color, QColor(0, 0, 0));
}

// The current colour is a single value for the whole parse: it starts black, changes at a colour
// tag and is not restored by the end tag. Each run stores the value at its opening, title runs
// included.
TEST(TagParser, AktuelleFarbeBleibtNachDemSchliessen) {
    const auto e = VerarbeiteTextformatierung(
        P("[TITEL_1]a[/TITEL_1][COLOR_START:255, 0, 0]b[/COLOR_END][TITEL_1]c[/TITEL_1]"
          "[COLOR_START:1, 2, 3][TITEL_3]d[/TITEL_3][/COLOR_END]"));
    ASSERT_EQ(e.styles.size(), 5u);
    EXPECT_EQ(e.styles[0].color, QColor(0, 0, 0));
    EXPECT_EQ(e.styles[2].color, QColor(255, 0, 0));  // title after a closed colour tag
    // Two start tags in a row: same start, same colour; the title run closes first.
    EXPECT_EQ(e.styles[3].start, 3);
    EXPECT_EQ(e.styles[3].properties->startTag, "[TITEL_3]");
    EXPECT_EQ(e.styles[3].color, QColor(1, 2, 3));
    EXPECT_EQ(e.styles[4].start, 3);
    EXPECT_EQ(e.styles[4].properties->startTag, "[COLOR_START:");
}

TEST(TagParser, LaeufeEinesTagsTeilenIhreZeile) {
    const auto e = VerarbeiteTextformatierung(P("[TITEL_3]a[/TITEL_3][TITEL_3]b[/TITEL_3]"));
    ASSERT_EQ(e.styles.size(), 2u);
    // Compares the pointers, not the contents: both runs must refer to the same table row.
    EXPECT_EQ(e.styles[0].properties.get(), e.styles[1].properties.get());
}

// The overload with a flag returns an optional, so a cancelled parse can be told apart from an
// empty result.
TEST(TagParser, AbbruchLiefertNichts) {
    std::atomic<bool> abbrechen{true};
    EXPECT_FALSE(VerarbeiteTextformatierung(P("[TITEL_1]a[/TITEL_1]"), abbrechen).has_value());
    abbrechen = false;
    const auto e = VerarbeiteTextformatierung(P("[TITEL_1]a[/TITEL_1]"), abbrechen);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->styles.size(), 1u);
}

TEST(Stilbereich, Utf16BereichZaehltSurrogatpaare) {
    const auto e = VerarbeiteTextformatierung(P("a😀b[TITEL_1]c[/TITEL_1]"));
    ErwarteLaeufe(e, {{3, 1, "[TITEL_1]"}});
    // The emoji is one code point but two UTF-16 units, so c is at code point 3 and at unit 4.
    const auto [von, laenge] = Utf16Bereich(Utf16Positionen(e.plainText), e.styles[0]);
    EXPECT_EQ(von, 4);
    EXPECT_EQ(laenge, 1);
    EXPECT_EQ(e.plainText.mid(von, laenge), "c");
}

// The parse as it read the text converted to code points, one position at a time: the
// reference the UTF-16 scan must equal, plain text and runs alike.
Formatierungsergebnis ParseÜberCodepunkte(const QString& eingabe) {
    auto gross = [](const QString& literal) {
        std::u32string out;
        // Folds ASCII letters only. Full Unicode folding would also accept letters such as the
        // long s, which this reader does not count as an S.
        for (char32_t c : literal.toUcs4()) out.push_back(c >= U'a' && c <= U'z' ? c - 32 : c);
        return out;
    };
    // Expects a literal already folded by gross, as only the text side is folded during the
    // comparison.
    auto stehtAn = [](const std::u32string& text, std::size_t pos, const std::u32string& literal) {
        if (pos + literal.size() > text.size()) return false;
        for (std::size_t i = 0; i < literal.size(); ++i) {
            char32_t c = text[pos + i];
            if (c >= U'a' && c <= U'z') c -= 32;
            if (c != literal[i]) return false;
        }
        return true;
    };
    struct Literal {
        TagdefinitionPtr zeile;
        std::u32string start, ende;
    };
    std::vector<Literal> tabelle;
    for (const auto& zeile : ErstelleTagTabelle()) tabelle.push_back({zeile, gross(zeile->startTag), gross(zeile->endTag)});
    struct Offen {
        qint64 start;
        TagdefinitionPtr zeile;
        QColor farbe;
    };
    // toUcs4 turns a lone surrogate into U+FFFD, so the expected plain text holds that character
    // and the scan has to produce it as well.
    const QList<uint> codes = eingabe.toUcs4();
    const std::u32string text(codes.begin(), codes.end());
    std::u32string klartext;
    std::vector<Offen> offen;
    Formatierungsergebnis ergebnis;
    QColor farbe(0, 0, 0);
    std::size_t pos = 0;
    // Position in the plain text, in code points. It moves only when a character is kept, so tags
    // take up no width.
    qint64 klarPos = 0;
    while (pos < text.size()) {
        bool getroffen = false;
        for (const Literal& l : tabelle) {
            if (stehtAn(text, pos, l.start)) {
                pos += l.start.size();
                if (l.zeile->color) {
                    const std::size_t schluss = text.find(U']', pos);
                    // Without a "]" only the tag prefix is consumed: the colour stays as it was,
                    // the argument remains as text, and a run is opened all the same.
                    if (schluss != std::u32string::npos) {
                        const std::u32string arg = text.substr(pos, schluss - pos);
                        farbe = ParseColor(QString::fromUcs4(arg.data(), static_cast<qsizetype>(arg.size())));
                        pos = schluss + 1;
                    }
                }
                offen.push_back({klarPos, l.zeile, farbe});
                getroffen = true;
                break;
            }
            if (stehtAn(text, pos, l.ende)) {
                // Takes the last opened run without comparing tag names, which is what makes
                // crossing tags swap their ends.
                if (!offen.empty()) {
                    ergebnis.styles.push_back({offen.back().start, klarPos - offen.back().start, offen.back().zeile, offen.back().farbe});
                    offen.pop_back();
                }
                pos += l.ende.size();
                getroffen = true;
                break;
            }
        }
        if (!getroffen) {
            // The line mark becomes a single LF, so positions before and after it agree with those
            // in the tagged text apart from the tags.
            klartext.push_back(text[pos] == U'\u00B6' ? U'\n' : text[pos]);
            ++pos;
            ++klarPos;
        }
    }
    ergebnis.plainText = QString::fromUcs4(klartext.data(), static_cast<qsizetype>(klartext.size()));
    return ergebnis;
}

// Random texts of tag pieces in any case, colour arguments with and without their "]", line
// marks, surrogate pairs and lone surrogates: the same plain text and the same runs, with
// the same start, length, tag and colour, as the code point reading.
TEST(TagParser, GleichDemLesenInCodepunkten) {
    const QStringList tags = {"[TITEL_1]", "[/TITEL_1]", "[TITEL_2]", "[/TITEL_2]", "[TITEL_3]", "[/TITEL_3]",
                              "[UNDERLINE_START]", "[/UNDERLINE_END]", "[ITALIC_START]", "[/ITALIC_END]",
                              "[COLOR_START:", "[/COLOR_END]", "[COLOR_START:255, 0, 0]", "[COLOR_START:#FF8000]"};
    const QStringList einzelne = {"[", "]", "a", "Z", "¶", "¶", " ", "1, 2, 3", ",", "x", "₁", "→", "😀", "[FEHLER]"};
    std::mt19937 zufall(77);
    auto zahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    for (int durchlauf = 0; durchlauf < 20000; ++durchlauf) {
        QString text;
        for (int i = 1 + zahl(30); i > 0; --i) {
            switch (zahl(5)) {
            case 0:
            case 1: {
                QString t = tags[zahl(static_cast<int>(tags.size()))];
                if (zahl(4) == 0) t = t.toLower();
                // Keeps between one character and the whole tag, which yields broken tags that
                // must stay in the text.
                if (zahl(5) == 0) t = t.left(1 + zahl(static_cast<int>(t.size())));
                text += t;
                break;
            }
            case 2:
                if (zahl(3) == 0) {
                    // Adds half a pair. Two such pieces in a row may form a valid pair, which then
                    // counts as one character; in the other two of three draws the case falls
                    // through to a single piece.
                    text += QChar(zahl(2) ? 0xD83D : 0xDE00);
                    break;
                }
                [[fallthrough]];
            default:
                text += einzelne[zahl(static_cast<int>(einzelne.size()))];
            }
        }
        SCOPED_TRACE(CodeEinheiten(text));
        const Formatierungsergebnis soll = ParseÜberCodepunkte(text);
        const Formatierungsergebnis ist = VerarbeiteTextformatierung(text);
        ASSERT_EQ(CodeEinheiten(ist.plainText), CodeEinheiten(soll.plainText));
        // Fatal, so the loop below never indexes a list of another length.
        ASSERT_EQ(ist.styles.size(), soll.styles.size());
        for (std::size_t i = 0; i < soll.styles.size(); ++i) {
            EXPECT_EQ(ist.styles[i].start, soll.styles[i].start) << "Lauf " << i;
            EXPECT_EQ(ist.styles[i].length, soll.styles[i].length) << "Lauf " << i;
            EXPECT_EQ(ist.styles[i].properties->startTag, soll.styles[i].properties->startTag) << "Lauf " << i;
            EXPECT_EQ(ist.styles[i].color, soll.styles[i].color) << "Lauf " << i;
        }
    }
}

}  // namespace
