#pragma once

#include "model/stavora_modell.h"
#include "solver/nicht_endlicher_wert.h"

#include <QString>
#include <QStringBuilder>

#include <cmath>

// Small pieces of the solution text shared by the solver's files.
namespace Text {

// Line end of the solution text; the run end turns it into "¶".
inline const QString ZE = QStringLiteral("\r\n");

inline const QString InnenboxEnde = QStringLiteral("          └──────────");  // ten blanks
inline const QString KnotenblockEnde = QStringLiteral("    └──────────");      // four blanks

// A number as the solution text shows it, with the window's decimals. Every number of the
// text passes here, so no "inf" or "nan" reaches it: a value that is not finite ends the run.
inline QString Zahl(const StavoraModell& m, double wert) {
    return StavoraModell::FormatiereMitDezimalstellen(Endlich(wert), m.Dezimalstellen);
}

// Direction mark "[TITEL_1]" + arrow + "[/TITEL_1]"; the arrow may be empty.
inline QString Pfeil(const QString& pfeil) { return QStringLiteral("[TITEL_1]") % pfeil % QStringLiteral("[/TITEL_1]"); }

// Arrows of a component: zero points right / up.
inline QString PfeilX(double wert) { return wert < 0 ? QStringLiteral("←") : QStringLiteral("→"); }
inline QString PfeilZ(double wert) { return wert < 0 ? QStringLiteral("↓") : QStringLiteral("↑"); }

// Arrows of a sum: zero has none.
inline QString PfeilXOhneNull(double wert) {
    return wert < 0 ? QStringLiteral("←") : wert > 0 ? QStringLiteral("→") : QString();
}
inline QString PfeilZOhneNull(double wert) {
    return wert < 0 ? QStringLiteral("↓") : wert > 0 ? QStringLiteral("↑") : QString();
}

// Values whose magnitude is below the zero limit count as exactly (positive) zero.
inline double NullUnter(double wert, double grenze) { return std::abs(wert) < grenze ? 0.0 : wert; }

}  // namespace Text
