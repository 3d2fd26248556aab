#pragma once

#include <QColor>
#include <QString>

#include <utility>
#include <vector>

class StavoraModell;

// The colour file "farben.csv": a header line "Name,Red Green Blue Alpha", then one line per
// colour: name, ",", red, green, blue and alpha (0 opaque, 255 invisible) separated by single
// blanks. UTF-8, every line ends with CR LF.
inline constexpr const char* kFarbdateiName = "farben.csv";
inline constexpr const char* kFarbdateiKopf = "Name,Red Green Blue Alpha";

// The nineteen default lines in the order of the file, e.g. {"Hintergrund", "245 245 235 0"}.
const std::vector<std::pair<QString, QString>>& StandardFarbZeilen();

// Fills m.ZeichenFarben from "farben.csv" in the folder ordner (the application's folder).
// A missing file is first written with the defaults (into a temporary file renamed into place,
// so an existing file is never truncated) and read back once. When no file can be read
// (folder unknown, not writable, file unreadable) the table holds the defaults from memory.
// Never shows a message and never stops the start.
void LadeZeichenFarben(StavoraModell& m, const QString& ordner);

// One line of the colour file into the table; false when the line is skipped (fewer than two
// comma-separated fields or fewer than three values). Values that are not numbers read as 0; a line
// without exactly four values is opaque.
bool LiesFarbZeile(StavoraModell& m, const QString& zeile);

// The colour of the table entry name, or fallback when the table has no such entry.
QColor HoleZeichenFarbe(const StavoraModell& m, const QString& name, const QColor& fallback);
