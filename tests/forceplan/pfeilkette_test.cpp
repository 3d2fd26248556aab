#include "testknoten.h"

#include "forceplan/pfeilkette.h"
#include "forceplan/pfeilliste.h"
#include "forceplan/zufaellige_permutationen.h"
#include "forceplan/zyklischer_schluessel.h"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>

namespace {

Pfeilreihenfolge Zeiger(const std::vector<Pfeilquelle>& quellen) {
    Pfeilreihenfolge r;
    for (const auto& q : quellen) r.push_back(&q);
    return r;
}

Pfeilquelle Q(Pfeiltyp typ, double kraft, double winkel, const char* name) { return {typ, kraft, winkel, QString::fromUtf8(name)}; }

StabDaten Stab(qint64 id, double kraft, double winkel) {
    StabDaten s;
    s.id = id;
    s.force = kraft;
    s.angle = winkel;
    return s;
}

}  // namespace

TEST(Pfeilliste, ReihenfolgeNamenUndVorzeichen) {
    const std::vector<KraftDaten> lasten{{0, 3.0, 90.0, {}}, {1, -4.0, 10.0, {}}, {2, 0.0, 0.0, {}}};
    StabDaten nullstab = Stab(5, 7.0, 0.0);
    nullstab.isNullBeam = true;
    StabDaten benannt = Stab(4, 2.0, 30.0);
    benannt.name = QStringLiteral("Obergurt");
    StabDaten ohneKraft = Stab(6, 0.0, 0.0);
    ohneKraft.force.reset();
    const std::vector<StabDaten> stäbe{Stab(0, 10.0, 45.0), Stab(2, -5.0, 135.0), nullstab, benannt, ohneKraft,
                                       Stab(7, 0.0, 0.0), Stab(8, 1e-12, 0.0)};
    const std::vector<Reaktionseintrag> reaktionen{{0.0, 0.0}, {12.5, 270.0}};
    const auto vorher = stäbe;

    const auto pfeile = ErstellePfeilliste(lasten, stäbe, reaktionen);
    const std::vector<Pfeilquelle> erwartet{
        {Pfeiltyp::Kraft, -3.0, 90.0, "F" + T(1)},   {Pfeiltyp::Kraft, -4.0, 10.0, "F" + T(2)},
        {Pfeiltyp::Lager, 12.5, 270.0, "Lz" + T(2)}, {Pfeiltyp::Stab, 10.0, 45.0, "S" + T(1)},
        {Pfeiltyp::Stab, -5.0, 135.0, "S" + T(3)},   {Pfeiltyp::Stab, 2.0, 30.0, QStringLiteral("Obergurt")},
        {Pfeiltyp::Stab, 1e-12, 0.0, "S" + T(9)},
    };
    EXPECT_EQ(pfeile, erwartet);
    EXPECT_EQ(stäbe, vorher);

    const auto beide = ErstellePfeilliste({}, {}, {{-2.0, 0.0}, {3.0, 270.0}});
    ASSERT_EQ(beide.size(), 2u);
    EXPECT_EQ(beide[0], (Pfeilquelle{Pfeiltyp::Lager, -2.0, 0.0, "Lx" + T(1)}));
    EXPECT_EQ(beide[1].name, "Lz" + T(2));
    EXPECT_TRUE(ErstellePfeilliste({}, {Stab(0, 0.0, 0.0)}, {{0.0, 0.0}, {0.0, 270.0}}).empty());
    // A value that is not a number gives no arrow either.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(ErstellePfeilliste({{0, nan, 0.0, {}}}, {Stab(0, nan, 0.0)}, {{nan, 0.0}, {nan, 270.0}}).empty());
}

// 1e20 is 280 modulo 360; the chain takes cos and sin of the arrow's angle, which for 1e20
// degrees turned into radians would point anywhere.
TEST(Pfeilliste, RiesigerLastwinkelWirdAufSeinenRestGebracht) {
    const auto pfeile = ErstellePfeilliste({{0, 3.0, 1e20, {}}, {1, 2.0, -90.0, {}}, {2, 1.0, 45.5, {}}}, {}, {});
    ASSERT_EQ(pfeile.size(), 3u);
    EXPECT_EQ(pfeile[0].angle, 280.0);
    EXPECT_EQ(pfeile[1].angle, 270.0);
    EXPECT_EQ(pfeile[2].angle, 45.5);
}

TEST(Pfeilkette, RichtungenLaengenUndFarben) {
    const Stabfarben farben;
    // Scale 3: a load of 10 kN at 90° runs 30 units down the screen, a reaction of 10 kN
    // at 270° back up.
    const std::vector<Pfeilquelle> q{Q(Pfeiltyp::Kraft, -10, 90, "F"), Q(Pfeiltyp::Lager, 10, 270, "L")};
    const auto kette = LegePfeilkette(Zeiger(q), 0, 3.0, 0.1, farben);
    ASSERT_TRUE(kette);
    ASSERT_EQ(kette->pfeile.size(), 2u);
    EXPECT_NEAR(kette->pfeile[0].endX, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(kette->pfeile[0].endZ, 30.0);
    EXPECT_EQ(kette->pfeile[1].startZ, kette->pfeile[0].endZ);
    EXPECT_EQ(kette->pfeile[0].farbe, QColor(128, 128, 128));
    EXPECT_EQ(kette->pfeile[1].typ, QStringLiteral("lager"));
    EXPECT_NEAR(kette->ende.y(), 0.0, 1e-12);

    // A compression bar at 0° and scale 2 runs to (-10, 0); reversed to (10, 0). It keeps
    // its "kraft" and colour either way. Closed by a load of 5 kN at 0° (acting to the left)
    // or at 180° (acting to the right).
    const std::vector<Pfeilquelle> r{Q(Pfeiltyp::Stab, -5, 0, "S"), Q(Pfeiltyp::Kraft, -5, 180, "F")};
    const auto gerade = LegePfeilkette(Zeiger(r), 0, 2.0, 0.1, farben);
    ASSERT_TRUE(gerade);
    EXPECT_DOUBLE_EQ(gerade->pfeile[0].endX, -10.0);
    EXPECT_EQ(gerade->pfeile[0].kraft, -5.0);
    EXPECT_EQ(gerade->pfeile[0].farbe, QColor(255, 0, 0));
    EXPECT_FALSE(LegePfeilkette(Zeiger(r), 1, 2.0, 0.1, farben));  // reversed bar: no longer closes
    const std::vector<Pfeilquelle> s{Q(Pfeiltyp::Stab, -5, 0, "S"), Q(Pfeiltyp::Kraft, -5, 0, "F")};
    const auto umgekehrt = LegePfeilkette(Zeiger(s), 1, 2.0, 0.1, farben);
    ASSERT_TRUE(umgekehrt);
    EXPECT_DOUBLE_EQ(umgekehrt->pfeile[0].endX, 10.0);
    EXPECT_EQ(umgekehrt->pfeile[0].kraft, -5.0);
    EXPECT_EQ(umgekehrt->pfeile[0].farbe, QColor(255, 0, 0));
    EXPECT_FALSE(LegePfeilkette(Zeiger(s), 2, 2.0, 0.1, farben));  // bit 1 belongs to the load: no effect
}

TEST(Pfeilkette, MaskenbitsNurAnStabpositionen) {
    const std::vector<Pfeilquelle> q{Q(Pfeiltyp::Kraft, -1, 0, "a"), Q(Pfeiltyp::Stab, 1, 0, "b"),
                                     Q(Pfeiltyp::Lager, 1, 0, "c"), Q(Pfeiltyp::Stab, 1, 0, "d"),
                                     Q(Pfeiltyp::Kraft, -1, 0, "e")};
    const auto r = Zeiger(q);
    using V = std::vector<char>;
    EXPECT_EQ(UmkehrungenAusMaske(r, 0), (V{0, 0, 0, 0, 0}));
    EXPECT_EQ(UmkehrungenAusMaske(r, 2), (V{0, 1, 0, 0, 0}));
    EXPECT_EQ(UmkehrungenAusMaske(r, 8), (V{0, 0, 0, 1, 0}));
    EXPECT_EQ(UmkehrungenAusMaske(r, 10), (V{0, 1, 0, 1, 0}));
    for (quint64 m : {1u, 4u, 16u, 21u}) EXPECT_EQ(UmkehrungenAusMaske(r, m), UmkehrungenAusMaske(r, 0));
}

TEST(Pfeilkette, RueckwegUndSchluss) {
    const std::vector<Pfeilquelle> q{Q(Pfeiltyp::Stab, 3, 0, "a"), Q(Pfeiltyp::Stab, -2, 0, "b"),
                                     Q(Pfeiltyp::Kraft, -1, 0, "c"), Q(Pfeiltyp::Stab, 0, 0, "d")};
    const auto r = Zeiger(q);
    const QPointF o(0, 0);
    // After position 0 the rest is |(-2) * 2| + |(-1) * 2| + 0 = 6; with t = 0.5 the end may lie 6.5 away.
    EXPECT_TRUE(KetteKannZurückkehren(QPointF(6.5, 0), o, r, 0, 2.0, 0.5));  // exactly R + t goes on
    EXPECT_FALSE(KetteKannZurückkehren(QPointF(6.5001, 0), o, r, 0, 2.0, 0.5));
    // Only zero-length arrows left: R = 0, given up beyond t even inside the closing square.
    EXPECT_FALSE(KetteKannZurückkehren(QPointF(0.4, 0.4), o, r, 2, 2.0, 0.5));
    EXPECT_TRUE(KetteKannZurückkehren(QPointF(0.3, 0.3), o, r, 2, 2.0, 0.5));

    EXPECT_TRUE(KetteIstGeschlossen(QPointF(0.45, -0.45), o, 0.5));  // about 0.64 away, still closed
    EXPECT_FALSE(KetteIstGeschlossen(QPointF(0.5, 0.0), o, 0.5));
    EXPECT_FALSE(KetteIstGeschlossen(QPointF(0.0, -0.5), o, 0.5));

    // A single arrow closes only when it is shorter than t in both directions.
    const std::vector<Pfeilquelle> eins{Q(Pfeiltyp::Lager, 0.01, 30, "L")};
    EXPECT_TRUE(LegePfeilkette(Zeiger(eins), 0, 1.0, 0.1));
    EXPECT_FALSE(LegePfeilkette(Zeiger(eins), 0, 100.0, 0.1));
}

TEST(Pfeilkette, AufgegebeneKetteErreichtDenSchlussNie) {
    // Out 10 to the right, then back to (0.08, 0.08): inside the closing square (t = 0.1),
    // but 0.113 from the start. As the last arrow it closes; followed by an arrow of zero
    // length the pruning test gives the chain up first.
    const double rad = std::atan2(0.08, -9.92) * 180.0 / 3.141592653589793;
    const double länge = std::hypot(9.92, 0.08);
    const std::vector<Pfeilquelle> zwei{Q(Pfeiltyp::Lager, 10, 0, "a"), Q(Pfeiltyp::Lager, länge, rad, "b")};
    const auto zu = LegePfeilkette(Zeiger(zwei), 0, 1.0, 0.1);
    ASSERT_TRUE(zu);
    EXPECT_NEAR(zu->ende.x(), 0.08, 1e-12);
    EXPECT_NEAR(zu->ende.y(), 0.08, 1e-12);
    auto drei = zwei;
    drei.push_back(Q(Pfeiltyp::Lager, 0, 0, "c"));
    EXPECT_FALSE(LegePfeilkette(Zeiger(drei), 0, 1.0, 0.1));

    // 10 out and 3 back with 4 still to come: dropped; 10 out, 6 and 4 back: closed.
    const std::vector<Pfeilquelle> kurz{Q(Pfeiltyp::Lager, 10, 0, "a"), Q(Pfeiltyp::Lager, -3, 0, "b"),
                                        Q(Pfeiltyp::Lager, -4, 0, "c")};
    EXPECT_FALSE(LegePfeilkette(Zeiger(kurz), 0, 1.0, 0.1));
    const std::vector<Pfeilquelle> genau{Q(Pfeiltyp::Lager, 10, 0, "a"), Q(Pfeiltyp::Lager, -6, 0, "b"),
                                         Q(Pfeiltyp::Lager, -4, 0, "c")};
    EXPECT_TRUE(LegePfeilkette(Zeiger(genau), 0, 1.0, 0.1));
}

TEST(ZufaelligeReihenfolgen, EineReihenfolgeJeZyklischerNamensfolge) {
    struct Fall {
        QStringList namen;
        std::size_t anzahl;
    } fälle[] = {
        {{}, 1},
        {{"A"}, 1},
        {{"A", "B"}, 1},
        {{"A", "B", "C"}, 2},
        {{"A", "B", "C", "D"}, 6},
        {{"A", "B", "C", "D", "E"}, 24},
        {{"A", "A", "B"}, 1},
        {{"A", "a", "B", "C"}, 3},  // names equal ignoring case count as one
    };
    for (const auto& f : fälle) {
        std::vector<Pfeilquelle> quellen;
        for (const QString& n : f.namen) quellen.push_back({Pfeiltyp::Kraft, -1.0, 0.0, n});
        const auto vorher = quellen;
        std::vector<Pfeilreihenfolge> reihenfolgen;
        ErzeugeZufälligePermutationen(quellen, reihenfolgen, 2000, ZufallsquelleMitStartwert(11));
        EXPECT_EQ(reihenfolgen.size(), f.anzahl) << f.namen.join(',').toStdString();
        EXPECT_EQ(quellen, vorher);
        QSet<QString> schlüssel;
        for (const auto& r : reihenfolgen) {
            EXPECT_EQ(r.size(), quellen.size());
            QStringList namen;
            for (const Pfeilquelle* p : r) namen.push_back(p->name);
            schlüssel.insert(SchlüsselFürVergleich(ErzeugeZyklischenHash(namen)));
        }
        EXPECT_EQ(static_cast<std::size_t>(schlüssel.size()), reihenfolgen.size());
    }
}

TEST(ZufaelligeReihenfolgen, VersucheBegrenzenUndAnhaengen) {
    std::vector<Pfeilquelle> quellen;
    for (const char* n : {"A", "B", "C", "D", "E", "F"}) quellen.push_back({Pfeiltyp::Stab, 1.0, 0.0, n});
    std::vector<Pfeilreihenfolge> reihenfolgen(1);  // one element already there stays first
    ErzeugeZufälligePermutationen(quellen, reihenfolgen, 0, ZufallsquelleMitStartwert(1));
    EXPECT_EQ(reihenfolgen.size(), 1u);
    ErzeugeZufälligePermutationen(quellen, reihenfolgen, 5, ZufallsquelleMitStartwert(1));
    EXPECT_LE(reihenfolgen.size(), 6u);
    EXPECT_GE(reihenfolgen.size(), 2u);
    EXPECT_TRUE(reihenfolgen.front().empty());

    // The same start value draws the same orders.
    std::vector<Pfeilreihenfolge> a, b;
    ErzeugeZufälligePermutationen(quellen, a, 50, ZufallsquelleMitStartwert(3));
    ErzeugeZufälligePermutationen(quellen, b, 50, ZufallsquelleMitStartwert(3));
    EXPECT_EQ(a, b);

    std::atomic<bool> stopp{true};
    std::vector<Pfeilreihenfolge> c;
    ErzeugeZufälligePermutationen(quellen, c, 50, ZufallsquelleMitStartwert(3), &stopp);
    EXPECT_TRUE(c.empty());
}
