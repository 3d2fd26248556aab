#include "text/text_ohne_tags.h"

#include "text/zeichensuche.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>

// One left-to-right pass instead of eleven whole-text replacements. Each replacement is a
// stage that holds back only the characters that may still become its tag; what a stage lets
// through goes on to the next stage at once, so the stages together give exactly what the
// replacements give one after the other, also where cutting out one tag forms another.
// Every tag begins with its only "[", so a stage that fails to match drops its held-back
// characters without looking at them again.

namespace {

constexpr char16_t kPilcrow = 0x00B6;

// The literal tags in the order of their replacements, in folded (small) letters.
constexpr std::array<std::u16string_view, 11> kTags = {
    u"[titel_1]",         u"[/titel_1]",       u"[titel_2]",      u"[/titel_2]",    u"[titel_3]",    u"[/titel_3]",
    u"[underline_start]", u"[/underline_end]", u"[italic_start]", u"[/italic_end]", u"[/color_end]",
};
constexpr std::size_t kLängsterTag = 17;

// Letter case is ignored as QString's case-blind search ignores it: by case folding, which
// also turns the long s into "s" and the Kelvin sign into "k".
inline char16_t Gefaltet(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Whether the folded text from `pos` on equals `rest`.
bool FolgtGefaltet(QStringView text, qsizetype pos, std::u16string_view rest) {
    if (pos + static_cast<qsizetype>(rest.size()) > text.size()) return false;
    for (std::size_t k = 0; k < rest.size(); ++k)
        if (Gefaltet(text[pos + static_cast<qsizetype>(k)].unicode()) != rest[k]) return false;
    return true;
}

// Length of the literal tag that stands at `pos` (a "["), 0 when none does. The second and
// third characters tell the one tag that may stand there; a title tag ends with its digit.
qsizetype GanzerTag(QStringView text, qsizetype pos) {
    const qsizetype n = text.size();
    if (pos + 2 >= n) return 0;
    std::u16string_view anfang;
    bool titel = false;
    switch (Gefaltet(text[pos + 1].unicode())) {
    case u't': anfang = u"[titel_", titel = true; break;
    case u'u': anfang = u"[underline_start]"; break;
    case u'i': anfang = u"[italic_start]"; break;
    case u'/':
        switch (Gefaltet(text[pos + 2].unicode())) {
        case u't': anfang = u"[/titel_", titel = true; break;
        case u'u': anfang = u"[/underline_end]"; break;
        case u'i': anfang = u"[/italic_end]"; break;
        case u'c': anfang = u"[/color_end]"; break;
        default: return 0;
        }
        break;
    default: return 0;
    }
    if (!FolgtGefaltet(text, pos, anfang)) return 0;
    qsizetype länge = static_cast<qsizetype>(anfang.size());
    if (titel) {
        const qsizetype z = pos + länge;
        if (z + 1 >= n) return 0;
        const char16_t ziffer = Gefaltet(text[z].unicode());
        if (ziffer < u'1' || ziffer > u'3' || Gefaltet(text[z + 1].unicode()) != u']') return 0;
        länge += 2;
    }
    return länge;
}

// Whether a character after "[" may go on with a tag at some stage: the second character of
// a tag, or a "[" that may start one whose cut-out lets the first "[" go on.
bool SetztTagFort(char16_t c) {
    const char16_t f = Gefaltet(c);
    return f == u't' || f == u'/' || f == u'u' || f == u'i' || f == u'[';
}

// --- The colour start tag: "[COLOR_START:" digits "," space digits "," space digits "]",
// letters in any case (the regular expression's caseless match: only the long s besides the
// two cases of a letter), space being any run of \t \n \v \f \r, blank, U+0085, U+2028, U+2029.

constexpr std::u16string_view kFarbKopf = u"[COLOR_START:";

inline bool PasstZuKopf(char16_t c, char16_t muster) {
    if (c == muster) return true;
    if (muster >= u'A' && muster <= u'Z') return c == muster + 32 || (muster == u'S' && c == 0x017F);
    return false;
}
inline bool IstZiffer(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IstLeerraum(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == u' ' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Length of the colour start tag at `pos`, 0 when none stands there. No character it reads
// after the "[" is a "[", so the next try may start at the next "[".
qsizetype FarbTagLänge(QStringView text, qsizetype pos) {
    const qsizetype n = text.size();
    qsizetype i = pos;
    for (char16_t muster : kFarbKopf) {
        if (i >= n || !PasstZuKopf(text[i].unicode(), muster)) return 0;
        ++i;
    }
    for (int zahl = 0; zahl < 3; ++zahl) {
        if (zahl > 0)
            while (i < n && IstLeerraum(text[i].unicode())) ++i;
        const qsizetype anfang = i;
        while (i < n && IstZiffer(text[i].unicode())) ++i;
        if (i == anfang || i >= n) return 0;
        const char16_t trenner = zahl < 2 ? u',' : u']';
        if (text[i].unicode() != trenner) return 0;
        ++i;
    }
    return i - pos;
}

// The regular expression of the colour tags refuses a text that is not valid UTF-16 and then
// removes nothing.
bool IstGültigesUtf16(QStringView text) {
    const qsizetype n = text.size();
    if (!Zeichensuche::HatSurrogate(text.utf16(), n)) return true;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate()) continue;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// The eleven literal stages. They only ever drop characters, so what they let through fits
// in a buffer as long as their input.
class TagStufen {
public:
    explicit TagStufen(QChar* aus) : aus_(aus) {}
    qsizetype Länge() const { return länge_; }

    void Lies(QStringView text) {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            if (aktive_ == 0) {
                // Nothing held back: everything up to the next "[" passes all stages.
                const qsizetype klammer = Zeichensuche::Nächstes(text.utf16(), i, n, u'[');
                std::memcpy(aus_ + länge_, text.data() + i, static_cast<std::size_t>(klammer - i) * sizeof(QChar));
                länge_ += klammer - i;
                i = klammer;
                if (i >= n) break;
                // A whole tag here passes the stages before its own unchanged (no tag is a
                // prefix of another) and is cut out by its own; all stages are idle after it.
                if (const qsizetype länge = GanzerTag(text, i)) {
                    i += länge;
                    continue;
                }
                // A "[" that no tag can continue passes every stage at once.
                if (i + 1 < n && !SetztTagFort(text[i + 1].unicode())) {
                    aus_[länge_++] = QChar(u'[');
                    ++i;
                    continue;
                }
            }
            Gib(0, text[i].unicode());
            ++i;
        }
        for (std::size_t s = 0; s < kTags.size(); ++s) Leere(s);
    }

private:
    struct Stufe {
        std::size_t stand = 0;  // characters held back, a prefix of the tag
        char16_t gehalten[kLängsterTag];
    };

    void Weiter(std::size_t s, char16_t c) {
        if (s + 1 == kTags.size())
            aus_[länge_++] = QChar(c);
        else
            Gib(s + 1, c);
    }

    void Leere(std::size_t s) {
        Stufe& st = stufen_[s];
        const std::size_t k = st.stand;
        if (k == 0) return;
        st.stand = 0;
        --aktive_;
        for (std::size_t j = 0; j < k; ++j) Weiter(s, st.gehalten[j]);
    }

    void Gib(std::size_t s, char16_t c) {
        Stufe& st = stufen_[s];
        const std::u16string_view tag = kTags[s];
        const char16_t f = Gefaltet(c);
        if (st.stand > 0) {
            if (f == tag[st.stand]) {
                st.gehalten[st.stand++] = c;
                if (st.stand == tag.size()) {  // the whole tag: cut out
                    st.stand = 0;
                    --aktive_;
                }
                return;
            }
            Leere(s);
        }
        if (f == tag[0]) {
            st.gehalten[0] = c;
            st.stand = 1;
            ++aktive_;
            return;
        }
        Weiter(s, c);
    }

    QChar* aus_;
    qsizetype länge_ = 0;
    std::array<Stufe, kTags.size()> stufen_{};
    int aktive_ = 0;  // stages holding characters back
};

// The colour start tags and the line marks of the text the literal stages left, in place:
// what is written never overtakes what is still to be read.
void EntferneFarbTagsUndZeilenzeichen(QString& text) {
    const bool farbTags = IstGültigesUtf16(text);
    const qsizetype n = text.size();
    if (n == 0) return;
    QChar* d = text.data();
    const char16_t* roh = reinterpret_cast<const char16_t*>(d);
    const QStringView gelesen(d, n);
    // A "[" matters only where colour start tags may be removed.
    const char16_t klammer = farbTags ? u'[' : kPilcrow;
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        const qsizetype bis = Zeichensuche::NächstesVon(roh, r, n, klammer, kPilcrow);
        if (bis > r) {
            if (w != r) std::memmove(d + w, d + r, static_cast<std::size_t>(bis - r) * sizeof(QChar));
            w += bis - r;
            r = bis;
            if (r >= n) break;
        }
        if (roh[r] == kPilcrow) {
            d[w++] = QChar(u'\n');
            ++r;
            continue;
        }
        // A "[": a colour start tag is dropped whole, any other "[" is kept.
        if (const qsizetype länge = FarbTagLänge(gelesen, r)) {
            r += länge;
        } else {
            d[w++] = d[r++];
        }
    }
    text.truncate(w);
}

}  // namespace

QString EntferneTextTags(const QString& text) {
    QString aus(text.size(), Qt::Uninitialized);
    TagStufen stufen(aus.data());
    stufen.Lies(text);
    aus.truncate(stufen.Länge());
    EntferneFarbTagsUndZeilenzeichen(aus);
    return aus;
}
