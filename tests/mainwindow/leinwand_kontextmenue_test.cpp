// The node context menu on the real main window: a right click on a node opens a QMenu with
// the entries for that node; the chosen entry is carried out, the windows open modally.
#include "dialogs/knoten_bearbeiten_fenster.h"
#include "dialogs/neue_kraft_fenster.h"
#include "forceplan/gui/kraefteplan.h"
#include "leinwand_test_basis.h"

#include <QTimer>

#include <memory>

namespace {

QStringList Texte(QMenu* menü) {
    QStringList out;
    for (QAction* a : menü->actions()) out << a->text();
    return out;
}

class LeinwandKontextmenü : public LeinwandTest {
protected:
    // Once the menu is up, records its entries and follows `pfad` with mouse clicks (an empty
    // path dismisses it with Escape). Runs from the event loop while the menu waits.
    void wähleSpäter(QStringList pfad) {
        gesehen.clear();
        gewählt = false;
        // Tries until the next menu of the path is up; done with the last entry or the test.
        VersucheImEreignisLauf([this, pfad, test = std::weak_ptr<int>(lebt_)]() mutable {
            if (test.expired()) return true;
            auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menü || (!pfad.isEmpty() && gesehen.size() > 0 && menü == letztes)) return false;
            letztes = menü;
            gesehen.push_back(Texte(menü));
            if (pfad.isEmpty()) {
                QTest::keyClick(menü, Qt::Key_Escape);
                return true;
            }
            const QString text = pfad.takeFirst();
            for (QAction* a : menü->actions()) {
                if (a->text() != text) continue;
                QTest::mouseClick(menü, Qt::LeftButton, {}, menü->actionGeometry(a).center());
                gewählt = pfad.isEmpty();
                return gewählt;
            }
            ADD_FAILURE() << "kein Eintrag " << text.toStdString();
            menü->close();
            return true;
        });
    }
    // Right click on the node at p; the scripted choice runs inside.
    void kontextklick(QPoint p) {
        drücke(p, Qt::RightButton);
        lasse(p, Qt::RightButton);
    }

    std::vector<QStringList> gesehen;
    QMenu* letztes = nullptr;
    bool gewählt = false;
    std::shared_ptr<int> lebt_ = std::make_shared<int>();
};

TEST_F(LeinwandKontextmenü, EinträgeUndLagerÜberUntermenüs) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(200, 40, QStringLiteral("loslager_unten"));
    klicke(QPoint(200, 40));  // another node selected first: the context click moves it
    wähleSpäter({QStringLiteral("Lager hinzufügen"), QStringLiteral("Festlager"), QString::fromUtf8("Festlager oben ▼")});
    kontextklick(QPoint(44, 36));
    ASSERT_TRUE(gewählt);
    ASSERT_EQ(gesehen.size(), 3u);
    EXPECT_EQ(gesehen[0], (QStringList{"Kraft hinzufügen", "Lager hinzufügen", "Knoten Bearbeiten", "Knoten Löschen",
                                       "Kräftepolygon anzeigen"}));
    EXPECT_EQ(gesehen[1], (QStringList{"Festlager", "Loslager"}));
    EXPECT_EQ(gesehen[2].size(), 4);
    EXPECT_EQ(m().node.at(a).support, QStringLiteral("festlager_oben"));
    EXPECT_EQ(m().node.at(b).support, QStringLiteral("loslager_unten"));
    EXPECT_TRUE(m().beams.empty());  // the context click joins nothing
    EXPECT_EQ(m().UndoListe.size(), 1u);
    EXPECT_EQ(m().selectedNodeID, -1);  // cleared by the refresh of the addition
    // The gesture of the context press is over: the pointer moves again.
    EXPECT_FALSE(steuerung()->gesteAktiv());
    bewege(QPoint(300, 300));
    EXPECT_EQ(m().cursorX, 300.0);
}

TEST_F(LeinwandKontextmenü, AbgebrochenesMenüÄndertNichts) {
    const qint64 a = knoten(40, 40);
    const qint64 b = knoten(200, 40);
    wähleSpäter({});
    kontextklick(QPoint(40, 40));
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(m().selectedNodeID, a);
    EXPECT_TRUE(m().UndoListe.empty());
    // The node stays selected: a click on another node joins the two.
    klicke(QPoint(200, 40));
    ASSERT_EQ(m().beams.size(), 1u);
    EXPECT_EQ(m().beams.begin()->second.node1, a);
    EXPECT_EQ(m().beams.begin()->second.node2, b);
}

TEST_F(LeinwandKontextmenü, LastenStäbeDrehpunktUndLöschen) {
    const qint64 a = knoten(40, 40, QStringLiteral("festlager_unten"));
    const qint64 b = knoten(200, 40);
    m().FügehinzuStab(a, b);
    m().FügehinzuKraft(a, 5, 90, QStringLiteral("Last & Co"));
    m().FügehinzuKraft(a, 7.25, 0, QString());

    wähleSpäter({QStringLiteral("Drehpunkt setzen")});
    kontextklick(QPoint(40, 40));
    ASSERT_FALSE(gesehen.empty());
    EXPECT_EQ(gesehen[0], (QStringList{"Kraft hinzufügen", "Kraft löschen", "Stab löschen", "Lager löschen",
                                       "Drehpunkt setzen", "Knoten Bearbeiten", "Knoten Löschen",
                                       "Kräftepolygon anzeigen"}));
    EXPECT_TRUE(m().node.at(a).istDrehpunkt.value_or(false));

    // The second load, after "Ja"; its label shows the name as typed ("&" is no shortcut).
    dialog.antworteKnopf(0);
    wähleSpäter({QStringLiteral("Kraft löschen"), QString::fromUtf8("F₂ (7.25 kN)")});
    kontextklick(QPoint(40, 40));
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[1], (QStringList{QStringLiteral("Last && Co (5.00 kN)"), QString::fromUtf8("F₂ (7.25 kN)")}));
    ASSERT_EQ(m().node.at(a).forces.size(), 1u);
    EXPECT_EQ(m().node.at(a).forces[0].name, QStringLiteral("Last & Co"));

    dialog.antworteKnopf(0);
    wähleSpäter({QStringLiteral("Stab löschen"), QString::fromUtf8("S₁ (0.00 kN, 4.00 m)")});
    kontextklick(QPoint(40, 40));
    EXPECT_TRUE(m().beams.empty());

    dialog.antworteKnopf(0);
    wähleSpäter({QStringLiteral("Lager löschen")});
    kontextklick(QPoint(40, 40));
    EXPECT_TRUE(m().node.at(a).support.isEmpty());

    dialog.antworteKnopf(0);
    wähleSpäter({QStringLiteral("Knoten Löschen")});
    kontextklick(QPoint(40, 40));
    EXPECT_FALSE(m().node.contains(a));
    EXPECT_EQ(m().selectedNodeID, -1);
}

TEST_F(LeinwandKontextmenü, FensterÖffnenModalFürDenKnoten) {
    const qint64 a = knoten(40, 40);
    knoten(200, 40);
    m().FügehinzuStab(0, 1);
    // Each window is closed by the test once it is up (the force plan may first show a message
    // box of its own); what came up is recorded. Polls from the event loop without blocking it,
    // since the menu has to return first.
    struct Beobachtung {
        QStringList offen;
        qint64 planKnoten = -2;
        bool fertig = false;
    };
    auto b = std::make_shared<Beobachtung>();
    // Polling ends with the test, so that no later test loses a window to it.
    struct Ende {
        std::shared_ptr<Beobachtung> b;
        ~Ende() { b->fertig = true; }
    } ende{b};
    auto prüfe = [b] {
        if (b->fertig) return true;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<QMenu*>(modal)) {
            if (NeueKraftFenster::offen() == modal) b->offen << "kraft";
            else if (KnotenBearbeitenFenster::offen() == modal) b->offen << "knoten";
            else if (auto* plan = dynamic_cast<KräftePlan*>(modal)) {
                b->offen << "plan";
                b->planKnoten = plan->selectedID;
            }
            // A message box without an escape button ignores close(); done() always ends it.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        }
        return false;
    };
    auto schließeSpäter = [&] {
        b->offen.clear();
        VersucheImEreignisLauf(prüfe);
    };
    wähleSpäter({QStringLiteral("Kraft hinzufügen")});
    schließeSpäter();
    kontextklick(QPoint(40, 40));
    EXPECT_EQ(b->offen, QStringList{"kraft"});
    EXPECT_EQ(m().selectedNodeID, a);

    wähleSpäter({QStringLiteral("Knoten Bearbeiten")});
    schließeSpäter();
    kontextklick(QPoint(40, 40));
    EXPECT_EQ(b->offen, QStringList{"knoten"});

    wähleSpäter({QString::fromUtf8("Kräftepolygon anzeigen")});
    schließeSpäter();
    kontextklick(QPoint(200, 40));
    EXPECT_TRUE(b->offen.contains("plan"));
    EXPECT_EQ(b->planKnoten, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(steuerung()->gesteAktiv());
}

TEST_F(LeinwandKontextmenü, FehlerEinerAktionWirdGemeldet) {
    knoten(40, 40);
    steuerung()->fenster.KnotenBearbeitenFenster = [] { throw std::runtime_error("Fenster fehlt"); };
    wähleSpäter({QStringLiteral("Knoten Bearbeiten")});
    kontextklick(QPoint(40, 40));
    ASSERT_FALSE(dialog.meldungen().isEmpty());
    EXPECT_EQ(dialog.meldungen().back(), QStringLiteral("Fehler: Fenster fehlt"));
}

}  // namespace
