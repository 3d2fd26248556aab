// The windows under a dark desktop palette (dark window and base, light text), as a dark theme
// hands it to Qt: text on the program's own light fills (the list's rows and name boxes, the
// editor over a name box, the dialogs' white fields) keeps the light theme's dark text, and
// text on the background that the desktop colours (the dialogs' labels) the desktop's.
#include "fenster_test_basis.h"

#include "dialogs/knoten_bearbeiten_fenster.h"
#include "dialogs/neue_kraft_fenster.h"
#include "drawing/komponenten_zellen.h"
#include "forceplan/gui/kraefteplan.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// WCAG relative luminance and contrast ratio.
double Leuchtdichte(const QColor& c) {
    const auto linear = [](double k) { return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against `grund` of a pixel of the widget's picture inside `bereich`
// (widget coordinates): the stroke of the text drawn there. 1 where nothing stands out.
double TextKontrast(QWidget& w, const QRect& bereich, const QColor& grund) {
    const QImage bild = w.grab().toImage();
    const double dpr = bild.devicePixelRatio();
    const QRect pixel(QPoint(std::lround(bereich.left() * dpr), std::lround(bereich.top() * dpr)),
                      QPoint(std::lround(bereich.right() * dpr), std::lround(bereich.bottom() * dpr)));
    double stärkster = 1;
    for (int y = pixel.top(); y <= pixel.bottom(); ++y)
        for (int x = pixel.left(); x <= pixel.right(); ++x)
            if (bild.valid(x, y)) stärkster = std::max(stärkster, Kontrast(bild.pixelColor(x, y), grund));
    return stärkster;
}

constexpr double kMindestKontrast = 4.5;
// The light theme's placeholder, black at half strength, is grey 127 on white: 4.0 : 1.
constexpr double kPlatzhalterKontrast = 4.0;

// A dark palette for the whole application before the window is made; the palette before
// comes back after it, so the other tests of this program see the light one.
class DunklesFarbschema : public FensterTest {
protected:
    void SetUp() override {
        GuiApp();
        vorher_ = QApplication::palette();
        QPalette dunkel = *vorher_;
        const QColor fenster(50, 50, 50), grund(36, 36, 36), schrift(240, 240, 240);
        for (auto rolle : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) dunkel.setColor(rolle, fenster);
        dunkel.setColor(QPalette::Base, grund);
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
            dunkel.setColor(rolle, schrift);
        dunkel.setColor(QPalette::PlaceholderText, QColor(240, 240, 240, 128));
        QApplication::setPalette(dunkel);
        FensterTest::SetUp();
    }
    void TearDown() override {
        FensterTest::TearDown();
        if (!vorher_) return;
        QApplication::setPalette(*vorher_);
        EXPECT_TRUE(QApplication::palette() == *vorher_) << "Die Palette vorher ist nicht zurück";
    }
    KomponentenListe& liste() { return *w->Komponenten(); }
    QRect zelle(int zeile, int spalte) {
        const QRect r = liste().visualRect(liste().model()->index(zeile, spalte));
        return r.translated(liste().viewport()->mapTo(&liste(), QPoint(0, 0)));
    }

    std::optional<QPalette> vorher_;
};

TEST_F(DunklesFarbschema, ListeZeigtDunkleSchriftAufIhrenHellenZeilenUndNamensfeldern) {
    ASSERT_GT(Leuchtdichte(liste().palette().color(QPalette::Text)), 0.8);  // the desktop's text is light
    m().FügehinzuKnoten(false);
    m().FügehinzuKnoten(false);
    m().FügehinzuStab(0, 1);
    m().FügehinzuKraft(1, 10, 90, u8("Last"));
    QCoreApplication::processEvents();
    ASSERT_EQ(liste().topLevelItemCount(), 4);
    ASSERT_EQ(liste().GewählteZeile(), -1);

    // The kind and number on both row colours, clear of the separator lines.
    for (int zeile = 0; zeile < 4; ++zeile)
        EXPECT_GE(TextKontrast(liste(), zelle(zeile, 0).adjusted(2, 2, -2, -3), KomponentenZeilenFarbe(zeile)),
                  kMindestKontrast)
            << liste().ZellText(zeile, 0).toStdString();
    // A name inside its light-yellow box, clear of the box's outline.
    EXPECT_GE(TextKontrast(liste(), zelle(3, 1).adjusted(4, 4, -5, -5), kKomponentenNamensfeld), kMindestKontrast);

    // A name being typed into the editor over a name box. Only the first letters count: the
    // text cursor stands behind the last one.
    liste().BearbeiteZelle(2, 1);
    auto* editor = qobject_cast<QLineEdit*>(liste().OffenerEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WarteBis([&] { return editor->isVisible(); }));
    editor->insert(u8("Gurt"));
    ASSERT_EQ(m().beams.at(0).name, u8("Gurt"));
    const QRect feld(editor->mapTo(&liste(), QPoint(0, 0)), editor->size());
    EXPECT_EQ(editor->palette().color(QPalette::Base), kKomponentenNamensfeld);
    const int breite = editor->fontMetrics().horizontalAdvance(u8("Gur"));
    EXPECT_GE(TextKontrast(liste(), QRect(feld.left(), feld.top() + 1, breite, feld.height() - 2), kKomponentenNamensfeld),
              kMindestKontrast);
}

TEST_F(DunklesFarbschema, DialogfelderBehaltenIhreHelleSchriftBeschriftungenNehmenDieDesDesktops) {
    m().FügehinzuKnoten(false);
    m().selectedNodeID = 0;
    QImage platzhalterDunkel;
    QRect innen;
    {
        NeueKraftFenster kraft(m());
        kraft.show();
        ASSERT_TRUE(WarteBisFreigelegt(kraft));

        // The placeholder on a white field: the light theme's mid grey.
        QLineEdit* winkel = kraft.TextFieldAngle();
        ASSERT_TRUE(winkel->text().isEmpty());
        innen = winkel->rect().adjusted(3, 3, -3, -3);
        EXPECT_GE(TextKontrast(*winkel, innen, Qt::white), kPlatzhalterKontrast);
        platzhalterDunkel = winkel->grab(innen).toImage();
        // What is typed there is black; the text cursor stands behind the last digit.
        QLineEdit* betrag = kraft.TextFieldMagnitude();
        betrag->setText(u8("12"));
        const int breite = betrag->fontMetrics().horizontalAdvance(u8("1"));
        EXPECT_GE(TextKontrast(*betrag, QRect(2, 3, breite + 2, betrag->height() - 6), Qt::white), kMindestKontrast);

        // Labels stand on the background that the desktop gives the window: its text colour.
        KnotenBearbeitenFenster knoten(m());
        KräftePlan plan(m(), nullptr, &dialog);
        for (QLabel* label : {kraft.Label1(), kraft.Label3(), knoten.Label1(), plan.Label2(), plan.Label1()}) {
            const QColor grund = label->palette().color(QPalette::Window);
            ASSERT_LT(Leuchtdichte(grund), 0.05) << label->text().toStdString();
            EXPECT_GE(TextKontrast(*label, label->rect(), grund), kMindestKontrast) << label->text().toStdString();
        }
    }

    // The field and its placeholder look as under the light palette, pixel for pixel.
    QApplication::setPalette(*vorher_);
    NeueKraftFenster hell(m());
    hell.show();
    ASSERT_TRUE(WarteBisFreigelegt(hell));
    EXPECT_TRUE(hell.TextFieldAngle()->grab(innen).toImage() == platzhalterDunkel)
        << "Der Platzhalter sieht unter dem dunklen Farbschema anders aus als unter dem hellen";
}

}  // namespace
