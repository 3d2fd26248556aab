#pragma once

#include "model/knoten_kontextmenue.h"

#include <QPoint>

#include <optional>

class QWidget;

// Shows the children of `wurzel` as a pop-up menu at the screen point `global` (entries with
// children open submenus) and waits for the user. Returns the chosen entry, at whatever depth,
// or nothing when the menu was dismissed.
std::optional<KontextmenüEintrag> ZeigeKontextmenü(const KontextmenüEintrag& wurzel, const QPoint& global,
                                                   QWidget* eltern);
