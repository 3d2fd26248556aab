/*
 * Counts nodes, bars and support reactions, forms d = 2k - r and picks one of three verdicts by
 * comparing s with d. The formula, the given values and the verdict are gathered as separate lines
 * first and joined at the end, so the line ending is set in a single place.
 */
#include "solver/statische_bestimmtheit.h"

#include "model/lagerart.h"
#include "model/stavora_modell.h"

QString PrüfeFachwerkBestimmtheit(const StavoraModell& m) {
    // Both sizes are brought to the signed type of r, so the comparisons and differences below do
    // not mix signed and unsigned values.
    const qint64 k = static_cast<qint64>(m.node.size());
    const qint64 s = static_cast<qint64>(m.beams.size());
    qint64 r = 0;
    for (const auto& [id, knoten] : m.node) {
        // A node with another kind of support, or with none, adds nothing. No node adds more than
        // 2, so d cannot become negative.
        if (IstFestlager(knoten.support))
            r += 2;
        else if (IstLoslager(knoten.support))
            r += 1;
    }
    // Example: 5 nodes with one fixed support and one roller give r = 3 and d = 7; 7 bars are
    // determinate, 8 are one too many, 6 are one too few.
    const qint64 d = 2 * k - r;
    const auto n = [](qint64 v) { return QString::number(v); };

    QStringList zeilen;
    zeilen << QStringLiteral("┌── [TITEL_1]Schritt 1: Statische Bestimmtheit des Fachwerks[/TITEL_1]")
           << QStringLiteral("        Die Gleichung für die statische Bestimmtheit eines **ebenen Fachwerks mit zwei "
                             "Auflagern** lautet:")
           << QStringLiteral("        [TITEL_3]s = 2k - ") + n(r) + QStringLiteral("[/TITEL_3]")
           << QStringLiteral("          ▪ s = Anzahl der Stäbe") << QStringLiteral("          ▪ k = Anzahl der Knoten")
           << QStringLiteral("          ▪ 2k: Zwei Gleichgewichtsbedingungen pro Knoten (∑Fx, ∑Fz)")
           << QStringLiteral("          ▪ −") + n(r) + QStringLiteral(": Anzahl der Auflagerreaktionen (∑Fx, ∑Fz") +
                  (r == 3 ? QStringLiteral(", ∑M") : QString()) + QStringLiteral(")")
           << QStringLiteral("        [TITEL_3]Gegebene Werte:[/TITEL_3]")
           << QStringLiteral("          ▪ s = ") + n(s) + QStringLiteral(" (Anzahl der Stäbe)")
           << QStringLiteral("          ▪ k = ") + n(k) + QStringLiteral(" (Anzahl der Knoten)")
           << QStringLiteral("        [TITEL_3]Berechnung:[/TITEL_3]") << QStringLiteral("          ▪ Links: s = ") + n(s)
           << QStringLiteral("          ▪ Rechts: 2k - ") + n(r) + QStringLiteral(" = 2 × ") + n(k) + QStringLiteral(" - ") +
                  n(r) + QStringLiteral(" = ") + n(d);
    // Only the numbers are compared. How the bars are arranged does not enter, so equality is a
    // necessary condition and does not by itself prove that the truss is stable.
    if (s == d) {
        zeilen << QStringLiteral("        [TITEL_3]Ergebnis: [COLOR_START:25, 111, 61]Statisch bestimmt[/COLOR_END][/TITEL_3]")
               << QStringLiteral("          Das Fachwerk ist statisch bestimmt, da die Gleichung erfüllt ist.");
    } else if (s > d) {
        zeilen << QStringLiteral("        [TITEL_3]Ergebnis: [COLOR_START:186, 74, 0]Überbestimmt[/COLOR_END][/TITEL_3]")
               << QStringLiteral("          Das Fachwerk ist überbestimmt – es sind zu viele Stäbe vorhanden.")
               << QStringLiteral("          ▪ Es gibt ") + n(s - d) + QStringLiteral(" zusätzliche Stäbe.");
    } else {
        zeilen << QStringLiteral("        [TITEL_3]Ergebnis: [COLOR_START:146, 43, 33]Unterbestimmt[/COLOR_END][/TITEL_3]")
               << QStringLiteral("          Das Fachwerk ist unterbestimmt – es fehlen tragende Verbindungen.")
               << QStringLiteral("          ▪ Es fehlen ") + n(d - s) + QStringLiteral(" Stäbe.");
    }
    zeilen << QStringLiteral("└") + QString(31, QChar(0x2500));

    QString text;
    // The closing line gets its line end too, so further text can follow directly.
    for (const QString& z : zeilen) text += z + QStringLiteral("\r\n");
    return text;
}
