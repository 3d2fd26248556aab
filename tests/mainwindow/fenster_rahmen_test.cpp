// The main window's frame: title, sizes, the places of its controls and how they follow the
// window's edges, the toolbar captions and the option menus.
#include "app/main_menu_bar.h"
#include "app/toolbar1.h"
#include "app/vexa_splitter.h"
#include "fenster_test_basis.h"
#include "widgets/ankerflaeche.h"
#include "drawing/zeichenflaeche.h"
#include "drawing/zeichne_alles.h"
#include "mainwindow/hauptfenster_masse.h"
#include "mainwindow/leinwand.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

TEST_F(FensterTest, TitelGrößenUndEinzigesFenster) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stavora - Version 2.1.52"));
    // 1100 x 700 (smallest 1000 x 700) is the content area; menu bar and toolbar come on top.
    const int leisten = w->menuBar()->height() + w->CustomToolbar11()->height();
    EXPECT_GT(leisten, 0);
    EXPECT_EQ(w->size(), QSize(1100, 700 + leisten));
    EXPECT_EQ(w->Inhalt()->size(), QSize(1100, 700));
    EXPECT_EQ(w->minimumSize(), QSize(1000, 700 + leisten));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(Stavora::vorhanden(), w.get());
    EXPECT_EQ(&Stavora::instanz(), w.get());
    EXPECT_EQ(w->menuBar(), MainMenuBar::Instanz());
    // The colour table is loaded while the window opens.
    EXPECT_FALSE(m().ZeichenFarben.empty());
}

TEST_F(FensterTest, SteuerelementeKachelnDenInhalt) {
    const QRect canvas = w->Canvas1()->geometry();
    const QRect bar = w->Vexa_Splitter1()->geometry();
    const QRect styled = w->TextAreaStyled()->geometry();
    const QRect normal = w->TextAreaNormal()->geometry();
    const QRect liste = w->Komponenten()->geometry();
    const QSize innen = w->Inhalt()->size();
    EXPECT_EQ(canvas.topLeft(), QPoint(0, 0));
    EXPECT_EQ(canvas.width(), innen.width());
    EXPECT_EQ(canvas.y() + canvas.height(), bar.y());
    EXPECT_EQ(bar.height(), 12);
    EXPECT_EQ(bar.y() + bar.height(), styled.y());
    EXPECT_EQ(styled, normal);
    EXPECT_EQ(styled.x() + styled.width(), liste.x());
    EXPECT_EQ(liste.y(), styled.y());
    EXPECT_EQ(liste.width(), 299);
    EXPECT_EQ(styled.height(), 272);
    EXPECT_EQ(liste.x() + liste.width(), innen.width());
    EXPECT_EQ(styled.y() + styled.height(), innen.height());
    EXPECT_EQ(w->Separator1()->geometry(), QRect(0, 0, innen.width(), 2));
}

// At the default size the canvas is 1100 x 416 and the bar, the text areas and the list lie
// at their designed places; "Grafik Zentrieren" then shows a 4-node truss 3 m high with its
// dimension chain below it wholly on the canvas.
TEST_F(FensterTest, ZeichenflächeHatIhreEntworfeneGröße) {
    EXPECT_EQ(w->Canvas1()->geometry(), QRect(0, 0, 1100, 416));
    EXPECT_EQ(w->Vexa_Splitter1()->geometry(), QRect(0, 416, 1100, 12));
    EXPECT_EQ(w->TextAreaStyled()->geometry(), QRect(0, 428, 801, 272));
    EXPECT_EQ(w->TextAreaNormal()->geometry(), QRect(0, 428, 801, 272));
    EXPECT_EQ(w->Komponenten()->geometry(), QRect(801, 428, 299, 272));

    // Grid step 1 m (Raster 100): nodes 4 m apart, 3 m high.
    const std::pair<double, double> orte[] = {{0, 0}, {160, 0}, {0, -120}, {160, -120}};
    for (qint64 id = 0; id < 4; ++id) {
        KnotenDaten k;
        k.x = orte[id].first;
        k.z = orte[id].second;
        m().node[id] = k;
    }
    const std::pair<qint64, qint64> stäbe[] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}};
    for (qint64 id = 0; id < 5; ++id) {
        StabDaten s;
        s.node1 = stäbe[id].first;
        s.node2 = stäbe[id].second;
        m().beams[id] = s;
    }
    m().AktualisierenAlleElemente();
    w->CustomToolbar11_Pressed(QStringLiteral("ToolItemReset"));

    const QSize canvas = w->Canvas1()->size();
    QImage bild(canvas, QImage::Format_ARGB32);
    QPainter painter(&bild);
    Zeichenflaeche g(painter);
    g.aufzeichnen = true;
    ZeichneAllesGrafisch(m(), g, w->width(), w->height());
    painter.end();
    int maße = 0;
    for (const auto& a : g.aufrufe) {
        if (a.art != Zeichenflaeche::Aufruf::Text || !a.text.endsWith(QStringLiteral(" m"))) continue;
        ++maße;
        QFont schrift;
        schrift.setPointSizeF(a.schriftgroesse);
        const double unten = a.geraet(0).y() + QFontMetricsF(schrift).descent();
        EXPECT_LE(unten, canvas.height()) << a.text.toStdString();
        EXPECT_GE(a.geraet(0).y(), 0.0) << a.text.toStdString();
    }
    EXPECT_GE(maße, 4);  // two distances below, two heights to the left (0 included)
}

TEST_F(FensterTest, GrößerWerdenFolgtDenAnkern) {
    const QRect canvas = w->Canvas1()->geometry();
    const QRect styled = w->TextAreaStyled()->geometry();
    const QRect liste = w->Komponenten()->geometry();
    const QRect bar = w->Vexa_Splitter1()->geometry();
    w->resize(w->width() + 200, w->height() + 200);
    ASSERT_TRUE(WarteBis([&] { return w->Canvas1()->width() == canvas.width() + 200; }));
    EXPECT_EQ(w->Canvas1()->geometry(), canvas.adjusted(0, 0, 200, 200));
    EXPECT_EQ(w->TextAreaStyled()->geometry(), styled.translated(0, 200).adjusted(0, 0, 200, 0));
    EXPECT_EQ(w->TextAreaNormal()->geometry(), w->TextAreaStyled()->geometry());
    EXPECT_EQ(w->Komponenten()->geometry(), liste.translated(200, 200));
    EXPECT_EQ(w->Vexa_Splitter1()->geometry(), bar.translated(0, 200).adjusted(0, 0, 200, 0));
}

// Narrower than designed, down to its minimum width and to the narrowest one the placement gives
// (an 800 x 600 screen, a frame of 1 pixel at the sides): the canvas and the text areas give way,
// the component list keeps its width, and its columns and scroll bar lie inside the window. The
// toolbar buttons that no longer fit are reached through the toolbar's extension button.
TEST_F(FensterTest, SchmalerBleibtDieListeImFenster) {
    for (qint64 id = 0; id < 40; ++id) m().node[id] = KnotenDaten();
    m().AktualisierenAlleElemente();
    w->AktualisiereKomponentenListe();
    const int leisten = w->height() - w->Inhalt()->height();
    const QSize schmalste =
        BerechneHauptfenstermaße(QRect(0, 0, 800, 600), QMargins(1, 20, 1, 5), leisten).mindestgröße;
    ASSERT_EQ(schmalste.width(), 798);
    KomponentenListe* liste = w->Komponenten();
    CustomToolbar1* leiste = w->CustomToolbar11();
    const auto imFenster = [&](const QWidget* teil) {
        return w->rect().contains(QRect(teil->mapTo(w.get(), QPoint(0, 0)), teil->size()));
    };
    for (const int breite : {1000, schmalste.width()}) {
        SCOPED_TRACE(breite);
        w->setMinimumSize(schmalste);
        w->resize(breite, schmalste.height());
        ASSERT_TRUE(WarteBis([&] { return w->Inhalt()->width() == breite && liste->verticalScrollBar()->isVisible(); }));
        const int unten = w->Inhalt()->height() - 272;
        EXPECT_EQ(w->Canvas1()->width(), breite);
        EXPECT_EQ(w->TextAreaStyled()->geometry(), QRect(0, unten, breite - 299, 272));
        EXPECT_EQ(w->TextAreaNormal()->geometry(), QRect(0, unten, breite - 299, 272));
        EXPECT_EQ(liste->geometry(), QRect(breite - 299, unten, 299, 272));
        EXPECT_TRUE(imFenster(liste));
        EXPECT_TRUE(imFenster(liste->viewport()));
        EXPECT_TRUE(imFenster(liste->verticalScrollBar()));
        // ID, name and delete column side by side inside the list's view.
        ASSERT_EQ(liste->columnCount(), 3);
        QHeaderView* kopf = liste->header();
        for (int spalte = 0; spalte < 3; ++spalte) {
            SCOPED_TRACE(spalte);
            EXPECT_GT(kopf->sectionSize(spalte), 0);
            EXPECT_GE(kopf->sectionViewportPosition(spalte), 0);
            EXPECT_LE(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte), liste->viewport()->width());
            EXPECT_TRUE(liste->viewport()->rect().contains(liste->visualRect(liste->model()->index(0, spalte))));
        }
        EXPECT_EQ(kopf->sectionSize(0), 100);
        EXPECT_EQ(kopf->sectionSize(2), 30);
        // Every toolbar button is in view or behind the extension button, which then is in view.
        auto* erweiterung = leiste->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(erweiterung, nullptr);
        std::vector<QAction*> verdeckt;
        for (QAction* item : leiste->Items()) {
            QWidget* knopf = leiste->widgetForAction(item);
            if (!item->isSeparator() && knopf && !knopf->isVisible()) verdeckt.push_back(item);
        }
        EXPECT_TRUE(imFenster(leiste));
        if (breite == 1000) {
            EXPECT_TRUE(verdeckt.empty());
            continue;
        }
        ASSERT_FALSE(verdeckt.empty());
        ASSERT_TRUE(erweiterung->isVisible());
        EXPECT_TRUE(imFenster(erweiterung));
        erweiterung->click();
        ASSERT_TRUE(WarteBis([&] {
            return std::all_of(verdeckt.begin(), verdeckt.end(),
                               [&](QAction* item) { return leiste->widgetForAction(item)->isVisible(); });
        }));
        for (QAction* item : verdeckt) EXPECT_TRUE(imFenster(leiste->widgetForAction(item))) << item->objectName().toStdString();
        erweiterung->click();
    }
}

TEST_F(FensterTest, GrößenänderungZentriertDieZeichnung) {
    m().ZoomFactor = 3.0;
    m().OffsetX = 500;
    m().OffsetY = -70;
    w->resize(w->width() + 50, w->height() + 10);
    ASSERT_TRUE(WarteBis([&] { return m().ZoomFactor == 1.0; }));
    EXPECT_EQ(m().OffsetX, 0.0);  // no nodes: both offsets 0
    EXPECT_EQ(m().OffsetY, 0.0);
}

TEST_F(FensterTest, WerkzeugleisteZeigtBeschriftungenUndMenüs) {
    CustomToolbar1* leiste = w->CustomToolbar11();
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->ToolItemRaster->text(), QStringLiteral("Raster (100cm)"));
    EXPECT_EQ(leiste->ToolItemDezimal->text(), QStringLiteral("Dezimalstellen (2)"));
    EXPECT_EQ(leiste->ToolItemStab->text(), QStringLiteral("Einstellungen"));

    auto menü = [](QAction* knopf) {
        std::vector<std::pair<QString, bool>> out;
        for (QAction* a : knopf->menu()->actions()) out.emplace_back(a->text(), a->isChecked());
        return out;
    };
    ASSERT_NE(leiste->ToolItemRaster->menu(), nullptr);
    const auto raster = menü(leiste->ToolItemRaster);
    ASSERT_EQ(raster.size(), 9u);
    for (const auto& [text, haken] : raster) EXPECT_EQ(haken, text == QStringLiteral("100")) << text.toStdString();
    const auto dezimal = menü(leiste->ToolItemDezimal);
    ASSERT_EQ(dezimal.size(), 15u);
    EXPECT_EQ(dezimal.front().first, QStringLiteral("0"));
    EXPECT_EQ(dezimal.back().first, QStringLiteral("14"));
    for (const auto& [text, haken] : dezimal) EXPECT_EQ(haken, text == QStringLiteral("2"));
    const auto optionen = menü(leiste->ToolItemStab);
    const std::vector<std::pair<QString, bool>> erwartet = {
        {QStringLiteral("Wert anzeigen"), true},
        {QStringLiteral("Distanz anzeigen (wenn berechnet)"), false},
        {QStringLiteral("Distanz anzeigen (wenn unberechnet)"), true},
        {QStringLiteral("Schatten anzeigen (Test)"), false},
        {QStringLiteral("Knotenzahl römisch anzeigen"), false},
        {QStringLiteral("Prüfe auf Nullstäbe vor Berechnung"), true},
        {QStringLiteral("Einheiten anzeigen"), false},
    };
    EXPECT_EQ(optionen, erwartet);
}

// Every button of the toolbar stays in view, down to the window's minimum width and with
// the widest captions of the two option buttons: none may slip behind an overflow button.
TEST_F(FensterTest, WerkzeugleisteHatAlleKnöpfeImBlick) {
    CustomToolbar1* leiste = w->CustomToolbar11();
    ASSERT_NE(leiste, nullptr);
    m().Raster = 1000;
    m().Dezimalstellen = 14;
    w->AktualisiereRasterMenu();
    w->AktualisiereDezimalstellenMenu();
    // Shown and inside the toolbar, whose buttons follow its width.
    const auto imBlick = [&](QAction* item) {
        QWidget* knopf = leiste->widgetForAction(item);
        return knopf && knopf->isVisible() && knopf->geometry().right() <= leiste->width();
    };
    const auto genannt = [](QAction* item) {
        return !item->isSeparator() && item->text() != QStringLiteral("Untitled");
    };
    for (const int breite : {1100, 1000}) {
        w->resize(breite, 700);
        ASSERT_TRUE(WarteBis([&] { return w->width() == breite; }));
        WarteBis([&] {
            const std::vector<QAction*> items = leiste->Items();
            return std::all_of(items.begin(), items.end(), [&](QAction* a) { return !genannt(a) || imBlick(a); });
        });
        for (QAction* item : leiste->Items()) {
            if (item->isSeparator() || item->text() == QStringLiteral("Untitled")) continue;
            QWidget* knopf = leiste->widgetForAction(item);
            ASSERT_NE(knopf, nullptr) << item->objectName().toStdString();
            EXPECT_TRUE(knopf->isVisible()) << breite << " " << item->objectName().toStdString();
            EXPECT_LE(knopf->geometry().right(), leiste->width()) << breite << " " << item->objectName().toStdString();
        }
    }
    // A desktop whose font is larger leaves the toolbar as narrow.
    QWidget groß;
    QFont schrift = groß.font();
    schrift.setPointSizeF(12);
    groß.setFont(schrift);
    CustomToolbar1 andere(&groß);
    andere.ToolItemRaster->setText(leiste->ToolItemRaster->text());
    andere.ToolItemDezimal->setText(leiste->ToolItemDezimal->text());
    EXPECT_LE(andere.sizeHint().width(), leiste->sizeHint().width());
}

TEST_F(FensterTest, EinstellungenSchaltenNurIhreFlagge) {
    QAction* knopf = w->CustomToolbar11()->ToolItemStab;
    auto wähle = [&](const QString& text) {
        for (QAction* a : knopf->menu()->actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        FAIL() << text.toStdString();
    };
    wähle(QStringLiteral("Einheiten anzeigen"));
    EXPECT_TRUE(m().EinheitenAnzeigen);
    wähle(QStringLiteral("Knotenzahl römisch anzeigen"));
    EXPECT_TRUE(m().isRömisch);
    wähle(QStringLiteral("Prüfe auf Nullstäbe vor Berechnung"));
    EXPECT_FALSE(m().NullStabPrüfung);
    EXPECT_TRUE(m().StabWertAnzeigen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old menu goes
    std::vector<bool> haken;
    for (QAction* a : knopf->menu()->actions()) haken.push_back(a->isChecked());
    EXPECT_EQ(haken, (std::vector<bool>{true, false, true, false, true, false, true}));
    wähle(QStringLiteral("Einheiten anzeigen"));
    EXPECT_FALSE(m().EinheitenAnzeigen);
    // A text that names no option changes nothing; no calculation ran.
    w->CustomToolbar11_MenuItemSelected(QStringLiteral("toolitemstab"), QStringLiteral("gibt es nicht"));
    EXPECT_TRUE(m().isRömisch);
    EXPECT_EQ(m().Ausgabestring, QStringLiteral("0"));
}

TEST_F(FensterTest, DieLeisteUndDieTextbereicheSindGeschützt) {
    EXPECT_TRUE(w->TextAreaStyled()->isReadOnly());
    EXPECT_TRUE(w->TextAreaNormal()->isReadOnly());
    EXPECT_TRUE(w->TextAreaStyled()->tabChangesFocus());
    EXPECT_EQ(w->TextAreaStyled()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The component list opens with its three columns and no rows.
    EXPECT_EQ(w->Komponenten()->columnCount(), 3);
    EXPECT_EQ(w->Komponenten()->headerItem()->text(0), QStringLiteral("ID"));
    EXPECT_EQ(w->Komponenten()->topLevelItemCount(), 0);
}

}  // namespace
