#pragma once

#include <QString>

// Colour tags of the two-unknown working: each opens a colour and the third heading style
// and is closed by kFarbeEnde. The tag of bar 2 has no blanks after its commas.
namespace CramerFarbschema {
inline const QString M0 = QStringLiteral("[COLOR_START:255, 0, 0][TITEL_3]");
inline const QString M1 = QStringLiteral("[COLOR_START:50, 205, 50][TITEL_3]");
inline const QString M2 = QStringLiteral("[COLOR_START:255, 215, 0][TITEL_3]");
inline const QString M3 = QStringLiteral("[COLOR_START:70, 130, 180][TITEL_3]");
inline const QString R0 = QStringLiteral("[COLOR_START:100, 149, 237][TITEL_3]");
inline const QString R1 = QStringLiteral("[COLOR_START:255, 140, 0][TITEL_3]");
inline const QString Det = QStringLiteral("[COLOR_START:32, 178, 170][TITEL_3]");
inline const QString Stab1 = QStringLiteral("[COLOR_START:134, 62, 0][TITEL_3]");
inline const QString Stab2 = QStringLiteral("[COLOR_START:153,51,255][TITEL_3]");
inline const QString Ende = QStringLiteral("[/TITEL_3][/COLOR_END]");
}  // namespace CramerFarbschema
