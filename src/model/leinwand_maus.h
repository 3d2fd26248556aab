#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class StavoraModell;

// The modifier keys as they are held at the moment a handler runs (not as the event saw
// them): a key pressed or let go during a gesture counts from the next event on.
struct Tastenzustand {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// Mouse press on Canvas1 at the pixel (x, y); true claims the gesture (drags and one release
// follow). A context press on a node selects it and calls `KontextmenüAnzeigen`(x, y), which
// returns once the menu has closed and its entry has been carried out; a context press
// elsewhere changes nothing and returns false. A plain press:
//   on empty space       clears the selection and starts a pan;
//   on the selected node starts a node drag (the selection stays, no repaint);
//   on a node, none selected   selects it;
//   on another node      joins the selected node to it by a bar (unless one exists) and
//                        clears the selection, so the next bar starts with a new selection.
// Modifier keys play no part in a press.
bool Canvas1_MouseDown(StavoraModell& m, qint64 x, qint64 y, bool kontextKlick,
                       const std::function<void(qint64, qint64)>& KontextmenüAnzeigen);

// Drag within a claimed gesture. A pan moves the offsets by the pointer's movement since the
// last step. A node drag first stops a running formatting of the solution text
// (`StoppeLaufendenTextThread`), then puts the selected node's centre on the pointer snapped
// to the grid: Shift leaves z free, else Control leaves x free. With Alt held, a node that
// carries a support stays and its support turns to the side of the pointer instead. Nothing
// is recorded for undo and the bars keep their stored length until the release.
void Canvas1_MouseDrag(StavoraModell& m, qint64 x, qint64 y, const Tastenzustand& tasten,
                       const std::function<void()>& StoppeLaufendenTextThread);

// End of a claimed gesture, wherever the pointer is. Ending a node drag clears the selection
// and runs the model refresh, which recomputes the bars from the new position.
void Canvas1_MouseUp(StavoraModell& m);

// Pointer movement outside a gesture: keeps the pixel in cursorX/cursorY (for adding a node
// at the pointer). With Alt held the pointer selects the node it reaches or, with one
// selected, joins it to the next other node it reaches and clears the selection, so that a
// sweep over several nodes chains them with bars. Always requests a repaint.
void Canvas1_MouseMove(StavoraModell& m, qint64 x, qint64 y, bool alt);

// The support kind after an Alt drag towards (dx, dz) from the node (z down): the larger of
// |dx| and |dz| picks the axis, a tie goes to the vertical sides ("unten" when dz > 0). The
// class is read from the prefix "festlager" or "loslager" (any letter case) and written in
// lower case; a kind with neither prefix stays as it is.
QString GedrehteLagerart(const QString& support, double dx, double dz);
