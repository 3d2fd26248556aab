/*
 * Builds the help text for the drawing's controls as one tagged string and puts it, stripped of
 * its tags, into a text widget. Both display overloads start from the same string, so a change to
 * the wording reaches either kind of widget.
 */
#include "app/interaktive_steuerung.h"

#include "text/text_ohne_tags.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

QString InteraktiveSteuerungText() {
    // Indents and bullets are ordinary characters in the strings, because plain text has no list
    // layout to supply them.
    const QStringList zeilen = {
        QStringLiteral("[TITEL_1]Steuerung:[/TITEL_1]"),
        QStringLiteral("[TITEL_2]Mausaktionen:[/TITEL_2]"),
        QStringLiteral("  ▪ [TITEL_3]Linksklick:[/TITEL_3] Knoten auswählen oder Verbindung erstellen"),
        QStringLiteral("  ▪ [TITEL_3]Rechtsklick:[/TITEL_3] Kontextmenü anzeigen"),
        QStringLiteral("  ▪ [TITEL_3]Mausrad:[/TITEL_3] Vergrössern (nach oben) oder Verkleinern (nach unten)"),
        QStringLiteral("[TITEL_2]Maus + Tastenkombinationen:[/TITEL_2]"),
        QStringLiteral("  ▪ [TITEL_3]Linksklick + Ziehen:[/TITEL_3] Knoten verschieben"),
        QStringLiteral("    - Mit [TITEL_3]Umschalttaste (Shift):[/TITEL_3] Nur entlang der Z-Achse"),
        QStringLiteral("    - Mit [TITEL_3]Strg-Taste (Ctrl):[/TITEL_3] Nur entlang der X-Achse"),
        QStringLiteral("[TITEL_2]Tastenkombinationen:[/TITEL_2]"),
        QStringLiteral("  ▪ [TITEL_3]Leertaste:[/TITEL_3] Zoom zurücksetzen und Modell zentrieren"),
        QStringLiteral("  ▪ [TITEL_3]Strg + Mausrad:[/TITEL_3] Schnellere Zoomanpassung"),
    };
    return zeilen.join(QLatin1Char('\n'));
}

void ZeigeInteraktiveSteuerung(QTextEdit* area) {
    // The area is used without a null test, so callers must pass an existing widget.
    area->setPlainText(EntferneTextTags(InteraktiveSteuerungText()));
}

// A separate overload is needed because QPlainTextEdit does not derive from QTextEdit, and their
// common base has no setPlainText.
void ZeigeInteraktiveSteuerung(QPlainTextEdit* area) {
    area->setPlainText(EntferneTextTags(InteraktiveSteuerungText()));
}
