#include "app/app.h"
#include "mainwindow/stavora.h"
#include "test_anwendung.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The whole way of a document from the system: the application opens the main window
// through its accessor and loads the file into it.
TEST_F(GuiTest, HandedOverDocumentOpensInTheMainWindow) {
    App& app = TestApp();
    // No window may be left from an earlier test, or the check after the import would not show
    // that the document opened it.
    ASSERT_EQ(Stavora::vorhanden(), nullptr);
    app.SetzeHauptfenster([]() -> StavoraModell& { return Stavora::instanz().modell(); });

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("dreieck.stvr"));
    const QByteArray text =
        "Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n"
        "0,0,0,festlager_unten,,\r\n"
        "1,200,0,loslager_unten,,\r\n"
        "2,120,-120,,0|10|90|,\r\n"
        "\r\n"
        "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"
        "0,0,1,200,0,\r\n"
        "1,1,2,0,0,\r\n"
        "2,2,0,0,0,\r\n"
        "\r\n"
        "Einstellungen\r\n"
        "Raster,100\r\n";
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The tables are stored as one Base64 line. The file is closed before the import so that
    // buffered bytes are on disk when it is read.
    f.write(text.toBase64() + "\r\n");
    f.close();

    app.Event_DocumentOpened(pfad);
    Stavora* fenster = Stavora::vorhanden();
    ASSERT_NE(fenster, nullptr);
    StavoraModell& m = fenster->modell();
    EXPECT_EQ(m.node.size(), 3u);
    EXPECT_EQ(m.beams.size(), 3u);
    EXPECT_EQ(m.selectedNodeID, -1);
    // The file uses the IDs 0 to 2, so the next free one is 3.
    EXPECT_EQ(m.nextNodeID, 3);
    EXPECT_DOUBLE_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Stavora - Version 2.1.52"));

    // A second document replaces the first.
    const QString zweite = ordner.filePath(QStringLiteral("balken.stvr"));
    QFile g(zweite);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(QByteArray("Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n0,0,0,,,\r\n\r\n"
                       "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n\r\nEinstellungen\r\nRaster,100\r\n")
                .toBase64());
    g.close();
    app.Event_DocumentOpened(pfad);  // the first once more, for the picture below
    EXPECT_EQ(Stavora::vorhanden(), fenster);

    const QImage bild = fenster->grab().toImage();
    EXPECT_TRUE(bild.save(TestAusgabeOrdner() + QStringLiteral("/hauptfenster_dokument.png")));

    app.Event_DocumentOpened(zweite);
    // Down from three nodes and three beams to one node and none: nothing of the triangle is left
    // over.
    EXPECT_EQ(m.node.size(), 1u);
    EXPECT_TRUE(m.beams.empty());

    // The application object outlives this test, so the accessor is taken out before the window it
    // leads to is deleted.
    app.SetzeHauptfenster({});
    m.SchliessenErlaubt = true;
    delete fenster;
}
