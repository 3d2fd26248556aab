/*
 * Exports a small truss to PDF and checks the bytes written, the messages shown and the files
 * passed to the opener. The model reports through the scripted dialog, and the fixture's opener
 * notes the path instead of starting a viewer. ErstelleExportPDF is called either with a finished
 * path or with a function that asks for one. From there it writes the file and then opens it; a
 * failure in either step ends in one message.
 */
#include "drawing/pdf_export.h"
#include "drawing/zeichen_farben.h"

#include "support/skript_dialog.h"
#include "zeichen_hilfen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PdfExport : public ::testing::Test {
protected:
    SkriptDialog dialog;
    StavoraModell m{&dialog};
    QTemporaryDir ordner;
    QStringList geoeffnet;
    // Captures this, so the paths land in the running fixture. The result tells the export whether
    // opening worked; false leads to an error message.
    std::function<bool(const QString&)> oeffnen = [this](const QString& pfad) {
        geoeffnet << pfad;
        return true;
    };
    void SetUp() override {
        LadeZeichenFarben(m, QString());
        Knoten(m, 0, 40, 80, QStringLiteral("festlager_unten"));
        Knoten(m, 1, 160, 80, QStringLiteral("loslager_unten"));
        // Stab hands back the stored beam, so the force is set in the model itself.
        Stab(m, 0, 0, 1).force = 3.5;
        Last(m, 1, 0, 10, 90);
    }
};

TEST_F(PdfExport, SchreibtEineKomprimierteA4SeiteUndOeffnetSie) {
    const QString pfad = QDir(TestAusgabeOrdner()).filePath(QStringLiteral("zeichnung_export.pdf"));
    // A file left by an earlier run would let the checks below pass without anything being
    // written.
    QFile::remove(pfad);
    m.ZoomFactor = 3;  // plays no part
    ErstelleExportPDF(m, pfad, oeffnen);
    EXPECT_TRUE(dialog.meldungen().isEmpty()) << dialog.meldungen().join(u'|').toStdString();
    EXPECT_EQ(geoeffnet, QStringList{pfad});
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // A4 is 210 by 297 mm, which is 595.28 by 841.89 points, here rounded to 595 by 842.
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))));
    // The character after the word is part of the search, because "/Type /Page" alone would also
    // match the page tree's "/Type /Pages".
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1) << "one page";
    EXPECT_TRUE(pdf.contains("/FlateDecode"));
    EXPECT_TRUE(pdf.contains("Stavora"));
    EXPECT_TRUE(pdf.contains("<rdf:li>Stavora</rdf:li>")) << "author";
    EXPECT_EQ(m.ZoomFactor, 3);
}

TEST_F(PdfExport, AbgebrochenerDialogTutNichts) {
    ErstelleExportPDF(m, QString(), oeffnen);
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(PdfExport, SpeicherdialogFragtMitDateitypUndVorschlag) {
    QStringList gefragt;
    const QString pfad = ordner.filePath(QStringLiteral("gewaehlt.pdf"));
    ErstelleExportPDF(
        m,
        [&](const QString& typ, const QString& vorschlag) {
            gefragt << typ << vorschlag;
            return pfad;
        },
        oeffnen);
    // A second question would add two more entries, so this also shows that the dialog was asked
    // once.
    EXPECT_EQ(gefragt, QStringList({QStringLiteral("application/pdf"), QStringLiteral("Fachwerk.pdf")}));
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(geoeffnet, QStringList{pfad});

    // Cancelled: no file, no message, nothing opened.
    geoeffnet.clear();
    ErstelleExportPDF(m, [](const QString&, const QString&) { return QString(); }, oeffnen);
    EXPECT_TRUE(dialog.protokoll.empty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    // The one file is from the first export; the cancelled one added nothing.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("gewaehlt.pdf")});
}

TEST_F(PdfExport, NichtSchreibbarMeldetFehlerUndOeffnetNichts) {
    // The folder "fehlt" is not created, so the file cannot be opened for writing.
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/Fachwerk.pdf"));
    ErstelleExportPDF(m, pfad, oeffnen);
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(dialog.meldungen()[0].startsWith(QStringLiteral("Fehler beim PDF-Export: ")));
    // The prefix alone is not enough; a cause has to follow it.
    EXPECT_GT(dialog.meldungen()[0].size(), QStringLiteral("Fehler beim PDF-Export: ").size());
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad));
}

TEST_F(PdfExport, OeffnenScheitertDateiBleibt) {
    const QString pfad = ordner.filePath(QStringLiteral("Fachwerk.pdf"));
    // The PDF is already complete when opening fails, so it is kept although the message has the
    // same prefix as a write error.
    ErstelleExportPDF(m, pfad, [](const QString&) { return false; });
    ASSERT_EQ(dialog.meldungen().size(), 1);
    EXPECT_TRUE(dialog.meldungen()[0].startsWith(QStringLiteral("Fehler beim PDF-Export: ")));
    EXPECT_TRUE(QFile::exists(pfad));
}

TEST_F(PdfExport, LeereStrukturGibtLeereSeite) {
    // Without nodes there is no extent to fit to the page; the export must still finish without a
    // message.
    m.node.clear();
    m.beams.clear();
    const QString pfad = ordner.filePath(QStringLiteral("leer.pdf"));
    ErstelleExportPDF(m, pfad, oeffnen);
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    EXPECT_TRUE(QFile::exists(pfad));
}

}  // namespace
