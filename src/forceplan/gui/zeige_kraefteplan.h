#pragma once

class QWidget;
class StavoraModell;

// Opens the force plan for the model's selected node (selectedNodeID, -1 for none: the
// window then takes the first node of its list), modally over `eltern`, and returns when
// the user has closed it. Every call builds a new window with the starting values.
void ZeigeKräftePlan(StavoraModell& m, QWidget* eltern);
