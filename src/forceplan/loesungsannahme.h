#pragma once

#include "forceplan/kraeftepolygonloesung.h"
#include "forceplan/pfeilkette.h"

#include <QSet>
#include <QString>

#include <optional>

// Turns a closed chain into a solution, or rejects it: first, while `nurOhneKreuzung` is
// set, a chain whose sides cross (it leaves no key behind, so another sense of the same
// order may still be accepted); then a chain whose cyclic key of names is already in
// `geseheneSchlüssel` (compared ignoring case). An accepted chain enters its key and gets
// its interior angle sum; its end is kept as "rückkehrPunkt" unchanged.
std::optional<Kräftepolygonlösung> NimmGeschlosseneKetteAn(GeschlosseneKette kette, bool nurOhneKreuzung,
                                                           QSet<QString>& geseheneSchlüssel);
