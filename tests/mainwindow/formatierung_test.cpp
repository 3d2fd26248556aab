// The formatting worker, the hand-over of its result and the timed styles in the main window.
#include "support/gui/gui_hilfe.h"
#include "widgets/ankerflaeche.h"
#include "app/toolbar1.h"
#include "mainwindow/stavora.h"
#include "mainwindow/text_thread.h"
#include "support/skript_dialog.h"
#include "support/stil_vergleich.h"
#include "support/warren_traeger.h"
#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"
#include "widgets/text_layout_in_scheiben.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// ---------------------------------------------------------------------------------------
// The worker on its own, with a stand-in parse that waits for a go.

struct Sperre {
    std::atomic_bool los{false};
    std::atomic_int gestartet{0};
};

TEST(TextThreadTest, NurDasErgebnisDesNeuestenLaufsKommtAn) {
    GuiApp();
    QObject kontext;
    Sperre sperre;
    std::vector<QString> erhalten;
    TextThread<QString> faden(
        &kontext,
        [&](const QString& text, const std::atomic_bool&) {
            ++sperre.gestartet;
            while (!sperre.los) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return text.toUpper();  // ignores the cancel flag: the run number must still drop it
        },
        [&](qint64, QString e) { erhalten.push_back(e); });

    EXPECT_FALSE(faden.IsRunning());
    faden.Start(QStringLiteral("alt"));
    ASSERT_TRUE(WarteBis([&] { return sperre.gestartet == 1; }));
    EXPECT_TRUE(faden.IsRunning());
    faden.Start(QStringLiteral("neu"));
    ASSERT_TRUE(WarteBis([&] { return sperre.gestartet == 2; }));
    sperre.los = true;
    ASSERT_TRUE(WarteBis([&] { return !erhalten.empty(); }));
    Warte(50);
    ASSERT_EQ(erhalten.size(), 1u);
    EXPECT_EQ(erhalten[0], QStringLiteral("NEU"));
    EXPECT_FALSE(faden.IsRunning());
}

TEST(TextThreadTest, EinGestoppterLaufLiefertNichts) {
    GuiApp();
    QObject kontext;
    Sperre sperre;
    int erhalten = 0;
    TextThread<QString> faden(
        &kontext,
        [&](const QString& text, const std::atomic_bool&) {
            ++sperre.gestartet;
            while (!sperre.los) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return text;
        },
        [&](qint64, QString) { ++erhalten; });
    faden.Start(QStringLiteral("x"));
    ASSERT_TRUE(WarteBis([&] { return sperre.gestartet == 1; }));
    faden.Stop();
    EXPECT_FALSE(faden.IsRunning());
    sperre.los = true;
    Warte(100);
    EXPECT_EQ(erhalten, 0);
    // A later start begins afresh and delivers.
    faden.Start(QStringLiteral("y"));
    ASSERT_TRUE(WarteBis([&] { return erhalten == 1; }));
}

TEST(TextThreadTest, DerWorkerArbeitetAufEinerKopie) {
    GuiApp();
    QObject kontext;
    QString quelle = QStringLiteral("abc");
    QString erhalten;
    std::atomic_bool los{false};
    TextThread<QString> faden(
        &kontext,
        [&](const QString& text, const std::atomic_bool&) {
            while (!los) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return text;
        },
        [&](qint64, QString e) { erhalten = e; });
    faden.Start(quelle);
    quelle = QStringLiteral("geändert");
    los = true;
    ASSERT_TRUE(WarteBis([&] { return !erhalten.isEmpty(); }));
    EXPECT_EQ(erhalten, QStringLiteral("abc"));
}

TEST(TextThreadTest, ZerstörungWartetAufDenLaufendenWorker) {
    GuiApp();
    QObject kontext;
    std::atomic_bool gestartet{false};
    int erhalten = 0;
    {
        TextThread<QString> faden(
            &kontext,
            [&](const QString& text, const std::atomic_bool& abbruch) {
                gestartet = true;
                while (!abbruch) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return text;
            },
            [&](qint64, QString) { ++erhalten; });
        faden.Start(QStringLiteral("x"));
        ASSERT_TRUE(WarteBis([&] { return gestartet.load(); }));
    }
    Warte(50);
    EXPECT_EQ(erhalten, 0);
}

// ---------------------------------------------------------------------------------------
// The window: hand-over, timer and the two text areas, with the real parser.

class FormatierungTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        w = std::make_unique<Stavora>();
        w->modell().setzeDialog(&dialog);
        w->show();
    }
    void TearDown() override {
        w->modell().SchliessenErlaubt = true;
        w.reset();
    }
    // What the end of a calculation run does with its text.
    void zeigeLauf(const QString& ausgabe) {
        w->modell().Ausgabestring = ausgabe;
        w->zeigeTextOhneTags(EntferneTextTags(ausgabe));
        w->starteFormatierung(ausgabe);
    }
    bool fertig() { return w->TextAreaStyled()->isVisible() && !w->FormatierungsTimer()->isActive(); }
    QTextCharFormat formatBei(int pos) {
        QTextCursor c(w->TextAreaStyled()->document());
        c.setPosition(pos);
        c.setPosition(pos + 1, QTextCursor::KeepAnchor);
        return c.charFormat();
    }

    SkriptDialog dialog;
    std::unique_ptr<Stavora> w;
};

TEST_F(FormatierungTest, AmAnfangLiegtDerFormatierteBereichVorne) {
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
    EXPECT_TRUE(w->TextAreaNormal()->isVisible());
    EXPECT_TRUE(w->TextAreaStyled()->toPlainText().isEmpty());
    EXPECT_TRUE(w->TextAreaNormal()->toPlainText().isEmpty());
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_FALSE(w->Timer1()->isActive());
    EXPECT_FALSE(w->TextThreadLäuft());
    // Whatever lies at the middle of the text rectangle belongs to the styled area.
    const QPoint mitte = w->TextAreaStyled()->geometry().center();
    QWidget* oben = w->Inhalt()->childAt(mitte);
    ASSERT_NE(oben, nullptr);
    EXPECT_TRUE(oben == w->TextAreaStyled() || w->TextAreaStyled()->isAncestorOf(oben));
}

TEST_F(FormatierungTest, StileTitelFarbenUndZeilenumbrücheKommenAn) {
    const QString text = QStringLiteral("[TITEL_1]Schritt 1[/TITEL_1]¶Zeile [COLOR_START:255, 0, 0]rot[/COLOR_END]¶"
                                        "[ITALIC_START]kursiv[/ITALIC_END] [UNDERLINE_START]unter[/UNDERLINE_END]");
    zeigeLauf(text);
    // At once: the plain text in view, the styled area hidden.
    EXPECT_TRUE(w->TextAreaNormal()->isVisible());
    EXPECT_FALSE(w->TextAreaStyled()->isVisible());
    EXPECT_EQ(w->TextAreaNormal()->toPlainText(), QStringLiteral("Schritt 1\nZeile rot\nkursiv unter"));

    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("Schritt 1\nZeile rot\nkursiv unter"));
    EXPECT_EQ(w->TextAreaStyled()->document()->blockCount(), 3);
    EXPECT_EQ(w->tagFormatierungIndex, static_cast<qint64>(w->tagFormatierungRänge.size()));

    // "Schritt 1": bold at 16 pt.
    EXPECT_EQ(formatBei(0).fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formatBei(8).fontPointSize(), 16.0);
    // "rot" (after "Schritt 1\nZeile "): red, not bold.
    const int rot = QStringLiteral("Schritt 1\nZeile ").size();
    EXPECT_EQ(formatBei(rot).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatBei(rot + 2).foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(formatBei(rot).fontWeight(), QFont::Bold);
    EXPECT_NE(formatBei(rot - 1).foreground().color(), QColor(255, 0, 0));
    const int kursiv = QStringLiteral("Schritt 1\nZeile rot\n").size();
    EXPECT_TRUE(formatBei(kursiv).fontItalic());
    EXPECT_FALSE(formatBei(kursiv).fontUnderline());
    EXPECT_TRUE(formatBei(kursiv + 7).fontUnderline());
    EXPECT_FALSE(formatBei(kursiv + 7).fontItalic());
}

TEST_F(FormatierungTest, DerNeuesteTextGewinnt) {
    // A long first text keeps the worker busy while the second run starts.
    QString lang;
    for (int i = 0; i < 20000; ++i) lang += QStringLiteral("[TITEL_3]alt[/TITEL_3] ");
    zeigeLauf(lang);
    zeigeLauf(QStringLiteral("[TITEL_2]neu[/TITEL_2]"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    Warte(100);
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("neu"));
    EXPECT_EQ(formatBei(0).fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formatBei(0).fontPointSize(), 14.0);
}

TEST_F(FormatierungTest, EingabefehlerVerdrängtEineAusstehendeFormatierung) {
    QString lang;
    for (int i = 0; i < 20000; ++i) lang += QStringLiteral("[TITEL_3]alt[/TITEL_3]¶");
    zeigeLauf(lang);
    w->zeigeEingabefehler(QStringLiteral("Es müssen mindestens zwei Knoten vorhanden sein."));
    EXPECT_FALSE(w->TextThreadLäuft());
    Warte(400);
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("Es müssen mindestens zwei Knoten vorhanden sein."));
    EXPECT_NE(formatBei(0).fontWeight(), QFont::Bold);
}

TEST_F(FormatierungTest, EingabefehlerHältDenLaufendenTimerAn) {
    // A delivered result whose styles are still being applied.
    zeigeLauf(QStringLiteral("x"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    Formatierungsergebnis e;
    e.plainText = QStringLiteral("abcdef");
    auto titel = std::make_shared<Tagdefinition>();
    titel->bold = true;
    for (int i = 0; i < 50; ++i) e.styles.push_back({0, 6, titel, QColor()});
    w->TextThread_UserInterfaceUpdate(1, e);
    EXPECT_TRUE(w->FormatierungsTimer()->isActive());
    w->zeigeEingabefehler(QStringLiteral("Es muss mindestens ein Stab vorhanden sein."));
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    Warte(100);
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("Es muss mindestens ein Stab vorhanden sein."));
    EXPECT_NE(formatBei(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
}

TEST_F(FormatierungTest, EinKnotenzugHältDieFormatierungAn) {
    QString lang;
    for (int i = 0; i < 20000; ++i) lang += QStringLiteral("[TITEL_3]a[/TITEL_3]");
    zeigeLauf(lang);
    w->StoppeTextThread();
    Warte(400);
    // Nothing delivered: the plain text stays in view, the styled area stays hidden.
    EXPECT_TRUE(w->TextAreaNormal()->isVisible());
    EXPECT_FALSE(w->TextAreaStyled()->isVisible());
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    // The next run formats as usual.
    zeigeLauf(QStringLiteral("[TITEL_1]b[/TITEL_1]"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("b"));
}

TEST_F(FormatierungTest, EinNeuerTextErbtKeineStileDesAlten) {
    zeigeLauf(QStringLiteral("a[TITEL_1][COLOR_START:0, 0, 255]fett[/COLOR_END][/TITEL_1]"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    ASSERT_EQ(formatBei(4).fontWeight(), QFont::Bold);
    w->TextAreaStyled()->moveCursor(QTextCursor::End);
    zeigeLauf(QStringLiteral("schlicht"));
    ASSERT_TRUE(WarteBis([&] { return fertig() && w->TextAreaStyled()->toPlainText() == QStringLiteral("schlicht"); }));
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(formatBei(i).fontWeight(), QFont::Bold) << i;
        EXPECT_NE(formatBei(i).foreground().color(), QColor(0, 0, 255)) << i;
    }
    w->zeigeEingabefehler(QStringLiteral("Meldung"));
    EXPECT_NE(formatBei(0).fontWeight(), QFont::Bold);
}

TEST_F(FormatierungTest, EinNeuerLaufBeendetDieStileDesAlten) {
    Formatierungsergebnis alt;
    alt.plainText = QStringLiteral("alter Text");
    auto titel = std::make_shared<Tagdefinition>();
    titel->bold = true;
    for (int i = 0; i < 30; ++i) alt.styles.push_back({0, 3, titel, QColor()});
    w->TextThread_UserInterfaceUpdate(1, alt);
    ASSERT_TRUE(w->FormatierungsTimer()->isActive());
    zeigeLauf(QStringLiteral("[TITEL_2]neu[/TITEL_2]"));
    // Until the new result comes the plain new text stays in view; the old styled text never
    // comes back over it.
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_TRUE(w->tagFormatierungRänge.empty());
    bool altGezeigt = false;
    ASSERT_TRUE(WarteBis([&] {
        altGezeigt |= w->TextAreaStyled()->isVisible() &&
                      w->TextAreaStyled()->toPlainText() == QStringLiteral("alter Text");
        return fertig();
    }));
    EXPECT_FALSE(altGezeigt);
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("neu"));
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
}

TEST_F(FormatierungTest, EinErgebnisOhneLäufeTauschtNachEinemTick) {
    zeigeLauf(QStringLiteral("[TITEL_1]alt[/TITEL_1]"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    w->TextAreaStyled()->hide();
    w->TextThread_UserInterfaceUpdate(1, Formatierungsergebnis{QStringLiteral("nur Text"), {}});
    // Until its document is complete the area keeps what it had, out of view.
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("alt"));
    EXPECT_TRUE(w->FormatierungsTimer()->isActive());
    EXPECT_EQ(w->tagFormatierungIndex, 0);
    w->FormatierungsTimer_Action();
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("nur Text"));
    EXPECT_NE(formatBei(0).fontWeight(), QFont::Bold);
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
}

// All runs go in at once, each setting only the styles its tag names; the later run wins
// where both set a style; a run of length 0 changes nothing; the first tick of a short text
// builds its whole document, puts it in place and swaps the areas.
TEST_F(FormatierungTest, DerErsteTickLegtAlleLäufeAufEinmal) {
    auto titel1 = std::make_shared<Tagdefinition>();
    titel1->bold = true;
    titel1->size = 16;
    auto titel3 = std::make_shared<Tagdefinition>();
    titel3->bold = true;
    titel3->size = 12;
    auto farbe = std::make_shared<Tagdefinition>();
    farbe->color = true;
    w->TextAreaStyled()->hide();
    // The inner run closes first, so it comes first.
    w->TextThread_UserInterfaceUpdate(
        1, Formatierungsergebnis{QStringLiteral("abcdefg"),
                                 {{2, 2, titel3, QColor()}, {0, 6, titel1, QColor()}, {1, 3, farbe, QColor(0, 128, 0)},
                                  {5, 0, titel3, QColor()}}});
    EXPECT_EQ(w->tagFormatierungIndex, 0);
    EXPECT_FALSE(w->TextAreaStyled()->isVisible());
    w->FormatierungsTimer_Action();
    EXPECT_EQ(w->tagFormatierungIndex, 4);
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("abcdefg"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(formatBei(i).fontWeight(), QFont::Bold) << i;
        EXPECT_DOUBLE_EQ(formatBei(i).fontPointSize(), 16.0) << i;
        EXPECT_FALSE(formatBei(i).fontUnderline()) << i;
        EXPECT_FALSE(formatBei(i).fontItalic()) << i;
        EXPECT_EQ(formatBei(i).hasProperty(QTextFormat::ForegroundBrush), i >= 1 && i <= 3) << i;
    }
    EXPECT_EQ(formatBei(1).foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(formatBei(3).foreground().color(), QColor(0, 128, 0));
    // Past every run: as the plain text put it in.
    EXPECT_FALSE(formatBei(6).hasProperty(QTextFormat::FontWeight));
    EXPECT_FALSE(formatBei(6).hasProperty(QTextFormat::FontPointSize));
    // Nothing further comes.
    w->FormatierungsTimer_Action();
    EXPECT_EQ(w->tagFormatierungIndex, 4);
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
}

// A long text is built over several ticks while the plain text stays in view; a new result
// that arrives meanwhile starts over with its own text and runs, and nothing of the one it
// replaced ever comes into view.
TEST_F(FormatierungTest, EineÜbergabeWährendDesAufbausBeginntNeu) {
    w->FormatierungsZeitscheibe = std::chrono::nanoseconds(0);  // one stretch per tick
    zeigeLauf(QStringLiteral("vorher"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    w->FormatierungsTimer()->stop();  // ticks by hand from here
    w->zeigeTextOhneTags(QStringLiteral("alt und lang"));
    auto titel = std::make_shared<Tagdefinition>();
    titel->bold = true;
    auto kursiv = std::make_shared<Tagdefinition>();
    kursiv->italic = true;
    w->TextThread_UserInterfaceUpdate(
        1, Formatierungsergebnis{QStringLiteral("alt und lang"), {{0, 3, titel, QColor()}, {8, 4, titel, QColor()}}});
    w->FormatierungsTimer()->stop();
    w->FormatierungsTimer_Action();
    w->FormatierungsTimer_Action();
    // Half built: the area still holds the earlier text, hidden; the plain text is in view.
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("vorher"));
    EXPECT_FALSE(w->TextAreaStyled()->isVisible());
    EXPECT_TRUE(w->TextAreaNormal()->isVisible());
    EXPECT_EQ(w->tagFormatierungIndex, 0);

    w->TextThread_UserInterfaceUpdate(2, Formatierungsergebnis{QStringLiteral("neu"), {{1, 1, kursiv, QColor()}}});
    EXPECT_TRUE(w->FormatierungsTimer()->isActive());
    int ticks = 0;
    while (!w->TextAreaStyled()->isVisible() && ticks < 10) {
        w->FormatierungsTimer_Action();
        ++ticks;
        EXPECT_NE(w->TextAreaStyled()->toPlainText(), QStringLiteral("alt und lang"));
    }
    EXPECT_EQ(ticks, 3);  // three stretches: "n", "e" in italics, "u"
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("neu"));
    EXPECT_EQ(w->tagFormatierungIndex, 1);
    EXPECT_FALSE(formatBei(0).fontItalic());
    EXPECT_TRUE(formatBei(1).fontItalic());
    EXPECT_FALSE(formatBei(2).fontItalic());
    for (int i = 0; i < 3; ++i) EXPECT_NE(formatBei(i).fontWeight(), QFont::Bold) << i;
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
}

// "Rechne" in the real window: the plain text in view at once, then the styled area in its
// place, holding exactly what merging the runs one by one into the plain text gives (as the
// area did it before, run by run), in the area's own font.
TEST_F(FormatierungTest, RechneZeigtDenStiltextWieLaufFürLauf) {
    BaueWarrenträger(w->modell(), 5);
    w->modell().node.at(7).forces[0].name = QStringLiteral("F😀");  // outside the BMP
    w->CustomToolbar11()->ToolItemRechne->trigger();
    const QString ausgabe = w->modell().Ausgabestring;
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_TRUE(w->TextAreaNormal()->isVisible());
    EXPECT_FALSE(w->TextAreaStyled()->isVisible());
    EXPECT_EQ(w->TextAreaNormal()->toPlainText(), EntferneTextTags(ausgabe));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());

    const Formatierungsergebnis e = VerarbeiteTextformatierung(ausgabe);
    ASSERT_GT(e.styles.size(), 500u);
    EXPECT_EQ(w->tagFormatierungIndex, static_cast<qint64>(e.styles.size()));
    QTextEdit vorher;
    vorher.setReadOnly(true);
    vorher.clear();
    vorher.setCurrentCharFormat(QTextCharFormat());
    vorher.setPlainText(e.plainText);
    MischeEinzeln(*vorher.document(), e.plainText, e.styles);
    ErwarteGleich(*w->TextAreaStyled()->document(), *vorher.document());
    EXPECT_EQ(w->TextAreaStyled()->document()->defaultFont(), w->TextAreaNormal()->document()->defaultFont());
    EXPECT_EQ(w->TextAreaStyled()->document()->defaultFont(), w->TextAreaStyled()->font());
    EXPECT_TRUE(w->TextAreaStyled()->isReadOnly());

    // Then the window goes idle: the documents are laid out and no timer of theirs is left.
    auto ruhig = [&] {
        for (QTextEdit* t : {w->TextAreaStyled(), w->TextAreaNormal()})
            if (!QAbstractEventDispatcher::instance()->registeredTimers(t->document()->documentLayout()).isEmpty())
                return false;
        return !w->FormatierungsTimer()->isActive();
    };
    ASSERT_TRUE(WarteBis(ruhig));
    Warte(300);
    EXPECT_TRUE(ruhig());
    // The plain area, out of view, has let go of its text.
    EXPECT_TRUE(WarteBis([&] { return w->TextAreaNormal()->document()->isEmpty(); }));
}

// A long text without tags: its first whole lines at once, then the whole text in their
// place, as setPlainText would give it, with the view, the cursor and a select-all kept.
TEST_F(FormatierungTest, LangerSchlichterTextErstDieErstenZeilenDannGanz) {
    w->resize(1100, 900);
    BaueWarrenträger(w->modell(), 30);
    w->CustomToolbar11()->ToolItemRechne->trigger();
    w->StoppeTextThread();  // the styled text would take the plain one out of view
    const QString ganz = EntferneTextTags(w->modell().Ausgabestring);
    ASSERT_GT(ganz.size(), 2 * w->SchlichtSofort);
    QTextEdit* normal = w->TextAreaNormal();
    const QString erst = normal->toPlainText();
    EXPECT_GE(erst.size(), w->SchlichtSofort);
    EXPECT_LE(erst.size(), 2 * w->SchlichtSofort);
    EXPECT_TRUE(ganz.startsWith(erst + u'\n'));  // whole lines
    EXPECT_TRUE(w->SchlichtTimer()->isActive());

    normal->selectAll();
    normal->verticalScrollBar()->setValue(normal->verticalScrollBar()->maximum() * 9 / 10);
    const int wert = normal->verticalScrollBar()->value();
    ASSERT_GT(wert, 0);
    ASSERT_TRUE(WarteBis([&] { return !w->SchlichtTimer()->isActive(); }));
    EXPECT_TRUE(normal->isVisible());
    QTextDocument soll;
    EinzelnGemischt(soll, ganz, {});
    ErwarteGleich(*normal->document(), soll);
    EXPECT_EQ(normal->document()->defaultFont(), normal->font());
    EXPECT_EQ(normal->verticalScrollBar()->value(), wert);
    EXPECT_EQ(normal->textCursor().selectionStart(), 0);
    EXPECT_EQ(normal->textCursor().selectionEnd(), normal->document()->characterCount() - 1);
}

// A long text without tags, scrolled by the user as soon as its first lines show: the view
// stays where it was put while the first lines are laid out, and when the whole text takes
// their place (however little of it is laid out then, however slowly it is built) the view
// shows the same lines at the same place, and the cursor and the selection stay.
TEST_F(FormatierungTest, DieAnsichtBleibtBeiDenErstenZeilenUndBeimGanzen) {
    struct Fall {
        const char* name;
        bool layoutZurück;  // the whole text's layout is held back when it comes
        bool allesGewählt;  // select all, else a selection within the view
    };
    const Fall fälle[] = {
        {"Layout zurückgehalten, alles gewählt", true, true},
        {"Layout zurückgehalten, Auswahl in der Ansicht", true, false},
        {"Layout läuft, Auswahl in der Ansicht", false, false},
    };
    w->resize(1100, 900);
    w->FormatierungsZeitscheibe = std::chrono::nanoseconds(0);  // a slow machine: a stretch per tick
    BaueWarrenträger(w->modell(), 30);
    QTextEdit* normal = w->TextAreaNormal();
    QScrollBar* leiste = normal->verticalScrollBar();
    // The first line in view and where its top lies.
    auto ansicht = [&] {
        const QTextCursor oben = normal->cursorForPosition(QPoint(0, 0));
        return std::pair{oben.position(), normal->cursorRect(oben).top()};
    };
    auto ruhig = [&] {
        return !w->SchlichtTimer()->isActive() && !w->TextLayout()->läuft() &&
               QAbstractEventDispatcher::instance()->registeredTimers(normal->document()->documentLayout()).isEmpty();
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        w->CustomToolbar11()->ToolItemRechne->trigger();
        w->StoppeTextThread();
        const QString ganz = EntferneTextTags(w->modell().Ausgabestring);
        // The whole text waits while the user scrolls the first lines, at once.
        ASSERT_TRUE(w->SchlichtTimer()->isActive());
        w->SchlichtTimer()->stop();
        const int ende = normal->document()->characterCount() - 1;
        ASSERT_LT(ende, ganz.size());
        leiste->setValue(leiste->maximum() * 9 / 10);
        const int wert = leiste->value();
        ASSERT_GT(wert, 0);
        int anfang = 0;
        int schluss = ende;
        if (f.allesGewählt) {
            normal->selectAll();
        } else {
            QTextCursor c(normal->document());
            anfang = ansicht().first;
            schluss = anfang + 200;
            ASSERT_LE(schluss, ende);
            c.setPosition(schluss);
            c.setPosition(anfang, QTextCursor::KeepAnchor);
            normal->setTextCursor(c);
        }
        leiste->setValue(wert);
        const auto vorher = ansicht();
        auto erwarteGleicheAnsicht = [&](int textende) {
            EXPECT_EQ(leiste->value(), wert);
            EXPECT_EQ(ansicht(), vorher);
            EXPECT_EQ(normal->textCursor().selectionStart(), anfang);
            EXPECT_EQ(normal->textCursor().selectionEnd(), f.allesGewählt ? textende : schluss);
            if (!f.allesGewählt) {
                EXPECT_EQ(normal->textCursor().position(), anfang);
            }
        };
        ASSERT_TRUE(WarteBis(ruhig));
        erwarteGleicheAnsicht(ende);

        if (f.layoutZurück) w->TextLayout()->pausiere(true);
        w->SchlichtTimer()->start();
        ASSERT_TRUE(WarteBis([&] { return !w->SchlichtTimer()->isActive(); }));
        ASSERT_EQ(normal->toPlainText(), ganz);
        const int neuesEnde = normal->document()->characterCount() - 1;
        erwarteGleicheAnsicht(neuesEnde);
        w->TextLayout()->pausiere(false);
        ASSERT_TRUE(WarteBis(ruhig));
        erwarteGleicheAnsicht(neuesEnde);
    }
}

// When the styled text takes the place of the plain one, the line the user read at the top of
// the view stays there, at the same place, and so do the cursor and the selection, at once and
// once the styled text is laid out; also deep in a long text on a slow machine, where the styled
// text is laid out in many slices before it comes.
TEST_F(FormatierungTest, DerStiltextZeigtWasDerSchlichteZeigte) {
    struct Fall {
        const char* name;
        int felder;
        bool langsam;  // the whole plain text first, then the styled one a stretch per tick
        bool allesGewählt;
    };
    const Fall fälle[] = {
        {"kurz, Auswahl", 10, false, false},
        {"kurz, alles gewählt", 10, false, true},
        {"lang und langsam, Auswahl", 30, true, false},
        {"lang und langsam, alles gewählt", 30, true, true},
    };
    w->resize(1100, 900);
    QTextEdit* normal = w->TextAreaNormal();
    QTextEdit* styled = w->TextAreaStyled();
    auto obenIn = [](QTextEdit* t, int position) {
        QTextCursor c(t->document());
        c.setPosition(position);
        return t->cursorRect(c).top();
    };
    auto ruhig = [&] {
        return !w->SchlichtTimer()->isActive() && !w->FormatierungsTimer()->isActive() && !w->TextLayout()->läuft() &&
               QAbstractEventDispatcher::instance()->registeredTimers(styled->document()->documentLayout()).isEmpty() &&
               QAbstractEventDispatcher::instance()->registeredTimers(normal->document()->documentLayout()).isEmpty();
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        w->modell().LöscheAlles();
        BaueWarrenträger(w->modell(), f.felder);
        w->FormatierungsZeitscheibe = f.langsam ? std::chrono::nanoseconds(0) : std::chrono::milliseconds(12);
        w->CustomToolbar11()->ToolItemRechne->trigger();
        ASSERT_TRUE(normal->isVisible());
        if (f.langsam) {
            w->StoppeTextThread();
            ASSERT_TRUE(WarteBis(ruhig));
            ASSERT_EQ(normal->toPlainText(), EntferneTextTags(w->modell().Ausgabestring));
        }
        const QString text = normal->toPlainText();
        const int ende = normal->document()->characterCount() - 1;
        QScrollBar* leiste = normal->verticalScrollBar();
        leiste->setValue(leiste->maximum() * 3 / 4 + 7);
        const int oben = normal->cursorForPosition(QPoint(0, 0)).position();
        ASSERT_GT(oben, 0);
        QTextCursor auswahl(normal->document());
        auswahl.setPosition(oben + 300);
        auswahl.setPosition(oben + 100, QTextCursor::KeepAnchor);
        normal->setTextCursor(auswahl);
        if (f.allesGewählt) normal->selectAll();
        leiste->setValue(leiste->maximum() * 3 / 4 + 7);
        const int versatz = obenIn(normal, oben);
        ASSERT_EQ(normal->cursorForPosition(QPoint(0, 0)).position(), oben);
        if (f.langsam)
            w->TextThread_UserInterfaceUpdate(0, VerarbeiteTextformatierung(w->modell().Ausgabestring));

        ASSERT_TRUE(WarteBis([&] { return fertig(); }));
        auto erwarteGleicheAnsicht = [&] {
            EXPECT_EQ(styled->toPlainText(), text);
            EXPECT_EQ(obenIn(styled, oben), versatz);
            EXPECT_EQ(styled->textCursor().selectionStart(), f.allesGewählt ? 0 : oben + 100);
            EXPECT_EQ(styled->textCursor().selectionEnd(), f.allesGewählt ? ende : oben + 300);
        };
        erwarteGleicheAnsicht();
        ASSERT_TRUE(WarteBis(ruhig));
        erwarteGleicheAnsicht();
    }
}

// A new text or the styled one ends the build of the old plain text: nothing of it comes back.
TEST_F(FormatierungTest, NeuerTextBeendetDenAufbauDesAlten) {
    w->SchlichtSofort = 2000;
    w->FormatierungsZeitscheibe = std::chrono::nanoseconds(0);
    BaueWarrenträger(w->modell(), 5);
    w->CustomToolbar11()->ToolItemRechne->trigger();
    w->StoppeTextThread();
    ASSERT_TRUE(w->SchlichtTimer()->isActive());
    zeigeLauf(QStringLiteral("[TITEL_1]kurz[/TITEL_1]"));
    EXPECT_FALSE(w->SchlichtTimer()->isActive());
    EXPECT_EQ(w->TextAreaNormal()->toPlainText(), QStringLiteral("kurz"));
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("kurz"));

    // The styled document, once on its way, goes first: the plain build waits.
    w->CustomToolbar11()->ToolItemRechne->trigger();
    w->StoppeTextThread();
    ASSERT_TRUE(w->SchlichtTimer()->isActive());
    w->TextThread_UserInterfaceUpdate(0, VerarbeiteTextformatierung(w->modell().Ausgabestring));
    EXPECT_TRUE(w->FormatierungsTimer()->isActive());
    EXPECT_FALSE(w->SchlichtTimer()->isActive());
    ASSERT_TRUE(WarteBis([&] { return fertig(); }));
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    EXPECT_FALSE(w->SchlichtTimer()->isActive());
    // Out of view, the area lets go of its text a turn of the event loop later.
    EXPECT_TRUE(WarteBis([&] { return w->TextAreaNormal()->document()->isEmpty(); }));
}

TEST_F(FormatierungTest, EinLaufÜberDasTextendeWirdAbgeschnitten) {
    auto titel = std::make_shared<Tagdefinition>();
    titel->bold = true;
    w->TextThread_UserInterfaceUpdate(1, Formatierungsergebnis{QStringLiteral("ab"), {{1, 500, titel, QColor()}}});
    w->FormatierungsTimer_Action();
    EXPECT_EQ(w->tagFormatierungIndex, 1);
    EXPECT_EQ(formatBei(1).fontWeight(), QFont::Bold);
    EXPECT_NE(formatBei(0).fontWeight(), QFont::Bold);
}

TEST_F(FormatierungTest, SchließenHältEinenLaufendenWorkerAn) {
    QString lang;
    for (int i = 0; i < 70000; ++i) lang += QStringLiteral("[TITEL_3]a[/TITEL_3]");
    zeigeLauf(lang);
    EXPECT_TRUE(w->TextThreadLäuft());
    EXPECT_TRUE(w->SchlichtTimer()->isActive());
    bool beendet = false;
    w->beenden = [&] { beendet = true; };
    dialog.antworteKnopf(0);  // "Beenden"
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(w->TextThreadLäuft());
    EXPECT_FALSE(w->SchlichtTimer()->isActive());
}

}  // namespace
