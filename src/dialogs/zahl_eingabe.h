#pragma once

#include "model/zahlen.h"

#include <QString>
#include <QStringView>

#include <optional>

// Numbers typed into the dialogs' fields and shown there. "." is the only decimal mark, in
// every locale.

// The decimal number at the start of text: white space in front is skipped, then an optional
// "+" or "-", then digits with at most one "." (".5" and "5." both count). Reading stops at the
// first character that cannot continue the number; a text that does not begin with a number
// (the empty text, "-", "." and "-." included) gives 0. No exponent is read. Digits beyond the
// range of a double give an infinite value with the sign read, so callers test isfinite.
double LiesZahlAmAnfang(QStringView text);

// The angle typed into the new force dialog's angle field: the number the trimmed text reads
// as with "." (LiesZahl; the whole text must be the number), reduced to [0, 360) by an exact
// remainder, so 450 gives 90 and -90 gives 270. Nothing for a text that is no finite number,
// the empty text included.
std::optional<double> LiesWinkelFeld(QStringView text);

// "-###0.000000": the angle field of the new force dialog.
QString WinkelFeldText(double grad);
// "0.0" followed by "°": the angle label on the force canvas.
QString WinkelBeschriftung(double grad);
// "-###0.00": the coordinate fields of the node edit dialog. A value that shows as zero is
// written "0.00", never "-0.00".
QString KoordinatenText(double zentimeter);
