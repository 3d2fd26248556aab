#include "model/stavora_modell.h"

// Clears the structure after "Ja, alles löschen"; the numbering starts at 0 again. The
// solution text, the undo and redo stacks, the view and the settings stay.
void StavoraModell::LöscheAlles() {
    const int antwort = dialog().frageMitErklaerung(
        QStringLiteral("Möchten Sie wirklich alles löschen?"), QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden."),
        {QStringLiteral("Ja, alles löschen"), QStringLiteral("Abbrechen")}, Benutzerdialog::Symbol::Keins);
    if (antwort != 0) return;
    node.clear();
    beams.clear();
    selectedNodeID = -1;
    nextBeamID = 0;
    nextNodeID = 0;
    AktualisierenAlleElemente();
    RufeKomponentenListeAuf();
}
