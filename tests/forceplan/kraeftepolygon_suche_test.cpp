#include "testknoten.h"

#include "forceplan/polygon_kreuzung.h"
#include "forceplan/zyklischer_schluessel.h"
#include "protokoll.h"

#include <gtest/gtest.h>

#include <QSet>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <pthread.h>
#include <time.h>

namespace {

// The processor time a thread's clock has counted: unlike the time on the wall it does not
// grow while the thread waits for a processor on a loaded machine.
std::chrono::duration<double> Rechenzeit(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

QSet<QString> Schlüssel(const std::vector<Kräftepolygonlösung>& lösungen) {
    QSet<QString> s;
    for (const auto& l : lösungen) s.insert(ErzeugeZyklischenHash(Namen(l)));
    return s;
}

Suchoptionen Optionen(bool nurMaxWinkel, bool nurOhneKreuzung, qint64 max = 500) {
    Suchoptionen o;
    o.MaxAnzahlSimulationen = max;
    o.NurMaxWinkelLösungen = nurMaxWinkel;
    o.NurOhneKreuzung = nurOhneKreuzung;
    return o;
}

const QString F1 = QStringLiteral("F") + T(1);
const QString S1 = QStringLiteral("S") + T(1);
const QString S2 = QStringLiteral("S") + T(2);
const QString S3 = QStringLiteral("S") + T(3);
const QString Lx1 = QStringLiteral("Lx") + T(1);
const QString Lz2 = QStringLiteral("Lz") + T(2);

QString K(std::initializer_list<QString> namen) { return QStringList(namen).join(QStringLiteral("->")); }

}  // namespace

TEST(KraeftepolygonSuche, DreiPfeileGebenBeideUmlaufrichtungen) {
    Testknoten t;
    DreiPfeile(t);
    const auto e = t.suche();

    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.fehler.isEmpty());
    EXPECT_FALSE(e.gestoppt);
    EXPECT_EQ(e.AnzahlReihenfolgen, 2);
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 2);
    EXPECT_EQ(e.AnzahlGefundeneLösungen, 2);
    ASSERT_EQ(e.Lösungen.size(), 2u);
    EXPECT_EQ(e.aktuelleLösungsID, 0);
    EXPECT_EQ(Schlüssel(e.Lösungen), (QSet<QString>{K({F1, S1, S2}), K({F1, S2, S1})}));
    for (const auto& l : e.Lösungen) {
        EXPECT_EQ(l.innenwinkelSumme, 180.0);
        EXPECT_FALSE(PolygonHatKreuzung(l.pfeile));
        ASSERT_EQ(l.pfeile.size(), 3u);
        EXPECT_NEAR(l.rückkehrPunkt.x(), 0.0, 1e-9);
        EXPECT_NEAR(l.rückkehrPunkt.y(), 0.0, 1e-9);
        // Scale 200 * 0.5 / 10: the load is 100 units long and points down the screen.
        for (const auto& p : l.pfeile) {
            if (p.typ != QLatin1String("kraft")) continue;
            EXPECT_NEAR(p.endX - p.startX, 0.0, 1e-9);
            EXPECT_NEAR(p.endZ - p.startZ, 100.0, 1e-9);
            EXPECT_EQ(p.kraft, -10.0);
            EXPECT_EQ(p.farbe, QColor(128, 128, 128));
        }
    }
}

TEST(KraeftepolygonSuche, StabAmZweitenEndeWirdUmgekehrtUndBehaeltKraftUndFarbe) {
    Testknoten t;
    DreiPfeile(t, 1.0, /*zweiterStabUmgekehrt=*/true);
    t.m.ZeichenFarben[QStringLiteral("DruckStab")] = QColor(10, 20, 30);
    const auto e = t.suche();
    ASSERT_EQ(e.Lösungen.size(), 2u);
    for (const auto& l : e.Lösungen) {
        for (const auto& p : l.pfeile) {
            if (p.name != S2) continue;
            // The bar is stored from its far end (225°): only its reversed arrow closes,
            // running (-50, -50) like the same bar stored from this node.
            EXPECT_NEAR(p.endX - p.startX, -50.0, 1e-9);
            EXPECT_NEAR(p.endZ - p.startZ, -50.0, 1e-9);
            EXPECT_NEAR(p.kraft, -10.0 / std::sqrt(2.0), 1e-12);
            EXPECT_EQ(p.farbe, QColor(10, 20, 30));
            EXPECT_EQ(p.typ, QStringLiteral("stab"));
        }
    }
}

TEST(KraeftepolygonSuche, VierPfeileOhneDieGekreuztenUmlaeufe) {
    Testknoten t;
    VierPfeile(t);
    // Directions on the screen: F1 90°, S1 180°, S3 225°, S2 300°. Laid as F1, S1, S2, S3
    // (and the reverse) the polygon is a bow tie; the other four orders close without a
    // crossing, convex or with a dent.
    const auto e = t.suche(Optionen(true, true));
    EXPECT_EQ(e.AnzahlReihenfolgen, 6);
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 6);
    EXPECT_EQ(e.AnzahlGefundeneLösungen, 4);
    EXPECT_EQ(Schlüssel(e.Lösungen), (QSet<QString>{K({F1, S1, S3, S2}), K({F1, S2, S3, S1}), K({F1, S2, S1, S3}),
                                                    K({F1, S3, S1, S2})}));
    for (const auto& l : e.Lösungen) {
        EXPECT_EQ(l.innenwinkelSumme, 360.0);
        EXPECT_FALSE(PolygonHatKreuzung(l.pfeile));
    }
}

TEST(KraeftepolygonSuche, VierPfeileMitKreuzungenAlleSechsUmlaeufe) {
    Testknoten t;
    VierPfeile(t);
    const auto e = t.suche(Optionen(false, false));
    ASSERT_EQ(e.Lösungen.size(), 6u);
    EXPECT_EQ(Schlüssel(e.Lösungen),
              (QSet<QString>{K({F1, S1, S2, S3}), K({F1, S1, S3, S2}), K({F1, S2, S1, S3}), K({F1, S2, S3, S1}),
                             K({F1, S3, S1, S2}), K({F1, S3, S2, S1})}));
    QSet<QString> gekreuzt;
    for (const auto& l : e.Lösungen) {
        EXPECT_EQ(l.innenwinkelSumme, 360.0);  // a bow tie turns at four corners as well
        if (PolygonHatKreuzung(l.pfeile)) gekreuzt.insert(ErzeugeZyklischenHash(Namen(l)));
    }
    EXPECT_EQ(gekreuzt, (QSet<QString>{K({F1, S1, S2, S3}), K({F1, S3, S2, S1})}));
}

TEST(KraeftepolygonSuche, RechteckknotenRangfolgeUndFilter) {
    // 10 kN down, reactions -5 (left) and 10 (up), a tension bar of 5 kN to the right:
    // two pairs of opposite arrows. The two orders that alternate the pairs give a
    // rectangle (360°), the four others fold back onto themselves (0°).
    Testknoten t;
    t.last(10.0, 90.0);
    t.knoten().reactionX = -5.0;
    t.knoten().reactionZ = 10.0;
    t.stab(0.0, 5.0);

    const auto alle = t.suche(Optionen(false, false));
    ASSERT_EQ(alle.Lösungen.size(), 6u);
    EXPECT_EQ(alle.AnzahlGefundeneLösungen, 6);
    std::vector<double> summen;
    for (const auto& l : alle.Lösungen) summen.push_back(l.innenwinkelSumme.value());
    EXPECT_EQ(summen, (std::vector<double>{360.0, 360.0, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(Schlüssel({alle.Lösungen[0], alle.Lösungen[1]}),
              (QSet<QString>{K({F1, Lx1, Lz2, S1}), K({F1, S1, Lz2, Lx1})}));

    const auto beste = t.suche(Optionen(true, false));
    EXPECT_EQ(beste.AnzahlGefundeneLösungen, 6);
    ASSERT_EQ(beste.Lösungen.size(), 2u);
    EXPECT_EQ(Schlüssel(beste.Lösungen), Schlüssel({alle.Lösungen[0], alle.Lösungen[1]}));
}

TEST(KraeftepolygonSuche, KollineareKraefteBleibenTrotzNegativerSumme) {
    // Load acting to the right, bars to the left (4 kN tension) and right (-6 kN).
    Testknoten t;
    t.last(10.0, 180.0);
    t.stab(180.0, 4.0);
    t.stab(0.0, -6.0);
    const auto drei = t.suche();
    ASSERT_EQ(drei.Lösungen.size(), 2u);
    EXPECT_EQ(Schlüssel(drei.Lösungen), (QSet<QString>{K({F1, S1, S2}), K({F1, S2, S1})}));
    for (const auto& l : drei.Lösungen) EXPECT_EQ(l.innenwinkelSumme, -360.0);

    // Four arrows on one line: every cyclic order closes, none crosses, all keep -360.
    Testknoten v;
    v.last(10.0, 180.0);
    v.knoten().reactionX = 2.0;
    v.stab(180.0, 4.0);
    v.stab(0.0, -8.0);
    const auto vier = v.suche();
    EXPECT_EQ(vier.AnzahlGefundeneLösungen, 6);
    ASSERT_EQ(vier.Lösungen.size(), 6u);
    for (const auto& l : vier.Lösungen) {
        EXPECT_EQ(l.innenwinkelSumme, -360.0);
        EXPECT_FALSE(PolygonHatKreuzung(l.pfeile));
    }
}

TEST(KraeftepolygonSuche, KnotenAusserGleichgewichtHatKeineLoesung) {
    Testknoten t;
    DreiPfeile(t, 1.01);
    const auto e = t.suche();
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_EQ(e.AnzahlGefundeneLösungen, 0);
    EXPECT_EQ(e.aktuelleLösungsID, -1);
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 2);
}

TEST(KraeftepolygonSuche, SchliesstoleranzIstEinPromilleDerGroesstenKraftUnabhaengigVonDerBreite) {
    // A gap of 0.05 % of the load closes, one of 0.2 % does not, on a narrow and a wide
    // canvas and at any zoom alike.
    for (int breite : {200, 2000, 37}) {
        SCOPED_TRACE(breite);
        Testknoten knapp;
        DreiPfeile(knapp, 1.0005);
        EXPECT_EQ(knapp.suche({}, breite).Lösungen.size(), 2u);
        Testknoten offen;
        DreiPfeile(offen, 1.002);
        EXPECT_TRUE(offen.suche({}, breite).Lösungen.empty());
    }
}

TEST(KraeftepolygonSuche, UnberechneteStaebeNehmenNichtTeil) {
    Testknoten t;
    t.last(10.0, 90.0);
    const qint64 a = t.stab(135.0, std::nullopt);
    const qint64 b = t.stab(45.0, std::nullopt);
    const auto auftrag = t.auftrag();
    EXPECT_TRUE(auftrag.Knotenstäbe.empty());
    EXPECT_EQ(t.m.beams.at(a).id, a);  // written even without a force
    EXPECT_EQ(t.m.beams.at(b).id, b);

    Suchsteuerung steuerung;
    const auto e = FühreKraftsimulationAus(auftrag, steuerung, ZufallsquelleMitStartwert(1));
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_EQ(e.aktuelleLösungsID, -1);
    EXPECT_EQ(e.AnzahlReihenfolgen, 1);  // the load alone never closes
}

TEST(KraeftepolygonSuche, LeereEingabeEndetSofort) {
    Testknoten t;
    t.stab(0.0, 0.0);
    Suchsteuerung steuerung;
    int meldungen = 0;
    steuerung.meldeFortschritt = [&](const Suchstand&) { ++meldungen; };
    const auto e = FühreKraftsimulationAus(t.auftrag(), steuerung, ZufallsquelleMitStartwert(1));
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_EQ(e.AnzahlReihenfolgen, 0);
    EXPECT_EQ(meldungen, 0);
}

TEST(KraeftepolygonSuche, ProtokollzeilenAmAnfangUndEnde) {
    Testknoten leer;
    leer.stab(0.0, 0.0);
    Testknoten drei;
    DreiPfeile(drei);
    const auto leerAuftrag = leer.auftrag();
    const auto dreiAuftrag = drei.auftrag();
    Protokoll p;
    Suchsteuerung steuerung;
    FühreKraftsimulationAus(leerAuftrag, steuerung, ZufallsquelleMitStartwert(1));
    EXPECT_EQ(p.zeilen(), (QStringList{QStringLiteral("SimuliereAllesOptimiert gestartet"), QStringLiteral("beendet")}));
    FühreKraftsimulationAus(dreiAuftrag, steuerung, ZufallsquelleMitStartwert(1));
    const QStringList zeilen = p.zeilen();
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_EQ(zeilen.front(), QStringLiteral("SimuliereAllesOptimiert gestartet"));
    EXPECT_EQ(zeilen.back(), QStringLiteral("beendet"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("→ Gefiltert: 2 von 2 Lösungen.")));
}

TEST(KraeftepolygonSuche, ObergrenzeUndMeldungen) {
    Testknoten t;
    VierPfeile(t);
    for (qint64 max : {0, 1, 3}) {
        SCOPED_TRACE(max);
        Suchsteuerung steuerung;
        std::vector<Suchstand> meldungen;
        steuerung.meldeFortschritt = [&](const Suchstand& s) { meldungen.push_back(s); };
        const auto e = FühreKraftsimulationAus(t.auftrag(Optionen(false, false, max)), steuerung,
                                               ZufallsquelleMitStartwert(3));
        EXPECT_EQ(static_cast<qint64>(e.Lösungen.size()), max);
        EXPECT_EQ(e.AnzahlGefundeneLösungen, max);
        EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, max);  // every order here gives one solution
        EXPECT_EQ(e.AnzahlReihenfolgen, 6);             // the orders are drawn all the same
        EXPECT_TRUE(e.SimulationBeendet);
        // Start and end of the drawing, then one per solution.
        ASSERT_EQ(static_cast<qint64>(meldungen.size()), 2 + max);
        EXPECT_TRUE(meldungen[0].PermutationLäuft);
        EXPECT_FALSE(meldungen[1].PermutationLäuft);
        for (qint64 i = 0; i < max; ++i) EXPECT_EQ(meldungen[2 + i].AnzahlGefundeneLösungen, i + 1);
        EXPECT_EQ(steuerung.stand().AnzahlGefundeneLösungen, max);
    }
}

TEST(KraeftepolygonSuche, GleicherStartwertGibtGleicheRangfolge) {
    Testknoten t;
    VierPfeile(t);
    const auto a = t.suche(Optionen(false, false), 200, 42);
    const auto b = t.suche(Optionen(false, false), 200, 42);
    ASSERT_EQ(a.Lösungen.size(), b.Lösungen.size());
    for (std::size_t i = 0; i < a.Lösungen.size(); ++i) EXPECT_EQ(a.Lösungen[i], b.Lösungen[i]);
}

TEST(KraeftepolygonSuche, ErgebnisGehtEinmalAnDenRueckruf) {
    Testknoten t;
    DreiPfeile(t);
    Suchsteuerung steuerung;
    std::vector<Kraftsimulationsergebnis> gemeldet;
    steuerung.meldeErgebnis = [&](const Kraftsimulationsergebnis& e) { gemeldet.push_back(e); };
    auto auftrag = t.auftrag();
    auftrag.laufNummer = 17;
    const auto e = FühreKraftsimulationAus(auftrag, steuerung, ZufallsquelleMitStartwert(2));
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].laufNummer, 17);
    EXPECT_EQ(gemeldet[0].knotenID, 0);
    EXPECT_TRUE(gemeldet[0].SimulationBeendet);
    EXPECT_EQ(gemeldet[0].Lösungen, e.Lösungen);

    // A failing hand-over does not escape either.
    steuerung.meldeErgebnis = [](const Kraftsimulationsergebnis&) { throw std::runtime_error("weg"); };
    EXPECT_NO_THROW(FühreKraftsimulationAus(auftrag, steuerung, ZufallsquelleMitStartwert(2)));
}

TEST(KraeftepolygonSuche, StoppNachErsterLoesungBehaeltSie) {
    Testknoten t;
    VierPfeile(t);
    Suchsteuerung steuerung;
    steuerung.meldeFortschritt = [&](const Suchstand& s) {
        if (s.AnzahlGefundeneLösungen == 1) steuerung.stoppe();
    };
    const auto e = FühreKraftsimulationAus(t.auftrag(Optionen(false, false)), steuerung, ZufallsquelleMitStartwert(5));
    EXPECT_TRUE(e.gestoppt);
    EXPECT_TRUE(e.SimulationBeendet);
    ASSERT_EQ(e.Lösungen.size(), 1u);
    EXPECT_EQ(e.aktuelleLösungsID, 0);
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 1);
    EXPECT_FALSE(steuerung.Stoppen.load());
}

TEST(KraeftepolygonSuche, StoppWaehrendDerReihenfolgenEndetOhneVersuch) {
    Testknoten t;
    VierPfeile(t);
    Suchsteuerung steuerung;
    steuerung.meldeFortschritt = [&](const Suchstand& s) {
        if (s.PermutationLäuft) steuerung.stoppe();
    };
    const auto e = FühreKraftsimulationAus(t.auftrag(), steuerung, ZufallsquelleMitStartwert(5));
    EXPECT_TRUE(e.gestoppt);
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 0);
    EXPECT_FALSE(steuerung.stand().PermutationLäuft);
}

// A run overtaken before its thread got going is stopped before the search begins: the
// request holds, so the search neither tries an order nor reports to the window.
TEST(KraeftepolygonSuche, StoppVorDemBeginnHaelt) {
    Testknoten t;
    DreiPfeile(t);
    Suchsteuerung steuerung;
    int meldungen = 0;
    steuerung.meldeFortschritt = [&](const Suchstand&) { ++meldungen; };
    steuerung.stoppe();
    const auto e = SimuliereAllesOptimiert(t.auftrag(), steuerung, ZufallsquelleMitStartwert(5));
    EXPECT_TRUE(e.gestoppt);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_EQ(e.AnzahlReihenfolgen, 0);
    EXPECT_EQ(e.AnzahlVersuchteReihenfolgen, 0);
    EXPECT_EQ(steuerung.stand().AnzahlVersuchteReihenfolgen, 0);
    EXPECT_EQ(meldungen, 0);
    EXPECT_TRUE(steuerung.Stoppen.load());
}

TEST(KraeftepolygonSuche, StoppGreiftSofortAuchOhneLoesung) {
    // Twenty bars out of balance: about a million sign masks per order and no solution,
    // so only a stop checked inside the loops can end it.
    Testknoten t;
    t.last(10.0, 90.0);
    for (int i = 0; i < 20; ++i) t.stab(i * 17.0 + 3.0, 1.0 + 0.01 * i);
    Suchsteuerung steuerung;
    const auto auftrag = t.auftrag();
    Kraftsimulationsergebnis e;
    std::chrono::duration<double> amEnde{};
    std::thread arbeiter([&] {
        e = FühreKraftsimulationAus(auftrag, steuerung, ZufallsquelleMitStartwert(9));
        amEnde = Rechenzeit(CLOCK_THREAD_CPUTIME_ID);
    });
    clockid_t uhrDesArbeiters{};
    const bool uhrDa = pthread_getcpuclockid(arbeiter.native_handle(), &uhrDesArbeiters) == 0;
    // Wait until the mask loops run, then stop: it is the stop inside them that is meant here.
    // Picking the random orders comes first and takes many seconds on a loaded machine with sanitizers.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (steuerung.stand().AnzahlVersuchteReihenfolgen < 1 && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto beimStopp = uhrDa ? Rechenzeit(uhrDesArbeiters) : std::chrono::duration<double>{};
    steuerung.stoppe();
    arbeiter.join();
    // The work the worker still did after the stop, counted on its own clock.
    ASSERT_TRUE(uhrDa);
    EXPECT_LT(amEnde - beimStopp, std::chrono::seconds(2));
    EXPECT_TRUE(e.gestoppt);
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_LT(e.AnzahlVersuchteReihenfolgen, e.AnzahlReihenfolgen);
}

TEST(KraeftepolygonSuche, FehlerImZufallEndetAlsBeendetOhneAusnahme) {
    Testknoten t;
    DreiPfeile(t);
    Suchsteuerung steuerung;
    int aufrufe = 0;
    Zufallsquelle kaputt = [&](std::uint64_t) -> std::uint64_t {
        if (++aufrufe > 10) throw std::runtime_error("Zufall versiegt");
        return 0;
    };
    Kraftsimulationsergebnis e;
    EXPECT_NO_THROW(e = FühreKraftsimulationAus(t.auftrag(), steuerung, kaputt));
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("Zufall versiegt")));
    EXPECT_TRUE(e.Lösungen.empty());
    EXPECT_FALSE(steuerung.stand().PermutationLäuft);
}

TEST(KraeftepolygonSuche, FehlerNachEinerLoesungBehaeltDieLoesung) {
    Testknoten t;
    VierPfeile(t);
    Suchsteuerung steuerung;
    steuerung.meldeFortschritt = [&](const Suchstand& s) {
        if (s.AnzahlGefundeneLösungen == 2) throw std::runtime_error("Meldung gescheitert");
    };
    Kraftsimulationsergebnis e;
    EXPECT_NO_THROW(e = FühreKraftsimulationAus(t.auftrag(Optionen(false, false)), steuerung,
                                                ZufallsquelleMitStartwert(5)));
    EXPECT_TRUE(e.SimulationBeendet);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_EQ(e.Lösungen.size(), 2u);
    EXPECT_EQ(e.aktuelleLösungsID, 0);
}

TEST(KraeftepolygonSuche, VonZweiSchliessendenMaskenGiltDieKleinere) {
    // On one line: the load acts 10 kN to the right, S1 and S2 pull 3 kN each to the
    // right, S3 10 kN to the left. Reversing S1 alone or S2 alone closes the polygon; the
    // smaller mask reverses the bar that comes first in the order.
    Testknoten t;
    t.last(10.0, 180.0);
    t.stab(0.0, 3.0);
    t.stab(0.0, 3.0);
    t.stab(180.0, 10.0);
    const auto e = t.suche(Optionen(false, true));
    ASSERT_EQ(e.Lösungen.size(), 6u);
    for (const auto& l : e.Lösungen) {
        bool ersterStab = true;
        for (const auto& p : l.pfeile) {
            if (p.name != S1 && p.name != S2) continue;
            const double dx = p.endX - p.startX;
            EXPECT_NEAR(dx, ersterStab ? -30.0 : 30.0, 1e-9) << Namen(l).join(',').toStdString();
            ersterStab = false;
        }
    }
}
