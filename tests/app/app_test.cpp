#include "app/app.h"
#include "model/stavora_modell.h"
#include "support/skript_dialog.h"
#include "support/warte.h"
#include "widgets/fehlergrenze.h"
#include "test_anwendung.h"

#include <QFile>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Throws from its own event handling.
class Störer : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Störung im Ereignis");
        if (e->type() == QEvent::Type(QEvent::User + 1)) throw 42;
        if (e->type() == QEvent::Type(QEvent::User + 2)) ++ruhig;
        return QObject::event(e);
    }
    int ruhig = 0;
};

class AppTest : public GuiTest {
protected:
    void SetUp() override {
        app = &TestApp();
        alteAnzeige = app->ZeigeFehler;
        altImport = app->DateiImportieren;
        altZentrieren = app->ZeichneZoomZurücksetzenUndZentrieren;
        app->ZeigeFehler = [this](const QString& text) { gezeigt << text; };
        app->DateiImportieren = [this](StavoraModell&, const QString& pfad) { protokoll << "import:" + pfad; };
        app->ZeichneZoomZurücksetzenUndZentrieren = [this](StavoraModell&) { protokoll << "zentrieren"; };
        modell.AktualisiereKomponentenListe = [this] { protokoll << "liste"; };
        modell.neuZeichnen = [this] { protokoll << "neuzeichnen"; };
        app->SetzeHauptfenster([this]() -> StavoraModell& {
            protokoll << "hauptfenster";
            return modell;
        });
        ASSERT_TRUE(ordner.isValid());
        datei = ordner.filePath(QStringLiteral("brücke.stvr"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    void TearDown() override {
        app->ZeigeFehler = alteAnzeige;
        app->DateiImportieren = altImport;
        app->ZeichneZoomZurücksetzenUndZentrieren = altZentrieren;
        app->SetzeHauptfenster({});
    }

    App* app = nullptr;
    StavoraModell modell;
    QStringList gezeigt;
    QStringList protokoll;
    QTemporaryDir ordner;
    QString datei;
    std::function<void(const QString&)> alteAnzeige;
    std::function<void(StavoraModell&, const QString&)> altImport;
    std::function<void(StavoraModell&)> altZentrieren;
};

}  // namespace

TEST_F(AppTest, IsTheOneApplicationObjectWithItsVersion) {
    EXPECT_EQ(&App::Instanz(), app);
    EXPECT_EQ(&App::Instanz(), &App::Instanz());
    EXPECT_EQ(app->Versionstext(), QStringLiteral("2.1.52"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("2.1.52"));
    EXPECT_EQ(app->MajorVersion, 2);
    EXPECT_EQ(app->MinorVersion, 1);
    EXPECT_EQ(app->BugVersion, 0);
    EXPECT_EQ(app->NonReleaseVersion, 52);
    EXPECT_EQ(app->StageCode, 3);
}

// No exception crosses the event loop: it is shown, and the next event is handled as usual.
TEST_F(AppTest, AnExceptionFromAnEventIsShownAndTheApplicationRunsOn) {
    Störer störer;
    QEvent fehler(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&störer, &fehler));
    QEvent unbekannt(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&störer, &unbekannt);
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Störung im Ereignis"));
    EXPECT_EQ(gezeigt[1], QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: unbekannter Fehler"));

    QEvent ruhig(QEvent::Type(QEvent::User + 2));
    QCoreApplication::sendEvent(&störer, &ruhig);
    EXPECT_EQ(störer.ruhig, 1);

    // Posted events and timers go through the same boundary.
    QCoreApplication::postEvent(&störer, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { throw std::logic_error("Störung im Zeitgeber"); });
    WarteBis([&] { return gezeigt.size() >= 4; });
    ASSERT_EQ(gezeigt.size(), 4);
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Störung im Ereignis")));
    EXPECT_EQ(gezeigt[3], QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Störung im Zeitgeber"));
}

// A slot is a catch boundary of its own: an exception unwinding through Qt's delivery of the
// click would leave Qt's state behind (the event it built), so it is caught in the slot and
// reported there; the application's last net never sees it.
TEST_F(AppTest, AnExceptionFromAButtonsSlotIsCaughtAtTheClick) {
    SkriptDialog dialog;
    QPushButton knopf(QStringLiteral("Rechne"));
    knopf.resize(80, 30);
    knopf.show();
    int geklickt = 0;
    QObject::connect(&knopf, &QPushButton::clicked, [&] {
        FangeFehler(dialog, [&] {
            ++geklickt;
            throw std::runtime_error("Knoten existiert nicht.");
        });
    });
    for (int runde = 0; runde < 2; ++runde) {
        QMouseEvent drücken(QEvent::MouseButtonPress, QPointF(5, 5), knopf.mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(5, 5), knopf.mapToGlobal(QPointF(5, 5)),
                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&knopf, &drücken);
        EXPECT_TRUE(QCoreApplication::sendEvent(&knopf, &loslassen));
    }
    EXPECT_EQ(geklickt, 2);  // the button still works after the first failure
    ASSERT_EQ(dialog.meldungen().size(), 2);
    EXPECT_EQ(dialog.meldungen()[0], QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Knoten existiert nicht."));
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(AppTest, AFaultWhileTheMessageIsShownOpensNoSecondMessage) {
    Störer störer;
    app->ZeigeFehler = [&](const QString& text) {
        gezeigt << text;
        QEvent nochmal(QEvent::User);
        QCoreApplication::sendEvent(&störer, &nochmal);  // e.g. inside the box's own event loop
    };
    QEvent fehler(QEvent::User);
    QCoreApplication::sendEvent(&störer, &fehler);
    EXPECT_EQ(gezeigt.size(), 1);
    QCoreApplication::sendEvent(&störer, &fehler);  // the next fault is shown again
    EXPECT_EQ(gezeigt.size(), 2);
}

TEST_F(AppTest, AHandedOverDocumentIsImportedThenRefreshedListedAndCentred) {
    modell.selectedNodeID = 3;
    app->Event_DocumentOpened(datei);
    ASSERT_GE(protokoll.size(), 4);
    EXPECT_EQ(protokoll.front(), QStringLiteral("hauptfenster"));
    EXPECT_EQ(protokoll[1], "import:" + datei);
    EXPECT_EQ(protokoll.mid(protokoll.size() - 2), QStringList({"liste", "zentrieren"}));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("neuzeichnen")));  // the refresh ran
    EXPECT_EQ(modell.selectedNodeID, -1);
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(AppTest, NoItemOrAMissingFileChangesNothing) {
    app->Event_DocumentOpened(std::nullopt);
    app->Event_DocumentOpened(QString());
    app->Event_DocumentOpened(ordner.filePath(QStringLiteral("weg.stvr")));
    EXPECT_TRUE(protokoll.isEmpty());
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(AppTest, AFileOpenEventOfTheSystemReachesTheImport) {
    QFileOpenEvent öffnen(datei);
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &öffnen));
    EXPECT_TRUE(protokoll.contains("import:" + datei));
    // Two documents one after the other: each goes through the import.
    const QString zweite = ordner.filePath(QStringLiteral("zwei.stvr"));
    QFile f(zweite);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFileOpenEvent nochEins(zweite);
    QCoreApplication::sendEvent(app, &nochEins);
    EXPECT_EQ(protokoll.filter(QStringLiteral("import:")).size(), 2);
}

// A handed-over document whose import fails: the application reports it where it handles the
// event, and the event counts as taken.
TEST_F(AppTest, AFailingImportOfAHandedOverDocumentIsReportedWhereTheEventIsHandled) {
    app->DateiImportieren = [](StavoraModell&, const QString&) { throw std::runtime_error("Datenträger fehlt"); };
    QFileOpenEvent öffnen(datei);
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &öffnen));
    EXPECT_EQ(gezeigt, QStringList({QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Datenträger fehlt")}));
}

TEST_F(AppTest, DocumentsBeforeTheMainWindowWaitForIt) {
    app->SetzeHauptfenster({});
    app->Event_DocumentOpened(datei);
    EXPECT_TRUE(protokoll.isEmpty());
    app->SetzeHauptfenster([this]() -> StavoraModell& { return modell; });
    EXPECT_TRUE(protokoll.contains("import:" + datei));
}

// With the file layer's own import: the structure of the file replaces the one shown.
TEST_F(AppTest, AStructureFileFromTheSystemReplacesTheStructure) {
    app->DateiImportieren = altImport;
    app->ZeichneZoomZurücksetzenUndZentrieren = altZentrieren;
    SkriptDialog dialog;
    modell.setzeDialog(&dialog);
    modell.Canvas1Größe = [] { return QSizeF(800, 400); };
    modell.FügehinzuKnoten(false);
    modell.ZoomFactor = 2.5;

    const QByteArray text =
        "Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n"
        "0,0,0,festlager_unten,,\r\n"
        "1,200,0,loslager_unten,,\r\n"
        "\r\n"
        "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"
        "0,0,1,200,0,\r\n"
        "\r\n"
        "Einstellungen\r\n"
        "Raster,50\r\n";
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toBase64() + "\r\n");
    f.close();

    app->Event_DocumentOpened(datei);
    EXPECT_TRUE(dialog.meldungen().isEmpty()) << dialog.meldungen().join('\n').toStdString();
    EXPECT_EQ(modell.node.size(), 2u);
    EXPECT_EQ(modell.beams.size(), 1u);
    EXPECT_EQ(modell.Raster, 50);
    EXPECT_EQ(modell.nextNodeID, 2);
    EXPECT_EQ(modell.selectedNodeID, -1);
    EXPECT_DOUBLE_EQ(modell.ZoomFactor, 1.0);
    EXPECT_DOUBLE_EQ(modell.OffsetX, 400 - 100);
    EXPECT_DOUBLE_EQ(modell.OffsetY, 200);
    modell.setzeDialog(nullptr);
}

TEST_F(AppTest, FilesOnTheCommandLineReachTheImportFromTheEventLoop) {
    app->ÜbernimmBefehlszeile({QStringLiteral("stavora"), datei, ordner.filePath(QStringLiteral("fehlt.stvr"))});
    EXPECT_TRUE(protokoll.isEmpty());  // not before the event loop runs
    WarteBis([&] { return !protokoll.filter(QStringLiteral("import:")).isEmpty(); });
    EXPECT_EQ(protokoll.filter(QStringLiteral("import:")), QStringList({"import:" + datei}));

    // A failing import is shown like any other fault and the program goes on.
    app->DateiImportieren = [](StavoraModell&, const QString&) { throw std::runtime_error("Datenträger fehlt"); };
    app->ÜbernimmBefehlszeile({QStringLiteral("stavora"), datei});
    WarteBis([&] { return !gezeigt.isEmpty(); });
    EXPECT_EQ(gezeigt, QStringList({QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: Datenträger fehlt")}));
}

TEST_F(AppTest, QtsOwnDialogTextsAreGerman) {
    const QString verzeichnis = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(verzeichnis + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt-Übersetzungen sind nicht installiert";
    // The buttons of message boxes and file dialogs, and the file dialog's own labels.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Speichern"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
}

TEST_F(AppTest, NumbersFollowTheSystemsRegionalSettings) {
    // The force plan writes its numbers with QLocale(): the application must not pin a locale
    // of its own (the German Qt texts above change no number format either).
    EXPECT_EQ(QLocale(), QLocale::system());
    EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint());
}
