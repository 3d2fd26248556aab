#include "text/stil_dokument.h"

#include <QFont>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <unordered_map>

namespace {

// The styles a run can set, in the order in which one run sets them.
enum Stil : int { kFett, kGröße, kUnterstrichen, kKursiv, kFarbe, kStile };

// Number of document positions of `text` (a CR LF pair counts once).
int Dokumentlänge(const QString& text) {
    const QChar* z = text.constData();
    const qsizetype n = text.size();
    qsizetype paare = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (z[i] == u'\r' && z[i + 1] == u'\n') {
            ++paare;
            ++i;
        }
    }
    return static_cast<int>(n - paare);
}

// Sorts events by their upper 32 bits (the position), two radix passes of 16 bits.
void SortiereNachPosition(std::vector<std::uint64_t>& ereignisse) {
    std::vector<std::uint64_t> hilfe(ereignisse.size());
    for (int schicht = 32; schicht < 64; schicht += 16) {
        std::vector<std::size_t> zähler(65537, 0);
        for (std::uint64_t e : ereignisse) ++zähler[((e >> schicht) & 0xFFFF) + 1];
        if (zähler[1] == ereignisse.size()) continue;  // every key 0 in this digit
        for (std::size_t k = 1; k < zähler.size(); ++k) zähler[k] += zähler[k - 1];
        for (std::uint64_t e : ereignisse) hilfe[zähler[(e >> schicht) & 0xFFFF]++] = e;
        ereignisse.swap(hilfe);
    }
}

// The distinct colours of the colour runs, compared as QColor compares them: grouped by their
// 64-bit RGBA value, and within a group told apart by QColor's own comparison (which also
// counts the colour model a colour was given in).
class Farbkatalog {
public:
    int nummer(const QColor& farbe) {
        auto& kandidaten = nachWert_[farbe.rgba64()];
        for (int k : kandidaten)
            if (farben_[static_cast<std::size_t>(k)] == farbe) return k;
        farben_.push_back(farbe);
        kandidaten.push_back(static_cast<int>(farben_.size()) - 1);
        return kandidaten.back();
    }
    const QColor& farbe(int nummer) const { return farben_[static_cast<std::size_t>(nummer)]; }

private:
    std::vector<QColor> farben_;
    std::map<quint64, std::vector<int>> nachWert_;
};

// What a run sets: a bit per style and the values.
struct Laufstil {
    unsigned maske = 0;
    bool fett = false;
    int größe = 0;
    bool unterstrichen = false;
    bool kursiv = false;
    int farbe = 0;
};

// The final format of one stretch: the styles in the order they were first set, and the
// values of the last runs that set them.
struct Schlüssel {
    std::uint32_t reihenfolge = 0;  // style numbers + 1, three bits each, first set first
    std::int32_t größe = 0;
    std::int32_t farbe = 0;
    std::uint8_t fett = 0, unterstrichen = 0, kursiv = 0;
    bool operator==(const Schlüssel&) const = default;
};

struct SchlüsselHash {
    std::size_t operator()(const Schlüssel& s) const {
        std::size_t h = s.reihenfolge;
        h = h * 1000003u ^ static_cast<std::uint32_t>(s.größe);
        h = h * 1000003u ^ static_cast<std::uint32_t>(s.farbe);
        h = h * 1000003u ^ (s.fett | s.unterstrichen << 1 | s.kursiv << 2);
        return h;
    }
};

QTextCharFormat FormatAus(const Schlüssel& s, const QTextCharFormat& basis, const Farbkatalog& farben) {
    // The same setters, values and order as a run merged into the text.
    QTextCharFormat f = basis;
    for (std::uint32_t r = s.reihenfolge; r != 0; r >>= 3) {
        switch (static_cast<int>(r & 7u) - 1) {
        case kFett: f.setFontWeight(s.fett ? QFont::Bold : QFont::Normal); break;
        case kGröße: f.setFontPointSize(s.größe); break;
        case kUnterstrichen: f.setFontUnderline(s.unterstrichen != 0); break;
        case kKursiv: f.setFontItalic(s.kursiv != 0); break;
        case kFarbe: f.setForeground(farben.farbe(s.farbe)); break;
        default: break;
        }
    }
    return f;
}

}  // namespace

Stilplan PlaneStile(const QString& plainText, const std::vector<Stilbereich>& styles, const QTextCharFormat& basis,
                    const std::atomic<bool>* abbrechen) {
    Stilplan plan;
    plan.dokumentLänge = Dokumentlänge(plainText);
    plan.formate.push_back(basis);
    const int länge = plan.dokumentLänge;
    if (länge == 0) return plan;

    // What every run sets, and where it starts and ends in the document. Each run that
    // covers at least one position gives a start and an end event: position in the upper
    // 32 bits, run number and a start bit below.
    const Utf16Positionen positionen(plainText);
    Farbkatalog farben;
    std::vector<Laufstil> stile(styles.size());
    std::vector<std::uint64_t> ereignisse;
    ereignisse.reserve(styles.size() * 2);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const Stilbereich& b = styles[i];
        if (!b.properties) continue;
        const Tagdefinition& t = *b.properties;
        Laufstil& s = stile[i];
        if (t.bold) {
            s.maske |= 1u << kFett;
            s.fett = *t.bold;
        }
        if (t.size) {
            s.maske |= 1u << kGröße;
            s.größe = *t.size;
        }
        if (t.underline) {
            s.maske |= 1u << kUnterstrichen;
            s.unterstrichen = *t.underline;
        }
        if (t.italic) {
            s.maske |= 1u << kKursiv;
            s.kursiv = *t.italic;
        }
        if (t.color) {
            s.maske |= 1u << kFarbe;
            s.farbe = farben.nummer(b.color);
        }
        if (s.maske == 0) continue;
        const auto [anfang, breite] = Utf16Bereich(positionen, b);
        const int von = std::clamp(anfang, 0, länge);
        const int bis = std::clamp(anfang + breite, von, länge);
        if (von == bis) continue;
        ereignisse.push_back(static_cast<std::uint64_t>(von) << 32 | static_cast<std::uint64_t>(i) << 1 | 1u);
        ereignisse.push_back(static_cast<std::uint64_t>(bis) << 32 | static_cast<std::uint64_t>(i) << 1);
    }
    SortiereNachPosition(ereignisse);

    // Sweep from left to right. Per style, the runs covering the current position that set
    // it: the last of them in list order gives the value, the first one the place of the
    // style in the format. Ended runs leave the heaps lazily.
    std::array<std::priority_queue<std::uint32_t>, kStile> letzte;
    std::array<std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>>, kStile> erste;
    std::vector<char> beendet(styles.size(), 0);
    std::unordered_map<Schlüssel, int, SchlüsselHash> nummern;
    nummern.emplace(Schlüssel{}, 0);

    std::size_t e = 0;
    int x = 0;
    for (std::size_t schritt = 1; x < länge; ++schritt) {
        if (abbrechen && schritt % 4096 == 0 && abbrechen->load(std::memory_order_relaxed)) return {};
        for (; e < ereignisse.size() && static_cast<int>(ereignisse[e] >> 32) == x; ++e) {
            const std::uint32_t lauf = static_cast<std::uint32_t>(ereignisse[e] & 0xFFFFFFFFu) >> 1;
            if ((ereignisse[e] & 1u) == 0) {
                beendet[lauf] = 1;
                continue;
            }
            for (int stil = 0; stil < kStile; ++stil) {
                if (stile[lauf].maske & (1u << stil)) {
                    letzte[stil].push(lauf);
                    erste[stil].push(lauf);
                }
            }
        }
        const int y = e < ereignisse.size() ? static_cast<int>(ereignisse[e] >> 32) : länge;

        // The styles set here, ordered by the run that set them first (ties in the order
        // one run sets them), with the values of the last run.
        std::array<std::pair<std::uint32_t, int>, kStile> gesetzt;
        int anzahl = 0;
        Schlüssel s;
        for (int stil = 0; stil < kStile; ++stil) {
            auto& l = letzte[stil];
            while (!l.empty() && beendet[l.top()]) l.pop();
            if (l.empty()) continue;
            auto& f = erste[stil];
            while (beendet[f.top()]) f.pop();
            gesetzt[anzahl++] = {f.top(), stil};
            const Laufstil& w = stile[l.top()];
            switch (stil) {
            case kFett: s.fett = w.fett; break;
            case kGröße: s.größe = w.größe; break;
            case kUnterstrichen: s.unterstrichen = w.unterstrichen; break;
            case kKursiv: s.kursiv = w.kursiv; break;
            case kFarbe: s.farbe = w.farbe; break;
            default: break;
            }
        }
        for (int k = 1; k < anzahl; ++k)  // at most five
            for (int j = k; j > 0 && gesetzt[j] < gesetzt[j - 1]; --j) std::swap(gesetzt[j], gesetzt[j - 1]);
        for (int k = anzahl - 1; k >= 0; --k) s.reihenfolge = s.reihenfolge << 3 | static_cast<std::uint32_t>(gesetzt[k].second + 1);

        auto [eintrag, neu] = nummern.emplace(s, static_cast<int>(plan.formate.size()));
        if (neu) plan.formate.push_back(FormatAus(s, basis, farben));
        if (!plan.abschnitte.empty() && plan.abschnitte.back().format == eintrag->second)
            plan.abschnitte.back().ende = y;
        else
            plan.abschnitte.push_back({y, eintrag->second});
        x = y;
    }
    return plan;
}

qsizetype ErsteZeilen(const QString& text, qsizetype mindestens) {
    if (text.size() <= mindestens) return text.size();
    qsizetype ende = text.indexOf(u'\n', mindestens);
    if (ende < 0 || ende > 2 * mindestens) ende = mindestens;
    if (text.at(ende).isLowSurrogate()) ++ende;
    return ende;
}

Stilplan SchlichterPlan(const QString& text, int stück) {
    Stilplan plan;
    plan.formate.emplace_back();
    const QChar* z = text.constData();
    const qsizetype n = text.size();
    int position = 0;  // document position of z[i]
    int anfang = 0;    // where the current stretch starts
    for (qsizetype i = 0; i < n; ++i) {
        if (z[i] == u'\r' && i + 1 < n && z[i + 1] == u'\n') continue;  // the pair is one position, at its LF
        const int länge = position - anfang;
        // A stretch never ends inside a surrogate pair.
        if (länge >= stück && (z[i] == u'\n' || z[i] == u'\r' || länge >= 2 * stück) && !z[i].isLowSurrogate()) {
            plan.abschnitte.push_back({position, 0});
            anfang = position;
        }
        ++position;
    }
    if (position > anfang) plan.abschnitte.push_back({position, 0});
    plan.dokumentLänge = position;
    return plan;
}

StilDokumentBau::StilDokumentBau(QString plainText, Stilplan plan, const QTextDocument* vorbild)
    : text_(std::move(plainText)), plan_(std::move(plan)), dokument_(std::make_unique<QTextDocument>()) {
    dokument_->setUndoRedoEnabled(false);
    if (vorbild) {
        dokument_->setDefaultFont(vorbild->defaultFont());
        dokument_->setDefaultTextOption(vorbild->defaultTextOption());
        dokument_->setDocumentMargin(vorbild->documentMargin());
        dokument_->setIndentWidth(vorbild->indentWidth());
        dokument_->setUseDesignMetrics(vorbild->useDesignMetrics());
        dokument_->setDefaultStyleSheet(vorbild->defaultStyleSheet());
        dokument_->setDefaultCursorMoveStyle(vorbild->defaultCursorMoveStyle());
    }
    cursor_ = QTextCursor(dokument_.get());
    // Fewer document positions than UTF-16 units: the text holds CR LF pairs.
    mitCRLF_ = plan_.dokumentLänge != text_.size();
}

StilDokumentBau::~StilDokumentBau() = default;

bool StilDokumentBau::weiter(std::chrono::nanoseconds zeit) {
    if (fertig()) return true;
    const auto anfang = std::chrono::steady_clock::now();
    if (nächster_ == 0) cursor_.beginEditBlock();
    const QChar* z = text_.constData();
    const qsizetype n = text_.size();
    do {
        const Stilabschnitt& a = plan_.abschnitte[nächster_];
        qsizetype bis = quelle_ + (a.ende - position_);
        if (mitCRLF_) {
            bis = quelle_;
            for (int p = position_; p < a.ende; ++p) bis += (z[bis] == u'\r' && bis + 1 < n && z[bis + 1] == u'\n') ? 2 : 1;
        }
        cursor_.insertText(text_.mid(quelle_, bis - quelle_), plan_.formate[static_cast<std::size_t>(a.format)]);
        quelle_ = bis;
        position_ = a.ende;
        ++nächster_;
    } while (!fertig() && std::chrono::steady_clock::now() - anfang < zeit);
    if (fertig()) cursor_.endEditBlock();
    return fertig();
}

std::unique_ptr<QTextDocument> StilDokumentBau::nimmDokument() {
    cursor_ = QTextCursor();
    return std::move(dokument_);
}

std::unique_ptr<QTextDocument> BaueStilDokument(const QString& plainText, const std::vector<Stilbereich>& styles) {
    StilDokumentBau bau(plainText, PlaneStile(plainText, styles));
    bau.weiter(std::chrono::nanoseconds::max());
    return bau.nimmDokument();
}
