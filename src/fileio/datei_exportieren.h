#pragma once

#include <QString>

class StavoraModell;

// Saves node, beams and Raster as a structure file at path and tells the outcome in one
// message: "Export erfolgreich abgeschlossen." or "Fehler beim Exportieren der Datei: " and
// the reason. The file is written beside the target and renamed over it only when complete,
// so a failed save leaves an existing file as it was. Changes nothing in the model.
void DateiExportieren(StavoraModell& m, const QString& path);
