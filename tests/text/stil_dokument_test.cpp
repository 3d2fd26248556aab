// The styled document built in bulk against the runs merged one by one into the plain text,
// on real solution texts, hand-made edge cases and random runs.
#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"
#include "support/stil_vergleich.h"
#include "support/warren_traeger.h"
#include "text/loesungs_anzeige.h"
#include "text/stil_dokument.h"
#include "text/tagdefinition.h"
#include "text/textformatierung.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace {

// The runs go to both builders in the same order, because overlapping runs give different formats
// when they are merged in another order.
void ErwarteWieEinzeln(const QString& text, const std::vector<Stilbereich>& läufe) {
    QTextDocument soll;
    EinzelnGemischt(soll, text, läufe);
    const auto ist = BaueStilDokument(text, läufe);
    ErwarteGleich(*ist, soll);
}

// Captures the solution text of a run.
struct Anzeige : LoesungsAnzeige {
    // Filled only by starteFormatierung; the other two callbacks are ignored, so the string stays
    // empty if the calculation never hands over tagged text.
    QString ausgabe;
    void zeigeTextOhneTags(const QString&) override {}
    void starteFormatierung(const QString& t) override { ausgabe = t; }
    void zeigeEingabefehler(const QString&) override {}
};

Formatierungsergebnis Lösungstext(StavoraModell& m) {
    Anzeige anzeige;
    m.loesungsAnzeige = &anzeige;
    BerechneAlles(m);
    // The display lives in this stack frame, so the model must drop the pointer before the
    // function returns.
    m.loesungsAnzeige = nullptr;
    // An empty text would make the later comparison of the two documents pass without testing
    // anything.
    EXPECT_FALSE(anzeige.ausgabe.isEmpty());
    return VerarbeiteTextformatierung(anzeige.ausgabe);
}

// How the runs of a text overlap: some share characters with a run before them, and some
// of those set another style than that one (the formats then depend on the order).
struct Überdeckung {
    // Counts runs whose row gives the colour attribute a value at all, as the test is on the
    // optional and not on the flag inside it.
    int farbläufe = 0;
    // Counted against the directly preceding run only, so this is a lower bound for the nesting in
    // a text and not a full count.
    int verschachtelt = 0;
    int leer = 0;
};

Überdeckung Zähle(const std::vector<Stilbereich>& läufe) {
    Überdeckung u;
    for (std::size_t i = 0; i < läufe.size(); ++i) {
        const auto& a = läufe[i];
        if (a.properties->color) ++u.farbläufe;
        if (a.length == 0) ++u.leer;
        if (i > 0) {
            const auto& v = läufe[i - 1];
            // The parser emits inner runs before outer ones, so the nested run is the predecessor.
            // A colour run {12, 17} followed by a title run {2, 27} counts: 12 >= 2, both end at
            // 29, and only one of the two sets a colour.
            if (v.start >= a.start && v.start + v.length <= a.start + a.length && v.length > 0 &&
                v.properties->color.has_value() != a.properties->color.has_value())
                ++u.verschachtelt;
        }
    }
    return u;
}

TEST(StilDokument, EchteLösungstexteWieLaufFürLauf) {
    StavoraModell warren;
    BaueWarrenträger(warren, 5);
    // Load names that reach the text: a character outside the BMP, tag-like text, a lone CR
    // and a CR before the line mark (a CR LF pair in the plain text).
    StavoraModell namen;
    BaueWarrenträger(namen, 3);
    namen.node.at(4).forces[0].name = QStringLiteral("F😀");
    namen.node.at(5).forces[0].name = QStringLiteral("[TITEL_1]Q[ITALIC_START]");
    namen.node.at(6).forces[0].name = QStringLiteral("a\rb\r¶c");
    namen.node.at(0).name = QStringLiteral("𝔄");

    for (StavoraModell* m : {&warren, &namen}) {
        const Formatierungsergebnis e = Lösungstext(*m);
        const Überdeckung u = Zähle(e.styles);
        // These minimums guard the sample itself: if the solution text lost its colours or nested
        // tags, the comparison below would still pass but would no longer cover overlapping
        // styles.
        EXPECT_GT(u.farbläufe, 5);
        EXPECT_GT(u.verschachtelt, 5);
        EXPECT_GT(e.styles.size(), 200u);
        ErwarteWieEinzeln(e.plainText, e.styles);
    }
}

TEST(StilDokument, SonderfälleWieLaufFürLauf) {
    const auto tabelle = ErstelleTagTabelle();
    // Rows are picked by index, so this test relies on the table order: titles first, then
    // underline, italic and colour.
    const auto& t1 = tabelle[0];
    const auto& t3 = tabelle[2];
    const auto& unter = tabelle[3];
    const auto& kursiv = tabelle[4];
    const auto& farbe = tabelle[5];
    auto nichtFett = std::make_shared<Tagdefinition>();
    // An explicit false is not the same as no value: laid over a bold run it has to take the bold
    // away, whereas nurGröße must leave it alone.
    nichtFett->bold = false;
    auto nurGröße = std::make_shared<Tagdefinition>();
    nurGröße->size = 9;
    // Sets no attribute at all; together with the run whose row is nullptr it covers runs that
    // must leave the format unchanged.
    auto ohneStil = std::make_shared<Tagdefinition>();
    const QColor rot(255, 0, 0), grün(0, 128, 0);

    struct Fall {
        const char* name;
        QString text;
        std::vector<Stilbereich> läufe;
    };
    // Start and length count code points, not UTF-16 units. In "a😀b𝔄c" the run {2, 2} means b and
    // 𝔄, which are units 3 to 5, and {0, 5} is the whole text of 7 units. CR and LF count as one
    // position each, so {0, 11} spans all of "ab\r\ncd\ref\r\n". Runs may also begin before the
    // text, end behind it or lie wholly outside.
    const std::vector<Fall> fälle = {
        {"leer", QString(), {{0, 3, t1, rot}}},
        {"ohne Läufe", QStringLiteral("a\nb"), {}},
        {"Länge 0", QStringLiteral("abc"), {{1, 0, t1, rot}, {3, 0, farbe, rot}}},
        {"innen vor außen", QStringLiteral("abcdef"), {{2, 2, t3, rot}, {0, 6, t1, rot}}},
        {"Farbe um Titel und Titel um Farbe", QStringLiteral("abcdefgh"),
         {{1, 2, t3, rot}, {1, 2, farbe, grün}, {4, 2, farbe, rot}, {3, 4, t3, rot}}},
        {"Farbe in Farbe", QStringLiteral("abcdef"), {{2, 1, farbe, rot}, {1, 4, farbe, grün}}},
        {"gekreuzt", QStringLiteral("abcd"), {{1, 2, farbe, rot}, {0, 3, t1, grün}}},
        {"alle Stile, ein Zeichen", QStringLiteral("xyz"),
         {{1, 1, kursiv, rot}, {1, 1, farbe, grün}, {1, 1, unter, rot}, {1, 1, t3, rot}, {0, 3, nichtFett, rot}}},
        {"nicht fett über fett", QStringLiteral("abcdef"), {{0, 6, t1, rot}, {2, 2, nichtFett, rot}, {3, 1, nurGröße, rot}}},
        {"ohne Stil und ohne Zeile", QStringLiteral("abc"), {{0, 3, ohneStil, rot}, {0, 3, nullptr, rot}, {1, 1, unter, rot}}},
        {"über das Ende", QStringLiteral("ab"), {{1, 500, t1, rot}, {7, 3, farbe, rot}, {-2, 3, unter, rot}}},
        {"Zeilenenden", QStringLiteral("ab\ncd\n\nef\n"), {{1, 3, t1, rot}, {5, 2, farbe, grün}, {0, 10, unter, rot}}},
        {"außerhalb der BMP", QStringLiteral("a😀b𝔄c"), {{1, 1, t1, rot}, {2, 2, farbe, grün}, {0, 5, kursiv, rot}}},
        {"CR LF und CR", QStringLiteral("ab\r\ncd\ref\r\n"), {{1, 3, t1, rot}, {4, 4, farbe, grün}, {0, 11, unter, rot}}},
        {"CR LF vor BMP-fremd", QStringLiteral("\r\n😀x"), {{2, 1, t1, rot}, {3, 1, farbe, rot}}},
        {"Trennzeichen", QStringLiteral("a\u2029b\u2028c"), {{0, 3, t3, rot}, {2, 2, farbe, grün}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ErwarteWieEinzeln(f.text, f.läufe);
    }
}

TEST(StilDokument, ZufälligeLäufeWieLaufFürLauf) {
    const auto tabelle = ErstelleTagTabelle();
    auto nichtFett = std::make_shared<Tagdefinition>();
    nichtFett->bold = false;
    std::mt19937 zufall(4711);
    const QString zeichen = QStringLiteral("ab c\nd😀e\r\n");
    for (int fall = 0; fall < 300; ++fall) {
        QString text;
        const int länge = static_cast<int>(zufall() % 40);
        for (int i = 0; i < länge; ++i) {
            const int k = static_cast<int>(zufall() % 9);
            // k indexes UTF-16 units of zeichen. Unit 6 is the first half of the emoji and is
            // replaced by the whole pair, 7 adds the second half alone as a lone surrogate, and 8
            // stands for a CR LF pair.
            text += k == 6 ? QStringLiteral("😀") : k == 8 ? QStringLiteral("\r\n") : QString(zeichen.at(k));
        }
        // Counted in code points because the starts drawn below are code point positions;
        // text.size() would count the emoji twice.
        const qint64 zeichenzahl = text.toUcs4().size();
        std::vector<Stilbereich> läufe;
        const int anzahl = static_cast<int>(zufall() % 12);
        for (int i = 0; i < anzahl; ++i) {
            // The + 3 lets runs start up to two positions behind the end and keeps the divisor
            // above zero for an empty text.
            const qint64 start = static_cast<qint64>(zufall() % static_cast<unsigned>(zeichenzahl + 3));
            const qint64 l = static_cast<qint64>(zufall() % 10);
            const std::size_t zeile = zufall() % 7;
            const QColor farbe(static_cast<int>(zufall() % 3) * 100, 50, static_cast<int>(zufall() % 2) * 200);
            // The table has the rows 0 to 5; the seventh value selects the run that switches bold
            // off.
            läufe.push_back({start, l, zeile < 6 ? tabelle[zeile] : nichtFett, farbe});
        }
        SCOPED_TRACE(testing::Message() << "Fall " << fall << ": " << text.toStdString());
        ErwarteWieEinzeln(text, läufe);
        // A fatal failure inside the helper only leaves the helper, so the loop has to stop itself
        // or it would go on to report the remaining cases.
        if (HasFatalFailure()) return;
    }
}

TEST(StilDokument, DerPlanFasstGleicheNachbarnZusammen) {
    const auto tabelle = ErstelleTagTabelle();
    const QColor rot(255, 0, 0);
    // Two adjacent title runs and a run without width: one bold stretch between plain ones.
    const Stilplan plan = PlaneStile(QStringLiteral("abcdefgh"),
                                     {{1, 2, tabelle[2], rot}, {3, 2, tabelle[2], rot}, {6, 0, tabelle[0], rot}});
    EXPECT_EQ(plan.dokumentLänge, 8);
    ASSERT_EQ(plan.abschnitte.size(), 3u);
    // A stretch stores only its exclusive end and begins where the one before it ended. The runs
    // cover 1 to 3 and 3 to 5 with the same style, which gives the ends 1, 5 and 8; the run
    // without width at 6 must not split the last stretch.
    EXPECT_EQ(plan.abschnitte[0].ende, 1);
    EXPECT_EQ(plan.abschnitte[1].ende, 5);
    EXPECT_EQ(plan.abschnitte[2].ende, 8);
    // format is an index into plan.formate. Both plain stretches share entry 0, so two entries are
    // enough for three stretches.
    EXPECT_EQ(plan.abschnitte[0].format, 0);
    EXPECT_EQ(plan.abschnitte[2].format, 0);
    ASSERT_EQ(plan.formate.size(), 2u);
    EXPECT_EQ(plan.formate[1].fontWeight(), QFont::Bold);
    EXPECT_EQ(plan.formate[1].fontPointSize(), 12.0);
    // A cancelled plan is empty.
    const std::atomic<bool> abbruch{true};
    std::vector<Stilbereich> viele(20000, {0, 4, tabelle[0], rot});
    // Starts cycle through 0 to 4999, so four runs share each start, and the last one ends at
    // 5003, still inside the 6000 characters.
    for (std::size_t i = 0; i < viele.size(); ++i) viele[i].start = static_cast<qint64>(i % 5000);
    EXPECT_TRUE(PlaneStile(QString(6000, u'x'), viele, QTextCharFormat(), &abbruch).abschnitte.empty());
}

TEST(StilDokument, InScheibenGebautWieAufEinmal) {
    StavoraModell m;
    BaueWarrenträger(m, 3);
    const Formatierungsergebnis e = Lösungstext(m);
    QTextDocument vorbild;
    // Font and margin are set to recognisable values on the template only; the checks at the end
    // expect to find them in the built document.
    QFont schrift(QStringLiteral("Courier"), 13);
    vorbild.setDefaultFont(schrift);
    vorbild.setDocumentMargin(7);
    const Stilplan plan = PlaneStile(e.plainText, e.styles);
    const std::size_t stücke = plan.abschnitte.size();
    ASSERT_GT(stücke, 100u);

    StilDokumentBau bau(e.plainText, plan, &vorbild);
    std::size_t aufrufe = 0;
    while (!bau.weiter(std::chrono::nanoseconds(0))) ++aufrufe;
    // The call that finishes the document returns true and is not counted by the loop, hence the +
    // 1.
    EXPECT_EQ(aufrufe + 1, stücke);  // one stretch per call without time
    EXPECT_TRUE(bau.fertig());
    // The document is taken out only after weiter has returned true, which is when all stretches
    // are in it.
    const auto dokument = bau.nimmDokument();
    QTextDocument soll;
    EinzelnGemischt(soll, e.plainText, e.styles);
    ErwarteGleich(*dokument, soll);
    EXPECT_EQ(dokument->defaultFont(), schrift);
    EXPECT_EQ(dokument->documentMargin(), 7);
    EXPECT_FALSE(dokument->isUndoRedoEnabled());
}

// A plain text written in slices of a few positions: the document setPlainText makes, also
// with CR LF pairs, lone CRs, surrogate pairs and lines longer than a stretch; the stretches
// are bounded and end before a line end where one comes in time.
TEST(StilDokument, SchlichterTextInScheibenWieSetPlainText) {
    // The run of 40 letters is longer than any stretch length drawn below, which is at most 20, so
    // some stretches must end inside a line.
    const QString teile[] = {QStringLiteral("Zeile"), QStringLiteral("\r\n"), QStringLiteral("\n"),
                             QStringLiteral("\r"), QStringLiteral("😀"), QStringLiteral(" "),
                             QStringLiteral("₁"), QString(40, u'x')};
    std::mt19937 zufall(3);
    for (int durchlauf = 0; durchlauf < 300; ++durchlauf) {
        QString text;
        const int stücke = static_cast<int>(zufall() % 60);
        for (int k = 0; k < stücke; ++k) text += teile[zufall() % std::size(teile)];
        const int stück = 1 + static_cast<int>(zufall() % 20);
        const Stilplan plan = SchlichterPlan(text, stück);
        // Without style runs there is only the plain format, whatever the number of stretches.
        ASSERT_EQ(plan.formate.size(), 1u);
        int anfang = 0;
        for (const Stilabschnitt& a : plan.abschnitte) {
            // No stretch may be empty, or a call of weiter could pass without progress.
            ASSERT_GT(a.ende, anfang);
            // With a stretch length of 20 a stretch may hold at most 41 positions, which bounds
            // the work of a single step even where no line end comes.
            ASSERT_LE(a.ende - anfang, 2 * stück + 1);
            anfang = a.ende;
        }
        // The stretches must cover the document without a gap at the end; for an empty text there
        // are none and both sides are 0.
        ASSERT_EQ(anfang, plan.dokumentLänge);

        QTextDocument vorbild;
        StilDokumentBau bau(text, plan, &vorbild);
        while (!bau.weiter(std::chrono::nanoseconds(0))) {}
        const auto dokument = bau.nimmDokument();
        QTextDocument soll;
        EinzelnGemischt(soll, text, {});
        SCOPED_TRACE(text.toStdString());
        ErwarteGleich(*dokument, soll);
        // characterCount includes the closing paragraph separator that even an empty document has,
        // while the plan counts only the text.
        ASSERT_EQ(plan.dokumentLänge, dokument->characterCount() - 1);
    }
    // Stretches end before line ends: "aaaa\nbbbb\n" in stretches of 3 splits at the LFs.
    const Stilplan zeilen = SchlichterPlan(QStringLiteral("aaaa\nbbbb\ncc"), 3);
    ASSERT_EQ(zeilen.abschnitte.size(), 3u);
    EXPECT_EQ(zeilen.abschnitte[0].ende, 4);
    EXPECT_EQ(zeilen.abschnitte[1].ende, 9);
    EXPECT_EQ(zeilen.abschnitte[2].ende, 12);
    EXPECT_TRUE(SchlichterPlan(QString(), 3).abschnitte.empty());
}

// The first lines: whole lines from the least length on, else the least length itself,
// never half a surrogate pair.
TEST(StilDokument, ErsteZeilen) {
    struct Fall {
        QString text;
        // Both numbers are UTF-16 lengths, and the result leaves out the line end itself: with the
        // LFs at 4 and 9, a least length of 3 gives 4 and one of 5 gives 9. A text shorter than
        // the least length is taken whole.
        qsizetype mindestens, erwartet;
    } fälle[] = {
        {QStringLiteral("kurz"), 10, 4},
        {QStringLiteral("genau"), 5, 5},
        {QStringLiteral("aaaa\nbbbb\ncc"), 3, 4},
        {QStringLiteral("aaaa\nbbbb\ncc"), 5, 9},
        {QStringLiteral("aaaaaaaaaa\nb"), 3, 3},  // no line end within twice the length
        {QStringLiteral("aa😀aaaa"), 3, 4},          // behind the pair, not inside it
    };
    for (const Fall& f : fälle) EXPECT_EQ(ErsteZeilen(f.text, f.mindestens), f.erwartet) << f.text.toStdString();
}

TEST(Utf16Positionen, ZähltWieDerWegVomTextanfang) {
    // The last two texts hold lone surrogates, a high one before a letter, a low one after a
    // letter and a high one at the end; each must count as one position.
    const std::vector<QString> texte = {QString(), QStringLiteral("abc"), QStringLiteral("a😀b𝔄𝔄c"),
                                        QStringLiteral("😀"), QString(QChar(0xD83D)) + QStringLiteral("x"),
                                        QStringLiteral("y") + QChar(0xDE00) + QChar(0xD83D)};
    for (const QString& t : texte) {
        const Utf16Positionen p(t);
        // The range runs past both ends on purpose, since runs may start before the text or end
        // behind it.
        for (qint64 k = -2; k <= t.size() + 3; ++k) EXPECT_EQ(p.index(k), Utf16Gezählt(t, k)) << t.toStdString() << " " << k;
        const Stilbereich b{1, 2, nullptr, QColor()};
        const auto [von, länge] = Utf16Bereich(p, b);
        EXPECT_EQ(von, Utf16Gezählt(t, 1));
        // The length is the difference of two converted positions, not the converted length: in
        // "a😀b𝔄𝔄c" the code points 1 and 3 are the units 1 and 4, so two characters give a length
        // of 3.
        EXPECT_EQ(länge, Utf16Gezählt(t, 3) - von);
    }
}

}  // namespace
