/*
 * Holds the group's file types in two file-local variables that stay empty until _Initialize fills
 * them, and turns a type's extension list into a dialog filter. Registering changes only the flag
 * and counter inside the object.
 */
#include "app/datei_typ.h"

#include "fileio/strukturdatei_name.h"

#include <QStringList>

QString FileType::Text() {
    // Later calls skip this block, so the counter stays at 1 however often the text is read.
    if (!registriert_) {
        registriert_ = true;
        ++registrierungen_;
    }
    return Name;
}

QString FileType::Dialogfilter() const {
    // Empty parts are skipped, since a stray ";" would otherwise add a bare "*" that matches every
    // file.
    QStringList muster;
    for (const QString& endung : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        muster << QStringLiteral("*") + endung.trimmed();
    return Name + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QStringLiteral(")");
}

namespace FileTypeGroup1 {
namespace {
std::shared_ptr<FileType> stavoraTyp;
std::vector<std::shared_ptr<FileType>> alleTypen;
}  // namespace

std::shared_ptr<FileType> Stavora() {
    return stavoraTyp;
}

const std::vector<std::shared_ptr<FileType>>& pAllFileTypes() {
    return alleTypen;
}

void _Initialize() {
    stavoraTyp = std::make_shared<FileType>();
    stavoraTyp->Name = QStringLiteral("Stavor-Fachwerkdatei");
    stavoraTyp->Extensions = kStrukturdateiEndung;
    stavoraTyp->MacType = StrukturdateiUTI;
    stavoraTyp->MacCreator = QString();
    stavoraTyp->MIMEType = QStringLiteral("application/x-stavor");
    stavoraTyp->Imported = false;
    stavoraTyp->ConformsTo = QStringLiteral("public.data, public.text");
    stavoraTyp->UTI = StrukturdateiUTI;
    // Appends without clearing, so a second run would list two types while Stavora() returns only
    // the newer.
    alleTypen.push_back(stavoraTyp);
    Stavora()->Text();
}
}  // namespace FileTypeGroup1
