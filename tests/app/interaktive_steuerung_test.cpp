/*
 * Checks the help text on mouse and keyboard control in two forms: the tagged source text, and
 * what a text area shows once the tags are gone. Both kinds of Qt text area are compared with one
 * list of visible lines, so a change of wording has to be made there as well as in the tagged
 * literals.
 */
#include "app/interaktive_steuerung.h"
#include "test_anwendung.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The expected lines keep their leading blanks, since the comparison is exact.
const QStringList kSichtbar = {
    QStringLiteral("Steuerung:"),
    QStringLiteral("Mausaktionen:"),
    QStringLiteral("  ▪ Linksklick: Knoten auswählen oder Verbindung erstellen"),
    QStringLiteral("  ▪ Rechtsklick: Kontextmenü anzeigen"),
    QStringLiteral("  ▪ Mausrad: Vergrössern (nach oben) oder Verkleinern (nach unten)"),
    QStringLiteral("Maus + Tastenkombinationen:"),
    QStringLiteral("  ▪ Linksklick + Ziehen: Knoten verschieben"),
    QStringLiteral("    - Mit Umschalttaste (Shift): Nur entlang der Z-Achse"),
    QStringLiteral("    - Mit Strg-Taste (Ctrl): Nur entlang der X-Achse"),
    QStringLiteral("Tastenkombinationen:"),
    QStringLiteral("  ▪ Leertaste: Zoom zurücksetzen und Modell zentrieren"),
    QStringLiteral("  ▪ Strg + Mausrad: Schnellere Zoomanpassung"),
};

class SteuerungshilfeTest : public GuiTest {};

}  // namespace

TEST_F(SteuerungshilfeTest, TaggedTextHasTwelveLinesWithTitleTagsOnly) {
    const QString text = InteraktiveSteuerungText();
    // Eleven breaks separate twelve lines; a break at the end would add an empty thirteenth.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 11);
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen[0], QStringLiteral("[TITEL_1]Steuerung:[/TITEL_1]"));
    EXPECT_EQ(zeilen[2],
              QStringLiteral("  ▪ [TITEL_3]Linksklick:[/TITEL_3] Knoten auswählen oder Verbindung erstellen"));
    EXPECT_EQ(zeilen[7], QStringLiteral("    - Mit [TITEL_3]Umschalttaste (Shift):[/TITEL_3] Nur entlang der Z-Achse"));
    EXPECT_EQ(zeilen[9], QStringLiteral("[TITEL_2]Tastenkombinationen:[/TITEL_2]"));
    for (const char* fremd : {"¶", "COLOR", "UNDERLINE", "ITALIC"}) EXPECT_FALSE(text.contains(QString::fromUtf8(fremd)));
}

TEST_F(SteuerungshilfeTest, AreaShowsTheLinesWithoutTagsOrStylesReplacingItsText) {
    QTextEdit area;
    // Starts with bold text, so that both leftover words and a leftover bold format would be
    // noticed below.
    area.setHtml(QStringLiteral("<b>Alte Lösung</b>"));
    ZeigeInteraktiveSteuerung(&area);
    EXPECT_EQ(area.toPlainText().split(QLatin1Char('\n')), kSichtbar);
    // charFormat() describes the character before the position. 1 and 5 lie in "Steuerung:"; 30
    // follows the L of "Linksklick", as the first two lines take 11 and 14 characters with their
    // breaks and the third begins with four more. So both a main title and an inline title are
    // probed.
    for (int pos : {1, 5, 30}) {
        QTextCursor c(area.document());
        c.setPosition(pos);
        EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold) << pos;
    }
    ZeigeInteraktiveSteuerung(&area);  // twice is the same as once
    EXPECT_EQ(area.toPlainText().split(QLatin1Char('\n')), kSichtbar);

    // The plain-text area is another widget class, yet must end up with the same lines and without
    // its old text.
    QPlainTextEdit schlicht(QStringLiteral("alt"));
    ZeigeInteraktiveSteuerung(&schlicht);
    EXPECT_EQ(schlicht.toPlainText().split(QLatin1Char('\n')), kSichtbar);
}
