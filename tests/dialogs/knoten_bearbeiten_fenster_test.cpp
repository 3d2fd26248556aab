// The node edit dialog driven offscreen with mouse and keys.
#include "dialog_hilfe.h"
#include "dialogs/knoten_bearbeiten_fenster.h"
#include "dialogs/knoten_position.h"
#include "modell_bau.h"
#include "model/stavora_modell.h"
#include "support/gui/anwendungsschrift.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Node 1 at (40, -80) is the selected node and the far end of bar 0. A coordinate is shown in
// centimetres as units * Raster / 40, z with its sign turned, so at a Raster of 100 the fields
// read 100.00 and 200.00.
class KnotenBearbeiten : public ::testing::Test {
protected:
    void SetUp() override {
        DialogApp();
        m_.setzeDialog(&dialog_);
        m_.node[0] = KnotenBei(0, 0);
        m_.node[1] = KnotenBei(40, -80);
        m_.beams[0] = StabZwischen(0, 1);
        m_.AktualisierenAlleElemente();
        // Selected last, as the refresh after an accepted change leaves selectedNodeID at -1.
        m_.selectedNodeID = 1;
        neuZeichnen_ = 0;
        // Hooked in only now, so redraws during the set-up are not counted.
        m_.neuZeichnen = [this] { ++neuZeichnen_; };
    }

    // Uses show() and not Zeige, which would block until the window closes; the test can go on and
    // drive the window itself. The caller owns it and must drop it before m_ goes.
    std::unique_ptr<KnotenBearbeitenFenster> Oeffne() {
        auto f = std::make_unique<KnotenBearbeitenFenster>(m_);
        f->show();
        // EXPECT and not ASSERT, which cannot leave a function that returns a value.
        EXPECT_TRUE(WarteBisFreigelegt(*f));
        return f;
    }

    // Declared before m_, which holds a pointer to it: members go in reverse order, so the model
    // is gone before its dialog.
    SkriptDialog dialog_;
    StavoraModell m_;
    int neuZeichnen_ = 0;
};

TEST_F(KnotenBearbeiten, FensterUndSteuerelemente) {
    // At a font whose captions fit their designed boxes every control sits at its designed place.
    const AnwendungsSchrift schrift(7);
    auto f = Oeffne();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Knoten Bearbeiten"));
    EXPECT_EQ(f->size(), QSize(242, 148));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());  // not resizable
    EXPECT_TRUE(f->isModal());
    const Qt::WindowFlags flags = f->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(f->GroupBox1()->title(), QStringLiteral("Position"));
    EXPECT_EQ(f->GroupBox1()->geometry(), QRect(7, 0, 228, 101));
    for (QWidget* w : std::initializer_list<QWidget*>{f->TextField1(), f->TextField2(), f->Label1(), f->Label2()}) {
        EXPECT_EQ(w->parentWidget(), f->GroupBox1());
        // A child's geometry counts from the group box's own corner, so the box is taken as a
        // rectangle at (0, 0) and not at its place in the dialog.
        EXPECT_TRUE(QRect(QPoint(0, 0), f->GroupBox1()->size()).contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_EQ(f->TextField1()->geometry(), QRect(137, 25, 80, 22));
    EXPECT_EQ(f->TextField2()->geometry(), QRect(137, 59, 80, 22));
    EXPECT_EQ(f->Label1()->text(), QStringLiteral("Postiton X"));
    EXPECT_EQ(f->Label2()->text(), QStringLiteral("Postiton Y"));
    EXPECT_EQ(f->Button1()->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(f->Button2()->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(f->Button1()->geometry(), QRect(7, 113, 87, 22));
    // The right edge is 155 + 80 = 235, which leaves the same margin of 7 in the width of 242 as
    // on the left; the group box ends there too, 7 + 228.
    EXPECT_EQ(f->Button2()->geometry(), QRect(155, 113, 80, 22));
    EXPECT_TRUE(f->Button1()->isDefault());
    EXPECT_FALSE(f->Button2()->isDefault());
    EXPECT_EQ(f->TextField2()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f->TextField2()->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(f->Label2()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Construction alone enters the window in the registry; it was not opened through Zeige.
    EXPECT_EQ(KnotenBearbeitenFenster::offen(), f.get());
}

// At the desktop's font and at larger ones both buttons hold their captions: "Übernehmen"
// widens to the right, "Abbrechen" leftwards from the dialog's right edge; where they would
// meet the dialog widens, its group box with it; it stays of fixed size.
TEST_F(KnotenBearbeiten, KnöpfeHaltenIhreBeschriftung) {
    for (const double punkte : {0.0, 12.0, 20.0}) {
        const AnwendungsSchrift schrift(punkte);
        // Built while schrift is in force and, being declared after it, destroyed before it.
        auto f = Oeffne();
        for (QPushButton* k : {f->Button1(), f->Button2()}) {
            // The button must be wider than the bare text, as its border takes room as well.
            const int text = QFontMetrics(k->font()).horizontalAdvance(k->text());
            EXPECT_GT(k->width(), text) << punkte << " " << k->text().toStdString();
            EXPECT_EQ(k->height(), 22);
        }
        EXPECT_EQ(f->Button1()->x(), 7);
        EXPECT_EQ(f->Button2()->x() + f->Button2()->width(), f->width() - 7);
        EXPECT_LT(f->Button1()->x() + f->Button1()->width(), f->Button2()->x());
        // The box keeps 7 on both sides at every dialog width: 242 - 14 gives the designed 228.
        EXPECT_EQ(f->GroupBox1()->geometry(), QRect(7, 0, f->width() - 14, 101));
        EXPECT_GE(f->width(), 242);
        EXPECT_EQ(f->height(), 148);
        EXPECT_EQ(f->minimumSize(), f->maximumSize());
    }
}

TEST_F(KnotenBearbeiten, OeffnenZeigtDiePositionInZentimetern) {
    // The German default holds only while the window is built and filled; a text formatted by it
    // would read 100,00.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto f = Oeffne();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f->TextField1()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(f->TextField2()->text(), QStringLiteral("200.00"));
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
    EXPECT_EQ(m_.selectedNodeID, 1);
    SpeichereBild(*f, QStringLiteral("knoten_bearbeiten_fenster.png"));
}

TEST_F(KnotenBearbeiten, OhneKnotenMeldungUndLeereFelder) {
    m_.selectedNodeID = -1;
    {
        auto f = Oeffne();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->TextField1()->text().isEmpty());
        EXPECT_TRUE(f->TextField2()->text().isEmpty());
    }
    // An id is set here but no node has it, which gives another message than -1, no selection at
    // all. In both cases the window still opens.
    m_.selectedNodeID = 5;
    { auto f = Oeffne(); }
    EXPECT_EQ(dialog_.meldungen(), (QStringList{kKeinKnoten, kKnotenFehlt}));
}

TEST_F(KnotenBearbeiten, TastenfilterJeFeld) {
    auto f = Oeffne();
    QLineEdit* x = f->TextField1();
    QLineEdit* z = f->TextField2();
    x->setFocus();
    // From the front of the text the accepted 7 lands before the 1, so 100.00 becomes 7100.00.
    x->setCursorPosition(0);
    // A shown value takes neither a sign nor a second point; digits go in wherever the caret is.
    QTest::keyClicks(x, QStringLiteral("-.7"));
    EXPECT_EQ(x->text(), QStringLiteral("7100.00"));
    // Arrow keys and Delete are swallowed: the caret stays and nothing is removed.
    const int caret = x->cursorPosition();
    // The caret stands behind the 7, with text to its right: an unfiltered Right would move it and
    // an unfiltered Delete would take the 1.
    QTest::keyClick(x, Qt::Key_Right);
    QTest::keyClick(x, Qt::Key_Delete);
    EXPECT_EQ(x->cursorPosition(), caret);
    EXPECT_EQ(x->text(), QStringLiteral("7100.00"));
    // Emptied with backspace, the field takes a sign first.
    x->end(false);
    // One press for each of the seven characters of 7100.00; the caret has to be at the end, as
    // Backspace removes what is before it.
    for (int i = 0; i < 7; ++i) QTest::keyClick(x, Qt::Key_Backspace);
    EXPECT_TRUE(x->text().isEmpty());
    // Minus, 2, 5, the first point and the next 5 go in; the comma, the second point, the letter,
    // the plus and the space are dropped.
    QTest::keyClicks(x, QStringLiteral("-2,5.5.a+ "));
    EXPECT_EQ(x->text(), QStringLiteral("-25.5"));

    // The Z field is judged on its own text.
    z->clear();
    z->setFocus();
    // X still holds -25.5, with a sign and a point, so a filter that looked at the wrong field
    // would refuse both here.
    QTest::keyClicks(z, QStringLiteral("-.5"));
    EXPECT_EQ(z->text(), QStringLiteral("-.5"));
}

TEST_F(KnotenBearbeiten, UebernehmenSchreibtAktualisiertUndSchliesst) {
    auto f = Oeffne();
    f->TextField1()->setText(QStringLiteral("250"));
    f->TextField2()->setText(QStringLiteral("100"));
    const int vorher = neuZeichnen_;
    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    // 250 * 40 / 100 = 100, and for z -(100 * 40 / 100) = -40.
    EXPECT_DOUBLE_EQ(m_.node.at(1).x, 100.0);
    EXPECT_DOUBLE_EQ(m_.node.at(1).z, -40.0);
    EXPECT_DOUBLE_EQ(m_.beams.at(0).length, std::hypot(100.0, 40.0));
    EXPECT_EQ(m_.selectedNodeID, -1);
    // Only a rise is asked for; how many redraws one change causes is left open.
    EXPECT_GT(neuZeichnen_, vorher);
    // Moving a node through this dialog leaves no undo entry.
    EXPECT_TRUE(m_.UndoListe.empty());
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
}

TEST_F(KnotenBearbeiten, ReturnUebernimmtUnveraendertOhneVerschiebung) {
    auto f = Oeffne();
    f->TextField2()->setFocus();
    // Return works from inside a field although the coordinate filter swallows its character; the
    // default button takes it. The untouched texts 100.00 and 200.00 lead back to 40 and -80.
    QTest::keyClick(f->TextField2(), Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_.node.at(1).x, 40.0);
    EXPECT_DOUBLE_EQ(m_.node.at(1).z, -80.0);
    EXPECT_EQ(m_.selectedNodeID, -1);
}

TEST_F(KnotenBearbeiten, AbgewieseneEingabeMeldetUndSchliesstTrotzdem) {
    auto f = Oeffne();
    f->TextField1()->setText(QStringLiteral("   "));
    f->TextField2()->clear();
    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    // Both fields are unusable, but X is checked first and ends the attempt, so a single message
    // comes.
    EXPECT_EQ(dialog_.meldungen(), QStringList{kUngültigX});
    EXPECT_FALSE(f->isVisible());
    EXPECT_DOUBLE_EQ(m_.node.at(1).x, 40.0);
    EXPECT_EQ(m_.selectedNodeID, 1);  // no refresh ran
}

TEST_F(KnotenBearbeiten, AbbrechenUndEscapeAendernNichts) {
    const KnotenMap vorher = m_.node;
    {
        auto f = Oeffne();
        f->TextField1()->setText(QStringLiteral("999"));
        QTest::mouseClick(f->Button2(), Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_FALSE(f->isVisible());
    }
    {
        auto f = Oeffne();
        f->TextField1()->setFocus();
        f->TextField1()->setText(QStringLiteral("999"));
        // As with Return, the filter refuses the Escape character as input, yet the key must still
        // close the dialog.
        QTest::keyClick(f->TextField1(), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(m_.node, vorher);
    EXPECT_EQ(m_.selectedNodeID, 1);
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
}

TEST_F(KnotenBearbeiten, ZeigeIstModalUndJedesMalNeu) {
    bool gesehen = false;
    // Queued before Zeige, which returns only once the window is closed; the lambda then runs in
    // the dialog's own event loop. It has to close the window at its end, or Zeige would not come
    // back.
    QTimer::singleShot(0, [&] {
        KnotenBearbeitenFenster* f = KnotenBearbeitenFenster::offen();
        // Leaves only the lambda on failure, not the test; gesehen then stays false and is checked
        // after Zeige.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->TextField1()->text(), QStringLiteral("100.00"));
        f->TextField1()->setText(QStringLiteral("-50"));
        gesehen = true;
        QTest::mouseClick(f->Button1(), Qt::LeftButton);
    });
    KnotenBearbeitenFenster::Zeige(m_, nullptr);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(KnotenBearbeitenFenster::offen(), nullptr);
    // -50 * 40 / 100 = -20.
    EXPECT_DOUBLE_EQ(m_.node.at(1).x, -20.0);

    // The next showing reads the node anew.
    m_.selectedNodeID = 1;
    // Reset, or the true of the first showing would hide a second lambda that stopped early.
    gesehen = false;
    QTimer::singleShot(0, [&] {
        KnotenBearbeitenFenster* f = KnotenBearbeitenFenster::offen();
        ASSERT_NE(f, nullptr);
        // The stored -20 comes back as -20 * 100 / 40 = -50.00, so the value is read from the
        // model and not kept from the 100.00 of the first window.
        EXPECT_EQ(f->TextField1()->text(), QStringLiteral("-50.00"));
        gesehen = true;
        QTest::mouseClick(f->Button2(), Qt::LeftButton);
    });
    KnotenBearbeitenFenster::Zeige(m_, nullptr);
    EXPECT_TRUE(gesehen);
}

}  // namespace
