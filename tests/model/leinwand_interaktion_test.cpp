// Canvas handlers on the model alone: hit test, press, drag, release, pointer moves, wheel
// and space key, with plain pixel positions and modifier flags.
#include "model/leinwand_ansicht.h"
#include "model/leinwand_maus.h"
#include "model/leinwand_zoom.h"
#include "modell_hilfen.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LeinwandModell : public ::testing::Test {
protected:
    void SetUp() override {
        m.setzeDialog(&dialog);
        m.neuZeichnen = [this] { ++neuZeichnungen; };
        m.Canvas1Größe = [] { return QSizeF(1100, 416); };
    }
    // Offsets 0 and zoom 1: a pixel is a drawing unit.
    void ansichtNull(double zoom = 1.0) {
        m.ZoomFactor = zoom;
        m.OffsetX = 0;
        m.OffsetY = 0;
    }
    bool drücke(qint64 x, qint64 y) { return Canvas1_MouseDown(m, x, y, false, nullptr); }
    void ziehe(qint64 x, qint64 y, Tastenzustand t = {}) {
        Canvas1_MouseDrag(m, x, y, t, [this] { ++textStopps; });
    }

    SkriptDialog dialog;
    StavoraModell m;
    int neuZeichnungen = 0;
    int textStopps = 0;
};

TEST_F(LeinwandModell, PixelUndZeichnungseinheiten) {
    // Defaults: zoom 1, offsets 1, so the origin lies on pixel (1, 1).
    EXPECT_DOUBLE_EQ(PixelZuZeichnungX(m, 101), 100);
    EXPECT_DOUBLE_EQ(PixelZuZeichnungZ(m, 51), 50);
    m.ZoomFactor = 2;
    m.OffsetX = 100;
    m.OffsetY = 100;
    EXPECT_DOUBLE_EQ(PixelZuZeichnungX(m, 121), 10.5);
}

TEST_F(LeinwandModell, TrefferQuadratUndReihenfolge) {
    SetzeKnoten(m, 0, 0, 0);
    EXPECT_EQ(HoleKnotenAnPosition(m, 10, 10), 0);    // corner of the square, about 14.1 away
    EXPECT_EQ(HoleKnotenAnPosition(m, -10, 0), 0);
    EXPECT_EQ(HoleKnotenAnPosition(m, 10.5, 0), -1);
    EXPECT_EQ(HoleKnotenAnPosition(m, 12, 0), -1);    // on the drawn disc, out of reach
    EXPECT_EQ(HoleKnotenAnPosition(m, 0, 0, 0), -1);  // passed over
    SetzeKnoten(m, 1, 8, 0);
    EXPECT_EQ(HoleKnotenAnPosition(m, 8, 0), 0);      // the first in order wins, not the nearer
    EXPECT_EQ(HoleKnotenAnPosition(m, 8, 0, 0), 1);
    StavoraModell leer;
    EXPECT_EQ(HoleKnotenAnPosition(leer, 0, 0), -1);
}

TEST_F(LeinwandModell, DruckTreffbereichSkaliertMitZoom) {
    ansichtNull(2.0);
    SetzeKnoten(m, 0, 100, 100);
    EXPECT_TRUE(drücke(180, 220));
    EXPECT_EQ(m.selectedNodeID, 0);
    m.selectedNodeID = -1;
    EXPECT_TRUE(drücke(179, 200));  // px 89.5: empty space, a pan
    EXPECT_EQ(m.selectedNodeID, -1);
    EXPECT_TRUE(m.isPanning);
}

TEST_F(LeinwandModell, DruckFälle) {
    ansichtNull();
    // No nodes: a plain press pans, a context press declines and changes nothing.
    m.selectedNodeID = -1;
    EXPECT_FALSE(Canvas1_MouseDown(m, 5, 5, true, [](qint64, qint64) { FAIL(); }));
    EXPECT_FALSE(m.isPanning);
    EXPECT_EQ(neuZeichnungen, 0);
    EXPECT_TRUE(drücke(250, 120));
    EXPECT_TRUE(m.isPanning);
    EXPECT_EQ(m.LastMouseX, 250.0);
    EXPECT_EQ(m.LastMouseY, 120.0);
    EXPECT_EQ(neuZeichnungen, 1);
    Canvas1_MouseUp(m);
    EXPECT_FALSE(m.isPanning);

    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 80, 0);
    SetzeKnoten(m, 2, 160, 0);
    m.AktualisierenAlleElemente();

    // Select, then a press on the selected node starts a drag without a repaint.
    EXPECT_TRUE(drücke(3, -4));
    EXPECT_EQ(m.selectedNodeID, 0);
    const int vorher = neuZeichnungen;
    EXPECT_TRUE(drücke(0, 0));
    EXPECT_TRUE(m.isDraggingNode);
    EXPECT_EQ(m.selectedNodeID, 0);
    EXPECT_EQ(neuZeichnungen, vorher);
    // Its release without a drag: position kept, selection cleared, model refreshed.
    m.node.at(1).color = QColor(1, 2, 3);  // a result of an earlier calculation
    Canvas1_MouseUp(m);
    EXPECT_FALSE(m.isDraggingNode);
    EXPECT_EQ(m.selectedNodeID, -1);
    EXPECT_FALSE(m.node.at(1).color.has_value());  // the refresh drops every result
    EXPECT_EQ(m.node.at(0).x, 0.0);

    // Chain A-B-C needs the presses A, B, B, C; a bar runs from the node picked first.
    drücke(0, 0);
    drücke(80, 0);
    EXPECT_EQ(m.selectedNodeID, -1);
    drücke(80, 0);
    drücke(160, 0);
    ASSERT_EQ(m.beams.size(), 2u);
    EXPECT_EQ(m.beams.at(0).node1, 0);
    EXPECT_EQ(m.beams.at(0).node2, 1);
    EXPECT_EQ(m.beams.at(1).node1, 1);
    EXPECT_EQ(m.beams.at(1).node2, 2);
    EXPECT_EQ(m.UndoListe.size(), 2u);

    // A bar already joining the two (in the other direction): nothing added, selection cleared.
    drücke(160, 0);
    drücke(80, 0);
    EXPECT_EQ(m.beams.size(), 2u);
    EXPECT_EQ(m.UndoListe.size(), 2u);
    EXPECT_EQ(m.selectedNodeID, -1);
}

TEST_F(LeinwandModell, KontextDruck) {
    ansichtNull();
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 80, 0);
    m.selectedNodeID = 0;
    qint64 menüX = -1, menüY = -1, menüKnoten = -1;
    int zeichnungenImMenü = -1;
    EXPECT_TRUE(Canvas1_MouseDown(m, 85, 7, true, [&](qint64 x, qint64 y) {
        menüX = x;
        menüY = y;
        menüKnoten = m.selectedNodeID;
        zeichnungenImMenü = neuZeichnungen;
    }));
    EXPECT_EQ(menüX, 85);
    EXPECT_EQ(menüY, 7);
    EXPECT_EQ(menüKnoten, 1);  // the hit node, not the one selected before; no bar
    EXPECT_TRUE(m.beams.empty());
    EXPECT_EQ(neuZeichnungen, zeichnungenImMenü + 1);  // repaint after the menu
    EXPECT_FALSE(m.isPanning || m.isDraggingNode);
    // A context press on empty space keeps the selection.
    EXPECT_FALSE(Canvas1_MouseDown(m, 300, 300, true, nullptr));
    EXPECT_EQ(m.selectedNodeID, 1);
}

TEST_F(LeinwandModell, PanFolgtDemZeiger) {
    m.ZoomFactor = 3.0;
    m.isPanning = true;
    m.LastMouseX = 100;
    m.LastMouseY = 50;
    m.OffsetX = 10;
    m.OffsetY = 20;
    ziehe(115, 43);
    EXPECT_EQ(m.OffsetX, 25);
    EXPECT_EQ(m.OffsetY, 13);
    EXPECT_EQ(m.LastMouseX, 115);
    EXPECT_EQ(m.LastMouseY, 43);
    EXPECT_EQ(neuZeichnungen, 1);
    // Both flags: only the pan, the node stays and the formatting goes on.
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;
    m.isDraggingNode = true;
    ziehe(200, 200);
    EXPECT_EQ(m.node.at(0).x, 0.0);
    EXPECT_EQ(textStopps, 0);
}

TEST_F(LeinwandModell, KnotenZiehenRasterUndTasten) {
    ansichtNull();
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;
    m.isDraggingNode = true;
    struct Fall {
        Tastenzustand tasten;
        double x, z;
    } fälle[] = {
        {{}, 80, 0},
        {{true, false, false}, 80, 19},
        {{false, true, false}, 61, 0},
        {{true, true, false}, 80, 19},
    };
    for (const auto& f : fälle) {
        m.node.at(0).x = 500;
        ziehe(61, 19, f.tasten);
        EXPECT_EQ(m.node.at(0).x, f.x);
        EXPECT_EQ(m.node.at(0).z, f.z);
    }
    // Zoom and offsets count.
    m.ZoomFactor = 2;
    m.OffsetX = 100;
    m.OffsetY = 40;
    ziehe(180, 120);
    EXPECT_EQ(m.node.at(0).x, 40);
    EXPECT_EQ(m.node.at(0).z, 40);
    EXPECT_TRUE(m.UndoListe.empty());
    EXPECT_EQ(m.selectedNodeID, 0);
}

TEST_F(LeinwandModell, ZiehenOhneÄnderungZeichnetNicht) {
    ansichtNull();
    SetzeKnoten(m, 0, 80, 40);
    m.selectedNodeID = 0;
    m.isDraggingNode = true;
    for (auto [x, y] : {std::pair{61, 21}, {99, 59}, {80, 40}}) ziehe(x, y);
    EXPECT_EQ(neuZeichnungen, 0);
    EXPECT_EQ(textStopps, 3);  // the formatting is stopped on every event of a node drag
    // The centre goes to the snapped pointer; the grab offset is not kept.
    ziehe(80, 48, {true, false, false});
    EXPECT_EQ(m.node.at(0).z, 48);
    ziehe(80, 48);
    EXPECT_EQ(m.node.at(0).z, 40);
    EXPECT_EQ(neuZeichnungen, 2);
}

TEST_F(LeinwandModell, ZiehenOhneGültigenKnoten) {
    ansichtNull();
    m.isDraggingNode = true;
    m.selectedNodeID = -1;
    ziehe(40, 40);
    EXPECT_EQ(textStopps, 0);
    m.selectedNodeID = 7;  // gone: the formatting is stopped all the same, nothing else
    ziehe(40, 40);
    EXPECT_EQ(textStopps, 1);
    EXPECT_EQ(neuZeichnungen, 0);
    EXPECT_TRUE(m.node.empty());
}

TEST_F(LeinwandModell, AltZiehenDrehtDasLager) {
    ansichtNull();
    SetzeKnoten(m, 0, 80, 40, QStringLiteral("festlager_unten"));
    SetzeKnoten(m, 1, 400, 0, QStringLiteral("loslager_unten"));
    SetzeKnoten(m, 2, 800, 0, QStringLiteral("festlager_oben"));  // a third support: no check
    m.selectedNodeID = 0;
    m.isDraggingNode = true;
    const Tastenzustand alt{false, false, true};
    struct Fall {
        int x, y;
        const char* art;
    } fälle[] = {{120, 40, "festlager_rechts"}, {40, 40, "festlager_links"}, {80, 0, "festlager_oben"},
                 {120, 80, "festlager_unten"},  {40, 0, "festlager_oben"}};
    for (const auto& f : fälle) {
        ziehe(f.x, f.y, alt);
        EXPECT_EQ(m.node.at(0).support, QString::fromLatin1(f.art)) << f.x << "," << f.y;
        EXPECT_EQ(m.node.at(0).x, 80);
        EXPECT_EQ(m.node.at(0).z, 40);
    }
    EXPECT_TRUE(dialog.protokoll.empty());
    // Released Alt: the node jumps to the pointer at the next event.
    ziehe(120, 80);
    EXPECT_EQ(m.node.at(0).x, 120);
    Canvas1_MouseUp(m);
    EXPECT_EQ(m.node.at(0).support, QStringLiteral("festlager_oben"));
    EXPECT_TRUE(m.UndoListe.empty());
}

TEST_F(LeinwandModell, GedrehteLagerart) {
    EXPECT_EQ(GedrehteLagerart(QStringLiteral("LOSLAGER_oben"), 5, 1), QStringLiteral("loslager_rechts"));
    EXPECT_EQ(GedrehteLagerart(QStringLiteral("FestLager_links"), 0, 3), QStringLiteral("festlager_unten"));
    EXPECT_EQ(GedrehteLagerart(QStringLiteral("gelenk"), 5, 0), QStringLiteral("gelenk"));
    // A node without support moves as without Alt.
    ansichtNull();
    SetzeKnoten(m, 0, 0, 0);
    m.selectedNodeID = 0;
    m.isDraggingNode = true;
    ziehe(40, 0, {false, false, true});
    EXPECT_EQ(m.node.at(0).x, 40);
    // A support of another kind: neither moved nor changed, but stored and repainted.
    m.node.at(0).support = QStringLiteral("gelenk");
    const int vorher = neuZeichnungen;
    ziehe(120, 0, {false, false, true});
    EXPECT_EQ(m.node.at(0).x, 40);
    EXPECT_EQ(m.node.at(0).support, QStringLiteral("gelenk"));
    EXPECT_EQ(neuZeichnungen, vorher + 1);
}

TEST_F(LeinwandModell, ZeigerMerktPixel) {
    m.ZoomFactor = 2;
    m.OffsetX = 100;
    m.OffsetY = 50;
    Canvas1_MouseMove(m, 260, 210, false);
    EXPECT_EQ(m.cursorX, 260.0);
    EXPECT_EQ(m.cursorY, 210.0);
    EXPECT_EQ(neuZeichnungen, 1);
    // The node addition at the pointer maps these pixels: drawing (80, 80).
    m.FügehinzuKnoten(true);
    ASSERT_EQ(m.node.size(), 1u);
    EXPECT_EQ(m.node.begin()->second.x, 80);
    EXPECT_EQ(m.node.begin()->second.z, 80);
    // Without Alt the selection stays wherever the pointer goes.
    m.selectedNodeID = m.node.begin()->first;
    Canvas1_MouseMove(m, 0, 0, false);
    EXPECT_EQ(m.selectedNodeID, m.node.begin()->first);
}

TEST_F(LeinwandModell, AltKetteÜberKnoten) {
    ansichtNull();
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 80, 0);
    SetzeKnoten(m, 2, 160, 0);
    m.AktualisierenAlleElemente();
    const std::pair<int, qint64> schritte[] = {
        {2, 0},    // first in A's reach: A selected
        {-2, 0},   // still on A: passed over
        {40, 0},   // between: nothing
        {78, -1},  // B reached: bar A->B, selection cleared
        {81, 1},   // still on B: B selected
        {158, -1}, // C reached: bar B->C
        {160, 2},
    };
    for (const auto& [x, auswahl] : schritte) {
        Canvas1_MouseMove(m, x, 0, true);
        EXPECT_EQ(m.selectedNodeID, auswahl) << "x = " << x;
    }
    ASSERT_EQ(m.beams.size(), 2u);
    EXPECT_EQ(m.beams.at(0).node1, 0);
    EXPECT_EQ(m.beams.at(0).node2, 1);
    EXPECT_EQ(m.beams.at(1).node1, 1);
    EXPECT_EQ(m.beams.at(1).node2, 2);
    EXPECT_EQ(m.UndoListe.size(), 2u);
    EXPECT_EQ(m.cursorX, 160.0);
}

TEST_F(LeinwandModell, AltWechseltZwischenNahenKnoten) {
    ansichtNull();
    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 8, 0);
    m.AktualisierenAlleElemente();
    const qint64 erwartet[] = {0, -1, 0, -1, 0};
    for (qint64 e : erwartet) {
        Canvas1_MouseMove(m, 4, 0, true);
        EXPECT_EQ(m.selectedNodeID, e);
    }
    EXPECT_EQ(m.beams.size(), 1u);
    EXPECT_EQ(m.UndoListe.size(), 1u);
}

TEST_F(LeinwandModell, RadZoomSchritteUndGrenzen) {
    struct Fall {
        double von;
        qint64 dy;
        bool control;
        double nach;
    } fälle[] = {
        {1.0, -1, false, 1.1}, {1.0, -1, true, 2.0}, {1.0, 1, false, 0.9}, {1.0, 1, true, 0.5},
        {1.0, -3, false, 1.1}, {1.0, 3, false, 0.9}, {4.5, -1, true, 5.0}, {5.0, -1, false, 5.0},
        {0.5, 1, false, 0.5},  {1.7, 0, true, 1.7},
    };
    for (const auto& f : fälle) {
        m.ZoomFactor = f.von;
        m.OffsetX = 0;
        m.OffsetY = 0;
        EXPECT_TRUE(Canvas1_MouseWheel(m, 300, 200, 0, f.dy, f.control));
        EXPECT_DOUBLE_EQ(m.ZoomFactor, f.nach) << f.von << " " << f.dy;
    }
    // No rounding to the step: five steps down from 1.0 are not yet 0.5.
    m.ZoomFactor = 1.0;
    for (int i = 0; i < 5; ++i) Canvas1_MouseWheel(m, 0, 0, 0, 1, false);
    EXPECT_GT(m.ZoomFactor, 0.5);
    Canvas1_MouseWheel(m, 0, 0, 0, 1, false);
    EXPECT_EQ(m.ZoomFactor, 0.5);
    m.ZoomFactor = 1.0;
    for (int i = 0; i < 41; ++i) Canvas1_MouseWheel(m, 0, 0, 0, -1, false);
    EXPECT_EQ(m.ZoomFactor, 5.0);
}

TEST_F(LeinwandModell, RadHältDenPunktUnterDemZeiger) {
    ansichtNull();
    EXPECT_TRUE(Canvas1_MouseWheel(m, 200, 100, 0, -1, true));
    EXPECT_EQ(m.ZoomFactor, 2.0);
    EXPECT_EQ(m.OffsetX, -200);
    EXPECT_EQ(m.OffsetY, -100);
    // Any view: the drawing point under the pointer stays there, in and out.
    m.OffsetX = 37;
    m.OffsetY = -12;
    for (qint64 dy : {-1, -1, 1, 1, 1}) {
        const double wx = PixelZuZeichnungX(m, 431), wz = PixelZuZeichnungZ(m, 77);
        Canvas1_MouseWheel(m, 431, 77, 0, dy, false);
        EXPECT_NEAR(wx * m.ZoomFactor + m.OffsetX, 431, 1e-9);
        EXPECT_NEAR(wz * m.ZoomFactor + m.OffsetY, 77, 1e-9);
    }
    // The pointer state and the selection are left alone.
    m.selectedNodeID = 3;
    m.isPanning = true;
    Canvas1_MouseWheel(m, 5, 5, 0, -1, false);
    EXPECT_EQ(m.selectedNodeID, 3);
    EXPECT_TRUE(m.isPanning);
}

TEST_F(LeinwandModell, LeertasteZentriert) {
    // Other keys: not handled, nothing changed, no repaint.
    m.ZoomFactor = 2.5;
    for (const char* taste : {"a", "1", "\r", "\x1b", ""}) EXPECT_FALSE(Canvas1_KeyDown(m, QString::fromLatin1(taste)));
    EXPECT_EQ(m.ZoomFactor, 2.5);
    EXPECT_EQ(neuZeichnungen, 0);

    // No node: the origin goes to the middle of the canvas (the view reset puts it at 0, 0).
    EXPECT_TRUE(Canvas1_KeyDown(m, QStringLiteral(" ")));
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.OffsetX, 550);
    EXPECT_EQ(m.OffsetY, 208);
    EXPECT_EQ(neuZeichnungen, 1);

    SetzeKnoten(m, 0, 0, 0);
    SetzeKnoten(m, 1, 400, 0);
    SetzeKnoten(m, 2, 0, -200);
    m.ZoomFactor = 2.5;
    m.selectedNodeID = 1;
    m.isDraggingNode = true;
    EXPECT_TRUE(Canvas1_KeyDown(m, QStringLiteral(" ")));
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.OffsetX, 350);
    EXPECT_EQ(m.OffsetY, 308);
    EXPECT_EQ(m.selectedNodeID, 1);
    EXPECT_TRUE(m.isDraggingNode);
    EXPECT_TRUE(Canvas1_KeyDown(m, QStringLiteral(" ")));  // twice = once
    EXPECT_EQ(m.OffsetX, 350);
    EXPECT_EQ(m.OffsetY, 308);

    m.node.clear();
    SetzeKnoten(m, 0, 120, 80);
    m.Canvas1Größe = [] { return QSizeF(1100, 417); };
    Canvas1_KeyDown(m, QStringLiteral(" "));
    EXPECT_EQ(m.OffsetX, 430);
    EXPECT_EQ(m.OffsetY, 128.5);
}

}  // namespace
