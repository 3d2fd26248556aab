// Times a full force polygon search for nodes with 4, 6, 8 and 10 arrows (one load, the
// rest bars), once for a node in balance and once for one slightly out of balance (no
// polygon closes, so every sign mask of every order is laid), and prints how the time
// grows from one size to the next.
//
//   bench_kraeftepolygon_suche [--wiederholungen N] [--pfeile 4,6,8,10,12]

#include "forceplan/kraeftepolygon_suche.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr double kGrad = 3.141592653589793 / 180.0;

// One load of 10 kN and n - 1 bars spread round the node; the last two bar forces balance
// the rest. `faktor` scales every bar force (1.0: in balance).
Kraftsimulationsauftrag Knoten(int pfeile, double faktor) {
    std::mt19937_64 zufall(1234 + pfeile);
    std::uniform_real_distribution<double> kraft(1.0, 10.0), streuung(-10.0, 10.0);

    Kraftsimulationsauftrag a;
    a.Knotenlasten.push_back(KraftDaten{0, 10.0, 90.0, {}});
    const int stäbe = pfeile - 1;
    std::vector<double> winkel(stäbe), kräfte(stäbe);
    for (int i = 0; i < stäbe; ++i) {
        winkel[i] = 360.0 * i / stäbe + 15.0 + streuung(zufall);
        kräfte[i] = (i % 2 ? -1.0 : 1.0) * kraft(zufall);
    }
    // Sum on the screen (z down): the load acts downwards with 10 kN.
    double sx = 0.0, sz = 10.0;
    for (int i = 0; i + 2 < stäbe; ++i) {
        sx += kräfte[i] * std::cos(winkel[i] * kGrad);
        sz += kräfte[i] * std::sin(winkel[i] * kGrad);
    }
    const double c1 = std::cos(winkel[stäbe - 2] * kGrad), s1 = std::sin(winkel[stäbe - 2] * kGrad);
    const double c2 = std::cos(winkel[stäbe - 1] * kGrad), s2 = std::sin(winkel[stäbe - 1] * kGrad);
    const double det = c1 * s2 - s1 * c2;
    kräfte[stäbe - 2] = (-sx * s2 + sz * c2) / det;
    kräfte[stäbe - 1] = (-c1 * sz + s1 * sx) / det;

    double größte = 10.0;
    for (int i = 0; i < stäbe; ++i) {
        StabDaten s;
        s.id = i;
        s.angle = winkel[i];
        s.force = kräfte[i] * faktor;
        größte = std::max(größte, std::abs(*s.force));
        a.Knotenstäbe.push_back(s);
    }
    a.Knotenreaktionen = {{0.0, 0.0}, {0.0, 270.0}};
    a.Größtbetrag = std::max(5.0, größte);
    a.Pfeilmaßstab = 200 * 0.5 / a.Größtbetrag;
    a.Schließtoleranz = 0.001 * größte * a.Pfeilmaßstab;
    a.optionen.MaxAnzahlSimulationen = 1'000'000'000;  // a full search: every order
    return a;
}

struct Messung {
    double ms = 0.0;
    Kraftsimulationsergebnis ergebnis;
};

Messung Miss(const Kraftsimulationsauftrag& a, int wiederholungen) {
    Messung m;
    double beste = 1e300;
    for (int w = 0; w < wiederholungen; ++w) {
        Suchsteuerung steuerung;
        const auto start = std::chrono::steady_clock::now();
        m.ergebnis = FühreKraftsimulationAus(a, steuerung, ZufallsquelleMitStartwert(99));
        const auto dauer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        beste = std::min(beste, dauer.count());
    }
    m.ms = beste;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    int wiederholungen = 3;
    std::vector<int> größen{4, 6, 8, 10};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--wiederholungen") && i + 1 < argc) {
            wiederholungen = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--pfeile") && i + 1 < argc) {
            größen.clear();
            for (const QString& t : QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts))
                if (t.toInt() >= 3) größen.push_back(t.toInt());
        } else {
            std::printf("Aufruf: %s [--wiederholungen N] [--pfeile 4,6,8,10]\n", argv[0]);
            return 2;
        }
    }

    std::printf("Kräftepolygon-Suche: volle Suche (%lld Versuche), beste von %d Läufen\n\n",
                static_cast<long long>(kPermutationsVersuche), wiederholungen);
    for (const auto& [titel, faktor] : {std::pair{"im Gleichgewicht", 1.0}, std::pair{"außer Gleichgewicht (+1 %)", 1.01}}) {
        std::printf("Knoten %s\n", titel);
        std::printf("%7s %6s %12s %12s %9s %12s %9s\n", "Pfeile", "Stäbe", "Reihenf.", "versucht", "Lösungen",
                    "Zeit [ms]", "Faktor");
        double vorher = 0.0;
        for (int n : größen) {
            const Messung m = Miss(Knoten(n, faktor), wiederholungen);
            const auto& e = m.ergebnis;
            char faktorText[32] = "-";
            if (vorher > 0.0) std::snprintf(faktorText, sizeof faktorText, "x%.1f", m.ms / vorher);
            std::printf("%7d %6d %12lld %12lld %9lld %12.1f %9s\n", n, n - 1,
                        static_cast<long long>(e.AnzahlReihenfolgen),
                        static_cast<long long>(e.AnzahlVersuchteReihenfolgen),
                        static_cast<long long>(e.AnzahlGefundeneLösungen), m.ms, faktorText);
            vorher = m.ms;
        }
        std::printf("\n");
    }
    std::printf("Je Pfeil mehr verdoppelt sich die Zahl der Vorzeichenmasken (nur Stäbe), und die Zahl\n"
                "der Reihenfolgen wächst mit (k - 1)! bis zur Grenze von %lld Versuchen.\n",
                static_cast<long long>(kPermutationsVersuche));
    return 0;
}
