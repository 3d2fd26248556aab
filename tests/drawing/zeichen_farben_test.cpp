/*
 * Checks how LadeZeichenFarben fills the model's colour table from farben.csv, and how
 * HoleZeichenFarbe looks colours up. A missing file is written with the defaults, an existing one
 * is read and left unchanged, and where neither works the defaults come from memory. The fixture
 * gives each test its own temporary folder, so no test sees another's file. The fourth number in
 * the file is a transparency, so 0 means opaque, the reverse of the alpha value in QColor.
 */
#include "model/farbe.h"
#include "drawing/zeichen_farben.h"
#include "model/stavora_modell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives an empty array both for a file that cannot be opened and for an empty one; a test that
// needs the file to exist has to check for content.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The assertion needs a function returning void and leaves just this helper, so the calling test
// goes on after a failure. The file is closed when f goes out of scope, which puts the content on
// disk before the model reads it.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Farbdatei : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    StavoraModell m;
    QString pfad() const { return ordner.filePath(QStringLiteral("farben.csv")); }
};

TEST_F(Farbdatei, FehlendeDateiWirdMitKopfUndNeunzehnZeilenGeschriebenUndZurueckgelesen) {
    LadeZeichenFarben(m, ordner.path());

    const QByteArray inhalt = lies(pfad());
    ASSERT_FALSE(inhalt.isEmpty());
    EXPECT_TRUE(inhalt.startsWith("Name,Red Green Blue Alpha\r\n"));
    EXPECT_TRUE(inhalt.endsWith("KnotenGleichgewicht,214 239 152 0\r\n"));
    // One header and 19 colours. Counting bare line feeds as well gives the same number, so no
    // line ends without its carriage return.
    EXPECT_EQ(inhalt.count("\r\n"), 20);
    EXPECT_EQ(inhalt.count('\n'), 20) << "every line ends with CR LF";
    EXPECT_TRUE(inhalt.contains(QStringLiteral("LagerFüllung,160 154 150 0\r\n").toUtf8()));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);

    ASSERT_EQ(m.ZeichenFarben.size(), 19u);
    EXPECT_EQ(m.ZeichenFarben.keys().front(), QStringLiteral("Hintergrund"));
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Hintergrund")), QColor(245, 245, 235, 255));
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("KnotenAktiv")), QColor(255, 205, 0, 127));
    EXPECT_EQ(TransparenzVon(m.ZeichenFarben.at(QStringLiteral("KnotenDrehpunkt"))), 100);
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("RolleFüllung")), QColor(255, 255, 255));
}

TEST_F(Farbdatei, VorhandeneDateiWirdNurGelesenNieNeuGeschrieben) {
    // The first line is skipped whatever it says. Lines are split at commas and blanks around the
    // parts are dropped, so "Eigene " is stored as "Eigene". Parts after the second are ignored:
    // Rest keeps its colour, while Komma is left with a lone "1" and is dropped. Tabs do not
    // separate numbers, so Tab is dropped as well.
    const QByteArray eigen = QByteArray("Kopf egal\r\n") + "Raster,1 2 3 0\r\n" + "Eigene ,  10 20 30 40 \r\n" +
                             "Raster,4 5 6 0\r\n" + "Komma,1,2,3\r\n" + "Tab,1\t2\t3\t4\r\n" + "Rest,7 8 9 0,egal\r\n" +
                             "Drei,254.9 -0.5 300\r\n" + "Fuenf,1  2 3 4\r\n" + ",9 9 9 0\r\n" + "Leer\r\n";
    schreibe(pfad(), eigen);
    LadeZeichenFarben(m, ordner.path());

    EXPECT_EQ(lies(pfad()), eigen) << "an existing file is never rewritten";
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Raster")), QColor(4, 5, 6)) << "the later line wins";
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Eigene")), FarbeMitTransparenz(10, 20, 30, 40));
    EXPECT_FALSE(m.ZeichenFarben.contains(QStringLiteral("Komma")));
    EXPECT_FALSE(m.ZeichenFarben.contains(QStringLiteral("Tab")));
    EXPECT_FALSE(m.ZeichenFarben.contains(QStringLiteral("Leer")));
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Rest")), QColor(7, 8, 9));
    // 254.9 is cut to 254, -0.5 becomes 0 and 300 is limited to 255. Three numbers carry no
    // transparency, so the colour is opaque.
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Drei")), QColor(254, 0, 255, 255)) << "clamped, cut, opaque";
    // Two blanks: an empty green value, blue from the green as written, five values: opaque.
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("Fuenf")), QColor(1, 0, 2, 255));
    EXPECT_TRUE(m.ZeichenFarben.contains(QString())) << "an empty name is stored like any other";
    // Defaults are not mixed in: a name the file lacks stays missing, and drawing code then relies
    // on its fallback colour.
    EXPECT_FALSE(m.ZeichenFarben.contains(QStringLiteral("Hintergrund")));
}

TEST_F(Farbdatei, LeereDateiOderNurKopfGibtLeereTabelle) {
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("Name,Red Green Blue Alpha\r\n"),
                                     QByteArray("\xEF\xBB\xBFHintergrund,1 2 3 0\r\n")}) {
        schreibe(pfad(), inhalt);
        // Loading must replace the table, so this old entry has to disappear even when the file
        // supplies nothing.
        m.ZeichenFarben.insert_or_assign(QStringLiteral("alt"), QColor(1, 1, 1));
        LadeZeichenFarben(m, ordner.path());
        // In the third case the colour stands on the first line, which is taken as the header, so
        // it is not stored either.
        EXPECT_TRUE(m.ZeichenFarben.empty()) << inhalt.constData();
        EXPECT_EQ(lies(pfad()), inhalt);
    }
}

TEST_F(Farbdatei, OhneSchreibbarenOrdnerGeltenDieVorgabenAusDemSpeicher) {
    // A folder that does not exist cannot take the file.
    LadeZeichenFarben(m, ordner.filePath(QStringLiteral("gibt/es/nicht")));
    EXPECT_EQ(m.ZeichenFarben.size(), 19u);
    EXPECT_EQ(m.ZeichenFarben.at(QStringLiteral("ZugStab")), QColor(107, 188, 200));

    // A fresh model is needed, since m already holds 19 colours and would hide a load that does
    // nothing.
    StavoraModell ohneOrdner;
    LadeZeichenFarben(ohneOrdner, QString());
    EXPECT_EQ(ohneOrdner.ZeichenFarben.size(), 19u);
}

TEST_F(Farbdatei, UnlesbareVorhandeneDateiBleibtUnberuehrtUndDieVorgabenGelten) {
    // A directory of that name can be neither read as a file nor replaced.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("farben.csv")));
    LadeZeichenFarben(m, ordner.path());
    // A path that exists but cannot be read counts neither as missing nor as an empty table: the
    // defaults apply and nothing is written.
    EXPECT_EQ(m.ZeichenFarben.size(), 19u);
    EXPECT_TRUE(QFileInfo(pfad()).isDir());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 0) << "no temporary file is left behind";
}

TEST(Farbnachschlag, LiefertEintragOderFallback) {
    StavoraModell m;
    m.ZeichenFarben.insert_or_assign(QStringLiteral("Pfeil"), QColor(1, 2, 3, 4));
    EXPECT_EQ(HoleZeichenFarbe(m, QStringLiteral("Pfeil"), Qt::red), QColor(1, 2, 3, 4));
    // Names are compared with case, so "pfeil" does not find "Pfeil" and the fallback is returned.
    EXPECT_EQ(HoleZeichenFarbe(m, QStringLiteral("pfeil"), Qt::red), QColor(Qt::red));
}

}  // namespace
