/*
 * Checks that the structure file type is described the same way in the program and in the files
 * meant for a Linux desktop. The first two tests read the type object that start-up creates. The
 * other two read the MIME package and the desktop entry from the source tree and compare them with
 * the same literal type name, pattern and MIME type, so a change to one of these values has to be
 * made in all places.
 */
#include "app/datei_typ.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Start-up defines the type once per process.
void StartDateitypen() {
    // The initializer of a static local runs once, at the first call, so every test that needs the
    // type can call this and also passes when run alone.
    static bool einmal = [] {
        FileTypeGroup1::_Initialize();
        return true;
    }();
    (void)einmal;
}

QByteArray QuellDatei(const char* name) {
    // The path starts from this source file: tests/app/../../src/app/x-stavor.xml, for example.
    // The source tree must therefore be there at run time. A file that can't be opened gives an
    // empty array, which the callers' checks turn into a failure.
    const QString pfad = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/../../src/app/" + name;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

TEST(Dateityp, StructureFileTypeHasItsDeclaredValues) {
    StartDateitypen();
    const auto typ = FileTypeGroup1::Stavora();
    ASSERT_TRUE(typ);
    EXPECT_EQ(FileTypeGroup1::Stavora(), typ);  // the same object at every call
    EXPECT_EQ(typ->Name, QStringLiteral("Stavor-Fachwerkdatei"));
    EXPECT_EQ(typ->Extensions, QStringLiteral(".stvr"));
    EXPECT_EQ(typ->MIMEType, QStringLiteral("application/x-stavor"));
    EXPECT_FALSE(typ->Imported);
    EXPECT_EQ(typ->ConformsTo, QStringLiteral("public.data, public.text"));
    EXPECT_TRUE(typ->MacCreator.isEmpty());
    EXPECT_FALSE(typ->UTI.isEmpty());
    EXPECT_EQ(typ->MacType, typ->UTI);
    ASSERT_EQ(FileTypeGroup1::pAllFileTypes().size(), 1u);
    EXPECT_EQ(FileTypeGroup1::pAllFileTypes().front(), typ);
}

TEST(Dateityp, TextFormGivesTheNameAndRegistersOnce) {
    StartDateitypen();
    const auto typ = FileTypeGroup1::Stavora();
    EXPECT_TRUE(typ->Registriert());
    EXPECT_EQ(typ->Text(), QStringLiteral("Stavor-Fachwerkdatei"));
    EXPECT_EQ(typ->Text(), QStringLiteral("Stavor-Fachwerkdatei"));
    // Still 1 after two calls of Text(), and also after what another test in the same process
    // asked of this shared object.
    EXPECT_EQ(typ->Registrierungen(), 1);
    EXPECT_EQ(typ->Dialogfilter(), QStringLiteral("Stavor-Fachwerkdatei (*.stvr)"));
}

// What `cmake --install` puts on a Linux desktop.
TEST(Dateityp, MimePackageDeclaresTheTypeWithPatternAndComment) {
    const QByteArray xml = QuellDatei("x-stavor.xml");
    ASSERT_FALSE(xml.isEmpty());
    QXmlStreamReader leser(xml);
    QString typ, muster;
    QStringList kommentare;
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) continue;
        if (leser.name() == QLatin1String("mime-type")) typ = leser.attributes().value("type").toString();
        if (leser.name() == QLatin1String("glob")) muster = leser.attributes().value("pattern").toString();
        // readElementText() moves the reader on to the closing tag, so this check comes last.
        if (leser.name() == QLatin1String("comment")) kommentare << leser.readElementText();
    }
    // atEnd() is also true after a parse error, so only this tells a broken file from one read to
    // its end.
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    EXPECT_EQ(typ, QStringLiteral("application/x-stavor"));
    EXPECT_EQ(muster, QStringLiteral("*.stvr"));
    ASSERT_FALSE(kommentare.isEmpty());
    EXPECT_EQ(kommentare.front(), QStringLiteral("Stavor-Fachwerkdatei"));
}

TEST(Dateityp, DesktopEntryOpensStructureFilesWithTheProgram) {
    const QString eintrag = QString::fromUtf8(QuellDatei("stavora.desktop"));
    const QStringList zeilen = eintrag.split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen.value(0), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Type=Application")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Exec=stavora %f")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("MimeType=application/x-stavor;")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Icon=stavora")));
    EXPECT_FALSE(QuellDatei("stavora.svg").isEmpty());
}
