// The new force dialog driven offscreen with mouse and keys.
#include "dialog_hilfe.h"
#include "dialogs/kraft_uebernehmen.h"
#include "dialogs/neue_kraft_fenster.h"
#include "modell_bau.h"
#include "model/stavora_modell.h"
#include "support/gui/anwendungsschrift.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Node 3 is selected, and its id differs from its place in the list, so mixing up the two would
// put the load elsewhere. Messages are collected in dialog_ and never wait for a user.
class NeueKraft : public ::testing::Test {
protected:
    void SetUp() override {
        DialogApp();
        m_.setzeDialog(&dialog_);
        m_.node[0] = KnotenBei(0, 0);
        m_.node[3] = KnotenBei(80, -40);
        m_.AktualisierenAlleElemente();
        m_.selectedNodeID = 3;
    }

    // The window is shown without a modal loop, so the test goes on driving it. It refers to m_,
    // and the caller has to let go of it before the fixture ends. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<NeueKraftFenster> Oeffne() {
        auto f = std::make_unique<NeueKraftFenster>(m_);
        f->show();
        // Exposed: a repaint of the canvas paints (and so updates the angle field) at once.
        EXPECT_TRUE(WarteBisFreigelegt(*f));
        return f;
    }

    // A drag with the given button over the canvas, in canvas pixels, through the real events.
    static void Ziehe(QWidget* canvas, Qt::MouseButton knopf, QPoint von, const std::vector<QPoint>& ueber, QPoint bis) {
        QTest::mousePress(canvas, knopf, Qt::NoModifier, von);
        for (const QPoint& p : ueber) {
            // A move during a drag names no button as its cause but lists the held one among the
            // pressed buttons. Without that the canvas could not tell dragging from hovering.
            QMouseEvent zug(QEvent::MouseMove, QPointF(p), canvas->mapToGlobal(QPointF(p)), Qt::NoButton, knopf,
                            Qt::NoModifier);
            QApplication::sendEvent(canvas, &zug);
        }
        // The release has its own point, so a drag with an empty list of moves still gives an
        // arrow.
        QTest::mouseRelease(canvas, knopf, Qt::NoModifier, bis);
    }

    // repaint() paints before it returns, where update() would merely schedule it; the events
    // queued by the paint are then worked off. Call this before reading CurrentAngle or the angle
    // field after a drag, since the paint is what sets them.
    static void Male(NeueKraftFenster& f) {
        f.Canvas1()->repaint();
        QCoreApplication::processEvents();
    }

    const std::vector<KraftDaten>& Lasten() { return m_.node.at(3).forces; }

    SkriptDialog dialog_;
    StavoraModell m_;
};

// At a font whose captions fit their designed boxes every control sits at its designed place.
constexpr double kKleineSchrift = 7;

TEST_F(NeueKraft, FensterUndSteuerelemente) {
    // Set before the window is created, because the window fits its labels to the font, and
    // declared before f so that it outlives the window.
    const AnwendungsSchrift schrift(kKleineSchrift);
    auto f = Oeffne();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Neue Kraft hinzufügen"));
    EXPECT_EQ(f->size(), QSize(912, 604));
    EXPECT_EQ(f->minimumSize(), QSize(700, 600));
    EXPECT_TRUE(f->isModal());
    const Qt::WindowFlags flags = f->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(f->TextFieldMagnitude()->geometry(), QRect(91, 20, 159, 22));
    EXPECT_EQ(f->TextFieldAngle()->geometry(), QRect(347, 20, 159, 22));
    // 733 + 159 = 892 leaves 20 pixels to the right edge at 912.
    EXPECT_EQ(f->TextFieldName()->geometry(), QRect(733, 20, 159, 22));
    // 574 + 22 = 596 leaves 8 pixels below the buttons in a window 604 high.
    EXPECT_EQ(f->Button1()->geometry(), QRect(8, 574, 104, 22));
    EXPECT_EQ(f->Button2()->geometry(), QRect(124, 574, 80, 22));
    EXPECT_EQ(f->Canvas1()->geometry(), QRect(0, 54, 912, 513));
    // As a child of the canvas this line uses canvas coordinates: its y of 0 is 54 in the window.
    EXPECT_EQ(f->Separator1()->parentWidget(), f->Canvas1());
    EXPECT_EQ(f->Separator1()->geometry(), QRect(0, 0, 912, 1));
    // The canvas ends at 54 + 513 = 567, so this line lies over its last pixel row.
    EXPECT_EQ(f->Separator2()->geometry(), QRect(0, 566, 912, 1));
    EXPECT_EQ(f->Label1()->text(), QStringLiteral("Kraftwert:"));
    EXPECT_EQ(f->Label2()->text(), QStringLiteral("Richtung (°):"));
    EXPECT_EQ(f->Label3()->text(), QStringLiteral("Optional, Anzeigename:"));
    // 583 + 138 = 721, which is 12 before the name field at 733.
    EXPECT_EQ(f->Label3()->geometry(), QRect(583, 20, 138, 20));
    EXPECT_EQ(f->TextFieldMagnitude()->placeholderText(), QStringLiteral("Kraft"));
    EXPECT_EQ(f->TextFieldAngle()->placeholderText(), QStringLiteral("Winkel"));
    EXPECT_EQ(f->TextFieldName()->placeholderText(), QStringLiteral("Anzeigename"));
    EXPECT_EQ(f->Button1()->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(f->Button2()->text(), QStringLiteral("Abbrechen"));
    // Being the default button is what lets Return in a field press "Übernehmen".
    EXPECT_TRUE(f->Button1()->isDefault());
    EXPECT_FALSE(f->Button2()->isDefault());
    EXPECT_EQ(f->TextFieldMagnitude()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(f->TextFieldMagnitude()->palette().color(QPalette::Text), QColor(0, 0, 0));

    // Tab visits the three fields from left to right, nothing else.
    f->TextFieldMagnitude()->setFocus();
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldAngle());
    QTest::keyClick(f->TextFieldAngle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldName());
    // From the last field Tab goes round to the first, so neither the buttons nor the canvas are
    // part of the chain.
    QTest::keyClick(f->TextFieldName(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldMagnitude());
    // A click on the canvas therefore leaves the focus, and with it a half-typed text, in its
    // field.
    EXPECT_EQ(f->Canvas1()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f->Button1()->focusPolicy() & Qt::TabFocus, 0);

    // A new dialog: empty store, no angle, offset 0.5.
    ASSERT_TRUE(f->eingabe().arrows.has_value());
    EXPECT_TRUE(f->eingabe().arrows->empty());
    EXPECT_EQ(f->CurrentAngle(), 0.0);
    EXPECT_EQ(f->eingabe().OffsetX, 0.5);
    EXPECT_TRUE(f->TextFieldAngle()->text().isEmpty());
    // offen() follows the window's lifetime: it gives the living window and, once that is
    // destroyed, null.
    EXPECT_EQ(NeueKraftFenster::offen(), f.get());
    f.reset();
    EXPECT_EQ(NeueKraftFenster::offen(), nullptr);
}

TEST_F(NeueKraft, GroesseAendernHaeltDieKantenAbstaende) {
    const AnwendungsSchrift schrift(kKleineSchrift);
    auto f = Oeffne();
    // Qt raises the request to the minimum size, so 700 by 600 is what arrives.
    f->resize(600, 400);  // below the smallest size
    // The controls are placed when the resize event is handled, so the test waits for the canvas
    // to have its new width before measuring.
    WarteBis([&] { return f->Canvas1()->width() == 700; });
    EXPECT_EQ(f->size(), QSize(700, 600));
    // The window is 604 - 600 = 4 lower than at opening, and the canvas takes up all of it: 513 -
    // 4 = 509. The buttons and the lower line move up by the same 4.
    EXPECT_EQ(f->Canvas1()->geometry(), QRect(0, 54, 700, 509));
    // Kept at its distance from the right edge: 700 - 20 - 159 = 521. The angle field below is
    // tied to the left and does not move.
    EXPECT_EQ(f->TextFieldName()->geometry(), QRect(521, 20, 159, 22));
    EXPECT_EQ(f->Label3()->geometry(), QRect(371, 20, 138, 20));
    EXPECT_EQ(f->TextFieldAngle()->geometry(), QRect(347, 20, 159, 22));
    EXPECT_EQ(f->Button1()->geometry(), QRect(8, 570, 104, 22));
    EXPECT_EQ(f->Button2()->geometry(), QRect(124, 570, 80, 22));
    EXPECT_EQ(f->Separator2()->geometry(), QRect(0, 562, 700, 1));

    f->resize(1200, 800);
    WarteBis([&] { return f->Canvas1()->width() == 1200; });
    // 800 - 604 = 196 more height goes to the canvas, 513 + 196 = 709, and pushes the buttons from
    // 574 to 770.
    EXPECT_EQ(f->Canvas1()->geometry(), QRect(0, 54, 1200, 709));
    EXPECT_EQ(f->Separator1()->width(), 1200);
    EXPECT_EQ(f->Separator2()->geometry(), QRect(0, 762, 1200, 1));
    EXPECT_EQ(f->Button1()->y(), 770);
}

// At the desktop's font and at a larger one the labels hold their captions: "Kraftwert:" and
// "Richtung (°):" widen to the right and their fields move on where they would touch, the name
// label widens leftwards and still ends 12 pixels before its field, the input row does not
// overlap, and the name field and its label keep their distance to the right edge.
TEST_F(NeueKraft, BeschriftungenPassenUndDieEingabezeileBleibtBeisammen) {
    for (const double punkte : {0.0, 12.0}) {
        const AnwendungsSchrift schrift(punkte);
        auto f = Oeffne();
        const QFontMetrics fm(f->font());
        // The first x behind the widget. QRect::right() would be one less and would shift every
        // distance below by a pixel.
        auto ende = [](QWidget* w) { return w->x() + w->width(); };
        for (QLabel* l : {f->Label1(), f->Label2(), f->Label3()})
            EXPECT_GE(l->width(), fm.horizontalAdvance(l->text())) << l->text().toStdString() << " " << punkte;
        EXPECT_EQ(f->Label1()->x(), 20);
        EXPECT_LE(ende(f->Label1()), f->TextFieldMagnitude()->x());
        // A wider label may push the field to the right of its designed place, never to the left.
        EXPECT_GE(f->TextFieldMagnitude()->x(), 91);
        EXPECT_LT(ende(f->TextFieldMagnitude()), f->Label2()->x());
        EXPECT_LE(ende(f->Label2()), f->TextFieldAngle()->x());
        // The field moves only as far as the grown label needs.
        EXPECT_EQ(f->TextFieldAngle()->x() - f->Label2()->x(), std::max(347 - 269, f->Label2()->width() + 5))
            << punkte;
        EXPECT_LT(ende(f->TextFieldAngle()), f->Label3()->x()) << punkte;
        EXPECT_EQ(ende(f->Label3()), f->TextFieldName()->x() - 12);
        EXPECT_EQ(ende(f->TextFieldName()), f->width() - 20);
        for (QLineEdit* feld : {f->TextFieldMagnitude(), f->TextFieldAngle(), f->TextFieldName()})
            EXPECT_EQ(feld->size(), QSize(159, 22));
        // The window may open wider than designed when the grown captions need the room.
        EXPECT_GE(f->width(), 912);
        EXPECT_EQ(f->Button1()->x(), 8);
        EXPECT_LT(ende(f->Button1()), f->Button2()->x());

        // Remembered before the resize, because the following checks compare with these places and
        // not with fixed numbers that would depend on the font.
        const QRect label3 = f->Label3()->geometry();
        const QRect winkel = f->TextFieldAngle()->geometry();
        const int breite = f->width() + 300;
        f->resize(breite, f->height() + 100);
        WarteBis([&] { return f->Canvas1()->width() == breite; });
        EXPECT_EQ(f->Label3()->geometry(), label3.translated(300, 0));
        // 179 is the field's width of 159 plus its margin of 20.
        EXPECT_EQ(f->TextFieldName()->x(), f->width() - 179);
        EXPECT_EQ(f->TextFieldAngle()->geometry(), winkel);
        // 30 is the button's height of 22 plus the 8 below it.
        EXPECT_EQ(f->Button2()->y(), f->height() - 30);
    }
}

// Points snap to the nearest multiple of 40 after the offset of 0.5 is taken off: (203, 118)
// becomes (202.5, 117.5) and then (200, 120).
TEST_F(NeueKraft, PfeilZeichnenFangenUndWinkel) {
    auto f = Oeffne();
    f->TextFieldMagnitude()->setFocus();
    QWidget* canvas = f->Canvas1();

    // Press, drag: the field follows the arrow being drawn.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(203, 118));
    EXPECT_TRUE(f->eingabe().isDrawing);
    QMouseEvent zug(QEvent::MouseMove, QPointF(241, 161), canvas->mapToGlobal(QPointF(241, 161)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    // (241, 161) snaps to (240, 160), one step right and one down, which is 135°.
    QApplication::sendEvent(canvas, &zug);
    Male(*f);
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("135.000000"));

    // The release point counts: two steps right and one down.
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(279, 158));
    Male(*f);
    // The arrow reaches the store with the release. (279, 158) snaps to (280, 160), not to the
    // last dragged point, and the tail is then 80 left of and 40 above the tip: 153.43°.
    const Eingabepfeil* p = f->eingabe().gespeicherterPfeil();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, (Eingabepfeil{200, 120, 280, 160, 17, 1}));
    EXPECT_NEAR(f->CurrentAngle(), 153.43494882292202, 1e-9);
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("153.434949"));
    // The canvas never takes the focus.
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldMagnitude());
    SpeichereBild(*f, QStringLiteral("neue_kraft_fenster.png"));

    // Press and release on one grid point: the stored arrow and the angle stay.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    Male(*f);
    EXPECT_EQ(*f->eingabe().gespeicherterPfeil(), (Eingabepfeil{200, 120, 280, 160, 17, 1}));
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("153.434949"));

    // Text the program puts into the field is no typing: the next paint writes the arrow's angle.
    f->TextFieldAngle()->setText(QStringLiteral("45"));
    Male(*f);
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("153.434949"));
}

TEST_F(NeueKraft, RechtsZiehenVerschiebtGitterUndPfeilZusammen) {
    auto f = Oeffne();
    QWidget* canvas = f->Canvas1();
    Ziehe(canvas, Qt::LeftButton, QPoint(40, 40), {QPoint(120, 40)}, QPoint(120, 40));
    // A copy, because the pointer leads to the stored arrow itself and would show any change on
    // both sides of the comparison.
    const Eingabepfeil vorher = *f->eingabe().gespeicherterPfeil();
    Male(*f);
    const double winkel = f->CurrentAngle();

    Ziehe(canvas, Qt::RightButton, QPoint(100, 100), {QPoint(110, 95), QPoint(130, 90)}, QPoint(130, 90));
    Male(*f);
    // The view moves by the whole way of the mouse: 130 - 100 = 30 on top of 0.5, and 90 - 100 =
    // -10 on top of 0.5. The move in between must not be counted twice.
    EXPECT_DOUBLE_EQ(f->eingabe().OffsetX, 30.5);
    EXPECT_DOUBLE_EQ(f->eingabe().OffsetY, -9.5);
    EXPECT_FALSE(f->eingabe().isPanning);
    // Panning changes the offset alone. The arrow's coordinates do not contain it, so its angle
    // cannot change either.
    EXPECT_EQ(*f->eingabe().gespeicherterPfeil(), vorher);
    EXPECT_EQ(f->CurrentAngle(), winkel);

    // A new arrow is snapped in the moved view.
    Ziehe(canvas, Qt::LeftButton, QPoint(70, 70), {}, QPoint(150, 70));
    // Snapping takes the new offset off first: 70 - 30.5 = 39.5 becomes 40, and 70 + 9.5 = 79.5
    // becomes 80.
    EXPECT_EQ(*f->eingabe().gespeicherterPfeil(), (Eingabepfeil{40, 80, 120, 80, 17, 1}));
}

TEST_F(NeueKraft, TastenfilterDerZahlenfelder) {
    auto f = Oeffne();
    // The second "." is dropped and typing simply goes on, so the 3 lands behind the 2.
    QTest::keyClicks(f->TextFieldMagnitude(), QStringLiteral("1.2.3"));
    EXPECT_EQ(f->TextFieldMagnitude()->text(), QStringLiteral("1.23"));
    f->TextFieldMagnitude()->clear();
    // Minus, comma, space and letters are all dropped, which joins the two fives to "55". A comma
    // is no decimal point here.
    QTest::keyClicks(f->TextFieldMagnitude(), QStringLiteral("-5,5 kN"));
    EXPECT_EQ(f->TextFieldMagnitude()->text(), QStringLiteral("55"));
    // Backspace has to pass the filter, or typing errors could not be removed.
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Backspace);
    EXPECT_EQ(f->TextFieldMagnitude()->text(), QStringLiteral("5"));

    QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("4.5.e-"));
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("4.5"));
    // A "." over a selected "." is still a second one.
    f->TextFieldAngle()->selectAll();
    // The filter looks at the whole text without regard to the selection, so the key is refused
    // and the selected text survives.
    QTest::keyClick(f->TextFieldAngle(), Qt::Key_Period);
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("4.5"));

    // The name field takes anything.
    QTest::keyClicks(f->TextFieldName(), QStringLiteral("Last -1.5, a.b"));
    EXPECT_EQ(f->TextFieldName()->text(), QStringLiteral("Last -1.5, a.b"));

    // Other control keys are swallowed: the caret does not move, nothing is deleted.
    f->TextFieldMagnitude()->setFocus();
    // From position 0 both keys would have a visible effect: Right would move the caret to 1 and
    // Delete would remove the "5".
    f->TextFieldMagnitude()->setCursorPosition(0);
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Right);
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Delete);
    EXPECT_EQ(f->TextFieldMagnitude()->cursorPosition(), 0);
    EXPECT_EQ(f->TextFieldMagnitude()->text(), QStringLiteral("5"));

    // Tab moves on from a number field.
    f->TextFieldMagnitude()->setFocus();
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldAngle());
}

TEST_F(NeueKraft, UebernehmenFuegtEineLastMitDemGezeichnetenWinkelHinzu) {
    auto f = Oeffne();
    QTest::keyClicks(f->TextFieldMagnitude(), QStringLiteral("12.5"));
    QTest::keyClicks(f->TextFieldName(), QStringLiteral("  Zug  "));
    Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(200, 120), {QPoint(260, 150)}, QPoint(280, 160));
    // The paint has to run before the button is pressed, as it puts the drawn angle into
    // CurrentAngle.
    Male(*f);
    f->TextFieldAngle()->setText(QStringLiteral("45"));  // not typed: the drawn angle stays

    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].magnitude, 12.5);
    EXPECT_NEAR(Lasten()[0].angle, 153.43494882292202, 1e-9);
    EXPECT_EQ(Lasten()[0].name, QStringLiteral("Zug"));
    ASSERT_EQ(m_.UndoListe.size(), 1u);
    EXPECT_EQ(m_.UndoListe[0].typ, kBefehlKraft);
    // The load belongs to the selected node alone.
    EXPECT_TRUE(m_.node.at(0).forces.empty());
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
}

// A typed angle is brought into 0 to below 360: 450 - 360 = 90, 360 gives 0, and -90 + 360 = 270.
// 1e20 is held exactly by a double and leaves 280 modulo 360. Text without a number leaves the
// drawn arrow and its angle as they are.
TEST_F(NeueKraft, GetippterWinkelWirdZurLast) {
    const double gezeichnet = 153.43494882292202;  // the arrow (200, 120) -> (280, 160)
    const struct {
        const char* text;
        bool einfuegen;  // pasted: the key filter lets no "-" and no letter through
        double grad;
    } faelle[] = {
        {"90", false, 90},          {"450", false, 90},          {"45", false, 45},
        {"359.5", false, 359.5},    {"360", false, 0},           {"-90", true, 270},
        {"1e20", true, 280},        {"abc", true, gezeichnet},   {".", false, gezeichnet},
        {"", false, gezeichnet},
    };
    for (const auto& fall : faelle) {
        const QString text = QString::fromUtf8(fall.text);
        // The model is shared by all cases, and each one expects exactly one load at the end.
        m_.node.at(3).forces.clear();
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("5"));
        Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(200, 120), {}, QPoint(280, 160));
        Male(*f);
        QLineEdit* feld = f->TextFieldAngle();
        feld->setFocus();
        feld->selectAll();
        if (fall.einfuegen) {
            // Pasting goes around the key filter, so this is how a minus sign or letters get into
            // the field.
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Deletes the selected text. For the empty case this key is the whole edit, so
            // emptying the field by hand is covered too.
            QTest::keyClick(feld, Qt::Key_Backspace);
            QTest::keyClicks(feld, text);
        }
        Male(*f);
        // The arrow turned with the text; the field keeps what the user typed.
        EXPECT_EQ(feld->text(), text) << fall.text;
        EXPECT_NEAR(f->CurrentAngle(), fall.grad, 1e-9) << fall.text;
        // An exact comparison is fine here, since the refused cases carry this very constant.
        const bool genommen = fall.grad != gezeichnet;
        const Eingabepfeil* p = f->eingabe().gespeicherterPfeil();
        ASSERT_NE(p, nullptr);
        // The arrow remembers a typed angle next to its points; a drawn arrow has none, and its
        // angle is measured.
        EXPECT_EQ(p->winkel.has_value(), genommen) << fall.text;
        // Measured from the points alone, which shows that the arrow in the picture was really
        // turned and not just its number changed.
        const double gemessen = PfeilWinkelRadiant(p->startX, p->startZ, p->endX, p->endZ, m_.PI) * 180 / m_.PI;
        const double abweichung = std::fmod(std::abs(gemessen - fall.grad), 360.0);
        // Angles meet at 0 and 360: if 359.9999999999 is measured for 0, the plain difference is
        // almost 360, while the shorter way round is close to 0.
        EXPECT_LT(std::min(abweichung, 360 - abweichung), 1e-9) << fall.text << ": " << gemessen;
        // The tip stays where it was drawn, and the tail swings around it.
        EXPECT_EQ(p->endX, 280);  // turned about its tip
        EXPECT_EQ(p->endZ, 160);

        QTest::mouseClick(f->Button1(), Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted) << fall.text;
        ASSERT_EQ(Lasten().size(), 1u) << fall.text;
        // A typed angle arrives in the load digit for digit, whereas a drawn one carries the
        // rounding of the measurement.
        if (genommen) EXPECT_EQ(Lasten()[0].angle, fall.grad) << fall.text;
        else EXPECT_NEAR(Lasten()[0].angle, fall.grad, 1e-9) << fall.text;
    }
}

TEST_F(NeueKraft, GetippterWinkelOhnePfeilLegtEinenAn) {
    auto f = Oeffne();
    f->TextFieldMagnitude()->setText(QStringLiteral("7"));
    QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("90"));
    Male(*f);
    // Three grid steps long, its tip on the grid point nearest the canvas's middle.
    const Eingabepfeil* p = f->eingabe().gespeicherterPfeil();
    ASSERT_NE(p, nullptr);
    // With the canvas at 912 by 513 the middle is (456, 256.5). Less the offset this is (455.5,
    // 256), or 11.4 and 6.4 steps, which round to 11 and 6: (440, 240).
    EXPECT_EQ(p->endX, 440);
    EXPECT_EQ(p->endZ, 240);
    EXPECT_NEAR(p->startX, 440, 1e-9);
    // At 90° the tail is above the tip, three steps of 40 higher: 240 - 120 = 120. The tolerance
    // takes up the rounding of cos and sin.
    EXPECT_NEAR(p->startZ, 120, 1e-9);
    EXPECT_EQ(f->CurrentAngle(), 90.0);
    SpeichereBild(*f, QStringLiteral("neue_kraft_fenster_getippt.png"));
    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].angle, 90.0);
    EXPECT_EQ(Lasten()[0].magnitude, 7.0);
}

TEST_F(NeueKraft, ReturnUndVerlassenZeigenDenGenommenenWinkel) {
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("2"));
        f->TextFieldAngle()->setFocus();
        QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("450"));
        QTest::keyClick(f->TextFieldAngle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f->TextFieldName());
        // While the field is being typed in it keeps "450"; leaving it replaces the text by the
        // angle in use, 450 - 360, with six decimals.
        EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("90.000000"));
        // Return in the field takes the typed angle first, then presses "Übernehmen".
        f->TextFieldAngle()->setFocus();
        f->TextFieldAngle()->selectAll();
        QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("30"));
        // No paint is requested between typing and Return, so the load's 30 shows that Return
        // itself takes over the text.
        QTest::keyClick(f->TextFieldAngle(), Qt::Key_Return);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        ASSERT_EQ(Lasten().size(), 1u);
        EXPECT_EQ(Lasten()[0].angle, 30.0);
    }
    {
        // A text that is no number: leaving shows the angle the arrow still has.
        auto f = Oeffne();
        // The tail is left of the tip at the same height, which is 180°.
        Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(200, 120), {}, QPoint(280, 120));
        Male(*f);
        f->TextFieldAngle()->setFocus();
        f->TextFieldAngle()->selectAll();
        QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("."));
        QTest::keyClick(f->TextFieldAngle(), Qt::Key_Tab);
        EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("180.000000"));
        EXPECT_EQ(f->CurrentAngle(), 180.0);
    }
}

TEST_F(NeueKraft, ZiehenNachDemTippenGibtDenGezogenenWinkel) {
    auto f = Oeffne();
    f->TextFieldMagnitude()->setText(QStringLiteral("3"));
    f->TextFieldAngle()->setFocus();
    QTest::keyClicks(f->TextFieldAngle(), QStringLiteral("45"));
    Male(*f);
    EXPECT_EQ(f->CurrentAngle(), 45.0);
    // The canvas takes no focus: the field still has it when the arrow is drawn.
    Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(200, 120), {QPoint(240, 140)}, QPoint(280, 160));
    Male(*f);
    EXPECT_EQ(QApplication::focusWidget(), f->TextFieldAngle());
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("153.434949"));
    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_NEAR(Lasten()[0].angle, 153.43494882292202, 1e-9);
}

// An arrow is not required. Without one the load gets the angle 0, and an empty name stays empty.
TEST_F(NeueKraft, OhnePfeilWinkelNullUndReturnDruecktUebernehmen) {
    auto f = Oeffne();
    f->TextFieldMagnitude()->setFocus();
    QTest::keyClicks(f->TextFieldMagnitude(), QStringLiteral("3"));
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].angle, 0.0);
    EXPECT_EQ(Lasten()[0].name, QString());
}

TEST_F(NeueKraft, EingefuegterTextIstUngefiltertUndWirdAmAnfangGelesen) {
    auto f = Oeffne();
    QGuiApplication::clipboard()->setText(QStringLiteral(" 12.5kN "));
    f->TextFieldMagnitude()->setFocus();
    QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_V, Qt::ControlModifier);
    // The field keeps the pasted text with its spaces and unit; the number is read from it when
    // "Übernehmen" is pressed.
    EXPECT_EQ(f->TextFieldMagnitude()->text(), QStringLiteral(" 12.5kN "));
    QTest::mouseClick(f->Button1(), Qt::LeftButton);
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].magnitude, 12.5);
}

TEST_F(NeueKraft, ReturnImNamensfeldUndEscapeImWinkelfeld) {
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("4"));
        f->TextFieldName()->setFocus();
        QTest::keyClicks(f->TextFieldName(), QStringLiteral("Wind"));
        QTest::keyClick(f->TextFieldName(), Qt::Key_Return);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("4"));
        f->TextFieldAngle()->setFocus();
        // The number fields swallow many control keys, yet Escape has to get through to cancel the
        // dialog.
        QTest::keyClick(f->TextFieldAngle(), Qt::Key_Escape);
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_FALSE(f->isVisible());
    }
    // Just the first window added its load. The second had a valid amount as well, so it was
    // Escape that kept it out.
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].name, QStringLiteral("Wind"));
}

// A refused amount must cost the user nothing: the window stays open, and name and arrow are still
// there for another try.
TEST_F(NeueKraft, KeinBetragMeldetUndBehaeltAlles) {
    auto f = Oeffne();
    QTest::keyClicks(f->TextFieldName(), QStringLiteral("F1"));
    Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(40, 40), {}, QPoint(120, 40));
    for (const char* text : {"", ".", "0.000"}) {
        dialog_.leeren();
        // Set by the program, so the text reaches the field without passing the key filter.
        f->TextFieldMagnitude()->setText(QString::fromUtf8(text));
        QTest::mouseClick(f->Button1(), Qt::LeftButton);
        EXPECT_EQ(dialog_.meldungen(), QStringList{kPositiverBetrag}) << text;
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(f->TextFieldName()->text(), QStringLiteral("F1"));
    EXPECT_NE(f->eingabe().gespeicherterPfeil(), nullptr);
    EXPECT_TRUE(Lasten().empty());
    EXPECT_TRUE(m_.UndoListe.empty());
}

// All three ways out have a valid amount in the field, so it is the way of closing that keeps the
// model unchanged, not a refused input.
TEST_F(NeueKraft, AbbrechenEscapeUndSchliessfeldFuegenNichtsHinzu) {
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("5"));
        QTest::mouseClick(f->Button2(), Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
        EXPECT_FALSE(f->isVisible());
    }
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setFocus();
        QTest::keyClicks(f->TextFieldMagnitude(), QStringLiteral("5"));
        QTest::keyClick(f->TextFieldMagnitude(), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    {
        auto f = Oeffne();
        f->TextFieldMagnitude()->setText(QStringLiteral("5"));
        // close() returns true only if the window agreed to close, and a dialog closed this way
        // counts as rejected.
        EXPECT_TRUE(f->close());
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    EXPECT_TRUE(Lasten().empty());
    EXPECT_TRUE(m_.UndoListe.empty());
}

// Zeige() does not return until the dialog is closed. The timer is therefore started beforehand
// and fires inside the dialog's own event loop, where its function plays the user; its last click
// ends that loop.
TEST_F(NeueKraft, ZeigeIstModalUndJedesMalNeu) {
    // First showing: draw an arrow, then cancel.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        NeueKraftFenster* f = NeueKraftFenster::offen();
        // A failed ASSERT leaves just this function and not the test, so gesehen records that the
        // steps after it were reached.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isModal());
        EXPECT_TRUE(f->isVisible());
        Ziehe(f->Canvas1(), Qt::LeftButton, QPoint(40, 40), {}, QPoint(120, 40));
        f->TextFieldMagnitude()->setText(QStringLiteral("9"));
        gesehen = true;
        QTest::mouseClick(f->Button2(), Qt::LeftButton);
    });
    NeueKraftFenster::Zeige(m_, nullptr);
    EXPECT_TRUE(gesehen);
    // By the time Zeige() returns its window is gone, so the next call has to build a new one.
    EXPECT_EQ(NeueKraftFenster::offen(), nullptr);

    // Second showing starts empty; accept adds the load.
    gesehen = false;
    QTimer::singleShot(0, [&] {
        NeueKraftFenster* f = NeueKraftFenster::offen();
        ASSERT_NE(f, nullptr);
        // Nothing of the cancelled showing may come back: not the 9, not the arrow, its angle or a
        // moved view.
        EXPECT_TRUE(f->TextFieldMagnitude()->text().isEmpty());
        EXPECT_TRUE(f->TextFieldAngle()->text().isEmpty());
        EXPECT_EQ(f->eingabe().gespeicherterPfeil(), nullptr);
        EXPECT_EQ(f->CurrentAngle(), 0.0);
        EXPECT_EQ(f->eingabe().OffsetX, 0.5);
        f->TextFieldMagnitude()->setText(QStringLiteral("2"));
        gesehen = true;
        QTest::mouseClick(f->Button1(), Qt::LeftButton);
    });
    NeueKraftFenster::Zeige(m_, nullptr);
    EXPECT_TRUE(gesehen);
    // One load in all, with the amount from the second showing, so the cancelled 9 never reached
    // the node.
    ASSERT_EQ(Lasten().size(), 1u);
    EXPECT_EQ(Lasten()[0].magnitude, 2.0);
}

TEST_F(NeueKraft, BildWaehrendDesZiehens) {
    auto f = Oeffne();
    QWidget* canvas = f->Canvas1();
    // From (360, 280) to (480, 160) the arrow points up to the right. Its tail lies 120 left of
    // and 120 below the tip, which is 225°.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(360, 280));
    QMouseEvent zug(QEvent::MouseMove, QPointF(480, 160), canvas->mapToGlobal(QPointF(480, 160)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &zug);
    Male(*f);
    EXPECT_EQ(f->TextFieldAngle()->text(), QStringLiteral("225.000000"));
    // Saved while the button is still held, so that the picture contains the dashed box with its
    // step numbers.
    EXPECT_FALSE(SpeichereBild(*f, QStringLiteral("neue_kraft_fenster_ziehen.png")).isEmpty());
    // Ends the drag before the window is destroyed.
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(480, 160));
}

}  // namespace
