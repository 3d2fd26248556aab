// The component list in the shown main window, driven with mouse and keys: rows after
// editing operations, renaming in place with the name filter, the key filter, deleting through
// the icon after the confirmation, row backgrounds, and a picture of the filled window.
#include "fenster_test_basis.h"
#include "support/test_ausgabe.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <stdexcept>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

class KomponentenGuiTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // Count refills and repaints on top of the window's own hooks.
        auto auffüllen = m().AktualisiereKomponentenListe;
        m().AktualisiereKomponentenListe = [this, auffüllen] {
            ++auffüllungen;
            auffüllen();
        };
        auto zeichnen = m().neuZeichnen;
        m().neuZeichnen = [this, zeichnen] {
            ++neuzeichnen;
            zeichnen();
        };
    }
    KomponentenListe& liste() { return *w->Komponenten(); }

    // Two nodes joined by a bar, a third node, and two loads at the second node.
    void baueStruktur() {
        m().FügehinzuKnoten(false);
        m().FügehinzuKnoten(false);
        m().FügehinzuKnoten(false);
        m().FügehinzuStab(0, 1);
        m().FügehinzuKraft(1, 10, 90, u8("Last"));
        m().FügehinzuKraft(1, 5, 0, QString());
        QCoreApplication::processEvents();
    }
    QRect zelle(int zeile, int spalte) {
        return liste().visualRect(liste().model()->index(zeile, spalte));
    }
    void klick(int zeile, int spalte, Qt::MouseButton knopf = Qt::LeftButton) {
        const QPoint p = zelle(zeile, spalte).center();
        QWidget* ziel = liste().viewport();
        const QPointF global = ziel->mapToGlobal(QPointF(p));
        QMouseEvent drücken(QEvent::MouseButtonPress, QPointF(p), global, knopf, knopf, Qt::NoModifier);
        QApplication::sendEvent(ziel, &drücken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(p), global, knopf, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &loslassen);
        QCoreApplication::processEvents();
    }
    QLineEdit* editor() { return qobject_cast<QLineEdit*>(liste().OffenerEditor()); }
    // The row whose name cell the open editor covers; -1 without an editor.
    int bearbeiteteZeile() {
        QLineEdit* e = editor();
        if (!e || !e->isVisible()) return -1;
        const QModelIndex i = liste().indexAt(e->geometry().center());
        return i.isValid() && i.column() == 1 ? i.row() : -1;
    }
    // A key as the keyboard gives it to the focused editor.
    void taste(int qtTaste, const QString& text = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = editor();
        ASSERT_NE(ziel, nullptr);
        QKeyEvent drücken(QEvent::KeyPress, qtTaste, mod, text);
        QApplication::sendEvent(ziel, &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, qtTaste, mod, text);
        QApplication::sendEvent(ziel, &loslassen);
        QCoreApplication::processEvents();
    }
    void tippe(const QString& text) {
        for (QChar c : text) {
            const int code = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
            taste(code ? code : Qt::Key_unknown, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    QColor pixel(const QImage& bild, const QRect& zelle, int x, int y) {
        const QPoint p = liste().viewport()->mapTo(&liste(), zelle.topLeft() + QPoint(x, y));
        return bild.pixelColor(p * bild.devicePixelRatio());
    }

    int auffüllungen = 0;
    int neuzeichnen = 0;
};

TEST_F(KomponentenGuiTest, ListeZeigtKnotenStäbeUndKräfteNachDenHinzufügungen) {
    EXPECT_EQ(liste().headerItem()->text(0), u8("ID"));
    EXPECT_EQ(liste().topLevelItemCount(), 0);
    baueStruktur();
    EXPECT_EQ(auffüllungen, 6);
    ASSERT_EQ(liste().topLevelItemCount(), 6);
    EXPECT_EQ(liste().headerItem()->text(0), u8("Element"));
    EXPECT_EQ(liste().headerItem()->text(1), u8("Name"));
    EXPECT_EQ(liste().headerItem()->text(2), u8(" "));
    EXPECT_FALSE(liste().isHeaderHidden());
    QStringList element, name;
    for (int i = 0; i < 6; ++i) {
        element << liste().ZellText(i, 0);
        name << liste().ZellText(i, 1);
    }
    EXPECT_EQ(element, (QStringList{u8("Knoten 1"), u8("Knoten 2"), u8("Knoten 3"), u8("Stab 1"),
                                    u8("Kraft 1 @ Knoten 2"), u8("Kraft 2 @ Knoten 2")}));
    EXPECT_EQ(name, (QStringList{{}, {}, {}, {}, u8("Last"), {}}));
    EXPECT_EQ(liste().ZeilenTag(5), u8("Force|1|1"));
    EXPECT_EQ(liste().ZellTag(5, 2), u8("IconLöschen"));
    // Widths "100,*,30" and rows 24 pixels high.
    EXPECT_EQ(liste().header()->sectionSize(0), 100);
    EXPECT_EQ(liste().header()->sectionSize(2), 30);
    EXPECT_EQ(liste().header()->sectionSize(1), liste().viewport()->width() - 130);
    EXPECT_EQ(zelle(0, 0).height(), 24);
    EXPECT_EQ(zelle(1, 0).top(), zelle(0, 0).bottom() + 1);

    // Undo of the last addition refills too.
    EXPECT_TRUE(w->_EditUndo_Action());
    EXPECT_EQ(liste().topLevelItemCount(), 5);
}

TEST_F(KomponentenGuiTest, AuswahlUndScrollpositionÜberstehenDenNeuaufbau) {
    for (int i = 0; i < 25; ++i) m().FügehinzuKnoten(false);
    // The rows are laid out from the event loop; only then does the scroll bar reach 6.
    ASSERT_TRUE(WarteBis([&] { return liste().verticalScrollBar()->maximum() >= 6; }));
    liste().SetzeGewählteZeile(2);
    liste().verticalScrollBar()->setValue(6);
    m().FügehinzuKnoten(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(liste().topLevelItemCount(), 26);
    EXPECT_EQ(liste().GewählteZeile(), 2);
    EXPECT_EQ(liste().verticalScrollBar()->value(), 6);
}

TEST_F(KomponentenGuiTest, UmbenennenImFeldSchreibtDenGefiltertenNamenOhneNeuaufbau) {
    baueStruktur();
    const int vorher = auffüllungen;
    neuzeichnen = 0;
    const auto undo = m().UndoListe;
    QTreeWidgetItem* zeileStab = liste().topLevelItem(3);

    klick(3, 1);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(bearbeiteteZeile(), 3);
    EXPECT_EQ(liste().GewählteZeile(), -1);  // the click is consumed, no row selected
    dialog.piepser = 0;
    tippe(u8("Gurt 1"));
    EXPECT_EQ(dialog.piepser, 1);  // the blank
    EXPECT_EQ(editor()->text(), u8("Gurt1"));
    EXPECT_EQ(liste().ZellText(3, 1), u8("Gurt1"));
    EXPECT_EQ(m().beams.at(0).name, u8("Gurt1"));

    // A pasted text with characters outside the set: cell, editor and record hold the rest.
    editor()->insert(u8("-ä x"));
    EXPECT_EQ(editor()->text(), u8("Gurt1x"));
    EXPECT_EQ(liste().ZellText(3, 1), u8("Gurt1x"));
    EXPECT_EQ(m().beams.at(0).name, u8("Gurt1x"));

    // Backspace reaches the editor.
    taste(Qt::Key_Backspace);
    EXPECT_EQ(m().beams.at(0).name, u8("Gurt1"));

    // No refresh, no refill, no repaint, no undo command; the rows are the same objects.
    EXPECT_EQ(auffüllungen, vorher);
    EXPECT_EQ(neuzeichnen, 0);
    EXPECT_EQ(m().UndoListe, undo);
    EXPECT_EQ(liste().topLevelItem(3), zeileStab);
    EXPECT_EQ(liste().ZellText(3, 0), u8("Stab 1"));
}

TEST_F(KomponentenGuiTest, TastenfilterBegrenztAufZehnUndWandertMitEingabeUndTab) {
    baueStruktur();
    klick(4, 1);  // the load named "Last"
    ASSERT_EQ(bearbeiteteZeile(), 4);
    editor()->end(false);
    dialog.piepser = 0;
    tippe(u8("_abcdefg"));  // "Last" + 6 fit, the 7th and 8th beep
    EXPECT_EQ(dialog.piepser, 2);
    EXPECT_EQ(m().node.at(1).forces[0].name, u8("Last_abcde"));
    // Escape beeps and keeps the editing.
    taste(Qt::Key_Escape);
    EXPECT_EQ(dialog.piepser, 3);
    EXPECT_EQ(bearbeiteteZeile(), 4);
    // Arrows and Delete reach the editor even with a full name.
    taste(Qt::Key_Left);
    taste(Qt::Key_Delete);
    EXPECT_EQ(m().node.at(1).forces[0].name, u8("Last_abcd"));
    EXPECT_EQ(dialog.piepser, 3);

    // Return: the next row's name cell, the text kept; from the last row to the first.
    taste(Qt::Key_Return);
    EXPECT_EQ(bearbeiteteZeile(), 5);
    EXPECT_EQ(liste().ZellText(4, 1), u8("Last_abcd"));
    tippe(u8("Q"));
    EXPECT_EQ(m().node.at(1).forces[1].name, u8("Q"));
    taste(Qt::Key_Tab);
    EXPECT_EQ(bearbeiteteZeile(), 0);
    tippe(u8("A"));
    EXPECT_EQ(m().node.at(0).name, std::optional<QString>(u8("A")));
    taste(Qt::Key_Enter);
    EXPECT_EQ(bearbeiteteZeile(), 1);
    EXPECT_EQ(m().node.at(1).forces[1].name, u8("Q"));
    EXPECT_EQ(dialog.piepser, 3);
    EXPECT_EQ(liste().topLevelItemCount(), 6);
}

TEST_F(KomponentenGuiTest, LöschsymbolLöschtNachBestätigung) {
    baueStruktur();
    const int vorher = auffüllungen;
    // "Nein": nothing changes, the list is not rebuilt, the row not selected.
    dialog.antworteKnopf(1);
    klick(0, 2);
    ASSERT_EQ(dialog.fragen().size(), 1);
    EXPECT_TRUE(dialog.fragen()[0].startsWith(u8("Möchten Sie den Knoten wirklich löschen?")));
    EXPECT_EQ(m().node.size(), 3u);
    EXPECT_EQ(auffüllungen, vorher);
    EXPECT_EQ(liste().GewählteZeile(), -1);

    // "Ja" on the load row at position 0 of node 1: the other load moves up and takes its tag.
    dialog.antworteKnopf(0);
    klick(4, 2);
    EXPECT_EQ(dialog.fragen().value(1).section(u8("\n"), 0, 0), u8("Möchten Sie diese Kraft wirklich löschen?"));
    ASSERT_EQ(m().node.at(1).forces.size(), 1u);
    EXPECT_EQ(liste().topLevelItemCount(), 5);
    EXPECT_EQ(liste().ZeilenTag(4), u8("Force|1|0"));
    EXPECT_EQ(liste().ZellText(4, 0), u8("Kraft 2 @ Knoten 2"));

    // "Ja" on node 1: its bar and its load go with it.
    dialog.antworteKnopf(0);
    klick(1, 2);
    EXPECT_FALSE(m().node.contains(1));
    EXPECT_TRUE(m().beams.empty());
    EXPECT_EQ(liste().topLevelItemCount(), 2);
    EXPECT_EQ(liste().ZeilenTag(1), u8("Node|2"));

    // A click in column 0 is the list's own: it selects the row and asks nothing.
    const auto fragen = dialog.fragen().size();
    klick(1, 0);
    EXPECT_EQ(liste().GewählteZeile(), 1);
    EXPECT_EQ(dialog.fragen().size(), fragen);
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(KomponentenGuiTest, ZeilenhintergrundNamensfeldUndLöschsymbolImBild) {
    baueStruktur();
    liste().SetzeGewählteZeile(1);
    QCoreApplication::processEvents();
    const QImage bild = liste().grab().toImage();
    const QColor gerade(234, 242, 248), ungerade(255, 255, 255), trenn(196, 198, 204), feld(255, 255, 204);
    const QRect z0 = zelle(0, 0), n0 = zelle(0, 1), n2 = zelle(2, 1), z3 = zelle(3, 0);
    EXPECT_EQ(pixel(bild, z0, 80, 12), gerade);
    EXPECT_EQ(pixel(bild, z0, 80, 0), trenn);
    EXPECT_EQ(pixel(bild, z0, 80, 23), trenn);
    EXPECT_EQ(pixel(bild, z3, 80, 12), ungerade);
    EXPECT_EQ(pixel(bild, n0, n0.width() - 8, 12), feld);
    EXPECT_EQ(pixel(bild, n2, n2.width() - 8, 12), feld);
    EXPECT_EQ(pixel(bild, n0, n0.width() - 1, 12), gerade);
    // The empty space below the six rows: stripes continue, without name boxes.
    QRect leer = zelle(5, 1).translated(0, 24);
    ASSERT_LT(leer.bottom(), liste().viewport()->height());
    EXPECT_EQ(pixel(bild, leer, leer.width() - 8, 12), gerade);
    EXPECT_EQ(pixel(bild, leer, 10, 0), trenn);
    leer.translate(0, 24);
    EXPECT_EQ(pixel(bild, leer, leer.width() - 8, 12), ungerade);
    // The delete icon: dark on an ordinary row, light on the selected one.
    const QRect l0 = zelle(0, 2), l1 = zelle(1, 2);
    const int mx = l0.width() / 2 - 1, my = l0.height() / 2 - 1;
    EXPECT_LT(pixel(bild, l0, mx, my).lightness(), 180);
    EXPECT_GT(pixel(bild, l1, mx, my).lightness(), pixel(bild, l1, 2, 12).lightness());
}

TEST_F(KomponentenGuiTest, BildDesHauptfenstersMitGefüllterListe) {
    baueStruktur();
    m().FügehinzuLager(0, u8("festlager_unten"));
    m().FügehinzuLager(2, u8("loslager_unten"));
    m().FügehinzuStab(1, 2);
    m().FügehinzuStab(0, 2);
    klick(0, 1);
    tippe(u8("Links"));
    taste(Qt::Key_Return);
    liste().SetzeGewählteZeile(3);
    QCoreApplication::processEvents();
    w->repaint();
    const QString pfad = QDir(TestAusgabeOrdner()).filePath(u8("komponentenliste.png"));
    EXPECT_TRUE(w->grab().save(pfad));
    EXPECT_TRUE(liste().grab().save(QDir(TestAusgabeOrdner()).filePath(u8("komponentenliste_nah.png"))));
    EXPECT_EQ(m().node.at(0).name, std::optional<QString>(u8("Links")));
}

}  // namespace

namespace {

TEST_F(KomponentenGuiTest, FehlerBeimMalenWirdEinmalNachDemMalenGemeldet) {
    baueStruktur();
    int aufrufe = 0;
    liste().PaintCellBackground = [&](QPainter&, double, double, qint64, qint64) -> bool {
        ++aufrufe;
        throw std::runtime_error("Pinsel fehlt");
    };
    liste().viewport()->repaint();
    EXPECT_GT(aufrufe, 1);
    EXPECT_TRUE(dialog.meldungen().isEmpty());  // never from inside the paint
    ASSERT_TRUE(WarteBis([&] { return !dialog.meldungen().isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.meldungen(), QStringList{u8("Ein unerwarteter Fehler ist aufgetreten: Pinsel fehlt")});
}

}  // namespace
