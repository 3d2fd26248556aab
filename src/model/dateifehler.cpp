/*
 * Translates the error code held by a file object into a German sentence that names the cause. The
 * open error alone is refined by looking at the disk, so that answer describes the disk at the
 * time of the call.
 */
#include "model/dateifehler.h"

#include <QFileDevice>
#include <QFileInfo>

QString DateifehlerGrund(const QFileDevice& datei) {
    const QFileInfo info(datei.fileName());
    switch (datei.error()) {
    case QFileDevice::OpenError:
        // One code covers several causes here, so the checks run from the outside in: missing
        // folder, folder in place of a file, file that exists but does not open. For /a/b/c.txt
        // without /a/b the message names /a/b.
        if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
            return QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(info.absolutePath());
        // A folder also counts as existing, so this test must come before the next one, or a
        // folder would be reported as a lack of permission.
        if (info.isDir()) return QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(info.fileName());
        if (info.exists()) return QStringLiteral("Keine Berechtigung für die Datei „%1“.").arg(info.fileName());
        return QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.").arg(info.fileName());
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(info.fileName());
    case QFileDevice::WriteError:
        return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden (Datenträger voll oder schreibgeschützt?).")
            .arg(info.fileName());
    case QFileDevice::ResourceError:
        return QStringLiteral("Nicht genügend Speicher oder Speicherplatz.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Berechtigung für die Datei „%1“.").arg(info.fileName());
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei „%1“ konnte nicht ersetzt werden.").arg(info.fileName());
    case QFileDevice::NoError:
        return QStringLiteral("Unbekannter Fehler.");
    default:
        return QStringLiteral("Dateifehler (%1).").arg(datei.errorString());
    }
}
