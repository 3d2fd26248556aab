/*
 * Moves the view or a node while the button is held, depending on the flag set by the press. A pan
 * adds up pointer steps, while a node drag takes its target from the absolute pixel, and Alt turns
 * a support instead of moving its node.
 */
#include "model/leinwand_ansicht.h"
#include "model/leinwand_maus.h"
#include "model/stavora_modell.h"

#include <cmath>

QString GedrehteLagerart(const QString& support, double dx, double dz) {
    QString seite;
    // dx = 30 with dz = −40 gives "oben", dx = 30 with dz = 20 gives "rechts".
    if (std::fabs(dx) > std::fabs(dz)) seite = dx > 0 ? QStringLiteral("rechts") : QStringLiteral("links");
    else seite = dz > 0 ? QStringLiteral("unten") : QStringLiteral("oben");
    if (support.left(9).compare(QStringLiteral("festlager"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("festlager_") + seite;
    if (support.left(8).compare(QStringLiteral("loslager"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("loslager_") + seite;
    return support;
}

void Canvas1_MouseDrag(StavoraModell& m, qint64 x, qint64 y, const Tastenzustand& tasten,
                       const std::function<void()>& StoppeLaufendenTextThread) {
    const double X = static_cast<double>(x);
    const double Y = static_cast<double>(y);

    if (m.isPanning) {
        m.OffsetX = (X - m.LastMouseX) + m.OffsetX;
        m.OffsetY = (Y - m.LastMouseY) + m.OffsetY;
        // Without this update the next event would add the movement already applied.
        m.LastMouseX = X;
        m.LastMouseY = Y;
        m.FordereNeuzeichnenAn();
        return;
    }
    if (!m.isDraggingNode || m.selectedNodeID < 0) return;

    // The formatting would lay its styles over a text whose numbers the drag makes stale.
    if (StoppeLaufendenTextThread) StoppeLaufendenTextThread();

    double wx = PixelZuZeichnungX(m, X);
    double wz = PixelZuZeichnungZ(m, Y);
    // Shift wins when both keys are held.
    if (tasten.shift) {
        wx = m.SnapToGrid(wx);
    } else if (tasten.control) {
        wz = m.SnapToGrid(wz);
    } else {
        wx = m.SnapToGrid(wx);
        wz = m.SnapToGrid(wz);
    }

    KnotenDaten* k = m.node.find(m.selectedNodeID);
    if (!k) return;
    // Most events of a slow snapped drag land on the same grid point: no repaint for them.
    if (k->x == wx && k->z == wz) return;

    if (tasten.alt && !k->support.isEmpty()) {
        // The node stays put, so the direction is measured from the same point on each event.
        k->support = GedrehteLagerart(k->support, wx - k->x, wz - k->z);
        m.FordereNeuzeichnenAn();
        return;
    }
    k->x = wx;
    k->z = wz;
    m.FordereNeuzeichnenAn();
}
