#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers in files and input fields always use "." as decimal mark, whatever the locale.
std::optional<double> LiesZahl(QStringView text);          // finite or not, as written; nullopt if no number
std::optional<qint64> LiesGanzzahl(QStringView text);      // whole number only
QString ZahlAlsText(double value, int nachkommastellen);  // fixed decimals, "." as mark
QString ZahlAlsTextKurz(double value);                    // shortest text that reads back exactly
