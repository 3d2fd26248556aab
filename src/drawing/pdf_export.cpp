/*
 * Writes the drawing as a single PDF page and hands the finished file to an opener. Data flows
 * from the shared drawing routine through the painter and the PDF writer into a save file that
 * replaces the target only on commit. Painter and writer therefore have to be finished before the
 * commit, and opening comes last. The dialog variant only obtains the path and then takes the same
 * route.
 */
#include "drawing/pdf_export.h"

#include "drawing/zeichenflaeche.h"
#include "drawing/zeichne_alles.h"
#include "model/dateifehler.h"
#include "model/stavora_modell.h"

#include <QDesktopServices>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace {

// Author and creator of the document; Qt writes the author only through the XMP metadata.
QByteArray xmpMetadaten() {
    return QByteArrayLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
        "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
        "<dc:creator><rdf:Seq><rdf:li>Stavora</rdf:li></rdf:Seq></dc:creator>\n"
        "<xmp:CreatorTool>Stavora</xmp:CreatorTool>\n"
        "<pdf:Producer>Stavora</pdf:Producer>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
}

}  // namespace

bool OeffneMitSystem(const QString& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); }

void ErstelleExportPDF(StavoraModell& m, const QString& zielDatei, const std::function<bool(const QString&)>& oeffnen) {
    if (zielDatei.isEmpty()) return;
    const QString fehler = QStringLiteral("Fehler beim PDF-Export: ");

    // Written beside the target and renamed into place, so a failure keeps the old file.
    QSaveFile datei(zielDatei);
    if (!datei.open(QIODevice::WriteOnly)) {
        m.dialog().meldung(fehler + DateifehlerGrund(datei), QString(), Benutzerdialog::Symbol::Fehler);
        return;
    }
    {
        // The inner block ends the lives of painter and writer before datei is committed; the
        // writer must not outlive its use of the device.
        QPdfWriter writer(&datei);
        writer.setResolution(72);  // one unit of the page = one point
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(595, 842), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("Stavora"));
        writer.setDocumentXmpMetadata(xmpMetadaten());

        QPainter painter;
        if (!painter.begin(&writer)) {
            // After this the temporary data is discarded and the target stays as it was. An
            // exception from the drawing has the same effect, because datei is destroyed without a
            // commit.
            datei.cancelWriting();
            m.dialog().meldung(fehler + QStringLiteral("Die PDF-Seite konnte nicht angelegt werden."), QString(),
                               Benutzerdialog::Symbol::Fehler);
            return;
        }
        Zeichenflaeche g(painter);
        g.setAntiAliased(true);
        ZeichneAllesGrafisch(m, g, true, 20.0, 595, 842);
        // Ended explicitly because finishing the page can fail, and the destructor could not
        // report that.
        if (!painter.end()) {
            datei.cancelWriting();
            m.dialog().meldung(fehler + QStringLiteral("Die PDF-Seite konnte nicht abgeschlossen werden."), QString(),
                               Benutzerdialog::Symbol::Fehler);
            return;
        }
    }
    if (!datei.commit()) {
        m.dialog().meldung(fehler + DateifehlerGrund(datei), QString(), Benutzerdialog::Symbol::Fehler);
        return;
    }
    // Runs after the commit, so a failure here produces a message but leaves the new PDF in place.
    if (!oeffnen(zielDatei))
        m.dialog().meldung(fehler + QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.").arg(zielDatei),
                           QString(), Benutzerdialog::Symbol::Fehler);
}

void ErstelleExportPDF(StavoraModell& m, const PdfSpeicherDialog& speicherDialog,
                       const std::function<bool(const QString&)>& oeffnen) {
    const QString ziel = speicherDialog(QStringLiteral("application/pdf"), QStringLiteral("Fachwerk.pdf"));
    // A cancelled dialog yields an empty path, which the other overload turns into an immediate
    // return.
    ErstelleExportPDF(m, ziel, oeffnen);
}
