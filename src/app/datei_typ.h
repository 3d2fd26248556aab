#pragma once

#include <QString>

#include <memory>
#include <vector>

// A document type the application declares: the structure file "Stavor-Fachwerkdatei",
// "*.stvr", "application/x-stavor". On Linux the association with the system is made by the
// installed desktop entry and shared-mime-info package; in the program the type serves the
// filters of the open and save dialogs.
struct FileType {
    QString Name;
    QString Extensions;   // with the leading point, ";"-separated when several
    QString MacType;      // type code: the type identifier itself
    QString MacCreator;
    QString MIMEType;
    bool Imported = false;  // false: the application owns the type
    QString ConformsTo;
    QString UTI;

    // The text form: registers the type once and yields Name.
    QString Text();
    bool Registriert() const { return registriert_; }
    int Registrierungen() const { return registrierungen_; }
    // The filter for QFileDialog, e.g. "Stavor-Fachwerkdatei (*.stvr)".
    QString Dialogfilter() const;

private:
    bool registriert_ = false;
    int registrierungen_ = 0;
};

namespace FileTypeGroup1 {
// The structure file type; null before _Initialize has run.
std::shared_ptr<FileType> Stavora();
// Defines and registers the structure file type; start-up calls it once before the
// application object exists.
void _Initialize();
// Every type of the group (one after start-up).
const std::vector<std::shared_ptr<FileType>>& pAllFileTypes();
}  // namespace FileTypeGroup1

// The reverse-domain identifier of the structure file type.
inline const QString StrukturdateiUTI = QStringLiteral("ch.stavora.fachwerkdatei");
