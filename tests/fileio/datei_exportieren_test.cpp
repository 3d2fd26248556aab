/*
 * Checks how a structure becomes a file. ErstelleStrukturText builds comma-separated sections for
 * nodes, bars and settings, ErstelleStrukturDateiInhalt encodes that text as a single Base64 line,
 * and DateiExportieren saves the result and reports the outcome through the dialog of the model.
 * The first tests compare texts exactly; the later ones save into a temporary folder and check the
 * bytes on disk, the messages and what becomes of a file already there.
 */
#include "fileio/datei_exportieren.h"
#include "fileio/strukturdatei_format.h"
#include "strukturdatei_hilfen.h"
#include "support/skript_dialog.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace strukturtest;

namespace {

// Length and angle follow from the end nodes in their stored order. Bar 1 goes from (160, 0) to
// (80, -120): sqrt(80² + 120²) = 144.22 and atan2(-120, -80) = -123.69°. Bar 2 goes from (80,
// -120) to (0, 0) and has the same length with the angle's sign turned.
const char* const kDreieckText =
    "Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n"
    "0,0,0,festlager_unten,,\r\n"
    "1,160,0,loslager_unten,,\r\n"
    "2,80,-120,,0|10|90|Last;1|5|180|,Spitze\r\n"
    "\r\n"
    "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n"
    "0,0,1,160,0,\r\n"
    "1,1,2,144.22205101855957,-123.69006752597979,\r\n"
    "2,2,0,144.22205101855957,123.69006752597979,\r\n"
    "\r\n"
    "Einstellungen\r\n"
    "Raster,100\r\n";

QByteArray LiesDatei(const QString& pfad) {
    QFile f(pfad);
    // A file that cannot be opened reads as empty, which fails any comparison with expected
    // content.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void SchreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

}  // namespace

TEST(StrukturdateiFormat, WorkedTriangleIsWrittenByteForByte) {
    StavoraModell m;
    BaueDreieck(m);
    EXPECT_EQ(ErstelleStrukturText(m), QString::fromUtf8(kDreieckText));
    EXPECT_EQ(ErstelleStrukturDateiInhalt(m), QByteArray(kDreieckText).toBase64() + "\r\n");
}

TEST(StrukturdateiFormat, EmptyStructureGivesHeadersAndSettingsOnly) {
    StavoraModell m;
    const QByteArray text = ErstelleStrukturText(m).toUtf8();
    EXPECT_EQ(text, QByteArray("Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n\r\n"
                               "Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n\r\nEinstellungen\r\nRaster,100\r\n"));
    // The size is in UTF-8 bytes, where each "ä" takes two.
    EXPECT_EQ(text.size(), 137);
    const QByteArray datei = ErstelleStrukturDateiInhalt(m);
    // 137 bytes fill 46 groups of three, the last one padded; at four characters each that makes
    // 184, plus CR and LF.
    EXPECT_EQ(datei.size(), 184 + 2);
    EXPECT_TRUE(datei.endsWith("\r\n"));
    EXPECT_EQ(datei.count('\n'), 1);
}

TEST(StrukturdateiFormat, RealFormRoundsTo14DecimalsWithoutTrailingZeros) {
    // Digits are rounded, not cut: -2/3 ends in 7. Values that round to zero lose their minus
    // sign, and values that are not finite become "0".
    struct Fall {
        double wert;
        const char* text;
    } faelle[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {160.0, "160"},
        {-120.0, "-120"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.33333333333333"},
        {-2.0 / 3.0, "-0.66666666666667"},
        {13.75, "13.75"},
        {1e-15, "0"},
        {-1e-15, "0"},
        {123456789.125, "123456789.125"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZahlAlsDateiText(f.wert), QString::fromLatin1(f.text)) << f.wert;
}

TEST(StrukturdateiFormat, NumbersUseDotInCommaLocale) {
    // Holds the current default locale so that the German one does not carry over into later
    // tests.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StavoraModell m;
    m.node.insert_or_assign(0, Knoten(12.5, -0.25));
    m.node.at(0).forces.push_back(Kraft(3, 1.5, 22.5));
    const QString text = ErstelleStrukturText(m);
    QLocale::setDefault(vorher);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n0,12.5,-0.25,,3|1.5|22.5|,\r\n"))) << text.toStdString();
}

TEST(StrukturdateiFormat, SeparatorsAndControlCharactersAreLeftOutOfTexts) {
    EXPECT_EQ(DateiTauglicherText(QStringLiteral("a,b;c|d\re\nf\tg\x01h\x7fi")), QStringLiteral("abcdefghi"));
    // Blanks, including one at the end, and characters outside ASCII are kept.
    EXPECT_EQ(DateiTauglicherText(QStringLiteral("Kraft F₁ äöü ")), QStringLiteral("Kraft F₁ äöü "));

    StavoraModell m;
    KnotenDaten k = Knoten(0, 0, QStringLiteral("festlager,unten"));
    k.name = QStringLiteral("A,B");
    k.forces = {Kraft(0, 1, 2, QStringLiteral("x|y;z\r\n"))};
    m.node.insert_or_assign(0, k);
    m.node.insert_or_assign(1, Knoten(40, 0));
    StabDaten s = Stab(m, 0, 1);
    s.name = QStringLiteral("S;1\n");
    m.beams.insert_or_assign(0, s);
    const QString text = ErstelleStrukturText(m);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n0,0,0,festlagerunten,0|1|2|xyz,AB\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n0,0,1,40,0,S1\r\n"))) << text.toStdString();
    // The model itself keeps the names as they were.
    EXPECT_EQ(m.node.at(0).name, QStringLiteral("A,B"));
}

TEST(StrukturdateiFormat, NodeLineEndingsFollowMissingParts) {
    StavoraModell m;
    m.node.insert_or_assign(4, Knoten(40, 80, QStringLiteral("loslager_links")));
    m.node.insert_or_assign(9, Knoten(-40, 0));
    const QString text = ErstelleStrukturText(m);
    // Missing loads and a missing name leave empty fields, so a node line has five commas whatever
    // is set. The ids 4 and 9 are written as they are, not renumbered.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n4,40,80,loslager_links,,\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n9,-40,0,,,\r\n")));
}

TEST(DateiExportieren, WritesFileAndReportsSuccessOnce) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("struktur.stvr"));
    SkriptDialog dialog;
    StavoraModell m(&dialog);
    BaueDreieck(m);
    Befehl befehl;
    befehl.typ = kBefehlKnoten;
    // An entry in the undo list lets the test see that saving leaves the list alone.
    m.UndoListe.push_back(befehl);
    const KnotenMap knotenVorher = m.node;

    DateiExportieren(m, pfad);
    EXPECT_EQ(dialog.meldungen(), QStringList{QStringLiteral("Export erfolgreich abgeschlossen.")});
    EXPECT_EQ(LiesDatei(pfad), QByteArray(kDreieckText).toBase64() + "\r\n");
    EXPECT_EQ(m.node, knotenVorher);
    EXPECT_EQ(m.UndoListe.size(), 1u);

    // Saving again over the file replaces its content with the same bytes.
    SchreibeDatei(pfad, QByteArray(5000, 'x'));
    DateiExportieren(m, pfad);
    EXPECT_EQ(LiesDatei(pfad), QByteArray(kDreieckText).toBase64() + "\r\n");
}

TEST(DateiExportieren, FailureIsReportedAndLeavesNoSuccessMessage) {
    QTemporaryDir dir;
    SkriptDialog dialog;
    StavoraModell m(&dialog);
    BaueDreieck(m);

    // The folder "fehlt" does not exist, and the export is expected to fail without leaving a
    // file.
    DateiExportieren(m, dir.filePath(QStringLiteral("fehlt/struktur.stvr")));
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(dialog.meldungen()[0].startsWith(QStringLiteral("Fehler beim Exportieren der Datei: ")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt/struktur.stvr"))));
}

TEST(DateiExportieren, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    // A name at the length limit leaves no room for the temporary file beside it.
    const QString pfad = dir.filePath(QString(250, QLatin1Char('a')) + QStringLiteral(".stvr"));
    SchreibeDatei(pfad, "alter Inhalt");
    ASSERT_TRUE(QFile::exists(pfad));
    SkriptDialog dialog;
    StavoraModell m(&dialog);
    BaueDreieck(m);

    DateiExportieren(m, pfad);
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(dialog.meldungen()[0].startsWith(QStringLiteral("Fehler beim Exportieren der Datei: ")))
        << dialog.meldungen()[0].toStdString();
    EXPECT_EQ(LiesDatei(pfad), QByteArray("alter Inhalt"));
}

TEST(DateiExportieren, LinkStandsForItsTarget) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("ziel.stvr"));
    const QString link = dir.filePath(QStringLiteral("link.stvr"));
    SchreibeDatei(ziel, "alt");
    ASSERT_TRUE(QFile::link(ziel, link));
    StavoraModell m;
    BaueDreieck(m);
    DateiExportieren(m, link);
    EXPECT_EQ(LiesDatei(ziel), QByteArray(kDreieckText).toBase64() + "\r\n");
    // Saving has to write through the link; replacing it with a plain file would leave the target
    // with its old content.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}
