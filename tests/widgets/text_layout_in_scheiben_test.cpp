// A long text area document laid out in slices: to its end, with the scroll range Qt's own
// layout gives, held back while paused, anew after a change of width, and then idle.
#include "support/gui/gui_hilfe.h"
#include "widgets/text_layout_in_scheiben.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

QString LangerText() {
    QString t;
    for (int i = 0; i < 6000; ++i)
        t += QStringLiteral("Zeile %1: ∑ Knoten ▪ %2 kN ").arg(i).arg(i * 0.25) + QString(i % 70, u'x') + u'\n';
    return t;
}

std::unique_ptr<QTextEdit> Bereich(const QString& text, QSize größe) {
    auto t = std::make_unique<QTextEdit>();
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->resize(größe);
    t->show();
    t->setPlainText(text);
    return t;
}

// A timer of the layout still registered: a step of its own or the report of the new size
// to the scroll bars is still to come.
bool HatLaufendeTimer(QTextEdit& t) {
    return !QAbstractEventDispatcher::instance()->registeredTimers(t.document()->documentLayout()).isEmpty();
}

// The layout is done and has reported its size: the scroll range is final.
bool Ruht(QTextEdit& t) { return WarteBis([&] { return !HatLaufendeTimer(t); }); }

// The scroll range once Qt has laid the whole document out at once.
int GanzAusgelegt(const QString& text, QSize größe) {
    auto t = Bereich(text, größe);
    t->document()->documentLayout()->documentSize();
    EXPECT_TRUE(Ruht(*t));
    return t->verticalScrollBar()->maximum();
}

TEST(TextLayoutInScheiben, LegtDenTextGanzAusUndRuhtDann) {
    GuiApp();
    const QString text = LangerText();
    const QSize größe(400, 200);
    auto t = Bereich(text, größe);
    TextLayoutInScheiben scheiben({t.get()}, std::chrono::milliseconds(2));
    ASSERT_TRUE(WarteBis([&] { return scheiben.läuft(); }));  // Qt's first step was held back
    ASSERT_TRUE(WarteBis([&] { return !scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*t));
    EXPECT_EQ(t->verticalScrollBar()->maximum(), GanzAusgelegt(text, größe));
    EXPECT_GT(t->verticalScrollBar()->maximum(), 6000 * 10);
    // Nothing left running: no step of Qt's, no size report, no slice of ours.
    EXPECT_FALSE(scheiben.läuft());
    EXPECT_FALSE(HatLaufendeTimer(*t));
}

TEST(TextLayoutInScheiben, PauseHältAuchQtsEigeneSchritteZurück) {
    GuiApp();
    const QString text = LangerText();
    const QSize größe(400, 200);
    auto t = Bereich(text, größe);
    TextLayoutInScheiben scheiben({t.get()}, std::chrono::milliseconds(2));
    scheiben.pausiere(true);
    ASSERT_TRUE(WarteBis([&] { return scheiben.läuft(); }));  // Qt's first step was held back
    // Left to itself, Qt lays this text out in less than this time.
    WarteBis([&] { return false; }, 500);
    EXPECT_TRUE(HatLaufendeTimer(*t));
    EXPECT_TRUE(scheiben.läuft());
    const int ganz = GanzAusgelegt(text, größe);
    scheiben.pausiere(false);
    ASSERT_TRUE(WarteBis([&] { return !scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*t));
    EXPECT_EQ(t->verticalScrollBar()->maximum(), ganz);
}

TEST(TextLayoutInScheiben, EineNeueBreiteLegtAllesNeuAus) {
    GuiApp();
    const QString text = LangerText();
    auto t = Bereich(text, QSize(600, 200));
    TextLayoutInScheiben scheiben({t.get()}, std::chrono::milliseconds(2));
    ASSERT_TRUE(WarteBis([&] { return scheiben.läuft(); }));
    WarteBis([&] { return false; }, 30);  // part of the way
    t->resize(250, 200);
    ASSERT_TRUE(WarteBis([&] { return !scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*t));
    EXPECT_EQ(t->verticalScrollBar()->maximum(), GanzAusgelegt(text, QSize(250, 200)));
    // Once done, a width change is laid out in slices again.
    t->resize(500, 200);
    ASSERT_TRUE(WarteBis([&] { return scheiben.läuft(); }));
    ASSERT_TRUE(WarteBis([&] { return !scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*t));
    EXPECT_EQ(t->verticalScrollBar()->maximum(), GanzAusgelegt(text, QSize(500, 200)));
    EXPECT_FALSE(HatLaufendeTimer(*t));
}

TEST(TextLayoutInScheiben, FolgtEinemNeuenDokumentDerReiheNach) {
    GuiApp();
    const QString text = LangerText();
    const QSize größe(400, 200);
    auto erster = Bereich(QStringLiteral("kurz"), größe);
    auto zweiter = Bereich(text, größe);
    TextLayoutInScheiben scheiben({erster.get(), zweiter.get()}, std::chrono::milliseconds(2));
    // A new long document in the first area: it comes before the second area's text.
    auto* dokument = new QTextDocument(erster.get());
    dokument->setPlainText(text + text);
    erster->setDocument(dokument);
    scheiben.starte(erster.get());
    ASSERT_TRUE(WarteBis([&] { return HatLaufendeTimer(*erster) && scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*erster));
    EXPECT_TRUE(HatLaufendeTimer(*zweiter));  // waited for the first
    ASSERT_TRUE(WarteBis([&] { return !scheiben.läuft(); }));
    ASSERT_TRUE(Ruht(*zweiter));
    EXPECT_EQ(zweiter->verticalScrollBar()->maximum(), GanzAusgelegt(text, größe));
    EXPECT_FALSE(HatLaufendeTimer(*erster));
    EXPECT_FALSE(HatLaufendeTimer(*zweiter));
}

}  // namespace
