// No caption is cut: every label, button, check box, group title, list, menu title, column
// heading and toolbar caption of the main window, the force plan and both dialogs holds its
// text, at the default font and at a larger desktop font.
#include "app/toolbar1.h"
#include "dialogs/knoten_bearbeiten_fenster.h"
#include "dialogs/neue_kraft_fenster.h"
#include "fenster_test_basis.h"
#include "forceplan/gui/kraefteplan.h"
#include "support/gui/anwendungsschrift.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

QString OhneKürzel(QString text) { return text.remove(QLatin1Char('&')); }

// The width the style asks for a text of that advance, for a control of that kind.
int StilBreite(const QWidget& w, QStyle::ContentsType art, QStyleOption& opt, int vorschub) {
    opt.initFrom(&w);
    const QSize inhalt(vorschub, QFontMetrics(w.font()).height());
    return w.style()->sizeFromContents(art, &opt, inhalt, &w).width();
}

// What is cut in a window, one line per text ("name 'text': needs n, has m").
std::vector<std::string> Abgeschnitten(QWidget& fenster) {
    std::vector<std::string> fehler;
    auto melde = [&](const QWidget& w, const QString& text, int braucht, int hat) {
        if (braucht <= hat) return;
        fehler.push_back(w.objectName().toStdString() + " '" + text.toStdString() + "': braucht " +
                         std::to_string(braucht) + ", hat " + std::to_string(hat));
    };
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster)) continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            melde(*w, label->text(), fm.horizontalAdvance(label->text()),
                  label->contentsRect().width() - 2 * label->margin());
        } else if (auto* werkzeug = qobject_cast<QToolButton*>(w)) {
            if (werkzeug->text().isEmpty()) continue;
            melde(*w, werkzeug->text(), fm.horizontalAdvance(OhneKürzel(werkzeug->text())), werkzeug->width());
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            if (knopf->text().isEmpty()) continue;
            const int vorschub = fm.horizontalAdvance(OhneKürzel(knopf->text()));
            QStyleOptionButton opt;
            opt.text = knopf->text();
            const QStyle::ContentsType art = qobject_cast<QCheckBox*>(knopf)      ? QStyle::CT_CheckBox
                                             : qobject_cast<QRadioButton*>(knopf) ? QStyle::CT_RadioButton
                                                                                  : QStyle::CT_PushButton;
            melde(*w, knopf->text(), StilBreite(*knopf, art, opt, vorschub), knopf->width());
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
            melde(*w, gruppe->title(), fm.horizontalAdvance(gruppe->title()), SichtbareTitelbreite(*gruppe));
        } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
            int breitester = 0;
            for (int i = 0; i < liste->count(); ++i)
                breitester = std::max(breitester, fm.horizontalAdvance(liste->itemText(i)));
            QStyleOptionComboBox opt;
            opt.editable = liste->isEditable();
            melde(*w, liste->currentText(), StilBreite(*liste, QStyle::CT_ComboBox, opt, breitester), liste->width());
        } else if (auto* kopf = qobject_cast<QHeaderView*>(w)) {
            const auto* baum = qobject_cast<QTreeWidget*>(kopf->parentWidget());
            if (!baum) continue;
            for (int i = 0; i < kopf->count(); ++i) {
                const QString text = baum->headerItem()->text(i);
                QStyleOptionHeader opt;
                opt.text = text;
                melde(*w, text, StilBreite(*kopf, QStyle::CT_HeaderSection, opt, fm.horizontalAdvance(text)),
                      kopf->sectionSize(i));
            }
        } else if (auto* leiste = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : leiste->actions()) {
                const QRect platz = leiste->actionGeometry(a);
                const int sichtbar = std::min(platz.right() + 1, leiste->width()) - platz.left();
                melde(*w, a->text(), fm.horizontalAdvance(OhneKürzel(a->text())), sichtbar);
            }
        }
    }
    return fehler;
}

class Beschriftungen : public FensterTest, public ::testing::WithParamInterface<double> {};

TEST_P(Beschriftungen, KeinTextIstAbgeschnitten) {
    // The window of the fixture was built at the default font; this one at the font of the case.
    const AnwendungsSchrift schrift(GetParam());
    w.reset();
    w = std::make_unique<Stavora>();
    m().setzeDialog(&dialog);
    m().FügehinzuKnoten(false);
    m().selectedNodeID = m().node.begin()->first;
    // The widest captions of the two option buttons.
    m().Raster = 1000;
    m().Dezimalstellen = 14;
    w->AktualisiereRasterMenu();
    w->AktualisiereDezimalstellenMenu();
    w->show();
    ASSERT_TRUE(WarteBisFreigelegt(*w));

    KräftePlan plan(m(), nullptr, &dialog);
    NeueKraftFenster kraft(m());
    KnotenBearbeitenFenster knoten(m());
    const std::vector<std::pair<const char*, QWidget*>> fenster = {
        {"Hauptfenster", w.get()}, {"Kräfteplan", &plan}, {"Neue Kraft", &kraft}, {"Knoten Bearbeiten", &knoten}};
    for (const auto& [name, f] : fenster) {
        f->show();
        ASSERT_TRUE(WarteBisFreigelegt(*f)) << name;
        const std::vector<std::string> cut = Abgeschnitten(*f);
        EXPECT_TRUE(cut.empty()) << name << " bei " << GetParam() << " pt:\n" << ::testing::PrintToString(cut);
        // The walk reaches the captions of the window.
        EXPECT_FALSE(f->findChildren<QAbstractButton*>().isEmpty()) << name;
    }
    // Every toolbar item is in view, none behind the overflow button.
    for (QAction* item : w->CustomToolbar11()->Items()) {
        if (item->isSeparator() || item->text() == QStringLiteral("Untitled")) continue;
        QWidget* knopf = w->CustomToolbar11()->widgetForAction(item);
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->isVisible()) << item->objectName().toStdString();
    }
    for (const auto& [name, f] : fenster)
        if (f != w.get()) f->hide();
}

INSTANTIATE_TEST_SUITE_P(Schriften, Beschriftungen, ::testing::Values(0.0, 12.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param == 0 ? std::string("Standardschrift")
                                                    : std::to_string(static_cast<int>(info.param)) + "pt";
                         });

}  // namespace
