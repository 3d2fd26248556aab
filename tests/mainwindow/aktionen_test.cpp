// The toolbar, the option menus and the menu bar driven as a user would: nodes, supports,
// open, save, calculate, clear, undo and redo, the splitter, closing, and a screenshot.
#include "app/app.h"
#include "app/main_menu_bar.h"
#include "app/toolbar1.h"
#include "app/vexa_splitter.h"
#include "fenster_test_basis.h"
#include "widgets/ankerflaeche.h"
#include "mainwindow/leinwand.h"
#include "support/test_ausgabe.h"
#include "text/text_ohne_tags.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QPainter>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

#include <stdexcept>

namespace {

// Adds ways to press toolbar buttons, menu entries and option menus to the window fixture. The
// test framework builds a new fixture for each test, so no model or directory carries over from
// one to the next.
class AktionenTest : public FensterTest {
protected:
    Toolbar1& leiste() { return *w->CustomToolbar11(); }
    QAction* menüEintrag(const char16_t* name) {
        QAction* a = MainMenuBar::Instanz()->Eintrag(QString::fromUtf16(name));
        // ASSERT_NE cannot be used in a function that returns a value, so EXPECT_NE records the
        // name of an entry that was not found.
        EXPECT_NE(a, nullptr) << QString::fromUtf16(name).toStdString();
        return a;
    }
    // Looks for the entry by its exact text, without any unit: "25", although the button then
    // reads "Raster (25cm)". A failed ASSERT or FAIL ends only this helper, not the calling test.
    void wähleImMenü(QAction* knopf, const QString& text) {
        ASSERT_NE(knopf->menu(), nullptr);
        for (QAction* a : knopf->menu()->actions())
            if (a->text() == text) {
                a->trigger();
                // Lets events queued by the action run before the caller checks the result.
                QCoreApplication::processEvents();
                // Leaves at the first match; going on would reach the FAIL below the loop.
                return;
            }
        FAIL() << "kein Eintrag " << text.toStdString();
    }

    // A triangle on two supports with a load at its top, built with the toolbar, the "Hinzufügen"
    // menu and, for what belongs to the canvas and the load dialog, the model's operations.
    void baueDreieck() {
        // The three nodes get the ids 0, 1 and 2, which the rest of the helper relies on. Their
        // places are then written directly into the model, with z pointing down: -80 puts node 2
        // above the supports.
        leiste().ToolItemAdd->trigger();
        leiste().ToolItemAdd->trigger();
        leiste().ToolItemAdd->trigger();
        ASSERT_EQ(m().node.size(), 3u);
        m().node.at(0).x = 0;
        m().node.at(0).z = 0;
        m().node.at(1).x = 160;
        m().node.at(1).z = 0;
        m().node.at(2).x = 80;
        m().node.at(2).z = -80;
        m().AktualisierenAlleElemente();
        // A support goes to the selected node, and the refresh after adding it clears the
        // selection. It is therefore set again before each of the two supports.
        m().selectedNodeID = 0;
        menüEintrag(u"AnsichtFestlagerhinzufügen")->trigger();
        m().selectedNodeID = 1;
        menüEintrag(u"AnsichtLoslagerhinzufügen")->trigger();
        m().FügehinzuStab(0, 1);
        m().FügehinzuStab(1, 2);
        m().FügehinzuStab(0, 2);
        // 10 kN at 90° acts downwards, so the two supports together must later carry 10.
        m().FügehinzuKraft(2, 10.0, 90.0, QString());
        ASSERT_EQ(m().beams.size(), 3u);
    }

    // Walks the fragments of each text block, the runs of equal formatting, and stops at the first
    // one that fits. An empty document gives false.
    bool hatFormat(const std::function<bool(const QTextCharFormat&)>& pred) {
        for (QTextBlock b = w->TextAreaStyled()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().isValid() && pred(it.fragment().charFormat())) return true;
        return false;
    }

    // The directory and its contents are removed together with the fixture.
    QTemporaryDir ordner;
};

TEST_F(AktionenTest, KnotenHinzufügenSetztNebeneinanderUndWählt) {
    leiste().ToolItemAdd->trigger();
    leiste().ToolItemAdd->trigger();
    ASSERT_EQ(m().node.size(), 2u);
    const auto ids = m().node.keys();
    // The second node sits exactly one grid step to the right of the first; keys() yields the ids
    // in the order they were added.
    EXPECT_DOUBLE_EQ(m().node.at(ids[1]).x - m().node.at(ids[0]).x, m().GRID_SIZE);
    EXPECT_EQ(m().selectedNodeID, ids[1]);
    // Each added node leaves one undo step.
    EXPECT_EQ(m().UndoListe.size(), 2u);
    // The list shows the two nodes.
    EXPECT_EQ(w->Komponenten()->topLevelItemCount(), 2);
    // "Knoten" in the menu adds at the mouse position.
    m().cursorX = 0;
    m().cursorY = 0;
    m().OffsetX = 0;
    m().OffsetY = 0;
    menüEintrag(u"AnsichtKnotenhinzufügen")->trigger();
    EXPECT_EQ(m().node.size(), 3u);
}

TEST_F(AktionenTest, LagerBrauchenEinenGewähltenKnoten) {
    menüEintrag(u"AnsichtFestlagerhinzufügen")->trigger();
    // The action methods are called directly here because a triggered menu entry does not hand
    // back their result.
    EXPECT_FALSE(w->_AnsichtLoslagerhinzufügen_Action());
    EXPECT_FALSE(w->_AnsichtKrafthinzufügen_Action());
    leiste().ToolItemAdd->trigger();
    const qint64 id = m().selectedNodeID;
    ASSERT_GE(id, 0);
    menüEintrag(u"AnsichtFestlagerhinzufügen")->trigger();
    EXPECT_EQ(m().node.at(id).support, QStringLiteral("festlager_unten"));
    // The refresh cleared the selection: "Loslager" now does nothing.
    EXPECT_LT(m().selectedNodeID, 0);
    EXPECT_FALSE(w->_AnsichtLoslagerhinzufügen_Action());
    EXPECT_EQ(m().node.at(id).support, QStringLiteral("festlager_unten"));
    // Selected again by hand, the node takes the new support in place of the old one: it holds a
    // single support name.
    m().selectedNodeID = id;
    EXPECT_TRUE(w->_AnsichtLoslagerhinzufügen_Action());
    EXPECT_EQ(m().node.at(id).support, QStringLiteral("loslager_unten"));
}

TEST_F(AktionenTest, KraftÖffnetDenDialogFürDenGewähltenKnoten) {
    leiste().ToolItemAdd->trigger();
    const qint64 id = m().selectedNodeID;
    ASSERT_GE(id, 0);
    bool gesehen = false;
    // The action below blocks until its dialog is closed. The timer is therefore set first and
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        WarteBis([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; });
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        gesehen = d && d->parentWidget() == w.get();
        // Without this the dialog would stay open and the action would never return.
        if (d) d->reject();
    });
    EXPECT_TRUE(w->_AnsichtKrafthinzufügen_Action());
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(m().node.at(id).forces.empty());  // closed without "Übernehmen"
}

TEST_F(AktionenTest, KräfteplanÖffnetModalÜberDemHauptfenster) {
    baueDreieck();
    m().selectedNodeID = 2;
    // Title and parent are copied out while the plan is open, since the window may be gone once
    // the action returns.
    QString titel;
    QWidget* eltern = nullptr;
    QTimer::singleShot(0, [&] {
        WarteBis([] { return QApplication::activeModalWidget() != nullptr; });
        QWidget* plan = QApplication::activeModalWidget();
        if (!plan) return;
        titel = plan->windowTitle();
        eltern = plan->parentWidget();
        // Closing ends the modal loop and lets the trigger below return.
        plan->close();
    });
    leiste().ToolItemKräftePlan->trigger();
    EXPECT_EQ(eltern, w.get());
    EXPECT_FALSE(titel.isEmpty());
    // The main window is usable again afterwards.
    leiste().ToolItemAdd->trigger();
    // Three nodes from the triangle and the one just added. A window still blocked by the plan
    // would not be usable like this.
    EXPECT_EQ(m().node.size(), 4u);
}

TEST_F(AktionenTest, AllesLöschenFragtZuerst) {
    baueDreieck();
    // The scripted dialog needs its answer before the action asks. The number is the position of
    // the button, so 1 is the second one.
    dialog.antworteKnopf(1);  // "Abbrechen"
    leiste().ToolItemClear->trigger();
    // Has to stop the test when nothing was asked, because back() on an empty list is undefined.
    ASSERT_FALSE(dialog.protokoll.empty());
    EXPECT_TRUE(dialog.protokoll.back().text.startsWith(QStringLiteral("Möchten Sie wirklich alles löschen?")));
    EXPECT_EQ(dialog.protokoll.back().knoepfe,
              (QStringList{QStringLiteral("Ja, alles löschen"), QStringLiteral("Abbrechen")}));
    EXPECT_EQ(m().node.size(), 3u);
    // Button 0 confirms. Nodes, bars and the component list must then be empty together.
    dialog.antworteKnopf(0);
    leiste().ToolItemClear->trigger();
    EXPECT_TRUE(m().node.empty());
    EXPECT_TRUE(m().beams.empty());
    EXPECT_EQ(w->Komponenten()->topLevelItemCount(), 0);
}

// Two added nodes make two steps: undo goes from 2 nodes to 1 to 0, redo back to 1 and 2. At
// either end the action reports false instead of changing anything.
TEST_F(AktionenTest, RückgängigUndWiederherstellenÜberDasMenü) {
    leiste().ToolItemAdd->trigger();
    leiste().ToolItemAdd->trigger();
    menüEintrag(u"EditUndo")->trigger();
    EXPECT_EQ(m().node.size(), 1u);
    menüEintrag(u"EditUndo")->trigger();
    EXPECT_TRUE(m().node.empty());
    EXPECT_FALSE(w->_EditUndo_Action());  // nothing left to undo
    menüEintrag(u"EditRedo")->trigger();
    EXPECT_EQ(m().node.size(), 1u);
    menüEintrag(u"EditRedo")->trigger();
    EXPECT_EQ(m().node.size(), 2u);
    EXPECT_FALSE(w->_EditRedo_Action());
}

TEST_F(AktionenTest, SpeichernÖffnenUndRechnen) {
    baueDreieck();
    wähleImMenü(leiste().ToolItemRaster, QStringLiteral("25"));
    EXPECT_EQ(m().Raster, 25);
    const QString pfad = ordner.filePath(QStringLiteral("dreieck.stvr"));

    // A cancelled dialog writes nothing.
    w->speichernPfad = [] { return QString(); };
    // An empty path stands for a cancelled dialog.
    leiste().ToolItemSpeichern->trigger();
    EXPECT_FALSE(QFile::exists(pfad));
    // Replaces the file dialog, so the button runs through to the written file without waiting for
    // input.
    w->speichernPfad = [&] { return pfad; };
    leiste().ToolItemSpeichern->trigger();
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(dialog.meldungen().contains(QStringLiteral("Export erfolgreich abgeschlossen.")));

    dialog.antworteKnopf(0);
    leiste().ToolItemClear->trigger();
    ASSERT_TRUE(m().node.empty());
    // Moves the grid away from 25, so the 25 checked after opening can only come from the file.
    // The button text has to follow the loaded value as well.
    wähleImMenü(leiste().ToolItemRaster, QStringLiteral("100"));
    EXPECT_EQ(leiste().ToolItemRaster->text(), QStringLiteral("Raster (100cm)"));

    w->öffnenPfad = [&] { return pfad; };
    leiste().ToolItemOeffnen->trigger();
    ASSERT_EQ(m().node.size(), 3u);
    EXPECT_EQ(m().beams.size(), 3u);
    EXPECT_EQ(m().Raster, 25);
    EXPECT_EQ(leiste().ToolItemRaster->text(), QStringLiteral("Raster (25cm)"));
    EXPECT_EQ(w->Komponenten()->topLevelItemCount(), 3 + 1 + 3);  // nodes, the load, bars

    // The calculation shows plain text first and formats it on a timer, so the checks on the
    // styled area wait for formatiert().
    leiste().ToolItemRechne->trigger();
    // The plain text is in view at once; the styled one replaces it when the timer is done.
    ASSERT_TRUE(WarteBis([&] { return formatiert(); }));
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    // Formatting may change the look but not the words: the styled area must show the output with
    // its tags removed.
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), EntferneTextTags(m().Ausgabestring));
    EXPECT_GT(w->TextAreaStyled()->document()->blockCount(), 5);
    EXPECT_TRUE(hatFormat([](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }));
    EXPECT_TRUE(hatFormat([](const QTextCharFormat& f) { return f.fontPointSize() == 16.0; }));
    // Looks for text with a colour of its own. Text that merely uses the default has no foreground
    // property.
    EXPECT_TRUE(hatFormat([](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() != QColor(Qt::black);
    }));
    // A force on each bar shows that the calculation went through and did not stop at a check of
    // its input.
    for (const auto& [id, stab] : m().beams) EXPECT_TRUE(stab.force.has_value()) << id;
    // Vertical equilibrium: the two support reactions together balance the load of 10 kN.
    EXPECT_NEAR(m().node.at(0).reactionZ + m().node.at(1).reactionZ, 10.0, 1e-6);

    // A screenshot for a person to look at.
    const QString bild = QDir(TestAusgabeOrdner()).filePath(QStringLiteral("hauptfenster.png"));
    w->repaint();
    EXPECT_TRUE(w->grab().save(bild));
    EXPECT_TRUE(QFile::exists(bild));
}

TEST_F(AktionenTest, EinNameOhneEndungWirdAlsStvrGespeichert) {
    baueDreieck();
    w->speichernPfad = [&] { return ordner.filePath(QStringLiteral("tri")); };
    leiste().ToolItemSpeichern->trigger();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("tri.stvr"))));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("tri"))));
    // No file of that name existed yet, so there is nothing to ask before writing.
    EXPECT_TRUE(dialog.fragen().isEmpty());
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Export erfolgreich abgeschlossen.")});

    // The file is found again under its new name.
    dialog.antworteKnopf(0);
    leiste().ToolItemClear->trigger();
    ASSERT_TRUE(m().node.empty());
    w->öffnenPfad = [&] { return ordner.filePath(QStringLiteral("tri.stvr")); };
    leiste().ToolItemOeffnen->trigger();
    EXPECT_EQ(m().node.size(), 3u);
}

// Adding the ending changes the target: the user named "tri", but "tri.stvr" is written. If that
// file exists, the program itself has to ask, and a no must leave the old content as it was.
TEST_F(AktionenTest, EineVorhandeneStvrDateiWirdNurNachJaErsetzt) {
    baueDreieck();
    const QString ziel = ordner.filePath(QStringLiteral("tri.stvr"));
    // Opens the file anew for each call, so it returns what is on disk at that moment.
    const auto inhalt = [&] {
        QFile f(ziel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        // The block closes the file at its end, which puts the content on disk before the save
        // action looks at it.
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt");
    }
    w->speichernPfad = [&] { return ordner.filePath(QStringLiteral("tri")); };

    dialog.antworteNein();
    leiste().ToolItemSpeichern->trigger();
    ASSERT_EQ(dialog.protokoll.size(), 1u);
    EXPECT_EQ(dialog.protokoll[0].art, SkriptDialog::Eintrag::JaNein);
    EXPECT_EQ(dialog.protokoll[0].text,
              QStringLiteral("Die Datei „tri.stvr“ existiert bereits. Möchten Sie sie ersetzen?"));
    EXPECT_EQ(dialog.protokoll[0].titel, QStringLiteral("Speichern unter"));
    EXPECT_EQ(inhalt(), QByteArray("alter Inhalt"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("tri"))));

    // Empties the record of the first run, so the counts below concern the second save alone.
    dialog.leeren();
    dialog.antworteJa();
    leiste().ToolItemSpeichern->trigger();
    EXPECT_EQ(dialog.fragen().size(), 1);
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Export erfolgreich abgeschlossen.")});
    EXPECT_NE(inhalt(), QByteArray("alter Inhalt"));

    // A name that already has the ending was confirmed by the file dialog: no second question.
    dialog.leeren();
    // The file exists by now, yet with the full name given nothing is asked.
    w->speichernPfad = [&] { return ziel; };
    leiste().ToolItemSpeichern->trigger();
    EXPECT_TRUE(dialog.fragen().isEmpty());
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Export erfolgreich abgeschlossen.")});
}

// Through the real dialog: the name typed without ending is saved with it, and an existing file
// of that name is replaced only after the question (the dialog asked about the name typed).
TEST_F(AktionenTest, DerSpeicherdialogGibtDenNamenDerMitEndungGespeichertWird) {
    baueDreieck();
    QStringList filter;
    const auto tippeTri = [&] {
        // Set before the trigger because the save action blocks in the dialog. The references
        // captured here stay valid, since the trigger returns only after the dialog is closed.
        QTimer::singleShot(0, [&] {
            WarteBis([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            filter = d->nameFilters();
            // The directory comes first, so that the bare name "tri" is taken relative to the
            // temporary one.
            d->setDirectory(ordner.path());
            d->selectFile(QStringLiteral("tri"));
            static_cast<QDialog*>(d)->accept();  // public in QDialog
        });
        leiste().ToolItemSpeichern->trigger();
    };
    tippeTri();
    EXPECT_EQ(filter, QStringList{QStringLiteral("Stavor-Fachwerkdatei (*.stvr)")});
    const QString ziel = ordner.filePath(QStringLiteral("tri.stvr"));
    ASSERT_TRUE(QFile::exists(ziel));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("tri"))));
    EXPECT_TRUE(dialog.fragen().isEmpty());
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Export erfolgreich abgeschlossen.")});

    {
        // Closed at the end of the block, so the second save finds the old content on disk.
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt");
    }
    dialog.leeren();
    dialog.antworteNein();
    // The dialog is asked for "tri", which does not exist, so the question about "tri.stvr" has to
    // come from the program.
    tippeTri();
    EXPECT_EQ(dialog.fragen(),
              QStringList{QStringLiteral("Die Datei „tri.stvr“ existiert bereits. Möchten Sie sie ersetzen?")});
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // After the no, the old bytes must still be there; the empty message list shows that no export
    // was reported either.
    EXPECT_EQ(f.readAll(), QByteArray("alter Inhalt"));
}

TEST_F(AktionenTest, EinÜbergebenesDokumentLandetImFenster) {
    baueDreieck();
    const QString pfad = ordner.filePath(QStringLiteral("übergeben.stvr"));
    w->speichernPfad = [&] { return pfad; };
    leiste().ToolItemSpeichern->trigger();
    dialog.antworteKnopf(0);
    leiste().ToolItemClear->trigger();
    ASSERT_TRUE(m().node.empty());

    App& app = App::Instanz();
    // Connects the shared App object to this window's model, so an opened document lands where the
    // test can see it.
    app.SetzeHauptfenster([this]() -> StavoraModell& { return w->modell(); });
    app.Event_DocumentOpened(pfad);
    EXPECT_EQ(m().node.size(), 3u);
    EXPECT_EQ(m().beams.size(), 3u);
    // Three nodes, one load and three bars: the list was refreshed along with the model.
    EXPECT_EQ(w->Komponenten()->topLevelItemCount(), 7);
    EXPECT_DOUBLE_EQ(m().ZoomFactor, 1.0);
    // A path that names no file changes nothing.
    app.Event_DocumentOpened(ordner.filePath(QStringLiteral("fehlt.stvr")));
    EXPECT_EQ(m().node.size(), 3u);
    // App outlives this test, and the function it was given refers to the fixture's window. It is
    // taken out again before the window goes.
    app.SetzeHauptfenster(nullptr);
}

TEST_F(AktionenTest, OptionsmenüsRechnenNeu) {
    // Without nodes the calculation ends at its input check, in the styled area.
    wähleImMenü(leiste().ToolItemDezimal, QStringLiteral("0"));
    EXPECT_EQ(m().Dezimalstellen, 0);
    EXPECT_EQ(leiste().ToolItemDezimal->text(), QStringLiteral("Dezimalstellen (0)"));
    EXPECT_TRUE(w->TextAreaStyled()->isVisible());
    EXPECT_FALSE(w->TextAreaNormal()->isVisible());
    // An empty model still gives the user an answer: the calculation needs two nodes and says so.
    EXPECT_EQ(w->TextAreaStyled()->toPlainText(), QStringLiteral("Es müssen mindestens zwei Knoten vorhanden sein."));

    baueDreieck();
    wähleImMenü(leiste().ToolItemRaster, QStringLiteral("1000"));
    EXPECT_EQ(m().Raster, 1000);
    EXPECT_EQ(leiste().ToolItemRaster->text(), QStringLiteral("Raster (1000cm)"));
    // Exactly one entry may be ticked, the chosen one; the earlier choice has to lose its mark.
    for (QAction* a : leiste().ToolItemRaster->menu()->actions())
        EXPECT_EQ(a->isChecked(), a->text() == QStringLiteral("1000"));
    ASSERT_TRUE(WarteBis([&] { return formatiert(); }));
    for (const auto& [id, stab] : m().beams) EXPECT_TRUE(stab.force.has_value()) << id;
    // Kept for two comparisons: the same grid must give this text again, another grid a different
    // one.
    const QString mit1000 = m().Ausgabestring;
    // The same entry again still recomputes.
    m().Ausgabestring.clear();
    wähleImMenü(leiste().ToolItemRaster, QStringLiteral("1000"));
    // The output was emptied before, so equal text proves that the calculation ran again although
    // the value had not changed.
    EXPECT_EQ(m().Ausgabestring, mit1000);
    wähleImMenü(leiste().ToolItemRaster, QStringLiteral("100"));
    EXPECT_NE(m().Ausgabestring, mit1000);
}

TEST_F(AktionenTest, PdfZeigtNurEineMeldung) {
    // The plain message box: no icon.
    struct MitSymbol : SkriptDialog {
        // The scripted dialog does not keep the icon in what this test reads, so this variant
        // notes it and passes the call on. The base class still records the message.
        std::vector<Symbol> symbole;
        void meldung(const QString& text, const QString& titel, Symbol symbol) override {
            symbole.push_back(symbol);
            SkriptDialog::meldung(text, titel, symbol);
        }
    } mitSymbol;
    m().setzeDialog(&mitSymbol);
    leiste().ToolItemPDF->trigger();
    // The model holds only a pointer to the dialog, so the shared one goes back in before the
    // local one is destroyed.
    m().setzeDialog(&dialog);
    EXPECT_EQ(mitSymbol.meldungen(),
              QStringList{QStringLiteral("Diese Funktion (PDF-Export) ist aktuell noch in Entwicklung.")});
    EXPECT_EQ(mitSymbol.symbole, std::vector<Benutzerdialog::Symbol>{Benutzerdialog::Symbol::Keins});
    // This second press reports to the shared dialog and makes the one entry counted at the end.
    // The two presses after it must add none.
    leiste().ToolItemPDF->trigger();
    // Dividers and menu buttons do nothing when pressed.
    leiste().ToolItemRaster->trigger();
    w->CustomToolbar11_Pressed(QStringLiteral("ToolItem5"));
    EXPECT_EQ(dialog.protokoll.size(), 1u);
    EXPECT_TRUE(m().node.empty());
}

TEST_F(AktionenTest, ÜberStavoraSchaltetDieAnimation) {
    // The same button starts the animation and, pressed again, stops it.
    EXPECT_FALSE(w->Timer1()->isActive());
    leiste().ToolItemAbout->trigger();
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_FALSE(m().aefefwew.isNull());
    w->Timer1_Action();
    w->Timer1_Action();
    // Each tick moves the content by 10, so two calls give 20.
    EXPECT_DOUBLE_EQ(m().watermarkPosY, 20.0);
    ASSERT_TRUE(m().watermarkColor.has_value());
    const QColor f = *m().watermarkColor;
    // Counts dark channels. At most one of the three may be at 100 or less, and the others must
    // reach 150, which keeps the random colour bright.
    int klein = 0;
    for (int k : {f.red(), f.green(), f.blue()}) {
        if (k <= 100) ++klein;
        else EXPECT_GE(k, 150);
    }
    EXPECT_LE(klein, 1);
    // Past twice the canvas height the content starts again above the canvas.
    const int h = w->Canvas1()->height();
    // One step before the limit: the first tick lands exactly on 2 * h and stays there, the second
    // goes past it and wraps to -h.
    m().watermarkPosY = 2.0 * h - 10.0;
    w->Timer1_Action();
    EXPECT_DOUBLE_EQ(m().watermarkPosY, 2.0 * h);
    w->Timer1_Action();
    EXPECT_DOUBLE_EQ(m().watermarkPosY, -h);
    leiste().ToolItemAbout->trigger();
    EXPECT_FALSE(w->Timer1()->isActive());
    // Stopping leaves the position where it was.
    EXPECT_DOUBLE_EQ(m().watermarkPosY, -h);
}

TEST_F(AktionenTest, DerSplitterTeiltDieHöhe) {
    // The splitter collects the three controls below it only after the window is up; dragging
    // earlier would not move them.
    ASSERT_TRUE(WarteBis([&] { return w->Vexa_Splitter1()->AfterControls().size() == 3u; }));
    Vexa_Splitter* bar = w->Vexa_Splitter1();
    const int canvasH = w->Canvas1()->height();
    const QRect text = w->TextAreaStyled()->geometry();
    const QRect liste = w->Komponenten()->geometry();
    bar->Event_MouseDown(5, 5);
    // From 5 to -45 is 50 upwards, measured from the point where the bar was grabbed.
    bar->Event_MouseDrag(5, -45);
    EXPECT_EQ(w->Canvas1()->height(), canvasH - 50);
    // Only the top edge moves up by 50. The bottom stays, so the lower controls gain the height
    // the canvas loses.
    EXPECT_EQ(w->TextAreaStyled()->geometry(), text.adjusted(0, -50, 0, 0));
    EXPECT_EQ(w->TextAreaNormal()->geometry(), text.adjusted(0, -50, 0, 0));
    EXPECT_EQ(w->Komponenten()->geometry(), liste.adjusted(0, -50, 0, 0));
    // The bar keeps its place directly above the lower controls, 12 above their top edge.
    EXPECT_EQ(w->Vexa_Splitter1()->y() + 12, w->TextAreaStyled()->y());
    // Far up: the canvas keeps its minimum; far down: the lower controls keep theirs.
    bar->Event_MouseDown(5, 5);
    // Far more than the window is high, so the minimum of 100 has to stop the bar and not the end
    // of the drag.
    bar->Event_MouseDrag(5, -5000);
    EXPECT_GE(w->Canvas1()->height(), 100);
    bar->Event_MouseDown(5, 5);
    bar->Event_MouseDrag(5, 5000);
    EXPECT_GE(w->TextAreaStyled()->height(), 100);
    EXPECT_GE(w->Komponenten()->height(), 100);
    EXPECT_LE(w->Komponenten()->geometry().bottom(), w->Inhalt()->height());
    // A window resize afterwards keeps the new share.
    const int canvasVorher = w->Canvas1()->height();
    // The extra 100 go entirely to the canvas; falling back to the initial layout would give
    // another height.
    w->resize(w->width(), w->height() + 100);
    ASSERT_TRUE(WarteBis([&] { return w->Canvas1()->height() == canvasVorher + 100; }));
}

TEST_F(AktionenTest, EinFehlerImHandlerWirdGemeldetUndDasFensterLebtWeiter) {
    leiste().ToolItemAdd->trigger();
    const auto vorher = m().node.size();
    // Breaks the list refresh, which comes after the node has been added. The error is reported
    // once, but the node stays in the model, hence vorher + 1.
    m().AktualisiereKomponentenListe = [] { throw std::runtime_error("Liste kaputt"); };
    leiste().ToolItemAdd->trigger();
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_EQ(dialog.meldungen().front(), QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Liste kaputt"));
    EXPECT_EQ(m().node.size(), vorher + 1);
    // With the real refresh back, the next press works without a further message, which shows that
    // the window survived the error.
    m().AktualisiereKomponentenListe = [this] { w->AktualisiereKomponentenListe(); };
    leiste().ToolItemAdd->trigger();
    EXPECT_EQ(m().node.size(), vorher + 2);
    // The same in a menu handler and in a timer tick.
    m().ZeichneZoomZurücksetzenUndZentrieren = nullptr;
    // Throws another exception type, logic_error instead of runtime_error; its text must reach the
    // message just the same.
    m().neuZeichnen = [] { throw std::logic_error("Zeichnen kaputt"); };
    menüEintrag(u"AnsichtGrafikzentrieren")->trigger();
    EXPECT_EQ(dialog.meldungen().size(), 2);
    EXPECT_TRUE(dialog.meldungen().back().endsWith(QStringLiteral("Zeichnen kaputt")));
    w->Timer1()->start(1);
    // At least three, because the timer fires each millisecond and more than one tick may fail
    // before it is stopped.
    ASSERT_TRUE(WarteBis([&] { return dialog.meldungen().size() >= 3; }));
    w->Timer1()->stop();
}

TEST_F(AktionenTest, EinFehlerBeimZeichnenWirdNachDemZeichnenGemeldet) {
    int aufrufe = 0;
    w->Canvas1()->zeichnen = [&](QPainter&) {
        ++aufrufe;
        throw std::runtime_error("Pinsel fehlt");
    };
    // Painted twice so that the drawing function throws twice, while only one message is expected.
    w->Canvas1()->repaint();
    w->Canvas1()->repaint();
    ASSERT_TRUE(WarteBis([&] { return !dialog.meldungen().isEmpty(); }));
    // Leaves time for a second message to turn up; without the wait the check for exactly one
    // could pass too early.
    Warte(50);
    EXPECT_GE(aufrufe, 2);
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Pinsel fehlt")});
    EXPECT_TRUE(w->isVisible());
}

TEST_F(AktionenTest, ExitGehtDurchDieBestätigung) {
    int beendet = 0;
    // Replaces quitting with a counter, so the test program itself keeps running.
    w->beenden = [&] { ++beendet; };
    dialog.antworteKnopf(1);
    menüEintrag(u"FileQuit")->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(beendet, 0);
    ASSERT_EQ(dialog.fragen().size(), 1);
    dialog.antworteKnopf(0);
    // The menu entry takes the same way as closing the window: quitting happens only after button
    // 0.
    menüEintrag(u"FileQuit")->trigger();
    EXPECT_EQ(beendet, 1);
}

TEST_F(AktionenTest, SchließenFragtUndAbbrechenBehältDasFenster) {
    int beendet = 0;
    w->beenden = [&] { ++beendet; };
    dialog.antworteKnopf(1);
    // close() returns false when the window refuses the close event, here because of "Abbrechen".
    // Nothing may be left behind that would let a later close pass without asking.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(m().SchliessenErlaubt);
    ASSERT_EQ(dialog.protokoll.size(), 1u);
    EXPECT_EQ(dialog.protokoll[0].text, QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"));
    EXPECT_EQ(dialog.protokoll[0].titel, QStringLiteral("Beenden bestätigen"));
    EXPECT_EQ(dialog.protokoll[0].knoepfe, (QStringList{QStringLiteral("Beenden"), QStringLiteral("Abbrechen")}));
    dialog.antworteKnopf(0);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(m().SchliessenErlaubt);
    // Exactly one call: allowing the close and closing the window must not both quit.
    EXPECT_EQ(beendet, 1);
    // One question for each attempt; the confirmed close does not ask twice.
    EXPECT_EQ(dialog.protokoll.size(), 2u);
}

}  // namespace
