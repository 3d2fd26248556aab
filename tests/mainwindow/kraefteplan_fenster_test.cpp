#include "support/test_ausgabe.h"
#include "forceplan/gui/kraefteplan.h"
#include "forceplan/gui/kraefteplan_leinwand.h"
#include "forceplan/gui/zeige_kraefteplan.h"
#include "forceplan/testknoten.h"
#include "support/gui/anwendungsschrift.h"
#include "support/gui/gui_hilfe.h"
#include "support/skript_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A force plan window over a test node model, its messages answered by a script and its
// searches repeatable.
class KraefteplanTest : public ::testing::Test {
protected:
    void SetUp() override { GuiApp(); }
    void TearDown() override { w.reset(); }

    KräftePlan& fenster(qint64 selectedID = 0) {
        w = std::make_unique<KräftePlan>(t.m, nullptr, &dialog);
        w->neueZufallsquelle = [] { return ZufallsquelleMitStartwert(7); };
        w->selectedID = selectedID;
        return *w;
    }
    // Shows the window and lets its first search (activation) finish.
    void zeigeUndWarte() {
        w->show();
        ASSERT_TRUE(WarteBisFreigelegt(*w));
        ASSERT_TRUE(WarteBis([&] { return w->SimulationsThreadLäuft() || w->SimulationBeendet; }))
            << "Aktivierung startet die Suche";
        ASSERT_TRUE(WarteBis([&] { return w->SimulationBeendet && !w->SimulationsThreadLäuft(); }));
    }
    QString knopf() const { return w->Button1()->text(); }

    Testknoten t;
    SkriptDialog dialog;
    std::unique_ptr<KräftePlan> w;
};

Kräftepolygonlösung Lösung(double summe) {
    Kräftepolygonlösung l;
    l.innenwinkelSumme = summe;
    return l;
}

void Tippe(QWidget* ziel, Qt::Key taste, const QString& text) {
    QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &runter);
    QKeyEvent hoch(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &hoch);
}

void Tippe(QWidget* ziel, const QString& zeichen) {
    for (QChar c : zeichen) {
        Qt::Key taste = Qt::Key_unknown;
        if (c.isDigit()) taste = static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
        else if (c == QLatin1Char('.')) taste = Qt::Key_Period;
        else if (c == QLatin1Char('-')) taste = Qt::Key_Minus;
        else if (c == QLatin1Char(',')) taste = Qt::Key_Comma;
        else if (c == QLatin1Char(' ')) taste = Qt::Key_Space;
        else if (c.isLetter()) taste = static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        Tippe(ziel, taste, QString(c));
    }
}

// One notch of the wheel over a widget; towards the user when nachUnten.
void Rad(QWidget* ziel, bool nachUnten) {
    const QPointF pos(5, 5);
    QWheelEvent e(pos, ziel->mapToGlobal(pos), QPoint(), QPoint(0, nachUnten ? -120 : 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ziel, &e);
}

}  // namespace

// At a font whose captions fit their designed boxes every control sits at its designed place.
constexpr double kKleineSchrift = 7;

TEST_F(KraefteplanTest, NeuesFensterHatSeineStartwerteUndSteuerelemente) {
    const AnwendungsSchrift schrift(kKleineSchrift);
    KräftePlan& f = fenster(-1);
    EXPECT_EQ(f.aktuelleLösungsID, -1);
    EXPECT_EQ(f.CanvasWidth, 200);
    EXPECT_EQ(f.MaxAnzahlSimulationen, 500);
    EXPECT_EQ(f.MaxPfeillänge, 60.0);
    EXPECT_EQ(f.ZoomFactor, 1.0);
    EXPECT_EQ(f.OffsetX, 1.0);
    EXPECT_EQ(f.OffsetY, 1.0);
    EXPECT_EQ(f.lastMouseX, 0);
    EXPECT_TRUE(f.NurMaxWinkelLösungen);
    EXPECT_TRUE(f.NurOhneKreuzung);
    EXPECT_FALSE(f.PopupKnotenZuID.has_value());
    EXPECT_FALSE(f.SimulationsThreadLäuft());  // building the window starts nothing
    EXPECT_FALSE(f.SimulationBeendet);

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kräfteplan"));
    EXPECT_EQ(f.size(), QSize(900, 500));
    EXPECT_EQ(f.minimumSize(), QSize(900, 500));
    EXPECT_EQ(f.Canvas1()->geometry(), QRect(0, 122, 900, 380));
    EXPECT_EQ(f.Canvas1()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.Separator1()->parentWidget(), f.Canvas1());
    EXPECT_EQ(f.Button1()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(f.Button1()->isEnabled());
    EXPECT_TRUE(f.Button1()->isDefault());
    EXPECT_EQ(f.PopupMenu1()->count(), 0);
    EXPECT_EQ(f.PopupMenu1()->currentIndex(), -1);
    EXPECT_EQ(f.PopupMenu2()->count(), 5);
    EXPECT_EQ(f.PopupMenu2()->currentText(), QStringLiteral("500"));
    EXPECT_EQ(f.Label3()->text(), QStringLiteral("Simulationen:"));
    EXPECT_EQ(f.Label2()->text(), QStringLiteral("Knoten wählen:"));
    EXPECT_EQ(f.GroupBox1()->title(), QStringLiteral("Optionen"));
    EXPECT_EQ(f.TextField1()->text(), QStringLiteral("60"));
    EXPECT_EQ(f.TextField1()->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(f.Label1()->text(), QStringLiteral("mm"));
    EXPECT_EQ(f.ComboBox1()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(f.ComboBox1()->count(), 7);
    EXPECT_EQ(f.Label4()->text(), QStringLiteral("Schriftgrösse"));
    EXPECT_FALSE(f.CheckBox1()->isChecked());
    EXPECT_TRUE(f.CheckBox2()->isChecked());
    EXPECT_TRUE(f.CheckBox3()->isChecked());
    EXPECT_TRUE(f.CheckBox4()->isChecked());
    EXPECT_EQ(f.CheckBox1()->text(), QStringLiteral("Proportional umrechnen und der längste Pfeil ist"));
    EXPECT_EQ(f.CheckBox2()->text(), QStringLiteral("Nur Polygone mit Max. Winkelsumme"));
    EXPECT_EQ(f.CheckBox3()->text(), QStringLiteral("Winkel anzeigen"));
    EXPECT_EQ(f.CheckBox4()->text(), QStringLiteral("Vermeide kreuzenden Pfeile"));
    // Option controls sit at their window places inside the group.
    EXPECT_EQ(f.TextField1()->mapTo(&f, QPoint(0, 0)), QPoint(353, 79));

    // Focus order: the top row, then the option group.
    f.show();
    ASSERT_TRUE(WarteBisFreigelegt(f));
    QWidget* w0 = f.PopupMenu2();
    std::vector<QWidget*> reihe;
    for (QWidget* w = w0; reihe.size() < 9; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && w->isVisible() && !w->focusProxy()) reihe.push_back(w);
    const std::vector<QWidget*> erwartet{f.PopupMenu2(), f.PopupMenu1(), f.Button1(),    f.CheckBox2(), f.CheckBox3(),
                                         f.ComboBox1(),  f.CheckBox1(),  f.TextField1(), f.CheckBox4()};
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_TRUE(reihe[i] == erwartet[i] || reihe[i]->parentWidget() == erwartet[i]) << i;
    EXPECT_EQ(f.CanvasWidth, 900);  // the canvas reports its width when it opens
}

TEST_F(KraefteplanTest, DieSteuerelementeFolgenIhrenKanten) {
    const AnwendungsSchrift schrift(kKleineSchrift);
    KräftePlan& f = fenster(-1);
    f.show();
    ASSERT_TRUE(WarteBisFreigelegt(f));
    f.resize(1000, 650);
    ASSERT_TRUE(WarteBis([&] { return f.Canvas1()->width() == 1000; }));
    EXPECT_EQ(f.Canvas1()->geometry(), QRect(0, 122, 1000, 530));
    EXPECT_EQ(f.Separator1()->width(), 1000);
    EXPECT_EQ(f.Button1()->geometry(), QRect(755, 8, 233, 20));
    EXPECT_EQ(f.PopupMenu1()->geometry(), QRect(346, 8, 162, 20));
    EXPECT_EQ(f.GroupBox1()->geometry(), QRect(13, 30, 875, 87));
    EXPECT_EQ(f.CanvasWidth, 1000);
    f.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(f.width(), 900);
    EXPECT_GE(f.height(), 500);
}

// At the desktop's font and at larger ones the captions fit and each row reads as before:
// "Proportional umrechnen und der längste Pfeil ist" [60] "mm" stay together, the right-bound
// controls keep their distance to the right edge, nothing overlaps, and the window still
// holds the option group.
TEST_F(KraefteplanTest, BeschriftungenPassenUndDieZeilenBleibenBeisammen) {
    for (const double punkte : {0.0, 12.0, 20.0}) {
        const AnwendungsSchrift schrift(punkte);
        KräftePlan& f = fenster(-1);
        f.show();
        ASSERT_TRUE(WarteBisFreigelegt(f));
        auto platz = [&](QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
        auto ende = [&](QWidget* w) { return platz(w).x() + w->width(); };
        for (QWidget* w : {static_cast<QWidget*>(f.Label2()), static_cast<QWidget*>(f.Label3()),
                           static_cast<QWidget*>(f.Label4()), static_cast<QWidget*>(f.Label1())}) {
            auto* l = static_cast<QLabel*>(w);
            EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << l->text().toStdString();
        }
        const std::vector<std::vector<QWidget*>> reihen = {
            {f.Label3(), f.PopupMenu2(), f.Label2(), f.PopupMenu1(), f.Button1()},
            {f.CheckBox2(), f.CheckBox4(), f.Label4(), f.ComboBox1()},
            {f.CheckBox1(), f.TextField1(), f.Label1(), f.CheckBox3()},
        };
        for (const auto& reihe : reihen)
            for (std::size_t i = 1; i < reihe.size(); ++i)
                EXPECT_LT(ende(reihe[i - 1]), platz(reihe[i]).x())
                    << punkte << " " << reihe[i]->objectName().toStdString();
        EXPECT_EQ(platz(f.Label3()).x(), 13);
        EXPECT_EQ(platz(f.CheckBox1()).x(), 33);
        // The field moves only as far as the grown check box needs.
        const int abstand = std::min(12, f.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        EXPECT_EQ(platz(f.TextField1()).x(), std::max(353, ende(f.CheckBox1()) + abstand));
        EXPECT_EQ(platz(f.Label1()).x() - ende(f.TextField1()), 12);  // "mm" follows its field
        EXPECT_EQ(f.TextField1()->size(), QSize(80, 20));
        EXPECT_EQ(ende(f.Label4()), platz(f.ComboBox1()).x() - 12);
        EXPECT_EQ(ende(f.ComboBox1()), ende(f.GroupBox1()) - 20);
        EXPECT_EQ(ende(f.CheckBox3()), ende(f.GroupBox1()) - 20);
        EXPECT_EQ(ende(f.Button1()), f.width() - 12);
        EXPECT_LE(ende(f.GroupBox1()), f.width() - 12);
        EXPECT_EQ(f.minimumWidth(), f.width());

        // A long count widens the button towards the node selector, its right end in place.
        const int rechts = ende(f.Button1());
        f.Lösungen.resize(10000);
        f.aktuelleLösungsID = 9999;
        f.SimulationBeendet = true;
        f.SimulationsThread_UserInterfaceUpdate();
        EXPECT_EQ(f.Button1()->text(), QStringLiteral("Nächste Lösung (10000/10000)"));
        EXPECT_GE(f.Button1()->width(), f.Button1()->sizeHint().width());
        EXPECT_EQ(ende(f.Button1()), rechts);
        EXPECT_LT(ende(f.PopupMenu1()), platz(f.Button1()).x());
        w.reset();
    }
}

TEST_F(KraefteplanTest, SucheAufKleinemKnotenZeigtLösungenUndSchrittweise) {
    DreiPfeile(t);
    fenster(0);
    zeigeUndWarte();
    const qint64 n = static_cast<qint64>(w->Lösungen.size());
    ASSERT_GE(n, 1);
    EXPECT_EQ(w->aktuelleLösungsID, 0);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (1/") + QString::number(n) + QStringLiteral(")"));
    EXPECT_TRUE(w->Button1()->isEnabled());
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    // The node list was filled and its row made the node active.
    EXPECT_EQ(w->PopupMenu1()->count(), static_cast<int>(t.m.node.size()));
    EXPECT_EQ(w->PopupMenu1()->currentIndex(), 0);
    EXPECT_EQ(w->selectedID, 0);
    EXPECT_EQ(w->AnzahlPermutationen, 2);  // three arrows: (3 - 1)! orders
    // The bars of the node carry their own id.
    for (const auto& [id, stab] : t.m.beams) EXPECT_EQ(stab.id, id);

    // A second activation starts nothing.
    w->Event_Activated();
    EXPECT_FALSE(w->SimulationsThreadLäuft());

    // Stepping with the button, wrapping at the end.
    for (qint64 i = 1; i <= n; ++i) {
        w->Button1()->click();
        EXPECT_EQ(w->aktuelleLösungsID, i % n);
        EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (%1/%2)").arg(i % n + 1).arg(n));
    }
    // Return presses the default button; Escape neither steps nor closes the window.
    const qint64 vorher = w->aktuelleLösungsID;
    Tippe(w.get(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w->aktuelleLösungsID, (vorher + 1) % n);
    Tippe(w.get(), Qt::Key_Escape, QString());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->aktuelleLösungsID, (vorher + 1) % n);
    // The canvas shows the solution on view.
    w->grab().save(QDir(TestAusgabeOrdner()).filePath(QStringLiteral("kraefteplan_fenster_ganz.png")));
    const QImage bild = w->Canvas1()->grab().toImage();
    bild.save(QDir(TestAusgabeOrdner()).filePath(QStringLiteral("kraefteplan_fenster.png")));
    int dunkel = 0;
    for (int y = 10; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 180) ++dunkel;
    EXPECT_GT(dunkel, 50);
}

TEST_F(KraefteplanTest, StopNurMitStopBeschriftungSonstWeiterschalten) {
    KräftePlan& f = fenster(-1);
    // "Stop": a press only asks the search to stop.
    f.Lösungen = {Lösung(1), Lösung(2), Lösung(3), Lösung(4), Lösung(5)};
    f.Button1()->click();
    EXPECT_TRUE(f.Stoppen);
    EXPECT_EQ(f.aktuelleLösungsID, -1);
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));

    // A wheel step makes it a stepping button; the steps wrap both ways.
    EXPECT_TRUE(f.Canvas1_MouseWheel(0, 0, 0, -1, false));
    EXPECT_EQ(f.aktuelleLösungsID, 0);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (1/5)"));
    f.Canvas1_MouseWheel(0, 0, 0, 3, false);
    EXPECT_EQ(f.aktuelleLösungsID, 4);
    f.Button1()->click();
    EXPECT_EQ(f.aktuelleLösungsID, 0);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (1/5)"));
    f.Canvas1_MouseWheel(0, 0, 0, -3, false);
    EXPECT_EQ(f.aktuelleLösungsID, 1);

    // From -1 backwards with four solutions: index 2; a purely horizontal movement keeps it.
    f.Lösungen.resize(4);
    f.aktuelleLösungsID = -1;
    f.Canvas1_MouseWheel(0, 0, 0, 1, false);
    EXPECT_EQ(f.aktuelleLösungsID, 2);
    f.aktuelleLösungsID = -1;
    f.Canvas1_MouseWheel(0, 0, 5, 0, false);
    EXPECT_EQ(f.aktuelleLösungsID, -1);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (0/4)"));

    // No solutions: neither press nor wheel changes anything.
    f.Lösungen.clear();
    f.aktuelleLösungsID = 1;
    f.Button1()->click();
    EXPECT_TRUE(f.Canvas1_MouseWheel(0, 0, 0, -1, false));
    EXPECT_EQ(f.aktuelleLösungsID, 1);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (0/4)"));
}

TEST_F(KraefteplanTest, ZoomUndVerschiebenDerZeichnung) {
    KräftePlan& f = fenster(-1);
    EXPECT_TRUE(f.Canvas1_MouseWheel(100, 50, 0, -1, true));
    EXPECT_NEAR(f.ZoomFactor, 1.1, 1e-12);
    EXPECT_NEAR(f.OffsetX, -8.9, 1e-9);
    EXPECT_NEAR(f.OffsetY, -3.9, 1e-9);
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));
    for (int i = 0; i < 150; ++i) f.Canvas1_MouseWheel(10, 10, 0, -1, true);
    EXPECT_EQ(f.ZoomFactor, 10.0);
    for (int i = 0; i < 150; ++i) f.Canvas1_MouseWheel(10, 10, 0, 1, true);
    EXPECT_EQ(f.ZoomFactor, 0.1);

    f.OffsetX = 1.0;
    f.OffsetY = 1.0;
    f.Canvas1_MouseDrag(50, 50);  // no press: nothing
    EXPECT_EQ(f.OffsetX, 1.0);
    EXPECT_TRUE(f.Canvas1_MouseDown(10, 10));
    f.Canvas1_MouseDrag(25, 20);
    f.Canvas1_MouseDrag(40, 30);
    EXPECT_EQ(f.OffsetX, 31.0);
    EXPECT_EQ(f.OffsetY, 21.0);
    f.Canvas1_MouseDrag(10, 10);  // back to the start of the press
    EXPECT_EQ(f.OffsetX, 1.0);
    f.Canvas1_MouseUp(10, 10);
    EXPECT_FALSE(f.isPanning);
    f.Canvas1_MouseDrag(80, 80);
    EXPECT_EQ(f.OffsetX, 1.0);
}

TEST_F(KraefteplanTest, KnotenOhneLösungMeldetUndSperrtDenKnopf) {
    t.last(10.0, 90.0);  // a single load never closes
    fenster(0);
    zeigeUndWarte();
    ASSERT_TRUE(WarteBis([&] { return !w->Button1()->isEnabled(); }));
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Es konnte keine gültige Lösung gefunden werden.")});
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));
    EXPECT_EQ(w->aktuelleLösungsID, -1);
    EXPECT_TRUE(w->Lösungen.empty());
}

TEST_F(KraefteplanTest, OhneKnotenBleibtDasFensterUntätig) {
    t.m.node.clear();
    KräftePlan& f = fenster(-1);
    f.Event_Activated();
    EXPECT_FALSE(f.SimulationsThreadLäuft());
    f.Button1()->setText(QStringLiteral("x"));
    WarteBis([&] { return f.Button1()->text() == QStringLiteral("Stop"); });
    EXPECT_EQ(f.Button1()->text(), QStringLiteral("Stop"));  // the run's last update
    EXPECT_FALSE(f.SimulationBeendet);
    EXPECT_TRUE(f.PopupKnotenZuID.has_value());
    EXPECT_TRUE(f.PopupKnotenZuID->empty());
    EXPECT_EQ(f.PopupMenu1()->count(), 0);
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    EXPECT_FALSE(f.PopupMenu1_MouseWheel(f.PopupMenu1(), 1));
    EXPECT_FALSE(f.PopupMenu1_MouseWheel(f.PopupMenu1(), -1));
}

TEST_F(KraefteplanTest, KnotenlisteZeigtNamenUndWähltDenAktivenKnoten) {
    t.m.node.clear();
    for (qint64 id : {0, 2, 5}) t.m.node[id] = KnotenDaten{};
    KräftePlan& f = fenster(5);
    f.FüllePopupMitKnoten(f.PopupMenu1());
    QStringList zeilen;
    for (int i = 0; i < f.PopupMenu1()->count(); ++i) zeilen << f.PopupMenu1()->itemText(i);
    EXPECT_EQ(zeilen, (QStringList{"1", "3", "6"}));
    ASSERT_TRUE(f.PopupKnotenZuID);
    EXPECT_EQ(*f.PopupKnotenZuID->find(1), 2);
    EXPECT_EQ(f.PopupMenu1()->currentIndex(), 2);
    EXPECT_EQ(f.selectedID, 5);

    // No node chosen in the main window: the first listed node becomes the active one.
    t.m.isRömisch = true;
    t.m.node.at(2).name = QStringLiteral("  Auflager ");
    f.selectedID = -1;
    f.FüllePopupMitKnoten(f.PopupMenu1());
    zeilen.clear();
    for (int i = 0; i < f.PopupMenu1()->count(); ++i) zeilen << f.PopupMenu1()->itemText(i);
    EXPECT_EQ(zeilen, (QStringList{"I", "Auflager", "VI"}));
    EXPECT_EQ(f.PopupMenu1()->currentIndex(), 0);
    EXPECT_EQ(f.selectedID, 0);

    // The wheel steps the active node, wrapping.
    f.PopupMenu1()->setCurrentIndex(1);
    EXPECT_EQ(f.selectedID, 2);
    Rad(f.PopupMenu1(), true);
    EXPECT_EQ(f.selectedID, 5);
    Rad(f.PopupMenu1(), true);
    EXPECT_EQ(f.selectedID, 0);
    Rad(f.PopupMenu1(), false);
    EXPECT_EQ(f.selectedID, 5);
}

TEST_F(KraefteplanTest, SuchoptionenSetzenWerteUndStartenNeu) {
    DreiPfeile(t);
    KräftePlan& f = fenster(0);
    Rad(f.PopupMenu2(), true);
    EXPECT_EQ(f.PopupMenu2()->currentText(), QStringLiteral("1000"));
    EXPECT_EQ(f.MaxAnzahlSimulationen, 1000);
    EXPECT_FALSE(f.SimulationBeendet);
    const qint64 lauf = f.aktuellerLauf();
    EXPECT_GE(lauf, 1);
    Rad(f.PopupMenu2(), true);
    EXPECT_EQ(f.MaxAnzahlSimulationen, 99999999);
    EXPECT_GT(f.aktuellerLauf(), lauf);  // a new run replaced the old one
    Rad(f.PopupMenu2(), true);
    EXPECT_EQ(f.PopupMenu2()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(f.MaxAnzahlSimulationen, 10);
    Rad(f.PopupMenu2(), false);
    EXPECT_EQ(f.MaxAnzahlSimulationen, 99999999);

    f.CheckBox4()->setChecked(false);
    EXPECT_FALSE(f.NurOhneKreuzung);
    f.CheckBox2()->setChecked(false);
    EXPECT_FALSE(f.NurMaxWinkelLösungen);
    EXPECT_TRUE(f.SimulationsThreadLäuft());
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet; }));
    // Both senses of the triangle are solutions once the filter is off.
    EXPECT_EQ(f.Lösungen.size(), 2u);
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (1/2)"));
}

TEST_F(KraefteplanTest, ZahlenfelderFilternTastenUndSetzenDiePfeillänge) {
    KräftePlan& f = fenster(-1);
    QLineEdit* feld = f.TextField1();
    feld->setCursorPosition(2);
    for (int i = 0; i < 2; ++i) Tippe(feld, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(feld->text(), QString());
    EXPECT_EQ(f.MaxPfeillänge, 60.0);
    Tippe(feld, QStringLiteral("8"));
    EXPECT_EQ(f.MaxPfeillänge, 8.0);
    Tippe(feld, QStringLiteral("0"));
    EXPECT_EQ(f.MaxPfeillänge, 80.0);
    feld->clear();
    Tippe(feld, QStringLiteral("12.a-, 5."));
    EXPECT_EQ(feld->text(), QStringLiteral("12.5"));
    EXPECT_EQ(f.MaxPfeillänge, 12.5);
    feld->selectAll();
    Tippe(feld, QStringLiteral("."));  // would replace the only "." but is swallowed all the same
    EXPECT_EQ(feld->text(), QStringLiteral("12.5"));
    Tippe(feld, Qt::Key_Delete, QString(QChar(0x7f)));
    Tippe(feld, Qt::Key_Left, QString());
    EXPECT_EQ(feld->text(), QStringLiteral("12.5"));
    feld->setText(QStringLiteral("-5"));  // pasted text passes no filter
    EXPECT_EQ(f.MaxPfeillänge, 60.0);
    EXPECT_EQ(feld->text(), QStringLiteral("-5"));

    QLineEdit* größe = f.ComboBox1()->lineEdit();
    ASSERT_NE(größe, nullptr);
    größe->end(false);
    Tippe(größe, QStringLiteral(".."));
    EXPECT_EQ(f.ComboBox1()->currentText(), QStringLiteral("12."));
    Tippe(größe, QStringLiteral("x"));
    EXPECT_EQ(f.ComboBox1()->currentText(), QStringLiteral("12."));
    EXPECT_FALSE(f.SimulationsThreadLäuft());  // the entries never start a search
}

TEST_F(KraefteplanTest, AnzeigeoptionenZeichnenNurNeu) {
    DreiPfeile(t);
    fenster(0);
    zeigeUndWarte();
    const auto vorher = w->Lösungen;
    const qint64 index = w->aktuelleLösungsID;
    const QString beschriftung = knopf();
    w->CheckBox1()->setChecked(true);
    w->CheckBox3()->setChecked(false);
    Rad(w->ComboBox1(), false);
    EXPECT_EQ(w->ComboBox1()->currentText(), QStringLiteral("10"));
    w->ComboBox1()->setCurrentIndex(6);
    Rad(w->ComboBox1(), true);
    EXPECT_EQ(w->ComboBox1()->currentText(), QStringLiteral("8"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->SimulationsThreadLäuft());
    EXPECT_EQ(w->Lösungen, vorher);
    EXPECT_EQ(w->aktuelleLösungsID, index);
    EXPECT_EQ(knopf(), beschriftung);
    const auto z = w->Zeichenzustand();
    EXPECT_TRUE(z.optionen.Proportional);
    EXPECT_FALSE(z.optionen.WinkelAnzeigen);
    EXPECT_EQ(z.optionen.Schriftgröße, QStringLiteral("8"));
    EXPECT_EQ(z.Lösungen, &w->Lösungen);
}

TEST_F(KraefteplanTest, NeustartVerwirftDenAltenLaufUndSchliessenHältDieSucheAn) {
    // A node with many loads in balance: a long search.
    for (int i = 0; i < 9; ++i) t.last(10.0, i * 40.0);
    KräftePlan& f = fenster(0);
    f.MaxAnzahlSimulationen = 99999999;
    f.SimulationsThread_Run();
    ASSERT_TRUE(f.SimulationsThreadLäuft());
    ASSERT_TRUE(WarteBis([&] { return f.AnzahlGefundeneLösungen > 0; }));
    f.StarteSucheNeu();
    EXPECT_TRUE(f.Lösungen.empty());
    EXPECT_FALSE(f.SimulationBeendet);
    Warte(50);
    // Still the new run; nothing of the old one came in.
    EXPECT_TRUE(f.SimulationsThreadLäuft());
    EXPECT_FALSE(f.SimulationBeendet);
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));

    // The user asks to stop: the search ends with what it found.
    f.Button1()->click();
    EXPECT_TRUE(f.Stoppen);
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet; }));
    EXPECT_FALSE(f.Stoppen);

    f.StarteSucheNeu();
    EXPECT_TRUE(f.SimulationsThreadLäuft());
    EXPECT_FALSE(f.Event_CancelClosing(false));
    EXPECT_FALSE(f.SimulationsThreadLäuft());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.SimulationBeendet);  // the stopped run wrote nothing more
    w.reset();  // waits for nothing: the thread is gone
}

TEST_F(KraefteplanTest, HauptfensterÖffnetDenKräfteplanModalFürDenGewähltenKnoten) {
    DreiPfeile(t);
    t.m.selectedNodeID = 0;
    qint64 gesehen = -2;
    QString titel;
    bool modal = false;
    VersucheImEreignisLauf([&] {
        auto* fenster = dynamic_cast<KräftePlan*>(QApplication::activeModalWidget());
        if (!fenster) return false;
        gesehen = fenster->selectedID;
        titel = fenster->windowTitle();
        modal = fenster->isModal();
        fenster->close();
        return true;
    });
    ZeigeKräftePlan(t.m, nullptr);
    EXPECT_EQ(gesehen, 0);
    EXPECT_EQ(titel, QStringLiteral("Kräfteplan"));
    EXPECT_TRUE(modal);
}

TEST_F(KraefteplanTest, ErgebnisEinesÜberholtenLaufsKommtNichtAn) {
    DreiPfeile(t);
    KräftePlan& f = fenster(0);
    f.SimulationsThread_Run();
    // The first run has found its solutions when the user picks another node; its result,
    // still on its way, must not show up for the new node. No event is handled until then,
    // so the result posted before the worker ended still waits in the queue.
    QElapsedTimer uhr;
    uhr.start();
    while (f.ArbeitendeSuchläufe() > 0 && uhr.elapsed() < kZustandsFrist) QThread::msleep(5);
    ASSERT_EQ(f.ArbeitendeSuchläufe(), 0) << "der erste Lauf endet";
    f.selectedID = 1;  // the far end of one bar: a single arrow, no polygon
    f.StarteSucheNeu();
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet; }));
    Warte(50);
    EXPECT_TRUE(f.Lösungen.empty());
    EXPECT_EQ(f.aktuelleLösungsID, -1);
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Es konnte keine gültige Lösung gefunden werden.")});
    EXPECT_FALSE(f.Button1()->isEnabled());
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));  // no caption of the old run's solutions

    // A new run for a node with solutions enables the button again.
    f.selectedID = 0;
    f.StarteSucheNeu();
    EXPECT_TRUE(f.Button1()->isEnabled());
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet; }));
    EXPECT_FALSE(f.Lösungen.empty());
    EXPECT_EQ(knopf(), QStringLiteral("Nächste Lösung (1/") + QString::number(f.Lösungen.size()) + QStringLiteral(")"));
}

// Opening starts a run and filling the node selector restarts it at once, often before the
// first run's thread has begun its search. That run's stop must hold: while the window shows
// a running search exactly one search works, and after "Stop" none does.
TEST_F(KraefteplanTest, NurDieGezeigteSucheArbeitetUndStopBeendetSie) {
    // Twenty bars out of balance: about a million sign masks per order and no solution, so no
    // search can end by itself within the test.
    t.last(10.0, 90.0);
    for (int i = 0; i < 20; ++i) t.stab(i * 17.0 + 3.0, 1.0 + 0.01 * i);
    KräftePlan& f = fenster(0);
    f.show();
    ASSERT_TRUE(WarteBisFreigelegt(f));
    ASSERT_TRUE(WarteBis([&] { return f.PopupMenu1()->count() > 0; })) << "Aktivierung startet die Suche";
    ASSERT_TRUE(f.SimulationsThreadLäuft());
    const qint64 gezeigt = f.aktuellerLauf();
    EXPECT_GT(gezeigt, 1) << "die Knotenwahl hat den ersten Lauf neu gestartet";
    ASSERT_TRUE(WarteBis([&] { return f.ArbeitendeSuchläufe() == 1; })) << "der überholte Lauf endet";
    EXPECT_EQ(f.aktuellerLauf(), gezeigt);
    EXPECT_FALSE(f.SimulationBeendet);
    EXPECT_EQ(knopf(), QStringLiteral("Stop"));

    f.Button1()->click();
    ASSERT_TRUE(WarteBis([&] { return f.ArbeitendeSuchläufe() == 0; })) << "Stop beendet die Suche";
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet; }));
    EXPECT_FALSE(f.SimulationsThreadLäuft());
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Es konnte keine gültige Lösung gefunden werden.")});
}
