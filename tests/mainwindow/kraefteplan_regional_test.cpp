// The force plan draws its numbers with the user's decimal mark; the solution text of the same
// structure keeps "." in every locale.
#include "drawing/zeichenflaeche.h"
#include "forceplan/gui/kraefteplan.h"
#include "forceplan/kraftplan_paint.h"
#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"
#include "support/gebietsschema.h"
#include "support/gui/gui_hilfe.h"
#include "support/skript_dialog.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A triangle on two supports, 10 kN acting straight down on its top node (id 2): the top
// node's force polygon is the load and its two bars at 45°, a right-angled triangle.
void Dreieck(StavoraModell& m) {
    const auto knoten = [&](qint64 id, double x, double z, const QString& lager) {
        KnotenDaten k;
        k.x = x;
        k.z = z;
        k.support = lager;
        m.node.insert_or_assign(id, k);
    };
    knoten(0, 0, 0, QStringLiteral("festlager_unten"));
    knoten(1, 80, 0, QStringLiteral("loslager_unten"));
    knoten(2, 40, -40, {});
    const auto stab = [&](qint64 id, qint64 a, qint64 b) {
        StabDaten s;
        s.node1 = a;
        s.node2 = b;
        m.beams.insert_or_assign(id, s);
    };
    stab(0, 0, 1);
    stab(1, 1, 2);
    stab(2, 2, 0);
    m.node.at(2).forces.push_back(KraftDaten{m.GlobaleKraftNummer++, 10.0, 90.0, {}});
    m.AktualisierenAlleElemente();
}

}  // namespace

TEST(KraefteplanRegional, KommaImKräfteplanPunktImLösungstext) {
    GuiApp();
    const Gebietsschema deutsch(Gebietsschema::Deutsch());
    SkriptDialog dialog;
    StavoraModell m;
    m.setzeDialog(&dialog);
    Dreieck(m);

    BerechneAlles(m);
    // The load's z component and the compression in the top node's bars, with "." as ever.
    EXPECT_TRUE(m.Ausgabestring.contains(QStringLiteral("Fz: -10.0 kN"))) << m.Ausgabestring.toStdString();
    EXPECT_TRUE(m.Ausgabestring.contains(QStringLiteral("-7.07")));
    EXPECT_FALSE(m.Ausgabestring.contains(QStringLiteral("-10,0")));
    EXPECT_FALSE(m.Ausgabestring.contains(QStringLiteral("-7,07")));

    KräftePlan f(m, nullptr, &dialog);
    f.neueZufallsquelle = [] { return ZufallsquelleMitStartwert(7); };
    f.selectedID = 2;
    f.show();
    ASSERT_TRUE(WarteBis([&] { return f.SimulationBeendet && !f.SimulationsThreadLäuft(); }));
    ASSERT_FALSE(f.Lösungen.empty());

    QImage bild(900, 380, QImage::Format_ARGB32);
    QPainter painter(&bild);
    Zeichenflaeche g(painter);
    g.aufzeichnen = true;
    KraftplanZeichnung::ZeichneKraftplan(g, 900, 380, f.Zeichenzustand());
    painter.end();
    QStringList texte;
    for (const auto& a : g.aufrufe)
        if (a.art == Zeichenflaeche::Aufruf::Art::Text) texte << a.text;

    EXPECT_TRUE(texte.contains(QStringLiteral("F₁ (-10,00)"))) << texte.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("90,0°"))) << texte.join(QStringLiteral(" | ")).toStdString();
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^∑ Innenwinkel: -?\\d+,\\d\\d°$")).match(texte.first()).hasMatch())
        << texte.first().toStdString();
    for (const QString& t : texte) EXPECT_FALSE(t.contains(QLatin1Char('.'))) << t.toStdString();
    f.close();
}
