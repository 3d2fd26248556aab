// Random Warren trusses with random loads, support kinds and pivot marks: the reactions
// and bar forces of the solution run must agree with the full equilibrium system.

#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"
#include "solver/driver_gleichgewicht.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace driver_test;

StavoraModell* Modell(const Struktur& s, StavoraModell& m) {
    BaueModell(s, m);
    return &m;
}

TEST(DriverZufall, WarrenträgerStimmenMitDemGleichgewichtssystem) {
    // The seed is fixed and the numbers come straight from mt19937, whose sequence the C++
    // standard defines, so each run checks the same 100 trusses. Adding, dropping or reordering a
    // draw changes the trusses after it.
    std::mt19937 zufall(20261217);
    // Each pair couples one festlager with one loslager: the first entry goes to node 0, the
    // second to the last lower node.
    const char* paare[][2] = {{"festlager_unten", "loslager_unten"}, {"loslager_unten", "festlager_unten"},
                              {"festlager_oben", "loslager_oben"},   {"loslager_oben", "festlager_links"}};
    for (int durchlauf = 0; durchlauf < 100; ++durchlauf) {
        const int felder = 2 + static_cast<int>(zufall() % 4);
        const double höhe = 40.0 * (2 + static_cast<int>(zufall() % 3));
        Struktur s;
        s.raster = 50 + 25 * static_cast<int>(zufall() % 4);
        const auto& paar = paare[zufall() % 4];
        for (int i = 0; i <= felder; ++i)
            s.knoten.push_back({i, 160.0 * i, 0.0, i == 0 ? paar[0] : i == felder ? paar[1] : "", {}});
        // Ids continue after the lower chord, so an id equals its index in s.knoten: with felder =
        // 2 the lower nodes are 0 to 2, the upper ones 3 and 4.
        for (int i = 0; i < felder; ++i) s.knoten.push_back({felder + 1 + i, 80.0 + 160.0 * i, -höhe, "", {}});
        // Now and then the second support sits on the last upper node, at another height.
        if (zufall() % 3 == 0) {
            static const char* oben[] = {"loslager_unten", "loslager_links", "loslager_rechts", "festlager_oben"};
            s.knoten[felder].lager.clear();
            s.knoten.back().lager = QString::fromLatin1(oben[zufall() % 4]);
            // Node 0 takes the opposite kind, so the truss keeps one festlager and one loslager
            // after the move.
            s.knoten[0].lager = s.knoten.back().lager.startsWith(QLatin1String("festlager")) ? QStringLiteral("loslager_unten")
                                                                                           : QStringLiteral("festlager_unten");
        }
        // For felder = 2 the loops give 2 + 1 + 4 = 7 bars on 5 nodes; with three support
        // reactions that makes 10 unknowns for 10 equilibrium equations.
        qint64 stab = 0;
        for (int i = 0; i < felder; ++i) s.staebe.push_back({stab++, i, i + 1});
        for (int i = 0; i + 1 < felder; ++i) s.staebe.push_back({stab++, felder + 1 + i, felder + 2 + i});
        for (int i = 0; i < felder; ++i) {
            s.staebe.push_back({stab++, i, felder + 1 + i});
            s.staebe.push_back({stab++, felder + 1 + i, i + 1});
        }
        const int lasten = 1 + static_cast<int>(zufall() % 4);
        for (int j = 0; j < lasten; ++j) {
            auto& k = s.knoten[zufall() % s.knoten.size()];
            k.lasten.push_back({1.0 + static_cast<double>(zufall() % 20), 15.0 * static_cast<double>(zufall() % 24)});
        }
        SCOPED_TRACE(testing::Message() << "Durchlauf " << durchlauf);

        SkriptDialog dialog;
        StavoraModell m(&dialog);
        Modell(s, m);
        // The mark is set in the model alone. The reference is solved from s, so the results must
        // match with or without it.
        if (zufall() % 2) m.node.at(0).istDrehpunkt = true;
        BerechneAlles(m);
        EXPECT_TRUE(dialog.protokoll.empty()) << dialog.meldungen().join('\n').toStdString();

        const Lösung soll = LöseGleichgewicht(s);
        for (const auto& [id, f] : soll.kraft) {
            const StabDaten& b = m.beams.at(id);
            // Without this check an unsolved bar would count as 0 in the next line and pass
            // wherever the expected force is 0.
            EXPECT_TRUE(b.force.has_value() || b.isNullBeam.value_or(false)) << "Stab " << id;
            EXPECT_NEAR(b.force.value_or(0.0), f, 1e-6) << "Stab " << id;
        }
        for (const auto& [id, r] : soll.reaktion) {
            EXPECT_NEAR(m.node.at(id).reactionX, r.first, 1e-6) << "Knoten " << id;
            EXPECT_NEAR(m.node.at(id).reactionZ, r.second, 1e-6) << "Knoten " << id;
            EXPECT_EQ(m.node.at(id).color, QColor(214, 239, 152)) << "Knoten " << id;
        }
    }
}

}  // namespace
