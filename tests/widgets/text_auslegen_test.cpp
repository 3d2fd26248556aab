// A short text area document laid out at once: its scroll range is the real one at once, so a
// view scrolled right away stays where it is when the layout's own reports come.
#include "support/gui/gui_hilfe.h"
#include "widgets/text_auslegen.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {

TEST(TextGanzAuslegen, DieBildlaufleisteStimmtSofortUndBleibt) {
    GuiApp();
    // Many short lines first, then longer ones: from its first part Qt's estimate of the height
    // is far too large.
    QString text;
    for (int i = 0; i < 500; ++i) text += QStringLiteral("a\n");
    for (int i = 0; i < 2500; ++i) text += QStringLiteral("Zeile %1 ").arg(i, 5) + QString(25, u'x') + u'\n';
    QTextEdit t;
    t.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t.resize(400, 200);
    t.show();
    t.setPlainText(text);
    QScrollBar* leiste = t.verticalScrollBar();
    const int geschätzt = leiste->maximum();

    LegeGanzAus(t);
    const int sofort = leiste->maximum();
    EXPECT_GT(geschätzt, sofort + 10000);  // the estimate it replaces
    leiste->setValue(sofort);
    EXPECT_EQ(leiste->value(), sofort);
    // Nothing of the layout left to come: its last report changes nothing.
    ASSERT_TRUE(WarteBis([&] {
        return QAbstractEventDispatcher::instance()->registeredTimers(t.document()->documentLayout()).isEmpty();
    }));
    EXPECT_EQ(leiste->maximum(), sofort);
    EXPECT_EQ(leiste->value(), sofort);
    EXPECT_EQ(leiste->maximum(),
              qRound(t.document()->documentLayout()->documentSize().height()) - t.viewport()->height());
}

}  // namespace
