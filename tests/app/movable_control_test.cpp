/*
 * Checks a thin handle that reads and writes the geometry of a child widget directly. Top-level
 * windows, objects that are no widgets, null and deleted widgets all behave alike: reads give 0
 * and writes have no effect.
 */
#include "app/movable_control.h"
#include "test_anwendung.h"

#include <QDialog>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class MovableControlTest : public GuiTest {
protected:
    // Owns the widgets created with new below; they are freed with it.
    QWidget fenster;
};

TEST_F(MovableControlTest, ReadsAndWritesTheWidgetsOwnGeometry) {
    auto* feld = new QTextEdit(&fenster);
    feld->setGeometry(10, 20, 300, 150);
    MovableControl a(feld);
    EXPECT_EQ(a.Left(), 10);
    EXPECT_EQ(a.Top(), 20);
    EXPECT_EQ(a.Width(), 300);
    EXPECT_EQ(a.Height(), 150);

    a.setHeight(90);
    a.setTop(33);
    a.setLeft(-4);
    a.setWidth(0);
    // Each setter must leave the other three values alone. The negative left edge and the zero
    // width arrive without being clamped.
    EXPECT_EQ(feld->geometry(), QRect(-4, 33, 0, 90));

    // No copy is kept: a change made elsewhere shows at the next read.
    feld->move(7, 8);
    EXPECT_EQ(a.Left(), 7);
    EXPECT_EQ(a.Top(), 8);
}

TEST_F(MovableControlTest, MovesAContainerButNotTheWindowHoldingIt) {
    fenster.setGeometry(100, 100, 500, 400);
    auto* behälter = new QWidget(&fenster);
    auto* kind = new QWidget(behälter);
    behälter->setGeometry(0, 0, 200, 200);
    kind->setGeometry(5, 5, 50, 50);
    MovableControl a(behälter);
    a.setTop(40);
    EXPECT_EQ(behälter->y(), 40);
    EXPECT_EQ(fenster.geometry(), QRect(100, 100, 500, 400));
    // Child coordinates are relative to the container, so they stay at (5, 5) although the child
    // moves along on screen.
    EXPECT_EQ(kind->geometry(), QRect(5, 5, 50, 50));
}

TEST_F(MovableControlTest, ForeignObjectsReadZeroAndIgnoreWrites) {
    QDialog dialog;
    dialog.setGeometry(50, 60, 300, 200);
    QTimer uhr;
    // The casts give the list one element type, QObject*, which the braces could not deduce from
    // mixed pointers.
    for (QObject* o : {static_cast<QObject*>(&dialog), static_cast<QObject*>(&uhr), static_cast<QObject*>(nullptr)}) {
        MovableControl a(o);  // the conversion itself never refuses
        EXPECT_EQ(a.Objekt(), o);
        EXPECT_EQ(a.Left(), 0);
        EXPECT_EQ(a.Top(), 0);
        EXPECT_EQ(a.Width(), 0);
        EXPECT_EQ(a.Height(), 0);
        a.setLeft(1);
        a.setTop(2);
        a.setWidth(3);
        a.setHeight(4);
    }
    EXPECT_EQ(dialog.geometry(), QRect(50, 60, 300, 200));
}

TEST_F(MovableControlTest, AWidgetThatIsGoneActsLikeNoObject) {
    auto* feld = new QWidget(&fenster);
    feld->setGeometry(1, 2, 3, 4);
    MovableControl a(feld);
    // The handle now outlives its widget and must notice that, not reach into freed memory.
    delete feld;
    EXPECT_EQ(a.Height(), 0);
    a.setHeight(10);  // no crash
}
