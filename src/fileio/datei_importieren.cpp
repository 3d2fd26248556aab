#include "fileio/datei_importieren.h"

#include "fileio/strukturtext_lesen.h"
#include "model/dateifehler.h"
#include "model/stavora_modell.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

void MeldeFehler(StavoraModell& m, const QString& grund) {
    m.dialog().meldung(QStringLiteral("Fehler beim Importieren der Datei: ") + grund, QString(),
                       Benutzerdialog::Symbol::Fehler);
}

const QString kZuGross = QStringLiteral("Die Datei ist größer als 16 MiB.");

}  // namespace

void DateiImportieren(StavoraModell& m, const QString& path) {
    m.selectedNodeID = -1;

    const QString pfad = QDir::fromNativeSeparators(path);
    const QFileInfo info(pfad);  // follows links
    if (pfad.isEmpty() || !info.exists()) {
        m.dialog().meldung(QStringLiteral("Die angegebene Datei existiert nicht."), QString(),
                           Benutzerdialog::Symbol::Fehler);
        return;
    }
    if (info.isDir()) {
        MeldeFehler(m, QStringLiteral("Der Pfad ist ein Ordner, keine Datei."));
        return;
    }
    if (info.size() > kGroessteStrukturDatei) {
        MeldeFehler(m, kZuGross);
        return;
    }

    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        MeldeFehler(m, DateifehlerGrund(datei));
        return;
    }
    // The file and one byte more: a file that grew since the size test shows it, and is then
    // read on to one byte past the limit, so that one grown beyond the limit is still refused.
    QByteArray inhalt = datei.read(info.size() + 1);
    if (datei.error() == QFileDevice::NoError && inhalt.size() > info.size() && inhalt.size() <= kGroessteStrukturDatei)
        inhalt += datei.read(kGroessteStrukturDatei + 1 - inhalt.size());
    if (datei.error() != QFileDevice::NoError) {
        MeldeFehler(m, DateifehlerGrund(datei));
        return;
    }
    datei.close();
    if (inhalt.size() > kGroessteStrukturDatei) {
        MeldeFehler(m, kZuGross);
        return;
    }

    StrukturLeseErgebnis ergebnis;
    try {
        // Characters outside the Base64 alphabet (the line end among them) are passed over.
        const QByteArray dekodiert = QByteArray::fromBase64(inhalt);
        ergebnis = LiesStrukturText(QString::fromUtf8(dekodiert));
    } catch (const std::exception& e) {
        ergebnis.fehler = QString::fromLocal8Bit(e.what());
    }
    if (!ergebnis.struktur) {
        MeldeFehler(m, ergebnis.fehler);
        return;
    }

    GeleseneStruktur& neu = *ergebnis.struktur;
    m.node = std::move(neu.node);
    m.beams = std::move(neu.beams);
    if (neu.Raster) m.Raster = *neu.Raster;
    m.UndoListe.clear();
    m.RedoListe.clear();

    if (m.AktualisiereRasterMenu) m.AktualisiereRasterMenu();
    if (m.ZeichneZoomZurücksetzenUndZentrieren) m.ZeichneZoomZurücksetzenUndZentrieren();
    m.AktualisierenAlleElemente();
    m.RufeKomponentenListeAuf();
}
