/*
 * Writes the model's structure text to disk through QSaveFile and reports the outcome. The content
 * is complete in memory before the target is opened, and success is told only after commit, which
 * can itself fail.
 */
#include "fileio/datei_exportieren.h"

#include "fileio/strukturdatei_format.h"
#include "model/dateifehler.h"
#include "model/stavora_modell.h"

#include <QDir>
#include <QSaveFile>

void DateiExportieren(StavoraModell& m, const QString& path) {
    const QString fehlerText = QStringLiteral("Fehler beim Exportieren der Datei: ");
    const QByteArray inhalt = ErstelleStrukturDateiInhalt(m);

    QSaveFile datei(QDir::fromNativeSeparators(path));
    if (!datei.open(QIODevice::WriteOnly)) {
        m.dialog().meldung(fehlerText + DateifehlerGrund(datei), QString(), Benutzerdialog::Symbol::Fehler);
        return;
    }
    if (datei.write(inhalt) != inhalt.size()) {
        // Read before cancelWriting, which replaces the device's error with one of its own.
        const QString grund = DateifehlerGrund(datei);
        datei.cancelWriting();
        m.dialog().meldung(fehlerText + grund, QString(), Benutzerdialog::Symbol::Fehler);
        return;
    }
    if (!datei.commit()) {
        m.dialog().meldung(fehlerText + DateifehlerGrund(datei), QString(), Benutzerdialog::Symbol::Fehler);
        return;
    }
    m.dialog().meldung(QStringLiteral("Export erfolgreich abgeschlossen."));
}
