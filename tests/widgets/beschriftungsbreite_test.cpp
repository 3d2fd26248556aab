// Captions that do not fit their boxes: the width a control needs, and how a row makes room.
#include "support/gui/anwendungsschrift.h"
#include "support/gui/gui_hilfe.h"
#include "widgets/beschriftungsbreite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <memory>

namespace {

int Vorschub(const QWidget& w, const QString& text) { return QFontMetrics(w.font()).horizontalAdvance(text); }

// Room the style leaves for the caption when the control is exactly as wide as it needs.
int TextraumBei(QWidget& w, int breite) {
    w.resize(breite, w.sizeHint().height());
    if (auto* label = qobject_cast<QLabel*>(&w)) return label->contentsRect().width() - 2 * label->margin();
    if (auto* gruppe = qobject_cast<QGroupBox*>(&w)) return SichtbareTitelbreite(*gruppe);
    auto* knopf = qobject_cast<QAbstractButton*>(&w);
    QStyleOptionButton opt;
    opt.initFrom(knopf);
    opt.text = knopf->text();
    QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(knopf)) inhalt = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(knopf)) inhalt = QStyle::SE_RadioButtonContents;
    return w.style()->subElementRect(inhalt, &opt, knopf).width();
}

struct Art {
    const char* name;
    std::function<QWidget*(const QString&)> neu;
};

// At the width it needs, every kind of control leaves its caption whole room, at the default
// font and at a larger one; a control without a caption needs nothing.
TEST(Beschriftungsbreite, LässtDerBeschriftungGanzRaum) {
    GuiApp();
    const QString text = QStringLiteral("Proportional umrechnen und der längste Pfeil ist");
    const std::vector<Art> arten = {
        {"Label", [](const QString& t) { return new QLabel(t); }},
        {"Label mit Rand", [](const QString& t) {
             auto* l = new QLabel(t);
             l->setMargin(5);
             l->setContentsMargins(3, 0, 7, 0);
             return l;
         }},
        {"Knopf", [](const QString& t) { return new QPushButton(t); }},
        {"Kontrollkästchen", [](const QString& t) { return new QCheckBox(t); }},
        {"Optionsfeld", [](const QString& t) { return new QRadioButton(t); }},
        {"Gruppe", [](const QString& t) { return new QGroupBox(t); }},
    };
    for (const double punkte : {0.0, 12.0}) {
        const AnwendungsSchrift schrift(punkte);
        for (const Art& art : arten) {
            std::unique_ptr<QWidget> w(art.neu(text));
            const int breite = Beschriftungsbreite(*w);
            EXPECT_GE(TextraumBei(*w, breite), Vorschub(*w, text)) << art.name << " " << punkte;
            // One pixel less and the style has no longer room for the whole text (the label
            // measures exactly; the others include only what their style adds).
            if (std::string(art.name).starts_with("Label")) {
                EXPECT_LT(TextraumBei(*w, breite - 2), Vorschub(*w, text)) << art.name;
            }
        }
    }
    QLineEdit feld(QStringLiteral("60"));
    EXPECT_EQ(Beschriftungsbreite(feld), 0);
    QLabel leer;
    EXPECT_EQ(Beschriftungsbreite(leer), 0);
}

// A container of 600 pixels with controls at given places; texts are made wider than their boxes
// by the test where it wants a control to grow.
class Reihe : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        behälter = std::make_unique<QWidget>();
        behälter->resize(600, 40);
        abstand = std::max(0, behälter->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    }
    QLabel* Label(const QString& text, QRect platz) {
        auto* l = new QLabel(text, behälter.get());
        l->setGeometry(platz);
        return l;
    }
    QLineEdit* Feld(QRect platz) {
        auto* f = new QLineEdit(behälter.get());
        f->setGeometry(platz);
        return f;
    }
    int Braucht(QLabel* l) { return Vorschub(*l, l->text()); }

    std::unique_ptr<QWidget> behälter;  // made in SetUp, once the application exists
    int abstand = 0;
};

// A label, its field and its unit read as one line: the label grows to the right and the
// field and the unit move on by as much, the gap between label and field as it was.
TEST_F(Reihe, LinksGebundenWächstNachRechtsUndSchiebtDieZeileWeiter) {
    const int lücke = std::min(3, abstand);
    QLabel* beschriftung = Label(QStringLiteral("Proportional umrechnen"), QRect(10, 5, 40, 20));
    QLineEdit* feld = Feld(QRect(50 + lücke, 5, 60, 22));
    QLabel* einheit = Label(QStringLiteral("mm"), QRect(50 + lücke + 60 + 12, 5, 60, 20));
    const int mehr = PasseReiheAn({{beschriftung}, {feld}, {einheit}});
    EXPECT_EQ(mehr, 0);
    EXPECT_EQ(beschriftung->x(), 10);
    EXPECT_GE(beschriftung->width(), Braucht(beschriftung));
    EXPECT_EQ(feld->x(), beschriftung->x() + beschriftung->width() + lücke);
    EXPECT_EQ(feld->size(), QSize(60, 22));
    EXPECT_EQ(einheit->x() - feld->x(), 60 + 12);  // the unit stays with its field
    EXPECT_EQ(einheit->width(), 60);                // "mm" fits: its box stays
    EXPECT_EQ(feld->y(), 5);
}

// A label that grows into a wide gap leaves its neighbour where it is, as long as the style's
// spacing stays between them.
TEST_F(Reihe, EineBreiteLückeNimmtDasWachsenAuf) {
    QLabel* beschriftung = Label(QStringLiteral("Kraftwert:"), QRect(20, 5, 20, 20));
    const int braucht = Braucht(beschriftung);
    QLineEdit* feld = Feld(QRect(20 + braucht + abstand + 1, 5, 100, 22));
    const QRect feldVorher = feld->geometry();
    EXPECT_EQ(PasseReiheAn({{beschriftung}, {feld}}), 0);
    EXPECT_GE(beschriftung->width(), braucht);
    EXPECT_EQ(feld->geometry(), feldVorher);
    // A caption that fits keeps its box, however wide.
    QLabel* breit = Label(QStringLiteral("mm"), QRect(300, 5, 200, 20));
    PasseReiheAn({{breit}});
    EXPECT_EQ(breit->geometry(), QRect(300, 5, 200, 20));
}

// Right-bound controls grow leftwards: a label that ends next to its field keeps its end, and
// a right-bound neighbour before a growing control moves left by as much.
TEST_F(Reihe, RechtsGebundenWächstNachLinks) {
    QLabel* name = Label(QStringLiteral("Optional, Anzeigename:"), QRect(300, 5, 50, 20));
    QLineEdit* feld = Feld(QRect(362, 5, 159, 22));
    EXPECT_EQ(PasseReiheAn({{name, true}, {feld, true}}), 0);
    EXPECT_EQ(name->x() + name->width(), 350);
    EXPECT_GE(name->width(), Braucht(name));
    EXPECT_EQ(feld->geometry(), QRect(362, 5, 159, 22));

    QLabel* vorn = Label(QStringLiteral("Schriftgrösse"), QRect(140, 5, 110, 20));
    auto* kästchen = new QCheckBox(QStringLiteral("Winkel anzeigen"), behälter.get());
    kästchen->setGeometry(250 + abstand, 5, 20, 20);
    EXPECT_EQ(PasseReiheAn({{vorn, true}, {kästchen, true}}), 0);
    EXPECT_EQ(kästchen->x() + kästchen->width(), 270 + abstand);
    EXPECT_EQ(vorn->x() + vorn->width() + abstand, kästchen->x());
    EXPECT_EQ(vorn->width(), 110);
}

// Where the left part would run into the right part (or past the right edge), the row asks
// for as much more width as the overlap and the gap; the right-bound controls stay for the
// container's edge to move them.
TEST_F(Reihe, ZuEngeReiheVerlangtMehrBreite) {
    QLabel* links = Label(QStringLiteral("Richtung (°): und noch viel mehr Text"), QRect(10, 5, 40, 20));
    QLineEdit* feld = Feld(QRect(60, 5, 200, 22));
    QLabel* rechts = Label(QStringLiteral("Optional"), QRect(270, 5, 100, 20));
    const int mehr = PasseReiheAn({{links}, {feld}, {rechts, true}});
    const int lücke = std::min(10, abstand);
    EXPECT_EQ(mehr, feld->x() + feld->width() + lücke - 270);
    EXPECT_GT(mehr, 0);
    EXPECT_EQ(rechts->geometry(), QRect(270, 5, 100, 20));

    // Without a right part the container's right edge stands in for it.
    QWidget schmal;
    schmal.resize(100, 30);
    auto* lang = new QLabel(QStringLiteral("Nur Polygone mit Max. Winkelsumme"), &schmal);
    lang->setGeometry(10, 5, 80, 20);
    const int nötig = Vorschub(*lang, lang->text());
    const int mehrSchmal = PasseReiheAn({{lang}});
    EXPECT_EQ(mehrSchmal, 10 + lang->width() + std::min(10, abstand) - 100);
    EXPECT_GE(lang->width(), nötig);
}

}  // namespace
