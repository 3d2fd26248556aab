/*
 * Shows the window as a local object; the selection must be set before exec, which blocks until
 * closing.
 */
#include "forceplan/gui/zeige_kraefteplan.h"

#include "forceplan/gui/kraefteplan.h"
#include "forceplan/gui/kraefteplan_leinwand.h"
#include "model/stavora_modell.h"

void ZeigeKräftePlan(StavoraModell& m, QWidget* eltern) {
    KräftePlan fenster(m, eltern);
    fenster.selectedID = m.selectedNodeID;
    fenster.Canvas1()->update();
    fenster.exec();
}
