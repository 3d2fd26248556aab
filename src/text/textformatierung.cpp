#include "text/textformatierung.h"

#include "model/farbe.h"
#include "text/zeichensuche.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStringView>

#include <algorithm>
#include <string_view>
#include <utility>

Q_LOGGING_CATEGORY(lcTextformatierung, "stavora.textformatierung")

// The text is read in its own UTF-16 form, without a copy: positions of the runs count code
// points, so a surrogate pair counts one, and a lone surrogate counts one and becomes U+FFFD
// in the plain text, as a conversion to code points makes it.

namespace {

constexpr char16_t kPilcrow = 0x00B6;
constexpr char16_t kErsatz = 0xFFFD;

// Every literal consists of ASCII characters and begins with "["; small letters of the text
// match the capitals of a literal.
bool StehtAn(QStringView text, qsizetype pos, std::u16string_view literal) {
    if (pos + static_cast<qsizetype>(literal.size()) > text.size()) return false;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        char16_t c = text[pos + static_cast<qsizetype>(i)].unicode();
        if (c >= u'a' && c <= u'z') c -= 32;
        if (c != literal[i]) return false;
    }
    return true;
}

struct Zeile {
    TagdefinitionPtr definition;
    std::u16string start;
    std::u16string ende;
    bool istFarbe;
};

std::u16string Grossbuchstaben(const QString& literal) {
    std::u16string out;
    for (QChar c : literal) {
        char16_t u = c.unicode();
        out.push_back(u >= u'a' && u <= u'z' ? static_cast<char16_t>(u - 32) : u);
    }
    return out;
}

struct OffenerTag {
    qint64 start;
    TagdefinitionPtr properties;
    QColor color;
};

// The colour argument as code points would give it: lone surrogates read as U+FFFD.
QString Argument(QStringView text) {
    for (QChar c : text) {
        if (!c.isSurrogate()) continue;
        const QList<uint> codes = text.toUcs4();
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
    }
    return text.toString();
}

std::optional<Formatierungsergebnis> Parse(const QString& eingabe, const std::atomic<bool>* abbrechen) {
    QElapsedTimer uhr;
    uhr.start();

    std::vector<Zeile> tabelle;
    for (const auto& definition : ErstelleTagTabelle()) {
        const bool farbe = definition->startTag.startsWith(QLatin1String("[COLOR_START:"));
        tabelle.push_back({definition, Grossbuchstaben(definition->startTag), Grossbuchstaben(definition->endTag), farbe});
    }

    const QStringView text(eingabe);
    const qsizetype n = text.size();
    QString klartext;
    klartext.reserve(n);
    std::vector<OffenerTag> offen;
    Formatierungsergebnis ergebnis;
    QColor farbe(0, 0, 0);
    // Position of the next "]" from where it was last looked for; n when there is none.
    qsizetype nächsteKlammer = -1;

    // Without surrogates a piece of plain text ends at the next "[" or line mark, found four
    // units at a time; with them every character is looked at.
    const char16_t* roh = text.utf16();
    const bool mitSurrogaten = Zeichensuche::HatSurrogate(roh, n);
    // A run takes a start and an end tag, each with its own "[": room for all runs at once.
    ergebnis.styles.reserve(static_cast<std::size_t>(Zeichensuche::Anzahl(roh, n, u'[') / 2));
    // The colours of the arguments read so far; the calculation writes only a few.
    std::vector<std::pair<QString, QColor>> farben;

    qsizetype pos = 0;
    qint64 klarPos = 0;
    while (pos < n) {
        if (abbrechen && abbrechen->load(std::memory_order_relaxed)) return std::nullopt;
        const char16_t c = text[pos].unicode();
        if (c != u'[') {
            // Plain characters up to the next "[", line mark or surrogate, in one piece.
            qsizetype bis = pos;
            if (mitSurrogaten) {
                while (bis < n) {
                    const char16_t d = roh[bis];
                    if (d == u'[' || d == kPilcrow || (d >= 0xD800 && d <= 0xDFFF)) break;
                    ++bis;
                }
            } else {
                bis = Zeichensuche::NächstesVon(roh, pos, n, u'[', kPilcrow);
            }
            if (bis > pos) {
                klartext.append(text.mid(pos, bis - pos));
                klarPos += bis - pos;
                pos = bis;
                continue;
            }
            if (c == kPilcrow) {
                klartext.append(QChar(u'\n'));
                ++pos;
            } else if (QChar::isHighSurrogate(c) && pos + 1 < n && text[pos + 1].isLowSurrogate()) {
                klartext.append(text.mid(pos, 2));
                pos += 2;
            } else {
                klartext.append(QChar(kErsatz));
                ++pos;
            }
            ++klarPos;
            continue;
        }

        bool getroffen = false;
        for (const Zeile& zeile : tabelle) {
            if (StehtAn(text, pos, zeile.start)) {
                const qsizetype nachTag = pos + static_cast<qsizetype>(zeile.start.size());
                if (zeile.istFarbe) {
                    if (nächsteKlammer < nachTag && nächsteKlammer < n) {
                        nächsteKlammer = text.indexOf(u']', nachTag);
                        if (nächsteKlammer < 0) nächsteKlammer = n;
                    }
                    if (nächsteKlammer < n) {
                        const QStringView argument = text.mid(nachTag, nächsteKlammer - nachTag);
                        const auto bekannt = std::find_if(farben.begin(), farben.end(),
                                                          [&](const auto& f) { return QStringView(f.first) == argument; });
                        if (bekannt != farben.end()) {
                            farbe = bekannt->second;
                        } else {
                            farbe = ParseColor(Argument(argument));
                            if (farben.size() < 32) farben.emplace_back(argument.toString(), farbe);
                        }
                        pos = nächsteKlammer + 1;
                    } else {
                        pos = nachTag;
                    }
                } else {
                    pos = nachTag;
                }
                offen.push_back({klarPos, zeile.definition, farbe});
                getroffen = true;
                break;
            }
            if (StehtAn(text, pos, zeile.ende)) {
                // Any end tag closes the innermost open tag.
                if (!offen.empty()) {
                    OffenerTag tag = std::move(offen.back());
                    offen.pop_back();
                    ergebnis.styles.push_back({tag.start, klarPos - tag.start, std::move(tag.properties), tag.color});
                }
                pos += static_cast<qsizetype>(zeile.ende.size());
                getroffen = true;
                break;
            }
        }
        if (!getroffen) {
            klartext.append(QChar(u'['));
            ++pos;
            ++klarPos;
        }
    }

    ergebnis.plainText = std::move(klartext);
    const double ms = static_cast<double>(uhr.nsecsElapsed() / 1000) / 1000.0;
    qCDebug(lcTextformatierung).noquote() << QStringLiteral("Textformatierung vorbereitet in %1 ms").arg(QString::number(ms, 'f', 2));
    return ergebnis;
}

}  // namespace

Formatierungsergebnis VerarbeiteTextformatierung(const QString& text) { return *Parse(text, nullptr); }

std::optional<Formatierungsergebnis> VerarbeiteTextformatierung(const QString& text, const std::atomic<bool>& abbrechen) {
    return Parse(text, &abbrechen);
}
