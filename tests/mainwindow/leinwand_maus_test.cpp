// Canvas1 of the real main window driven with QTest mouse, wheel and key events: selecting,
// joining, Alt chaining, node drags with snapping and Shift/Control, the support turn, panning,
// the wheel zoom and the space key.
#include "app/app.h"
#include "leinwand_test_basis.h"
#include "solver/berechne_alles.h"
#include "widgets/ankerflaeche.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextEdit>

#include <stdexcept>

namespace {

using LeinwandMaus = LeinwandTest;

TEST_F(LeinwandMaus, KlickWähltUndZweiterKnotenBekommtStab) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(160, 40);
    klicke(QPoint(45, 33));
    EXPECT_EQ(m().selectedNodeID, a);
    klicke(QPoint(160, 50));
    EXPECT_EQ(m().selectedNodeID, -1);
    ASSERT_EQ(m().beams.size(), 1u);
    EXPECT_EQ(m().beams.begin()->second.node1, a);
    EXPECT_EQ(m().beams.begin()->second.node2, b);
    EXPECT_EQ(m().UndoListe.size(), 1u);
    // The list shows the new bar; the pointer state is idle again.
    EXPECT_FALSE(m().isPanning || m().isDraggingNode);
    EXPECT_FALSE(steuerung()->gesteAktiv());
    // Once more in the other order: the bar exists, nothing is added.
    klicke(QPoint(160, 40));
    klicke(QPoint(40, 40));
    EXPECT_EQ(m().beams.size(), 1u);
    EXPECT_EQ(m().UndoListe.size(), 1u);
}

TEST_F(LeinwandMaus, DoppelklickIstZweiterDruck) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(160, 40);
    klicke(QPoint(40, 40));
    // A double click on B as the window system delivers it: press, release, press, double
    // click, release. Each press counts once: the first joins A to B, the second selects B.
    const QPoint p(160, 40);
    drücke(p);
    lasse(p);
    drücke(p);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, p, leinwand()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QSpontaneKeyEvent::setSpontaneous(&doppel);
    qApp->notify(leinwand(), &doppel);
    lasse(p);
    ASSERT_EQ(m().beams.size(), 1u);
    EXPECT_EQ(m().beams.begin()->second.node1, a);
    EXPECT_EQ(m().selectedNodeID, b);  // the double click's second press selects B
    EXPECT_FALSE(steuerung()->gesteAktiv());
}

TEST_F(LeinwandMaus, KnotenZiehenRastetEin) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(200, 40);
    m().FügehinzuStab(a, b);
    const double längeVorher = m().beams.begin()->second.length;
    klicke(QPoint(40, 40));
    ASSERT_EQ(m().selectedNodeID, a);
    const std::size_t undo = m().UndoListe.size();

    drücke(QPoint(40, 40));
    EXPECT_TRUE(m().isDraggingNode);
    ziehe(QPoint(61, 19));
    EXPECT_EQ(m().node.at(a).x, 80.0);
    EXPECT_EQ(m().node.at(a).z, 0.0);
    // The stored bar stays as it was until the release.
    EXPECT_EQ(m().beams.begin()->second.length, längeVorher);
    ziehe(QPoint(61, 19), Qt::ShiftModifier);
    EXPECT_EQ(m().node.at(a).x, 80.0);
    EXPECT_EQ(m().node.at(a).z, 19.0);
    ziehe(QPoint(61, 19), Qt::ControlModifier);
    EXPECT_EQ(m().node.at(a).x, 61.0);
    EXPECT_EQ(m().node.at(a).z, 0.0);
    ziehe(QPoint(61, 19), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(m().node.at(a).x, 80.0);
    EXPECT_EQ(m().node.at(a).z, 19.0);
    ziehe(QPoint(121, 41));
    lasse(QPoint(-500, -500));  // the release position plays no part
    EXPECT_FALSE(m().isDraggingNode);
    EXPECT_EQ(m().selectedNodeID, -1);
    EXPECT_EQ(m().node.at(a).x, 120.0);
    EXPECT_EQ(m().node.at(a).z, 40.0);
    EXPECT_DOUBLE_EQ(m().beams.begin()->second.length, 80.0);  // recomputed by the refresh
    EXPECT_EQ(m().UndoListe.size(), undo);
}

TEST_F(LeinwandMaus, KlickAufAusgewähltenKnotenHebtAuswahlAuf) {
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));
    klicke(QPoint(40, 40));
    EXPECT_EQ(m().selectedNodeID, -1);
    EXPECT_EQ(m().node.at(a).x, 40.0);
    EXPECT_FALSE(m().isDraggingNode);
}

TEST_F(LeinwandMaus, AltZiehenDrehtLager) {
    const qint64 a = knoten(80, 40, QStringLiteral("festlager_unten"));
    klicke(QPoint(80, 40));
    drücke(QPoint(80, 40));
    ziehe(QPoint(120, 40), Qt::AltModifier);
    EXPECT_EQ(m().node.at(a).support, QStringLiteral("festlager_rechts"));
    ziehe(QPoint(80, 0), Qt::AltModifier);
    EXPECT_EQ(m().node.at(a).support, QStringLiteral("festlager_oben"));
    EXPECT_EQ(m().node.at(a).x, 80.0);
    lasse(QPoint(80, 0));
    EXPECT_EQ(m().node.at(a).support, QStringLiteral("festlager_oben"));
    EXPECT_TRUE(m().UndoListe.empty());
}

TEST_F(LeinwandMaus, PanVerschiebtDieAnsicht) {
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));
    ansicht(2.0, 10, 20);
    drücke(QPoint(300, 200));
    EXPECT_EQ(m().selectedNodeID, -1);
    EXPECT_TRUE(m().isPanning);
    ziehe(QPoint(315, 193));
    ziehe(QPoint(320, 203));
    EXPECT_EQ(m().OffsetX, 30);
    EXPECT_EQ(m().OffsetY, 23);
    lasse(QPoint(320, 203));
    EXPECT_FALSE(m().isPanning);
    EXPECT_EQ(m().OffsetX, 30);
    EXPECT_EQ(m().node.at(a).x, 40.0);
}

TEST_F(LeinwandMaus, ZeigerWirdGemerktUndKnotenLandetDort) {
    ansicht(2.0, 100, 50);
    bewege(QPoint(260, 210));
    EXPECT_EQ(m().cursorX, 260.0);
    EXPECT_EQ(m().cursorY, 210.0);
    // Menu "Hinzufügen" / "Knoten": the new node goes under the pointer.
    w->_AnsichtKnotenhinzufügen_Action();
    ASSERT_EQ(m().node.size(), 1u);
    EXPECT_EQ(m().node.begin()->second.x, 80.0);
    EXPECT_EQ(m().node.begin()->second.z, 80.0);
    // A drag does not write the pointer position.
    drücke(QPoint(500, 300));
    ziehe(QPoint(520, 310));
    lasse(QPoint(520, 310));
    EXPECT_EQ(m().cursorX, 260.0);
}

TEST_F(LeinwandMaus, AltVerkettetKnotenBeimÜberfahren) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(120, 40);
    const qint64 c = knoten(200, 40);
    for (int x = 0; x <= 240; x += 4) bewege(QPoint(x, 40), Qt::AltModifier);
    ASSERT_EQ(m().beams.size(), 2u);
    auto it = m().beams.begin();
    EXPECT_EQ(it->second.node1, a);
    EXPECT_EQ(it->second.node2, b);
    ++it;
    EXPECT_EQ(it->second.node1, b);
    EXPECT_EQ(it->second.node2, c);
    EXPECT_EQ(m().UndoListe.size(), 2u);
    EXPECT_EQ(m().selectedNodeID, c);
    // Without Alt the pointer only moves.
    bewege(QPoint(40, 40));
    bewege(QPoint(120, 40));
    EXPECT_EQ(m().selectedNodeID, c);
    EXPECT_EQ(m().beams.size(), 2u);
    // Alt released after a hover selection: a click joins like after a click selection.
    klicke(QPoint(40, 40));
    EXPECT_EQ(m().beams.size(), 3u);
}

TEST_F(LeinwandMaus, RadZoomtUmDenZeiger) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    rad(QPoint(200, 100), 120, Qt::ControlModifier);  // away from the user: in
    EXPECT_EQ(m().ZoomFactor, 2.0);
    EXPECT_EQ(m().OffsetX, -200.0);
    EXPECT_EQ(m().OffsetY, -100.0);
    rad(QPoint(200, 100), -120);
    EXPECT_DOUBLE_EQ(m().ZoomFactor, 1.9);
    for (int i = 0; i < 10; ++i) rad(QPoint(5, 5), 120, Qt::ControlModifier);
    EXPECT_EQ(m().ZoomFactor, m().MaxZoom);
    for (int i = 0; i < 10; ++i) rad(QPoint(5, 5), -360, Qt::ControlModifier);
    EXPECT_EQ(m().ZoomFactor, m().MinZoom);
    // The hit test follows the zoom: a node at (100, 100) lies on pixel (50, 50) now.
    const qint64 a = knoten(100, 100);
    ansicht(0.5, 0, 0);
    klicke(QPoint(55, 45));
    EXPECT_EQ(m().selectedNodeID, a);
    klicke(QPoint(56, 50));  // 12 units off: empty space
    EXPECT_EQ(m().selectedNodeID, -1);
}

TEST_F(LeinwandMaus, LeertasteSetztAnsichtZurück) {
    knoten(0, 0);
    knoten(400, 0);
    knoten(0, -200);
    ansicht(2.5, 7, 9);
    const QSize groesse = leinwand()->size();
    // A click on the drawing gives it the keyboard; other keys are left alone.
    klicke(QPoint(600, 300));
    EXPECT_EQ(w->focusWidget(), leinwand());
    QTest::keyClick(leinwand(), Qt::Key_A);
    EXPECT_EQ(m().ZoomFactor, 2.5);
    QTest::keyClick(leinwand(), Qt::Key_Space);
    EXPECT_EQ(m().ZoomFactor, 1.0);
    EXPECT_EQ(m().OffsetX, groesse.width() * 0.5 - 200);
    EXPECT_EQ(m().OffsetY, groesse.height() * 0.5 + 100);
    // Keys that reach the window itself are handled the same way.
    ansicht(3.0, 0, 0);
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_EQ(m().ZoomFactor, 1.0);
}

TEST_F(LeinwandMaus, KnotenZiehenStopptDieFormatierung) {
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));
    // A long text keeps the formatting busy while the node is dragged.
    QString text;
    for (int i = 0; i < 40000; ++i) text += QStringLiteral("[TITEL_1]Zeile[/TITEL_1]¶[COLOR_START:1,2,3]x[/COLOR_END]¶");
    w->starteFormatierung(text);
    ASSERT_TRUE(w->TextThreadLäuft());
    drücke(QPoint(40, 40));
    ziehe(QPoint(42, 41));  // no move, but the first event stops the thread
    EXPECT_FALSE(w->TextThreadLäuft());
    lasse(QPoint(42, 41));
    Warte(50);
    EXPECT_FALSE(w->FormatierungsTimer()->isActive());
    EXPECT_EQ(m().node.at(a).x, 40.0);
}

TEST_F(LeinwandMaus, VerlorenesLoslassenBeendetDieGeste) {
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));
    drücke(QPoint(40, 40));
    ziehe(QPoint(80, 40));
    // The release went elsewhere (a box popped up): the next move without a button ends the
    // drag as the release would have, and then is a plain move.
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(5, 5));
    bewege(QPoint(300, 300));
    EXPECT_FALSE(m().isDraggingNode);
    EXPECT_FALSE(steuerung()->gesteAktiv());
    EXPECT_EQ(m().selectedNodeID, -1);
    EXPECT_EQ(m().node.at(a).x, 80.0);
    EXPECT_EQ(m().cursorX, 300.0);
}

TEST_F(LeinwandMaus, KontextklickDaneben) {
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));
    drücke(QPoint(300, 300), Qt::RightButton);
    EXPECT_FALSE(steuerung()->gesteAktiv());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The button held, the pointer moves: plain moves, no pan.
    ziehe(QPoint(310, 305));
    EXPECT_EQ(m().cursorX, 310.0);
    EXPECT_FALSE(m().isPanning);
    lasse(QPoint(310, 305), Qt::RightButton);
    EXPECT_EQ(m().selectedNodeID, a);
}

TEST_F(LeinwandMaus, FehlerImHandlerWirdGemeldet) {
    knoten(40, 40);
    // A failure inside a handler stops at the catch boundary with the German message.
    m().neuZeichnen = [] { throw std::runtime_error("Testfehler"); };
    klicke(QPoint(40, 40));
    m().neuZeichnen = [this] { leinwand()->update(); };
    ASSERT_FALSE(dialog.meldungen().isEmpty());
    EXPECT_TRUE(dialog.meldungen().back().endsWith(QStringLiteral("Testfehler")));
    EXPECT_FALSE(steuerung()->gesteAktiv());
}

// Reading the held keys is part of the handler: a failure there is reported by the window
// like any other and never reaches Qt's event delivery (the application's last net).
TEST_F(LeinwandMaus, FehlerBeimLesenDerTastenBleibtImHandler) {
    App& app = App::Instanz();
    const auto alteAnzeige = app.ZeigeFehler;
    QStringList amLetztenNetz;
    app.ZeigeFehler = [&](const QString& text) { amLetztenNetz << text; };
    const qint64 a = knoten(40, 40);
    klicke(QPoint(40, 40));

    struct Fall {
        const char* geste;
        std::function<void()> auslösen;
    };
    const Fall fälle[] = {
        {"Ziehen", [&] {
             drücke(QPoint(40, 40));
             ziehe(QPoint(80, 40));
         }},
        {"Rad", [&] { rad(QPoint(40, 40), 120, Qt::ControlModifier); }},
        {"Bewegen", [&] { bewege(QPoint(200, 200)); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.geste);
        dialog.leeren();
        steuerung()->tastenZustand = []() -> Qt::KeyboardModifiers { throw std::runtime_error("Tastatur fehlt"); };
        fall.auslösen();
        EXPECT_EQ(dialog.meldungen(),
                  QStringList{QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Tastatur fehlt")});
        EXPECT_TRUE(amLetztenNetz.isEmpty()) << amLetztenNetz.join('\n').toStdString();
        steuerung()->tastenZustand = [] { return Qt::KeyboardModifiers(); };
        lasse(QPoint(80, 40));
        amLetztenNetz.clear();
    }
    // The canvas works on.
    EXPECT_FALSE(steuerung()->gesteAktiv());
    ansicht(1.0, 0.0, 0.0);
    klicke(QPoint(300, 300));
    EXPECT_EQ(m().selectedNodeID, -1);
    klicke(QPoint(static_cast<int>(m().node.at(a).x), static_cast<int>(m().node.at(a).z)));
    EXPECT_EQ(m().selectedNodeID, a);
    app.ZeigeFehler = alteAnzeige;
}

// Destroying the window's children still sends the window events, and the canvas steering
// also filters the window's own keys: it must be gone before the window stops being whole.
TEST(LeinwandSteuerungLebensdauer, TastenBeimAbbauDesFenstersErreichenKeinenHandler) {
    GuiApp();
    SkriptDialog dialog;
    auto* fenster = new Stavora;
    fenster->modell().setzeDialog(&dialog);
    fenster->modell().SchliessenErlaubt = true;
    fenster->modell().ZoomFactor = 3.0;
    QPointer<LeinwandSteuerung> steuerung = LeinwandSteuerung::von(*fenster);
    ASSERT_NE(steuerung, nullptr);
    QWidget* alsWidget = fenster;
    // A control that goes with the window's children and presses space on its way out.
    auto* letzter = new QWidget(fenster->Inhalt());
    int gesendet = 0;
    QObject::connect(letzter, &QObject::destroyed, [&] {
        QKeyEvent leertaste(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(alsWidget, &leertaste);
        ++gesendet;
    });
    delete fenster;
    EXPECT_EQ(gesendet, 1);
    EXPECT_TRUE(steuerung.isNull());
    EXPECT_TRUE(dialog.meldungen().isEmpty());
}

}  // namespace
