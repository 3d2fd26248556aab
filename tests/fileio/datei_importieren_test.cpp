/*
 * Checks the way from a file back into the model. LiesStrukturText turns decoded text into either
 * a structure or an error text, and DateiImportieren reads the file and replaces the model's
 * structure only when the whole text was accepted. The fixture gives the model a scripted dialog
 * and callbacks that log their calls. Round trips export a source model and compare it with what
 * was read; refusal tests put an old structure in place first and check that it survives.
 */
#include "fileio/datei_exportieren.h"
#include "fileio/datei_importieren.h"
#include "fileio/strukturtext_lesen.h"
#include "strukturdatei_hilfen.h"
#include "support/skript_dialog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace strukturtest;

namespace {

const QString kKopf = QStringLiteral("Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n");
const QString kStabKopf = QStringLiteral("Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n");
const QString kPraefix = QStringLiteral("Fehler beim Importieren der Datei: ");

class DateiImportierenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        m.setzeDialog(&dialog);
        // Each callback logs its name, so tests can check which ones ran and in what order.
        m.AktualisiereRasterMenu = [this] { aufrufe.push_back("raster"); };
        m.ZeichneZoomZurücksetzenUndZentrieren = [this] { aufrufe.push_back("zoom"); };
        m.neuZeichnen = [this] { aufrufe.push_back("neuzeichnen"); };
        m.AktualisiereKomponentenListe = [this] { aufrufe.push_back("liste"); };
    }

    QString schreibe(const QByteArray& inhalt, const QString& name = QStringLiteral("t.stvr")) {
        const QString pfad = dir.filePath(name);
        QFile f(pfad);
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        // The QFile is closed when it leaves scope, so the content is on disk before the caller
        // opens the path.
        return pfad;
    }

    // An old structure on screen, with counters and stacks that a refused file must not touch.
    void bauAlteStruktur() {
        // Clears everything first, since the refusal test calls this once per case on the same
        // model.
        m.node.clear();
        m.beams.clear();
        m.UndoListe.clear();
        m.RedoListe.clear();
        m.node.insert_or_assign(5, Knoten(40, 40, QStringLiteral("festlager_links")));
        m.node.insert_or_assign(6, Knoten(80, 40));
        m.beams.insert_or_assign(2, Stab(m, 5, 6));
        m.node.at(6).forces.push_back(Kraft(7, 3, 45));
        m.AktualisierenAlleElemente();
        // Differs from the 100 of a new model, so a grid size reset by a refused import would be
        // noticed.
        m.Raster = 50;
        Befehl b;
        b.typ = kBefehlKnoten;
        b.nodeID = 6;
        m.UndoListe.push_back(b);
        m.RedoListe.push_back(b);
        m.selectedNodeID = 5;
        // Cleared last, so the log holds just the calls made by the import that follows.
        aufrufe.clear();
    }

    // The selection is left out on purpose of these checks: even a refused import sets it to -1.
    void erwarteAlteStruktur() {
        EXPECT_EQ(m.node.keys(), (std::vector<qint64>{5, 6}));
        EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{2}));
        EXPECT_EQ(m.node.at(6).forces.size(), 1u);
        EXPECT_EQ(m.Raster, 50);
        // The counters stand one past the highest id in use: nodes 5 and 6 give 7, bar 2 gives 3
        // and load 7 gives 8.
        EXPECT_EQ(m.nextNodeID, 7);
        EXPECT_EQ(m.nextBeamID, 3);
        EXPECT_EQ(m.GlobaleKraftNummer, 8);
        EXPECT_EQ(m.UndoListe.size(), 1u);
        EXPECT_EQ(m.RedoListe.size(), 1u);
        // The message is evaluated only on failure, when the log has an entry, so front() is valid
        // there.
        EXPECT_TRUE(aufrufe.empty()) << aufrufe.front();
    }

    QTemporaryDir dir;
    // Declared before m, which gets its address in SetUp, so the dialog outlives the model.
    SkriptDialog dialog;
    StavoraModell m;
    std::vector<std::string> aufrufe;
};

}  // namespace

TEST_F(DateiImportierenTest, WorkedTriangleReadsBackToTheSameStructure) {
    StavoraModell quelle;
    BaueDreieck(quelle);
    quelle.AktualisierenAlleElemente();
    const QString pfad = dir.filePath(QStringLiteral("dreieck.stvr"));
    DateiExportieren(quelle, pfad);

    // The old structure uses other ids, so leftovers from it would show in the comparisons below.
    bauAlteStruktur();
    DateiImportieren(m, pfad);

    EXPECT_TRUE(dialog.meldungen().isEmpty()) << dialog.meldungen().join('\n').toStdString();
    EXPECT_EQ(m.node, quelle.node);
    EXPECT_EQ(m.beams, quelle.beams);
    EXPECT_EQ(m.Raster, 100);
    EXPECT_EQ(m.nextNodeID, 3);
    EXPECT_EQ(m.nextBeamID, 3);
    // The triangle carries loads 0 and 1, so the next number is 2.
    EXPECT_EQ(m.GlobaleKraftNummer, 2);
    EXPECT_EQ(m.selectedNodeID, -1);
    // Commands of the old structure would act on the opened one under the same ids.
    EXPECT_TRUE(m.UndoListe.empty());
    EXPECT_TRUE(m.RedoListe.empty());
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"raster", "zoom", "neuzeichnen", "liste"}));
}

TEST_F(DateiImportierenTest, RoundTripWithNamesGapsLoadsAndSupportsIsLossless) {
    StavoraModell quelle;
    // The nodes go in as 9, 0, 3; that order has to survive the file, not be replaced by sorting.
    quelle.node.insert_or_assign(9, Knoten(-40, 120.5, QStringLiteral("loslager_oben")));
    quelle.node.insert_or_assign(0, Knoten(0, 0, QStringLiteral("festlager_rechts")));
    KnotenDaten mitte = Knoten(13.75, -80);
    mitte.name = QStringLiteral("Mitte_1");
    // Two loads share the id 11 and both have to come back, and the angle of 450 has to stay
    // unreduced.
    mitte.forces = {Kraft(11, 2.25, -90, QStringLiteral("Wind links")), Kraft(4, 0.1, 450),
                    Kraft(11, 7, 30.125, QStringLiteral("Ä ö"))};
    quelle.node.insert_or_assign(3, mitte);
    StabDaten s5 = Stab(quelle, 3, 9);
    s5.name = QStringLiteral("Obergurt");
    quelle.beams.insert_or_assign(5, s5);
    quelle.beams.insert_or_assign(0, Stab(quelle, 0, 3));
    quelle.Raster = 250;
    quelle.AktualisierenAlleElemente();
    const QString pfad = dir.filePath(QStringLiteral("rund.stvr"));
    DateiExportieren(quelle, pfad);

    DateiImportieren(m, pfad);
    EXPECT_EQ(m.node, quelle.node);
    EXPECT_EQ(m.beams, quelle.beams);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{9, 0, 3}));
    EXPECT_EQ(m.Raster, 250);
    EXPECT_EQ(m.nextNodeID, 10);
    EXPECT_EQ(m.nextBeamID, 6);
    // The counter follows the highest load id, 11, not the number of loads.
    EXPECT_EQ(m.GlobaleKraftNummer, 12);

    // Saving the opened structure gives the same file again.
    const QString zweiter = dir.filePath(QStringLiteral("zweiter.stvr"));
    // A second save with identical bytes shows that the import loses nothing that the format can
    // hold.
    DateiExportieren(m, zweiter);
    QFile a(pfad), b(zweiter);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(StrukturtextLesen, TolerantReadingOfTheSections) {
    // Lines end in plain LF, and the section markers vary in case and surrounding blanks, yet each
    // section is still recognised.
    const QString text = QStringLiteral(
        "  knoten-id,x,z\n"
        "0,0,0,festlager_unten\n"                   // four fields: no loads, no name
        "1,160.,0,,1|5|180|;;2|1|nan|;3|1|2;,Ende,mehr\n"  // empty and short load entries pass over
        "2,nan,-nan,Loslager_Oben ,0|nan|-90| F ,\n"
        "3,1,2\n"                                   // three fields: no node
        "\t\n"
        "  stab-id,knoten1-id,knoten2-id,länge,winkel,name  \n"
        "STAB-ID,anders\n"
        "0,0,1,999,5\n"
        "1,1,7,1,1,fehlt\n"                         // end node missing
        "2,2,2,0,0, Gurt ,x\n"
        "1,1,2,0,0,später\n"
        "3,1\n"
        " EINSTELLUNGEN \n"
        "Farbe,5\n"
        "Raster\n"
        " raster ,12.9,5\n");
    const StrukturLeseErgebnis e = LiesStrukturText(text);
    ASSERT_TRUE(e.struktur) << e.fehler.toStdString();
    const GeleseneStruktur& s = *e.struktur;
    EXPECT_EQ(s.node.keys(), (std::vector<qint64>{0, 1, 2}));
    EXPECT_EQ(s.node.at(0).support, QStringLiteral("festlager_unten"));
    EXPECT_TRUE(s.node.at(0).forces.empty());
    EXPECT_FALSE(s.node.at(0).name.has_value());
    EXPECT_EQ(s.node.at(1).x, 160.0);
    // The field after the name is passed over.
    EXPECT_EQ(s.node.at(1).name, QStringLiteral("Ende"));
    // Of the four entries the empty one is dropped, and so is "3|1|2", which has three parts
    // instead of four.
    ASSERT_EQ(s.node.at(1).forces.size(), 2u);
    EXPECT_EQ(s.node.at(1).forces[0], Kraft(1, 5, 180));
    EXPECT_EQ(s.node.at(1).forces[1], Kraft(2, 1, 0));  // not finite reads as 0
    EXPECT_EQ(s.node.at(2).x, 0.0);
    EXPECT_EQ(s.node.at(2).z, 0.0);
    // The support text is taken as it stands, with its capitals and trailing blank.
    EXPECT_EQ(s.node.at(2).support, QStringLiteral("Loslager_Oben "));
    ASSERT_EQ(s.node.at(2).forces.size(), 1u);
    EXPECT_EQ(s.node.at(2).forces[0], Kraft(0, 0, -90, QStringLiteral(" F ")));
    // The first line for bar 1 names the missing node 7 and is dropped, so bar 1 enters with its
    // later line, after bar 2. Bar 2 starts and ends at node 2 and is kept here.
    EXPECT_EQ(s.beams.keys(), (std::vector<qint64>{0, 2, 1}));
    // The length comes from the file unchecked at this stage; the nodes are 160 apart, not 999.
    EXPECT_EQ(s.beams.at(0).length, 999.0);
    EXPECT_FALSE(s.beams.at(0).name.has_value());
    EXPECT_EQ(s.beams.at(2).name, QStringLiteral(" Gurt "));
    EXPECT_EQ(s.beams.at(1).node2, 2);
    EXPECT_EQ(s.beams.at(1).name, QStringLiteral("später"));
    // The fraction is cut off, and the earlier "Raster" line without a value is passed over.
    EXPECT_EQ(s.Raster, 12);
}

TEST(StrukturtextLesen, LaterSectionMarkersAndRepeatedIds) {
    const StrukturLeseErgebnis e = LiesStrukturText(QStringLiteral(
        "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"
        "0,0,1,1,1,\r\n"  // no node section: a bar line without nodes
        "Einstellungen\r\nRaster,20\r\nRaster,30\r\n"
        "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"
        "4,0,0,0,0\r\n"));
    ASSERT_TRUE(e.struktur) << e.fehler.toStdString();
    EXPECT_TRUE(e.struktur->node.empty());
    EXPECT_TRUE(e.struktur->beams.empty());
    // When the setting is repeated, the last value wins. The section of bars after the settings is
    // accepted too, but its bar has no nodes.
    EXPECT_EQ(e.struktur->Raster, 30);

    const StrukturLeseErgebnis doppelt = LiesStrukturText(kKopf + QStringLiteral("3,1,1,,,a\r\n4,0,0,,,\r\n3.0,2,2,x,,b\r\n"));
    ASSERT_TRUE(doppelt.struktur);
    // "3.0" is read as id 3. The later line replaces the record, which keeps its place before node
    // 4.
    EXPECT_EQ(doppelt.struktur->node.keys(), (std::vector<qint64>{3, 4}));
    EXPECT_EQ(doppelt.struktur->node.at(3).x, 2.0);
    EXPECT_EQ(doppelt.struktur->node.at(3).name, QStringLiteral("b"));
    // No value means that the file said nothing about the grid, so the importer can keep the
    // current one.
    EXPECT_FALSE(doppelt.struktur->Raster.has_value());
}

TEST(StrukturtextLesen, RefusesBadIdsGridSizesAndTextsWithoutStructure) {
    // A valid beginning, so that a refusal can come only from the part appended to it.
    const QString knoten = kKopf + QStringLiteral("0,0,0,,,\r\n1,40,0,,,\r\n");
    const QString einstellungen = QStringLiteral("\r\nEinstellungen\r\n");
    // Several cases lie just past an edge: id 1000000 against the highest id 999999, grid size
    // 100001 against 100000, and 1000000000000.001 against 1e12. The id 9223372036854775808 is one
    // more than a signed 64-bit integer holds.
    const QString faelle[] = {
        QString(),
        QStringLiteral("   \r\n\t\r\n"),
        QStringLiteral("Hallo Welt\r\nnoch, eine, Zeile\r\n"),
        QStringLiteral("Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"),
        kKopf + QStringLiteral("1000000,0,0,,,\r\n"),
        kKopf + QStringLiteral("-1,0,0,,,\r\n"),
        kKopf + QStringLiteral("2.5,0,0,,,\r\n"),
        kKopf + QStringLiteral("abc,0,0,,,\r\n"),
        kKopf + QStringLiteral(",0,0,,,\r\n"),
        kKopf + QStringLiteral("nan,0,0,,,\r\n"),
        kKopf + QStringLiteral("9223372036854775808,0,0,,,\r\n"),
        kKopf + QStringLiteral("0,0,0,,1e300|1|1|,\r\n"),
        kKopf + QStringLiteral("0,0,0,,-1|1|1|,\r\n"),
        // Coordinates and load magnitudes beyond 1e12, infinite ones included.
        kKopf + QStringLiteral("0,1e300,0,,,\r\n"),
        kKopf + QStringLiteral("0,0,-1e13,,,\r\n"),
        kKopf + QStringLiteral("0,inf,0,,,\r\n"),
        kKopf + QStringLiteral("0,0,-1e400,,,\r\n"),
        kKopf + QStringLiteral("0,1000000000000.001,0,,,\r\n"),
        kKopf + QStringLiteral("0,0,0,,0|1e308|90|,\r\n"),
        kKopf + QStringLiteral("0,0,0,,0|5|90|;1|-1e13|90|,\r\n"),
        kKopf + QStringLiteral("0,0,0,,0|-inf|90|,\r\n"),
        knoten + kStabKopf + QStringLiteral("1e12,0,1,0,0,\r\n"),
        knoten + kStabKopf + QStringLiteral("0,0,-5,0,0,\r\n"),
        knoten + kStabKopf + QStringLiteral("0,x,1,0,0,\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,0\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,100001\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,-3.7\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,nan\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,\r\n"),
        knoten + einstellungen + QStringLiteral("Raster,1e30\r\n"),
    };
    for (const QString& text : faelle) {
        const StrukturLeseErgebnis e = LiesStrukturText(text);
        EXPECT_FALSE(e.struktur.has_value()) << text.toStdString();
        EXPECT_FALSE(e.fehler.isEmpty()) << text.toStdString();
    }
    // The edges of the ranges are accepted.
    const StrukturLeseErgebnis rand = LiesStrukturText(
        kKopf + QStringLiteral("999999,0,0,,0|1|1|,\r\n0,1,1,,,\r\n") +
        QStringLiteral("1,1e12,-1e12,,1|1e12|1e20|;2|-1000000000000|-1e300|,\r\n") + kStabKopf +
        QStringLiteral("999999,999999,0,0,0,\r\n") + einstellungen + QStringLiteral("Raster,100000.7\r\n"));
    ASSERT_TRUE(rand.struktur) << rand.fehler.toStdString();
    // The fraction is cut off before the range check: 100000.7 becomes 100000 and passes, while
    // 100001 is refused.
    EXPECT_EQ(rand.struktur->Raster, 100000);
    EXPECT_TRUE(rand.struktur->beams.contains(999999));
    const KnotenDaten& grenzknoten = rand.struktur->node.at(1);
    EXPECT_EQ(grenzknoten.x, 1e12);
    EXPECT_EQ(grenzknoten.z, -1e12);
    ASSERT_EQ(grenzknoten.forces.size(), 2u);
    EXPECT_EQ(grenzknoten.forces[0], Kraft(1, 1e12, 1e20));  // any angle: it is reduced where used
    EXPECT_EQ(grenzknoten.forces[1], Kraft(2, -1e12, -1e300));
    // A settings section is enough to count as a structure, even without nodes, and 1 is the
    // smallest grid size tried.
    EXPECT_TRUE(LiesStrukturText(QStringLiteral("Einstellungen\nRaster,1\n")).struktur.has_value());
}

TEST(StrukturtextLesen, ValuesBeyondTheLimitNameFieldAndLine) {
    const QString grenze = QStringLiteral("(erlaubt sind Werte von -1000000000000 bis 1000000000000");
    const struct {
        QString text, meldung;
    } faelle[] = {
        {kKopf + QStringLiteral("0,0,0,,,\r\n1,1e300,0,,,\r\n"),
         QStringLiteral("Ungültige X-Koordinate „1e300“ in Zeile 3 ") + grenze + QStringLiteral(").")},
        {kKopf + QStringLiteral("0, 0 , -1e13 ,,,\r\n"),
         QStringLiteral("Ungültige Z-Koordinate „-1e13“ in Zeile 2 ") + grenze + QStringLiteral(").")},
        {kKopf + QStringLiteral("\r\n\r\n0,0,0,,4|2|90|;5|1e308|90|,\r\n"),
         QStringLiteral("Ungültiger Kraftbetrag „1e308“ in Zeile 4 ") + grenze + QStringLiteral(" kN).")},
    };
    for (const auto& fall : faelle) {
        const StrukturLeseErgebnis e = LiesStrukturText(fall.text);
        EXPECT_FALSE(e.struktur.has_value());
        EXPECT_EQ(e.fehler, fall.meldung);
    }
}

TEST_F(DateiImportierenTest, RefusedFilesLeaveTheStructureAsItWas) {
    // The binary case passes its length because the first byte is zero and would otherwise end the
    // string. The last three cases hold valid lines before the bad value, so a model filled line
    // by line would already be changed when the error appears.
    const QByteArray faelle[] = {
        QByteArray(),                                   // empty file
        QByteArray("\r\n"),
        QByteArray("das ist kein Base64!\r\n"),         // decodes to noise
        QByteArray("\x00\xff\xfe\x01garbage\x80", 12),  // binary
        QByteArray("====\r\n"),
        Datei(QStringLiteral("Knoten-ID\r\n")).left(6),  // truncated
        Datei(kKopf + QStringLiteral("5000000,0,0,,,\r\n")),
        Datei(kKopf + QStringLiteral("1,0,0,,,Name\r\n") + kStabKopf + QStringLiteral("0,1,1,0,0,\r\n\r\nEinstellungen\r\nRaster,0\r\n")),
        // A huge load or coordinate after lines that were fine.
        Datei(kKopf + QStringLiteral("1,0,0,,,\r\n2,40,0,,0|1e308|90|,\r\n") + kStabKopf + QStringLiteral("0,1,2,0,0,\r\n")),
        Datei(kKopf + QStringLiteral("1,0,0,,,\r\n2,1e300,0,,,\r\n") + kStabKopf + QStringLiteral("0,1,2,0,0,\r\n")),
    };
    for (const QByteArray& inhalt : faelle) {
        dialog.leeren();
        bauAlteStruktur();
        DateiImportieren(m, schreibe(inhalt));
        ASSERT_EQ(dialog.meldungen().size(), 1) << inhalt.toStdString();
        EXPECT_TRUE(dialog.meldungen()[0].startsWith(kPraefix)) << dialog.meldungen()[0].toStdString();
        // Some reason has to follow the fixed beginning of the message.
        EXPECT_GT(dialog.meldungen()[0].size(), kPraefix.size());
        erwarteAlteStruktur();
        EXPECT_EQ(m.selectedNodeID, -1);
    }
}

TEST_F(DateiImportierenTest, FilesAbove16MiBAreRefusedBeforeReading) {
    bauAlteStruktur();
    QByteArray gross = Datei(kKopf + QStringLiteral("0,0,0,,,\r\n"));
    // The filler alone is as long as the limit, so the content in front of it pushes the file
    // over. Without the size check the file would be accepted, as line ends do not matter.
    gross.append(QByteArray(kGroessteStrukturDatei, '\n'));
    DateiImportieren(m, schreibe(gross));
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_EQ(dialog.meldungen()[0], kPraefix + QStringLiteral("Die Datei ist größer als 16 MiB."));
    erwarteAlteStruktur();

    // Just at the limit the file is read (line ends carry nothing).
    dialog.leeren();
    const QByteArray kern = Datei(kKopf + QStringLiteral("0,0,0,,,\r\n"));
    // Fills up to exactly kGroessteStrukturDatei bytes, the largest size still accepted.
    QByteArray grenze = kern + QByteArray(kGroessteStrukturDatei - kern.size(), '\n');
    DateiImportieren(m, schreibe(grenze));
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{0}));
}

TEST_F(DateiImportierenTest, MissingPathOrFolderIsReported) {
    bauAlteStruktur();
    DateiImportieren(m, dir.filePath(QStringLiteral("gibt_es_nicht.stvr")));
    // A missing path has its own message without the usual prefix; the folder below exists and
    // therefore ends in the general read error.
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Die angegebene Datei existiert nicht.")});
    erwarteAlteStruktur();
    EXPECT_EQ(m.selectedNodeID, -1);

    dialog.leeren();
    DateiImportieren(m, dir.path());
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(dialog.meldungen()[0].startsWith(kPraefix));
    erwarteAlteStruktur();
}

TEST_F(DateiImportierenTest, SeparatorsInNamesCannotBreakTheFile) {
    StavoraModell quelle;
    KnotenDaten k = Knoten(0, 0);
    k.name = QStringLiteral("A,B;C");
    // The second load shows that the separators in the first name neither split the entry nor
    // shift what follows.
    k.forces = {Kraft(0, 1, 2, QStringLiteral("F|1;x\r\ny")), Kraft(1, 3, 4, QStringLiteral("zweite"))};
    quelle.node.insert_or_assign(0, k);
    quelle.node.insert_or_assign(1, Knoten(40, 0));
    quelle.beams.insert_or_assign(0, Stab(quelle, 0, 1));
    quelle.AktualisierenAlleElemente();
    const QString pfad = dir.filePath(QStringLiteral("namen.stvr"));
    DateiExportieren(quelle, pfad);

    DateiImportieren(m, pfad);
    EXPECT_EQ(m.node.keys(), (std::vector<qint64>{0, 1}));
    EXPECT_EQ(m.node.at(0).name, QStringLiteral("ABC"));
    ASSERT_EQ(m.node.at(0).forces.size(), 2u);
    // Bar, semicolon, CR and LF are gone, and the rest of the name is joined without gaps.
    EXPECT_EQ(m.node.at(0).forces[0].name, QStringLiteral("F1xy"));
    EXPECT_EQ(m.node.at(0).forces[1], Kraft(1, 3, 4, QStringLiteral("zweite")));
    EXPECT_EQ(m.beams.keys(), (std::vector<qint64>{0}));
}

TEST_F(DateiImportierenTest, FileWithoutSettingsKeepsTheGridSizeAndEmptyStructureIsValid) {
    m.Raster = 500;
    // Both headers without a single record form a valid empty structure; there is no settings
    // section.
    DateiImportieren(m, schreibe(Datei(kKopf + QStringLiteral("\r\n") + kStabKopf)));
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    EXPECT_TRUE(m.node.empty());
    // The grid size stays at the model's 500 instead of falling back to 100.
    EXPECT_EQ(m.Raster, 500);
    EXPECT_EQ(m.nextNodeID, 0);
    // An empty structure runs the same callbacks in the same order as a filled one, so the display
    // is refreshed here too.
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"raster", "zoom", "neuzeichnen", "liste"}));
}
