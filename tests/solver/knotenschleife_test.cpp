// Step 5 passes over only what may change and ends early once a pass can change nothing. It
// must still give what every pass over every node gives: the same text, the same message
// boxes with the same pass limit, the same open bars and the same records. The reference
// below is that plain loop.

#include "model/lagerart.h"
#include "solver/berechnungslauf.h"
#include "solver/fachwerk_fixture.h"
#include "solver/festlager_reaktion.h"
#include "solver/knoten_berechnung.h"
#include "solver/text_bausteine.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>

namespace {

// Every pass lists every node anew and hands every listed node to BerechneKnoten.
void DurchlaufeKnotenJedenDurchgang(StavoraModell& m, Berechnungslauf& lauf) {
    m.Ausgabestring += Text::ZE + QStringLiteral("┌──") +
                       QStringLiteral(" [TITEL_1]Schritt 5: Berechnung der Stabkräfte:[/TITEL_1]") + Text::ZE;
    lauf.knoten = Lösungslauf{};
    lauf.OffeneStäbe.clear();
    for (const auto& [id, stab] : m.beams)
        if (!stab.isNullBeam.value_or(false)) lauf.OffeneStäbe.insert_or_assign(id, true);
    lauf.Iterationsgrenze = std::max(10, 2 * static_cast<int>(m.beams.size()));
    lauf.Iterationszähler = 0;

    auto löse = [&](const std::vector<qint64>& liste) {
        for (qint64 id : liste) {
            try {
                if (!PrüfeObFestlagerReaktionVorhanden(m, m.node.at(id))) continue;
                BerechneKnoten(m, id, lauf.knoten);
                for (const auto& [stabID, _] : m.node.at(id).connections)
                    if (lauf.knoten.GelösteStäbe.contains(stabID)) lauf.OffeneStäbe.erase(stabID);
            } catch (const std::exception& e) {
                if (lauf.FehlerGemeldet.contains(id)) continue;
                lauf.FehlerGemeldet.insert_or_assign(id, true);
                m.dialog().meldung(QStringLiteral("Fehler bei der Verarbeitung von Knoten ") +
                                       m.HoleKnotenName(m.node.find(id), id) + QStringLiteral(": ") +
                                       QString::fromUtf8(e.what()),
                                   QString(), Benutzerdialog::Symbol::Fehler);
            }
        }
    };
    while (!lauf.OffeneStäbe.empty() && lauf.Iterationszähler < lauf.Iterationsgrenze) {
        std::vector<qint64> zwei, eine;
        for (const auto& [id, knoten] : m.node) {
            int unbekannt = 0;
            bool alleGelöst = true;
            for (const auto& [stabID, _] : knoten.connections) {
                if (lauf.knoten.GelösteStäbe.contains(stabID)) continue;
                alleGelöst = false;
                const StabDaten* stab = m.beams.find(stabID);
                if (!stab || !stab->isNullBeam.value_or(false)) ++unbekannt;
            }
            const bool mitReaktion = !knoten.support.isEmpty() &&
                                     (std::abs(knoten.reactionX) > 0.001 || std::abs(knoten.reactionZ) > 0.001);
            if (knoten.forces.empty() && !mitReaktion && alleGelöst) continue;
            if (unbekannt == 0)
                lauf.knoten.GelösteKnoten.insert_or_assign(id, true);
            else if (unbekannt == 1)
                eine.push_back(id);
            else if (unbekannt == 2)
                zwei.push_back(id);
        }
        löse(zwei);
        löse(eine);
        ++lauf.Iterationszähler;
        if (lauf.OffeneStäbe.empty()) {
            for (qint64 id : m.node.keys()) {
                const KnotenDaten& knoten = m.node.at(id);
                if (!IstFestlager(knoten.support) || PrüfeObFestlagerReaktionVorhanden(m, knoten)) continue;
                try {
                    BerechneKnoten(m, id, lauf.knoten);
                } catch (const std::exception& e) {
                    m.dialog().meldung(QStringLiteral("Letzter Festlager-Knoten ohne Reaktionen konnte nicht berechnet werden: ") +
                                           m.HoleKnotenName(m.node.find(id), id) + QStringLiteral("\n") +
                                           QString::fromUtf8(e.what()),
                                       QString(), Benutzerdialog::Symbol::Fehler);
                }
            }
        }
    }
}

struct Ergebnis {
    QString text;
    std::vector<SkriptDialog::Eintrag> kästen;
    int zähler = -1, grenze = -1;
    std::vector<qint64> offen;
    StabMap stäbe;
    KnotenMap knoten;
};

using Schleife = void (*)(StavoraModell&, Berechnungslauf&);

// A whole run with the given step 5; questions are answered with their last button, so no
// run of its own is started.
Ergebnis Rechne(const std::function<void(Fachwerk&)>& bau, Schleife schleife, bool nullstäbe) {
    Fachwerk f;
    SkriptDialog dialog;
    f.m.setzeDialog(&dialog);
    bau(f);
    f.m.NullStabPrüfung = nullstäbe;
    Berechnungslauf lauf;
    if (PrüfeEingabeUndWähleDrehpunkt(f.m, lauf)) {
        ZerlegeLasten(f.m, lauf);
        if (BildeMomentensumme(f.m, lauf)) BerechneLagerreaktionen(f.m, lauf);
        schleife(f.m, lauf);
        if (PrüfeGleichgewichtAllerKnoten(f.m, lauf)) BeendeLauf(f.m, lauf);
    }
    Ergebnis e;
    e.text = f.m.Ausgabestring;
    e.kästen = dialog.protokoll;
    e.zähler = lauf.Iterationszähler;
    e.grenze = lauf.Iterationsgrenze;
    e.offen = lauf.OffeneStäbe.keys();
    e.stäbe = f.m.beams;
    e.knoten = f.m.node;
    return e;
}

// Bitwise, so that two NaN results count as equal.
bool Gleich(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

void ErwarteGleich(const Ergebnis& ist, const Ergebnis& soll) {
    EXPECT_EQ(ist.text.toStdString(), soll.text.toStdString());
    ASSERT_EQ(ist.kästen.size(), soll.kästen.size());
    for (std::size_t i = 0; i < soll.kästen.size(); ++i) {
        EXPECT_EQ(ist.kästen[i].art, soll.kästen[i].art);
        EXPECT_EQ(ist.kästen[i].text.toStdString(), soll.kästen[i].text.toStdString());
        EXPECT_EQ(ist.kästen[i].knoepfe, soll.kästen[i].knoepfe);
    }
    EXPECT_EQ(ist.zähler, soll.zähler);
    EXPECT_EQ(ist.grenze, soll.grenze);
    EXPECT_EQ(ist.offen, soll.offen);
    ASSERT_EQ(ist.stäbe.size(), soll.stäbe.size());
    for (const auto& [id, s] : soll.stäbe) {
        const StabDaten& t = ist.stäbe.at(id);
        EXPECT_TRUE(Gleich(t.force, s.force)) << "Stab " << id;
        EXPECT_EQ(t.isNullBeam, s.isNullBeam) << "Stab " << id;
        EXPECT_TRUE(Gleich(t.angle1, s.angle1)) << "Stab " << id;
        EXPECT_TRUE(Gleich(t.angle2, s.angle2)) << "Stab " << id;
        EXPECT_EQ(t.berechnetAnKnoten, s.berechnetAnKnoten) << "Stab " << id;
    }
    for (const auto& [id, k] : soll.knoten) {
        const KnotenDaten& t = ist.knoten.at(id);
        EXPECT_TRUE(Gleich(t.reactionX, k.reactionX)) << "Knoten " << id;
        EXPECT_TRUE(Gleich(t.reactionZ, k.reactionZ)) << "Knoten " << id;
        EXPECT_EQ(t.color, k.color) << "Knoten " << id;
    }
}

void Vergleiche(const std::function<void(Fachwerk&)>& bau, bool nullstäbe = true) {
    ErwarteGleich(Rechne(bau, DurchlaufeKnoten, nullstäbe), Rechne(bau, DurchlaufeKnotenJedenDurchgang, nullstäbe));
}

// n nodes on a line between two fixed supports, a load on every inner node: no node can be
// solved, every inner node is singular in every pass.
void Linie(Fachwerk& f, int n) {
    for (int i = 0; i < n; ++i) f.Knoten(i, 80.0 * i, 0, i == 0 || i == n - 1 ? QStringLiteral("festlager_unten") : QString());
    for (int i = 0; i + 1 < n; ++i) f.Stab(i, i, i + 1);
    for (int i = 1; i + 1 < n; ++i) f.Last(i, 10, 90);
    f.Fertig();
}

TEST(Knotenschleife, UnlösbareLinieMeldetDieVolleGrenzeUndErklärtJedenKnotenEinmal) {
    const Ergebnis e = Rechne([](Fachwerk& f) { Linie(f, 8); }, DurchlaufeKnoten, true);
    EXPECT_EQ(e.zähler, 14);
    EXPECT_EQ(e.grenze, 14);
    ASSERT_EQ(e.kästen.size(), 2u);
    EXPECT_EQ(e.kästen[0].text, QStringLiteral("Die Berechnung wurde gestoppt, da die maximale Anzahl von 14 Iterationen "
                                               "erreicht wurde. Überprüfe die Struktur auf mögliche Inkonsistenzen."));
    EXPECT_EQ(e.text.count(QStringLiteral("[FEHLER]: Keine eindeutige Lösung möglich")), 6);
    EXPECT_EQ(e.text.count(QStringLiteral("¶Warnung: Stab ")), 7);
    EXPECT_EQ(e.offen.size(), 7u);
    Vergleiche([](Fachwerk& f) { Linie(f, 8); });
    Vergleiche([](Fachwerk& f) { Linie(f, 30); });
}

// A loaded triangle on the left is solved pass by pass; the square with both diagonals on the
// right keeps three unknown bars at every node, so the passes after that change nothing.
TEST(Knotenschleife, FortschrittDannStillstandEndetWieAlleDurchgänge) {
    auto bau = [](Fachwerk& f) {
        f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "loslager_unten").Knoten(2, 80, -120);
        f.Knoten(3, 320, 0).Knoten(4, 480, 0).Knoten(5, 480, -160).Knoten(6, 320, -160);
        f.Stab(0, 0, 1).Stab(1, 1, 2).Stab(2, 2, 0).Stab(3, 1, 3);
        f.Stab(4, 3, 4).Stab(5, 4, 5).Stab(6, 5, 6).Stab(7, 6, 3).Stab(8, 3, 5).Stab(9, 4, 6);
        f.Last(2, 10, 90).Last(5, 10, 90).Fertig();
    };
    const Ergebnis e = Rechne(bau, DurchlaufeKnoten, true);
    EXPECT_EQ(e.zähler, 20);
    ASSERT_FALSE(e.kästen.empty());
    EXPECT_TRUE(e.kästen[0].text.contains(QStringLiteral("maximale Anzahl von 20 Iterationen")));
    EXPECT_TRUE(e.text.contains(QStringLiteral("[TITEL_2]Knoten 3[/TITEL_2]")));
    Vergleiche(bau);
}

// Two fixed supports get no reactions in step 4: they are passed over while bars are open
// and solved once by the closing sweep.
TEST(Knotenschleife, FestlagerOhneReaktionErstImSchlussdurchgang) {
    auto bau = [](Fachwerk& f) {
        f.Knoten(0, 0, 0, "festlager_unten").Knoten(1, 160, 0, "festlager_unten").Knoten(2, 80, -120);
        f.Knoten(3, 240, -120);
        f.Stab(0, 0, 2).Stab(1, 2, 1).Stab(2, 2, 3).Stab(3, 3, 1);
        f.Last(3, 10, 90).Last(2, 5, 180).Fertig();
    };
    const Ergebnis e = Rechne(bau, DurchlaufeKnoten, true);
    EXPECT_TRUE(e.offen.empty());
    EXPECT_EQ(e.text.count(QStringLiteral("befindet sich ein Festlager")), 2);
    EXPECT_GT(std::abs(e.knoten.at(0).reactionZ), 0.001);
    Vergleiche(bau);
}

// Random structures on a grid: collinear and singular nodes, nodes with three or more
// unknown bars, mechanisms, zero-force bars, fixed supports with and without reactions,
// loads anywhere; with and without the zero-force rules.
TEST(Knotenschleife, ZufälligeFachwerkeWieAlleDurchgänge) {
    std::mt19937 zufall(31337);
    auto zahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    static const char* lager[] = {"festlager_unten", "festlager_oben", "festlager_links", "festlager_rechts",
                                  "loslager_unten",  "loslager_oben",  "loslager_links",  "loslager_rechts"};
    for (int durchlauf = 0; durchlauf < 2000; ++durchlauf) {
        const int n = 2 + zahl(11);
        std::set<std::pair<int, int>> punkte;
        std::vector<std::pair<int, int>> lage;
        std::vector<std::pair<int, int>> stäbe;
        std::set<std::pair<int, int>> paare;
        // Every other structure starts with a line of nodes, whose inner nodes are singular
        // until a bar above them is known.
        const int linie = durchlauf % 2 ? 2 + zahl(n - 1) : 0;
        for (int i = 0; i < linie; ++i) {
            punkte.insert({i - 3, 2});
            lage.push_back({i - 3, 2});
            if (i > 0) {
                paare.insert({i - 1, i});
                stäbe.push_back({i - 1, i});
            }
        }
        while (static_cast<int>(lage.size()) < n) {
            const std::pair<int, int> p{zahl(7) - 3, zahl(5) - 2};
            if (punkte.insert(p).second) lage.push_back(p);
        }
        const int m = static_cast<int>(stäbe.size()) + 1 + zahl(2 * n + 1);
        for (int versuch = 0; versuch < 4 * m && static_cast<int>(stäbe.size()) < m; ++versuch) {
            const int a = zahl(n), b = zahl(n);
            if (a == b || (a < linie && b < linie) || paare.count({a, b}) || paare.count({b, a})) continue;
            paare.insert({a, b});
            stäbe.push_back({a, b});
        }
        std::vector<int> gelagert;
        const bool zweiFest = zahl(3) == 0;
        for (int k = 0; k < 1 + zahl(2) && k < n; ++k) gelagert.push_back(zahl(n));
        std::vector<std::tuple<int, double, double>> lasten;
        for (int k = 1 + zahl(4); k > 0; --k)
            lasten.emplace_back(zahl(n), zahl(10) == 0 ? 0.0005 : 1.0 + zahl(20), 15.0 * zahl(24));
        const bool nullstäbe = zahl(4) != 0;

        auto bau = [&](Fachwerk& f) {
            for (int i = 0; i < n; ++i) f.Knoten(i, 80.0 * lage[i].first, 80.0 * lage[i].second);
            for (std::size_t s = 0; s < stäbe.size(); ++s) f.Stab(static_cast<qint64>(s), stäbe[s].first, stäbe[s].second);
            for (std::size_t k = 0; k < gelagert.size(); ++k)
                f.K(gelagert[k]).support = QString::fromLatin1(zweiFest ? lager[k % 4] : lager[(gelagert[k] * 3 + k) % 8]);
            for (const auto& [knoten, betrag, winkel] : lasten) f.Last(knoten, betrag, winkel);
            f.Fertig();
        };
        SCOPED_TRACE(testing::Message() << "Durchlauf " << durchlauf);
        Vergleiche(bau, nullstäbe);
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
}

}  // namespace
