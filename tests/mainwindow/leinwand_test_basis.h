#pragma once

#include "fenster_test_basis.h"
#include "mainwindow/leinwand.h"
#include "mainwindow/leinwand_steuerung.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

// The shown main window with a plain view (zoom 1, origin at the canvas's top-left corner, so
// a canvas pixel is a drawing unit) and helpers that drive Canvas1 as a user would.
class LeinwandTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_NE(steuerung(), nullptr);
        ansicht(1.0, 0.0, 0.0);
    }
    void TearDown() override {
        // Nothing held may leak into the next test.
        QTest::keyRelease(leinwand(), Qt::Key_Alt);
        FensterTest::TearDown();
    }
    Leinwand* leinwand() { return w->Canvas1(); }
    LeinwandSteuerung* steuerung() { return LeinwandSteuerung::von(*w); }
    void ansicht(double zoom, double ox, double oy) {
        m().ZoomFactor = zoom;
        m().OffsetX = ox;
        m().OffsetY = oy;
    }
    // Nodes straight into the records, refreshed like after an edit.
    qint64 knoten(double x, double z, const QString& lager = {}) {
        const qint64 id = m().nextNodeID;
        KnotenDaten k;
        k.x = x;
        k.z = z;
        k.support = lager;
        m().node.insert_or_assign(id, k);
        m().AktualisierenAlleElemente();
        return id;
    }

    void drücke(QPoint p, Qt::MouseButton knopf = Qt::LeftButton, Qt::KeyboardModifiers t = {}) {
        QTest::mousePress(leinwand(), knopf, t, p);
    }
    void lasse(QPoint p, Qt::MouseButton knopf = Qt::LeftButton, Qt::KeyboardModifiers t = {}) {
        QTest::mouseRelease(leinwand(), knopf, t, p);
    }
    void klicke(QPoint p, Qt::KeyboardModifiers t = {}) { QTest::mouseClick(leinwand(), Qt::LeftButton, t, p); }
    // A move with the button held (QTest knows which buttons are down) and the keys t held.
    void ziehe(QPoint p, Qt::KeyboardModifiers t = {}) {
        QTest::mouseEvent(QTest::MouseMove, leinwand(), Qt::NoButton, t, p);
    }
    // Pointer movement with no button held, as the window system delivers it.
    void bewege(QPoint p, Qt::KeyboardModifiers t = {}) {
        QMouseEvent e(QEvent::MouseMove, p, leinwand()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, t);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(leinwand(), &e);
    }
    void rad(QPoint p, int winkel, Qt::KeyboardModifiers t = {}) {
        QWheelEvent e(QPointF(p), QPointF(leinwand()->mapToGlobal(p)), QPoint(), QPoint(0, winkel), Qt::NoButton, t,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(leinwand(), &e);
    }
};
