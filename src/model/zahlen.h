#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers in files and input fields always use "." as decimal mark, whatever the locale.
std::optional<double> LiesZahl(QStringView text);          // finite or not, as written; nullopt if no number
std::optional<qint64> LiesGanzzahl(QStringView text);      // whole number only
QString ZahlAlsText(double value, int nachkommastellen);  // fixed decimals, "." as mark
QString ZahlAlsTextKurz(double value);                    // shortest text that reads back exactly

// Largest amount a load magnitude (kN) or a coordinate may have, typed into a dialog or read
// from a file. Beyond it the drawing and the solution lose every digit that matters.
inline constexpr double kGrößterEingabewert = 1e12;
