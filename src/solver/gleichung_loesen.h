#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class StavoraModell;

// Result of the two-unknown joint equation. Exactly one of the two is set: `error` for a
// singular system, `detailedLog` (the coloured working text) for a solved one. The forces
// themselves go into the caller's Lösungsvektor, by position: element 0 is bar 1, element 1
// is bar 2.
struct Gleichungslösung {
    std::optional<QString> error;
    std::optional<QString> detailedLog;
};

inline const QString kSingulärMeldung =
    QStringLiteral("Keine eindeutige Lösung möglich (Determinante ist fast null).");

// Solves  m0·x1 + m1·x2 = r0,  m2·x1 + m3·x2 = r1  for the forces of the bars
// unbekannteStäbe[0] (x1) and unbekannteStäbe[1] (x2): x2 by Cramer's rule,
// x2 = (r1·m0 − r0·m2) / det, and x1 by substitution into the ∑Fx row (or the ∑Fz row when
// |m0| ≤ 1e-14). A system with |det| < 1e-14 gives `error` and leaves lösungsvektor as it
// was. x1 below 0.001 and x2 below 1e-14 in magnitude are stored as 0.
Gleichungslösung BerechneGleichungLösen(const StavoraModell& m, const std::array<double, 4>& koeffizientenmatrix,
                                        const std::array<double, 2>& rechteSeite,
                                        std::array<double, 2>& lösungsvektor,
                                        const std::array<qint64, 2>& unbekannteStäbe);
