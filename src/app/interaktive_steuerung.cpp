#include "app/interaktive_steuerung.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTextEdit>

QString InteraktiveSteuerungText() {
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

namespace {

// The text without its tags, "¶" turned into line ends.
QString OhneTags(QString text) {
    static const char* const tags[] = {"[TITEL_1]",         "[/TITEL_1]",      "[TITEL_2]",    "[/TITEL_2]",
                                       "[TITEL_3]",         "[/TITEL_3]",      "[UNDERLINE_START]",
                                       "[/UNDERLINE_END]",  "[ITALIC_START]",  "[/ITALIC_END]", "[/COLOR_END]"};
    for (const char* tag : tags) text.remove(QLatin1String(tag));
    static const QRegularExpression farbe(QStringLiteral(R"(\[COLOR_START:\d+,\s*\d+,\s*\d+\])"));
    text.remove(farbe);
    text.replace(QStringLiteral("¶"), QStringLiteral("\n"));
    return text;
}

}  // namespace

void ZeigeInteraktiveSteuerung(QTextEdit* area) {
    area->setPlainText(OhneTags(InteraktiveSteuerungText()));
}

void ZeigeInteraktiveSteuerung(QPlainTextEdit* area) {
    area->setPlainText(OhneTags(InteraktiveSteuerungText()));
}
