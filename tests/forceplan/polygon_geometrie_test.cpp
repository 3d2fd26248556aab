/*
 * Checks the geometry used to accept and rank force polygons: cyclic name keys, crossing tests,
 * angle sums, the filter for the largest sum and the final sorting. Small helpers turn corner
 * lists into arrow chains and wrap a sum and a name into a solution, so that expected orders can
 * be written as lists of names. In the acceptance test the set of seen keys is shared by
 * successive calls, so their order matters. The log test depends on order too, because reading the
 * collected lines also empties them.
 */
#include "forceplan/innenwinkel.h"
#include "forceplan/loesungen_sortieren.h"
#include "forceplan/loesungsannahme.h"
#include "forceplan/polygon_kreuzung.h"
#include "forceplan/zyklischer_schluessel.h"
#include "protokoll.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace {

// A closed chain through the given corners (the last arrow returns to the first corner).
std::vector<Kraftpfeil> Kette(const std::vector<QPointF>& ecken) {
    std::vector<Kraftpfeil> pfeile;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const QPointF& a = ecken[i];
        // The modulo joins the last corner to the first, so n corners give n arrows: with four
        // corners, arrow 3 runs from corner 3 to corner 0.
        const QPointF& b = ecken[(i + 1) % ecken.size()];
        pfeile.push_back({a.x(), a.y(), b.x(), b.y(), 1.0, QColor(), QString::number(i), QStringLiteral("kraft")});
    }
    return pfeile;
}

// An open chain along the given points (used where the chain's last side matters).
std::vector<Kraftpfeil> Zug(const std::vector<QPointF>& punkte) {
    std::vector<Kraftpfeil> pfeile;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list. n points give
    // n - 1 arrows.
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i)
        pfeile.push_back({punkte[i].x(), punkte[i].y(), punkte[i + 1].x(), punkte[i + 1].y(), 1.0, QColor(),
                          QString::number(i), QStringLiteral("kraft")});
    return pfeile;
}

// The single arrow has no length; it is there to carry the name that Reihe reads. The sum may be
// left out to stand for a solution without one.
Kräftepolygonlösung Lösung(std::optional<double> summe, QString name = {}) {
    Kräftepolygonlösung l;
    l.innenwinkelSumme = summe;
    l.pfeile.push_back({0, 0, 0, 0, 0, QColor(), name, QStringLiteral("kraft")});
    return l;
}

// Needs at least one arrow in each solution, since front() on an empty vector is undefined. Lösung
// provides it.
QStringList Reihe(const std::vector<Kräftepolygonlösung>& v) {
    QStringList namen;
    for (const auto& l : v) namen.push_back(l.pfeile.front().name);
    return namen;
}

}  // namespace

// The key is the smallest rotation of the names, compared without case. A tie at the first name is
// settled by the following ones: {B, A, A} could start at either A, and A->A->B comes before
// A->B->A.
TEST(ZyklischerSchluessel, Drehungen) {
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    struct Fall {
        QStringList namen;
        QString schlüssel;
    } fälle[] = {
        {{}, QString()},
        {{a}, a},
        {{a, b}, QStringLiteral("A->B")},
        {{b, a}, QStringLiteral("A->B")},
        {{c, a, b}, QStringLiteral("A->B->C")},
        {{b, c, a}, QStringLiteral("A->B->C")},
        {{a, c, b}, QStringLiteral("A->C->B")},
        {{b, a, a}, QStringLiteral("A->A->B")},
        {{QStringLiteral("b"), b}, QStringLiteral("b->B")},  // equal ignoring case: the first stays
        {{b, QStringLiteral("b")}, QStringLiteral("B->b")},
    };
    for (const auto& f : fälle) {
        const QStringList vorher = f.namen;
        EXPECT_EQ(ErzeugeZyklischenHash(f.namen), f.schlüssel) << f.namen.join(',').toStdString();
        EXPECT_EQ(f.namen, vorher);
    }
    // Keys keep the spelling they were given, so two keys of the same cycle can differ in case.
    // They have to go through SchlüsselFürVergleich before they are compared.
    EXPECT_EQ(SchlüsselFürVergleich(QStringLiteral("b->B")), SchlüsselFürVergleich(QStringLiteral("B->b")));
}

TEST(PolygonKreuzung, Strecken) {
    const QPointF o(0, 0), x10(10, 0);
    // A true crossing: the two diagonals meet at (5, 5), halfway along both.
    EXPECT_TRUE(LinienSchneidenSich(o, QPointF(10, 10), QPointF(0, 10), x10));
    EXPECT_FALSE(LinienSchneidenSich(o, x10, QPointF(5, 0), QPointF(5, 5)));    // starts on the other: t = 0
    EXPECT_FALSE(LinienSchneidenSich(o, x10, QPointF(0, 10), x10));            // common end: t = u = 1
    EXPECT_FALSE(LinienSchneidenSich(o, x10, QPointF(5, 0), QPointF(15, 0)));  // collinear overlap
    EXPECT_FALSE(LinienSchneidenSich(o, x10, QPointF(3, 3), QPointF(3, 3)));   // zero length
    // These lines would meet at (50, 0), but d = 100 * 2e-7 = 2e-5 is below the limit, so they
    // count as parallel.
    EXPECT_FALSE(LinienSchneidenSich(o, QPointF(100, 0), QPointF(0, -1e-7), QPointF(100, 1e-7)));  // |d| < 1e-4
}

TEST(PolygonKreuzung, Ketten) {
    EXPECT_FALSE(PolygonHatKreuzung({}));
    EXPECT_FALSE(PolygonHatKreuzung(Kette({{0, 0}, {10, 10}, {10, 0}})));  // three sides: nothing to compare
    EXPECT_TRUE(PolygonHatKreuzung(Kette({{0, 0}, {10, 10}, {10, 0}, {0, 10}})));   // bow tie
    EXPECT_FALSE(PolygonHatKreuzung(Kette({{0, 0}, {10, 0}, {10, 10}, {0, 10}})));  // square
    // The last side passes over the first just after the start: first and last are neighbours.
    EXPECT_FALSE(PolygonHatKreuzung(Zug({{0, 0}, {10, 0}, {10, 5}, {0.2, 5}, {0.2, -0.3}})));
    // Side 3 passes side 0 at (0.2, 0) as in the case before, but the added fifth side means it is
    // no longer the last one. The two are not neighbours now, and the crossing counts.
    EXPECT_TRUE(PolygonHatKreuzung(Zug({{0, 0}, {10, 0}, {10, 5}, {0.2, 5}, {0.2, -0.3}, {0, 0}})));
    // A pentagram crosses; a convex pentagon does not.
    EXPECT_TRUE(PolygonHatKreuzung(Kette({{0, -10}, {6, 8}, {-9.5, -3}, {9.5, -3}, {-6, 8}})));
    // The same five corners as in the pentagram, visited in ring order instead of every second
    // one.
    EXPECT_FALSE(PolygonHatKreuzung(Kette({{0, -10}, {9.5, -3}, {6, 8}, {-6, 8}, {-9.5, -3}})));
}

TEST(Loesungsannahme, KreuzungVorSchluesselUndEinmalJeUmlauf) {
    // A closed chain with the given arrow names and the given end of its last arrow.
    auto kette = [](std::vector<QPointF> ecken, QStringList namen, QPointF ende = QPointF(0.03, -0.02)) {
        GeschlosseneKette k;
        k.pfeile = Kette(ecken);
        // Needs at least one name for each corner; the names replace the indices that Kette
        // assigned.
        for (std::size_t i = 0; i < k.pfeile.size(); ++i) k.pfeile[i].name = namen[static_cast<qsizetype>(i)];
        // Moves the end of the last arrow off the start, as in a chain that closes only within its
        // tolerance. The point is stored twice, in the arrow and as the end of the chain.
        k.pfeile.back().endX = ende.x();
        k.pfeile.back().endZ = ende.y();
        k.ende = ende;
        return k;
    };
    const std::vector<QPointF> schleife{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const std::vector<QPointF> quadrat{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QSet<QString> gesehen;

    // A crossing chain is rejected while asked and leaves no key behind.
    EXPECT_FALSE(NimmGeschlosseneKetteAn(kette(schleife, {"A", "B", "C", "D"}), true, gesehen));
    // The square below carries the same names. Had the rejected bow tie stored its key, the square
    // would be refused as already seen.
    EXPECT_TRUE(gesehen.isEmpty());

    const auto lösung = NimmGeschlosseneKetteAn(kette(quadrat, {"A", "B", "C", "D"}), true, gesehen);
    ASSERT_TRUE(lösung);
    EXPECT_EQ(lösung->rückkehrPunkt, QPointF(0.03, -0.02));  // not moved onto the start
    // Four corners count, giving (4 - 2) * 180. The small gap at the end does not disturb the
    // result.
    EXPECT_EQ(lösung->innenwinkelSumme, 360.0);
    EXPECT_EQ(lösung->pfeile, kette(quadrat, {"A", "B", "C", "D"}).pfeile);
    EXPECT_EQ(gesehen.size(), 1);

    // Rotations and names that differ only in case are the same polygon, whatever the shape.
    EXPECT_FALSE(NimmGeschlosseneKetteAn(kette(quadrat, {"C", "D", "A", "B"}), true, gesehen));
    // Rotated and compared without case, b, c, d, a is again A->B->C->D. The crossing test is off,
    // so the key alone causes the refusal.
    EXPECT_FALSE(NimmGeschlosseneKetteAn(kette(schleife, {"b", "c", "d", "a"}), false, gesehen));
    // The reversed sequence is another one; without the crossing test a bow tie is taken.
    const auto umgekehrt = NimmGeschlosseneKetteAn(kette(schleife, {"A", "D", "C", "B"}), false, gesehen);
    ASSERT_TRUE(umgekehrt);
    // Each corner of the bow tie measures about 45°, yet the result is 360: the sum is derived
    // from the number of counted corners, not by adding the measured angles.
    EXPECT_EQ(umgekehrt->innenwinkelSumme, 360.0);
    EXPECT_EQ(gesehen.size(), 2);
}

// The expected values follow (counted corners - 2) * 180. A corner whose two sides lie on one
// line, at about 0° or 180°, is not counted. Fewer than three points give 0 instead of a value
// from the formula.
TEST(Innenwinkel, Summen) {
    EXPECT_EQ(BerechneInnenwinkelSumme({}), 0.0);
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {1, 0}})), 0.0);
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {5, 8.66}})), 180.0);
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 360.0);
    // The corner at (5, 0) is straight and drops out; three remain, so 180.
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {5, 0}, {10, 0}, {5, 8}})), 180.0);  // split side
    // No corner counts here, so the formula gives (0 - 2) * 180. A negative sum is a regular
    // result that filter and sorting have to cope with.
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {4, 0}})), -360.0);         // all on one line
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 5}, {0, 10}, {3, 5}})), 360.0);  // reflex corner (dart)
    // The point (0, 5) only splits the left side, so the four corners of the square decide.
    EXPECT_EQ(BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}})), 360.0);
}

TEST(Innenwinkel, SchwelleBeiEinemZehntelGrad) {
    const double r = 3.141592653589793 / 180.0;
    // A triangle whose corner at the origin measures a, slightly above and at 0.1°.
    auto dreieck = [&](double a) {
        return Kette({{0, 0}, {100, 0}, {100 * std::cos(a * r), 100 * std::sin(a * r)}});
    };
    EXPECT_EQ(BerechneInnenwinkelSumme(dreieck(0.2)), 180.0);
    // With two sides of length 100 the other corners measure about 89.975° each. Two counted
    // corners give (2 - 2) * 180 = 0.
    EXPECT_EQ(BerechneInnenwinkelSumme(dreieck(0.05)), 0.0);  // only the two wide corners turn
}

TEST(Innenwinkel, Protokollzeilen) {
    // Has to exist before the calls below, since it switches the log category on and catches the
    // messages. Each zeilen() call empties the list, so every comparison sees just the lines of
    // the calls since the last one.
    Protokoll p;
    BerechneInnenwinkelSumme(Kette({{0, 0}, {1, 0}}));
    EXPECT_EQ(p.zeilen(), QStringList{QStringLiteral("→ Zu wenig Punkte für Polygon.")});

    // The exact height 5 * sqrt(3) makes the triangle equilateral, so each corner prints as 60.0.
    BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {5, 5 * std::sqrt(3.0)}}));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("→ Berechne Innenwinkel aus 3 Punkten"),
                                       QStringLiteral("→ Ecke 0: 60.0° → gezählt"),
                                       QStringLiteral("→ Ecke 1: 60.0° → gezählt"),
                                       QStringLiteral("→ Ecke 2: 60.0° → gezählt"),
                                       QStringLiteral("→ InnenwinkelSumme (aus 3 Ecken): 180.0°")}));

    // The point at 4 lies between 0 and 10, so its corner is straight (180°), while the chain
    // folds back on itself at the two others (0°).
    BerechneInnenwinkelSumme(Kette({{0, 0}, {10, 0}, {4, 0}}));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("→ Berechne Innenwinkel aus 3 Punkten"),
                                       QStringLiteral("→ Ecke 0: 0.0° → ignoriert"),
                                       QStringLiteral("→ Ecke 1: 0.0° → ignoriert"),
                                       QStringLiteral("→ Ecke 2: 180.0° → ignoriert"),
                                       QStringLiteral("→ InnenwinkelSumme (aus 0 Ecken): -360.0°")}));

    FiltereLösungenMitMaxInnenwinkel({});
    EXPECT_EQ(p.zeilen(), QStringList{QStringLiteral("→ Keine Lösungen vorhanden.")});
    FiltereLösungenMitMaxInnenwinkel({Lösung(540), Lösung(360), Lösung(540), Lösung(180)});
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("→ Max. Innenwinkel-Summe: 540.0"),
                                       QStringLiteral("→ Gefiltert: 2 von 4 Lösungen.")}));
    FiltereLösungenMitMaxInnenwinkel({Lösung(-360), Lösung(-720)});
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("→ Max. Innenwinkel-Summe: -360.0"),
                                       QStringLiteral("→ Gefiltert: 1 von 2 Lösungen.")}));
}

TEST(Innenwinkel, FilterBehaeltDieGroessteSumme) {
    EXPECT_TRUE(FiltereLösungenMitMaxInnenwinkel({}).empty());
    const std::vector<Kräftepolygonlösung> v{Lösung(540, "a"), Lösung(360, "b"), Lösung(540, "c"), Lösung(180, "d")};
    EXPECT_EQ(Reihe(FiltereLösungenMitMaxInnenwinkel(v)), (QStringList{"a", "c"}));
    // Sums close to the maximum are kept with it: 539.5 is half a degree below 540 and stays, 539
    // is a full degree below and goes.
    EXPECT_EQ(Reihe(FiltereLösungenMitMaxInnenwinkel({Lösung(540, "a"), Lösung(539.5, "b"), Lösung(539, "c")})),
              (QStringList{"a", "b"}));
    // Negative sums only: the largest of them still counts.
    EXPECT_EQ(Reihe(FiltereLösungenMitMaxInnenwinkel({Lösung(-360, "a"), Lösung(-720, "b"), Lösung(-360, "c")})),
              (QStringList{"a", "c"}));
    // A missing sum counts as 0.
    EXPECT_EQ(Reihe(FiltereLösungenMitMaxInnenwinkel({Lösung(std::nullopt, "a"), Lösung(-360, "b")})),
              (QStringList{"a"}));
    // Taken as 0, the solution without a sum loses against 180. Sorting treats it differently and
    // removes it.
    EXPECT_EQ(Reihe(FiltereLösungenMitMaxInnenwinkel({Lösung(std::nullopt, "a"), Lösung(180, "b")})),
              (QStringList{"b"}));
}

// Sorts from the largest sum down and drops solutions without a sum. Equal sums can change their
// order: for {5, 5, 7} the 7 at the end trades places with A at the front, giving C, B, A, and the
// equal pair B, A is then left alone.
TEST(Rangfolge, AuswahlsortierungNachSumme) {
    struct Fall {
        std::vector<std::optional<double>> summen;
        QStringList erwartet;
    } fälle[] = {
        {{}, {}},
        {{5}, {"A"}},
        {{std::nullopt}, {}},
        {{5, 5, 7}, {"C", "B", "A"}},  // the swap carries A past B
        {{7, 5, 5}, {"A", "B", "C"}},
        {{1, 2, 3}, {"C", "B", "A"}},
        {{539.9, 540.0, -1.0, 0.0}, {"B", "A", "D", "C"}},
        {{3, std::nullopt, 4}, {"C", "A"}},
    };
    for (const auto& f : fälle) {
        std::vector<Kräftepolygonlösung> v;
        // The letter is the starting position, so the expected list shows where each solution came
        // from.
        for (std::size_t i = 0; i < f.summen.size(); ++i) v.push_back(Lösung(f.summen[i], QString(QChar('A' + int(i)))));
        SortiereLösungenNachInnenwinkel(v);
        EXPECT_EQ(Reihe(v), f.erwartet) << f.erwartet.join(',').toStdString();
    }
}
