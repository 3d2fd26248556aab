#include "forceplan/kraeftepolygon_suche.h"

#include "forceplan/innenwinkel.h"
#include "forceplan/kraeftepolygon_log.h"
#include "forceplan/loesungen_sortieren.h"
#include "forceplan/loesungsannahme.h"
#include "forceplan/pfeilkette.h"
#include "forceplan/pfeilliste.h"
#include "forceplan/zufaellige_permutationen.h"

#include <QSet>

#include <exception>
#include <utility>

namespace {

// More bar arrows than this cannot have their senses counted in 64 bits (and could never
// be searched through anyway); such an order is passed over.
constexpr std::size_t kMaxStabpfeile = 62;

void Melde(Suchsteuerung& s) {
    if (s.meldeFortschritt) s.meldeFortschritt(s.stand());
}

QString Fehlertext(const char* was) {
    return QStringLiteral("Fehler bei der Suche nach Kräftepolygonen: ") + QString::fromUtf8(was);
}

// Filter and rank what was found, as every end of the search does.
void Abschließen(Kraftsimulationsergebnis& e, std::vector<Kräftepolygonlösung>&& gefunden, bool nurMaxWinkel) {
    try {
        e.Lösungen = nurMaxWinkel ? FiltereLösungenMitMaxInnenwinkel(gefunden) : std::move(gefunden);
        SortiereLösungenNachInnenwinkel(e.Lösungen);
    } catch (const std::exception& ex) {
        if (e.fehler.isEmpty()) e.fehler = Fehlertext(ex.what());
    } catch (...) {
        if (e.fehler.isEmpty()) e.fehler = Fehlertext("unbekannter Fehler");
    }
}

// Buffers reused from one order to the next.
struct Arbeitsspeicher {
    std::vector<std::size_t> stabPositionen;
    std::vector<char> umkehren;
    std::vector<QPointF> punkte;
};

// Lays one order under the senses of its bar arrows, smallest mask first, and returns the
// first chain that closes and is accepted. Later masks of the order are not tried: they
// have the same names and so the same key. Only bar arrows have a choice of sense, so the
// masks count over them alone; bit j belongs to the j-th bar of the order, which keeps the
// ascending order that masks over all positions would have.
std::optional<Kräftepolygonlösung> SucheInReihenfolge(const Pfeilreihenfolge& reihenfolge,
                                                      const Kraftsimulationsauftrag& auftrag,
                                                      QSet<QString>& geseheneSchlüssel,
                                                      const std::atomic<bool>* stoppen, Arbeitsspeicher& speicher) {
    auto& stäbe = speicher.stabPositionen;
    stäbe.clear();
    for (std::size_t k = 0; k < reihenfolge.size(); ++k)
        if (reihenfolge[k]->typ == Pfeiltyp::Stab) stäbe.push_back(k);
    if (stäbe.size() > kMaxStabpfeile) return std::nullopt;
    const quint64 maskenzahl = quint64(1) << stäbe.size();

    const Kettenvorlage vorlage(reihenfolge, auftrag.Pfeilmaßstab, auftrag.Schließtoleranz);
    speicher.umkehren.assign(reihenfolge.size(), 0);
    for (quint64 maske = 0; maske < maskenzahl; ++maske) {
        if (stoppen->load(std::memory_order_relaxed)) return std::nullopt;
        for (std::size_t j = 0; j < stäbe.size(); ++j) speicher.umkehren[stäbe[j]] = (maske >> j) & 1u;
        std::optional<GeschlosseneKette> kette = vorlage.Lege(speicher.umkehren, auftrag.farben, stoppen, speicher.punkte);
        if (!kette) continue;
        std::optional<Kräftepolygonlösung> lösung =
            NimmGeschlosseneKetteAn(std::move(*kette), auftrag.optionen.NurOhneKreuzung, geseheneSchlüssel);
        if (lösung) return lösung;
    }
    return std::nullopt;
}

}  // namespace

Kraftsimulationsergebnis SimuliereAllesOptimiert(const Kraftsimulationsauftrag& auftrag, Suchsteuerung& steuerung,
                                                 const Zufallsquelle& zufall) {
    Kraftsimulationsergebnis e;
    e.laufNummer = auftrag.laufNummer;
    e.knotenID = auftrag.knotenID;

    // Each run has a control of its own, so a stop request found here was made for this run
    // (it was overtaken before its thread got going): it holds, and nothing is tried.
    if (steuerung.Stoppen.load()) {
        e.gestoppt = true;
        return e;
    }
    steuerung.AnzahlGefundeneLösungen.store(0);
    steuerung.AnzahlVersuchteReihenfolgen.store(0);
    steuerung.AnzahlReihenfolgen.store(0);
    const std::atomic<bool>* stoppen = &steuerung.Stoppen;
    qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("SimuliereAllesOptimiert gestartet");

    std::vector<Kräftepolygonlösung> gefunden;
    try {
        const std::vector<Pfeilquelle> pfeile =
            ErstellePfeilliste(auftrag.Knotenlasten, auftrag.Knotenstäbe, auftrag.Knotenreaktionen, stoppen);
        if (stoppen->load()) {
            e.gestoppt = true;
        } else if (pfeile.empty()) {
            return e;
        } else {
            std::vector<Pfeilreihenfolge> reihenfolgen;
            steuerung.PermutationLäuft.store(true);
            Melde(steuerung);
            ErzeugeZufälligePermutationen(pfeile, reihenfolgen, kPermutationsVersuche, zufall, stoppen);
            steuerung.PermutationLäuft.store(false);
            steuerung.AnzahlReihenfolgen.store(static_cast<qint64>(reihenfolgen.size()));
            e.AnzahlReihenfolgen = static_cast<qint64>(reihenfolgen.size());
            Melde(steuerung);
            if (stoppen->load()) e.gestoppt = true;

            QSet<QString> geseheneSchlüssel;
            Arbeitsspeicher speicher;
            for (const Pfeilreihenfolge& reihenfolge : reihenfolgen) {
                if (e.gestoppt || stoppen->load(std::memory_order_relaxed)) {
                    e.gestoppt = true;
                    break;
                }
                if (static_cast<qint64>(gefunden.size()) >= auftrag.optionen.MaxAnzahlSimulationen) break;
                ++e.AnzahlVersuchteReihenfolgen;
                steuerung.AnzahlVersuchteReihenfolgen.store(e.AnzahlVersuchteReihenfolgen, std::memory_order_relaxed);

                std::optional<Kräftepolygonlösung> lösung =
                    SucheInReihenfolge(reihenfolge, auftrag, geseheneSchlüssel, stoppen, speicher);
                if (!lösung) continue;
                gefunden.push_back(std::move(*lösung));
                e.AnzahlGefundeneLösungen = static_cast<qint64>(gefunden.size());
                steuerung.AnzahlGefundeneLösungen.store(e.AnzahlGefundeneLösungen);
                Melde(steuerung);
            }
        }
    } catch (const std::exception& ex) {
        e.fehler = Fehlertext(ex.what());
    } catch (...) {
        e.fehler = Fehlertext("unbekannter Fehler");
    }
    steuerung.PermutationLäuft.store(false);  // also after an error while the orders were drawn

    Abschließen(e, std::move(gefunden), auftrag.optionen.NurMaxWinkelLösungen);
    if (e.gestoppt) steuerung.Stoppen.store(false);
    if (!e.fehler.isEmpty()) qCWarning(kraeftepolygonLog).noquote() << e.fehler;
    return e;
}

Kraftsimulationsergebnis FühreKraftsimulationAus(const Kraftsimulationsauftrag& auftrag, Suchsteuerung& steuerung,
                                                 const Zufallsquelle& zufall) {
    Kraftsimulationsergebnis e;
    try {
        e = SimuliereAllesOptimiert(auftrag, steuerung, zufall);
    } catch (...) {
        // SimuliereAllesOptimiert catches its own errors; this is the last line of defence.
        e = Kraftsimulationsergebnis{};
        e.laufNummer = auftrag.laufNummer;
        e.knotenID = auftrag.knotenID;
        e.fehler = Fehlertext("unbekannter Fehler");
    }
    if (!e.Lösungen.empty()) e.aktuelleLösungsID = (e.aktuelleLösungsID + 1) % static_cast<qint64>(e.Lösungen.size());
    e.SimulationBeendet = true;
    qCDebug(kraeftepolygonLog).noquote() << QStringLiteral("beendet");
    if (steuerung.meldeErgebnis) {
        try {
            steuerung.meldeErgebnis(e);
        } catch (...) {
            qCWarning(kraeftepolygonLog).noquote() << QStringLiteral("Ergebnis der Kräftepolygon-Suche nicht übergeben.");
        }
    }
    return e;
}
