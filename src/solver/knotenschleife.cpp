// Step 5: the bar forces joint by joint. Each pass lists the nodes with two and with one
// unknown bar (counted before anything of the pass is solved), solves the first list and
// then the second, and drops the solved bars from the open ones. Passes are bounded by
// max(10, 2 × number of bars). Once no bar is open, fixed supports that still lack their
// reactions get them from their node's balance.
//
// The work of a pass is kept to what can change. BerechneKnoten reads only the node, its bars
// and their far nodes and writes only these and the text, so a node whose bars and record are
// as they were at its last call, when that call changed nothing (no text, no message, no
// record, no bar solved), would change nothing again: such a listed node is passed over.
// That covers the singular two-bar nodes after their one explanation, the fixed supports
// without reaction and the nodes whose failure has been reported. Counts are taken anew only
// for nodes at which something changed. A pass in which no listed node may change anything
// leaves every later pass the same: the loop then ends as if it had run to its limit, so the
// counter, the text and the messages are those of all passes run.

#include "model/lagerart.h"
#include "model/stavora_modell.h"
#include "solver/berechnungslauf.h"
#include "solver/festlager_reaktion.h"
#include "solver/knoten_berechnung.h"
#include "solver/text_bausteine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

QString FehlerText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Passes every box on and counts them, so that a box counts as a change.
class ZählenderDialog : public Benutzerdialog {
public:
    explicit ZählenderDialog(Benutzerdialog& ziel) : ziel_(ziel) {}
    int anzahl = 0;

    void meldung(const QString& text, const QString& titel, Symbol symbol) override {
        ++anzahl;
        ziel_.meldung(text, titel, symbol);
    }
    bool frageJaNein(const QString& text, const QString& titel) override {
        ++anzahl;
        return ziel_.frageJaNein(text, titel);
    }
    int frageMitKnoepfen(const QString& text, const QString& titel, const QStringList& knoepfe, Symbol symbol) override {
        ++anzahl;
        return ziel_.frageMitKnoepfen(text, titel, knoepfe, symbol);
    }
    void piep() override {
        ++anzahl;
        ziel_.piep();
    }
    int frageMitErklaerung(const QString& text, const QString& erklaerung, const QStringList& knoepfe,
                           Symbol symbol) override {
        ++anzahl;
        return ziel_.frageMitErklaerung(text, erklaerung, knoepfe, symbol);
    }

private:
    Benutzerdialog& ziel_;
};

class DialogTausch {
public:
    DialogTausch(StavoraModell& m, Benutzerdialog& neu) : m_(m), alt_(&m.dialog()) { m.setzeDialog(&neu); }
    ~DialogTausch() { m_.setzeDialog(alt_); }
    DialogTausch(const DialogTausch&) = delete;
    DialogTausch& operator=(const DialogTausch&) = delete;

private:
    StavoraModell& m_;
    Benutzerdialog* alt_;
};

enum class Liste { Keine, Eine, Zwei };

// What a call of BerechneKnoten can change: the text, the boxes, the run's sets, the node's
// reactions and the results of its bars.
struct Stand {
    qsizetype text = 0;
    int meldungen = 0;
    std::size_t gelösteStäbe = 0, gelösteKnoten = 0, singulär = 0, fehler = 0;
    double reactionX = 0.0, reactionZ = 0.0;
    struct Stab {
        bool gelöst = false;
        std::optional<double> force, angle1, angle2;
        std::optional<bool> isNullBeam;
        std::optional<qint64> berechnetAnKnoten;
        bool operator==(const Stab&) const = default;
    };
    std::vector<Stab> stäbe;

    bool operator==(const Stand&) const = default;
};

class Knotenschleife {
public:
    Knotenschleife(StavoraModell& m, Berechnungslauf& lauf, ZählenderDialog& dialog)
        : m_(m), lauf_(lauf), dialog_(dialog) {
        const std::size_t n = m.node.size();
        ids_.reserve(n);
        index_.reserve(n);
        stäbe_.resize(n);
        for (const auto& [id, knoten] : m.node) {
            index_.emplace(id, static_cast<int>(ids_.size()));
            stäbe_[ids_.size()] = knoten.connections.keys();
            ids_.push_back(id);
        }
        liste_.assign(n, Liste::Keine);
        unberührt_.assign(n, false);  // no node has been called yet
        neuZuZählen_.assign(n, true);
        for (int i = 0; i < static_cast<int>(n); ++i) zuZählen_.push_back(i);

        for (const auto& [id, stab] : m.beams) {
            stabIndex_.emplace(id, static_cast<int>(stabIds_.size()));
            stabIds_.push_back(id);
            const bool offen = !stab.isNullBeam.value_or(false);
            offen_.push_back(offen);
            if (offen) ++anzahlOffen_;
        }
    }

    void Laufe() {
        while (anzahlOffen_ > 0 && lauf_.Iterationszähler < lauf_.Iterationsgrenze) {
            Zähle();
            if (kandidaten_[0].empty() && kandidaten_[1].empty()) {
                // No listed node can change anything, now or in any later pass.
                lauf_.Iterationszähler = lauf_.Iterationsgrenze;
                break;
            }
            LöseListe(0);
            LöseListe(1);
            ++lauf_.Iterationszähler;
            if (anzahlOffen_ == 0) Schlussdurchgang();
        }
        lauf_.OffeneStäbe.clear();
        for (std::size_t s = 0; s < stabIds_.size(); ++s)
            if (offen_[s]) lauf_.OffeneStäbe.insert_or_assign(stabIds_[s], true);
    }

private:
    // The count of a pass for the nodes at which something changed since the last one.
    void Zähle() {
        std::sort(zuZählen_.begin(), zuZählen_.end());
        for (int i : zuZählen_) {
            neuZuZählen_[i] = false;
            const KnotenDaten* knoten = m_.node.find(ids_[i]);
            Liste liste = Liste::Keine;
            if (knoten) {
                int unbekannt = 0;
                bool alleGelöst = true;
                for (const auto& [stabID, _] : knoten->connections) {
                    if (lauf_.knoten.GelösteStäbe.contains(stabID)) continue;
                    alleGelöst = false;
                    const StabDaten* stab = m_.beams.find(stabID);
                    if (!stab || !stab->isNullBeam.value_or(false)) ++unbekannt;
                }
                const bool belastet = !knoten->forces.empty();
                const bool mitReaktion = !knoten->support.isEmpty() &&
                                         (std::abs(knoten->reactionX) > 0.001 || std::abs(knoten->reactionZ) > 0.001);
                if (belastet || mitReaktion || !alleGelöst) {
                    if (unbekannt == 0)
                        lauf_.knoten.GelösteKnoten.insert_or_assign(ids_[i], true);
                    else if (unbekannt == 1)
                        liste = Liste::Eine;
                    else if (unbekannt == 2)
                        liste = Liste::Zwei;
                }
            }
            liste_[i] = liste;
            OrdneEin(i);
        }
        zuZählen_.clear();
    }

    // Keeps the candidates of the pass: listed nodes that may change something.
    void OrdneEin(int i) {
        kandidaten_[0].erase(i);
        kandidaten_[1].erase(i);
        if (unberührt_[i]) return;
        if (liste_[i] == Liste::Zwei) kandidaten_[0].insert(i);
        if (liste_[i] == Liste::Eine) kandidaten_[1].insert(i);
    }

    void Geändert(int i) {
        unberührt_[i] = false;
        OrdneEin(i);
        if (!neuZuZählen_[i]) {
            neuZuZählen_[i] = true;
            zuZählen_.push_back(i);
        }
    }

    // The nodes of one list in node order; a node that an earlier node of the pass touched
    // joins the list when its turn is still to come.
    void LöseListe(int liste) {
        int nach = -1;
        for (;;) {
            const auto it = kandidaten_[liste].upper_bound(nach);
            if (it == kandidaten_[liste].end()) break;
            nach = *it;
            LöseKnoten(nach);
        }
    }

    Stand Erfasse(int i) const {
        Stand s;
        s.text = m_.Ausgabestring.size();
        s.meldungen = dialog_.anzahl;
        s.gelösteStäbe = lauf_.knoten.GelösteStäbe.size();
        s.gelösteKnoten = lauf_.knoten.GelösteKnoten.size();
        s.singulär = lauf_.knoten.SingulärGemeldeteKnoten.size();
        s.fehler = lauf_.FehlerGemeldet.size();
        if (const KnotenDaten* knoten = m_.node.find(ids_[i])) {
            s.reactionX = knoten->reactionX;
            s.reactionZ = knoten->reactionZ;
        }
        s.stäbe.reserve(stäbe_[i].size());
        for (qint64 stabID : stäbe_[i]) {
            Stand::Stab st;
            st.gelöst = lauf_.knoten.GelösteStäbe.contains(stabID);
            if (const StabDaten* stab = m_.beams.find(stabID)) {
                st.force = stab->force;
                st.angle1 = stab->angle1;
                st.angle2 = stab->angle2;
                st.isNullBeam = stab->isNullBeam;
                st.berechnetAnKnoten = stab->berechnetAnKnoten;
            }
            s.stäbe.push_back(st);
        }
        return s;
    }

    void LöseKnoten(int i) {
        const qint64 id = ids_[i];
        const Stand vorher = Erfasse(i);
        try {
            const KnotenDaten& knoten = m_.node.at(id);
            if (PrüfeObFestlagerReaktionVorhanden(m_, knoten)) {
                BerechneKnoten(m_, id, lauf_.knoten);
                for (const auto& [stabID, _] : m_.node.at(id).connections)
                    if (lauf_.knoten.GelösteStäbe.contains(stabID)) SchließeStab(stabID);
            }
        } catch (const std::exception& e) {
            // Once per node and run: a node that keeps failing is listed again every pass.
            if (!lauf_.FehlerGemeldet.contains(id)) {
                lauf_.FehlerGemeldet.insert_or_assign(id, true);
                m_.dialog().meldung(QStringLiteral("Fehler bei der Verarbeitung von Knoten ") +
                                        m_.HoleKnotenName(m_.node.find(id), id) + QStringLiteral(": ") + FehlerText(e),
                                    QString(), Benutzerdialog::Symbol::Fehler);
            }
        }
        const Stand nachher = Erfasse(i);
        if (nachher == vorher) {
            unberührt_[i] = true;
            OrdneEin(i);
            return;
        }
        Geändert(i);
        // A bar solved here changes the count and the balance of its far node too.
        for (std::size_t k = 0; k < stäbe_[i].size(); ++k) {
            if (nachher.stäbe[k] == vorher.stäbe[k]) continue;
            const StabDaten* stab = m_.beams.find(stäbe_[i][k]);
            if (!stab) continue;
            for (qint64 ende : {stab->node1, stab->node2}) {
                const auto it = index_.find(ende);
                if (it != index_.end()) Geändert(it->second);
            }
        }
    }

    void SchließeStab(qint64 stabID) {
        const auto it = stabIndex_.find(stabID);
        if (it == stabIndex_.end() || !offen_[it->second]) return;
        offen_[it->second] = false;
        --anzahlOffen_;
    }

    // Once no bar is open: fixed supports still without reactions take them from their balance.
    void Schlussdurchgang() {
        for (qint64 id : m_.node.keys()) {
            const KnotenDaten& knoten = m_.node.at(id);
            if (!IstFestlager(knoten.support) || PrüfeObFestlagerReaktionVorhanden(m_, knoten)) continue;
            try {
                BerechneKnoten(m_, id, lauf_.knoten);
            } catch (const std::exception& e) {
                m_.dialog().meldung(QStringLiteral("Letzter Festlager-Knoten ohne Reaktionen konnte nicht berechnet werden: ") +
                                        m_.HoleKnotenName(m_.node.find(id), id) + QStringLiteral("\n") + FehlerText(e),
                                    QString(), Benutzerdialog::Symbol::Fehler);
            }
        }
    }

    StavoraModell& m_;
    Berechnungslauf& lauf_;
    ZählenderDialog& dialog_;

    std::vector<qint64> ids_;                     // node ids in model order
    std::unordered_map<qint64, int> index_;       // node id -> position in ids_
    std::vector<std::vector<qint64>> stäbe_;      // the connections of each node
    std::vector<Liste> liste_;                    // the list of each node in this pass
    std::vector<bool> unberührt_;                 // called, changed nothing, nothing changed since
    std::vector<bool> neuZuZählen_;
    std::vector<int> zuZählen_;                   // nodes to count anew before the next pass
    std::set<int> kandidaten_[2];                 // listed and not unberührt: two, one unknown bar

    std::vector<qint64> stabIds_;                 // bar ids in model order
    std::unordered_map<qint64, int> stabIndex_;
    std::vector<bool> offen_;
    std::size_t anzahlOffen_ = 0;
};

}  // namespace

void DurchlaufeKnoten(StavoraModell& m, Berechnungslauf& lauf) {
    m.Ausgabestring += Text::ZE + QStringLiteral("┌──") + QStringLiteral(" [TITEL_1]Schritt 5: Berechnung der Stabkräfte:[/TITEL_1]") +
                       Text::ZE;

    lauf.knoten = Lösungslauf{};
    lauf.OffeneStäbe.clear();
    lauf.Iterationsgrenze = std::max(10, 2 * static_cast<int>(m.beams.size()));
    lauf.Iterationszähler = 0;

    ZählenderDialog dialog(m.dialog());
    DialogTausch tausch(m, dialog);
    Knotenschleife(m, lauf, dialog).Laufe();
}
