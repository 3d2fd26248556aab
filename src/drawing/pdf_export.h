#pragma once

#include <QString>

#include <functional>

class StavoraModell;

// Opens a file with the application the system associates with its type; false on failure.
bool OeffneMitSystem(const QString& pfad);

// The drawing of the structure on one A4 page (595 x 842 points, one drawing unit = one point,
// no zoom or offset, no background, grid or axis cross), compressed, author and creator
// "Stavora", saved into zielDatei and then opened with oeffnen. An empty zielDatei (the save
// dialog was cancelled) does nothing. A file that cannot be written, a painter that does not
// begin or end, or a failure to open is reported as "Fehler beim PDF-Export: " + reason; the
// previous file stays intact when writing fails. Other errors of the drawing pass on.
void ErstelleExportPDF(StavoraModell& m, const QString& zielDatei,
                       const std::function<bool(const QString&)>& oeffnen = OeffneMitSystem);

// The save dialog of the export: takes the file type and the suggested file name, returns the
// chosen path, or the empty text when the user cancels.
using PdfSpeicherDialog = std::function<QString(const QString& dateityp, const QString& vorschlag)>;

// The same, with the target asked first: speicherDialog("application/pdf", "Fachwerk.pdf").
// Cancelling makes no document, writes no file and shows no message.
void ErstelleExportPDF(StavoraModell& m, const PdfSpeicherDialog& speicherDialog,
                       const std::function<bool(const QString&)>& oeffnen = OeffneMitSystem);
