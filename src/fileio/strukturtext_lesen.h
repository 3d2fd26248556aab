#pragma once

#include "model/records.h"

#include <QString>

#include <optional>

// What a structure text holds: the nodes with their loads, the bars whose end nodes stand
// in the node section, and the grid size when the settings name one.
struct GeleseneStruktur {
    KnotenMap node;
    StabMap beams;
    std::optional<qint64> Raster;
};

// The reader's result: the structure, or a German reason why the text is refused.
struct StrukturLeseErgebnis {
    std::optional<GeleseneStruktur> struktur;
    QString fehler;
};

// Ids in a structure file are whole numbers in this range; larger ones are refused, so that
// no id, counter or Roman numeral of the list can run away.
inline constexpr qint64 kGroessteDateiID = 999'999;
inline constexpr qint64 kKleinstesRaster = 1;
inline constexpr qint64 kGroesstesRaster = 100'000;

// Reads a decoded structure text. Lines end with CR LF or LF; blank lines carry nothing. The
// text starts in the node section; the bar header and "Einstellungen" (trimmed, any case)
// open their sections wherever they stand. Lines that do not fit (too few fields, a bar
// whose end node is missing, a load entry with fewer than four parts, another setting) are
// passed over. Coordinates, magnitudes, angles, lengths that hold no number (or "nan") read as
// 0; an angle that is not finite reads as 0 too. Refused: an id that is not a whole number
// from 0 to 999,999, a coordinate or load magnitude beyond ±kGrößterEingabewert (infinite
// ones included), a "Raster" outside 1 to 100,000, and a text that yields no node header,
// node, bar or setting.
StrukturLeseErgebnis LiesStrukturText(const QString& text);
