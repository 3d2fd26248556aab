#include "text/textformatierung.h"

#include "model/farbe.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <string>

Q_LOGGING_CATEGORY(lcTextformatierung, "stavora.textformatierung")

namespace {

// A literal in upper case, as code points, for case-blind matching.
std::u32string Grossbuchstaben(const QString& literal) {
    std::u32string out;
    for (char32_t c : literal.toUcs4()) out.push_back(c >= U'a' && c <= U'z' ? c - 32 : c);
    return out;
}

bool StehtAn(const std::u32string& text, std::size_t pos, const std::u32string& literal) {
    if (pos + literal.size() > text.size()) return false;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        char32_t c = text[pos + i];
        if (c >= U'a' && c <= U'z') c -= 32;
        if (c != literal[i]) return false;
    }
    return true;
}

struct Zeile {
    TagdefinitionPtr definition;
    std::u32string start;
    std::u32string ende;
    bool istFarbe;
};

struct OffenerTag {
    qint64 start;
    TagdefinitionPtr properties;
    QColor color;
};

std::optional<Formatierungsergebnis> Parse(const QString& eingabe, const std::atomic<bool>* abbrechen) {
    QElapsedTimer uhr;
    uhr.start();

    std::vector<Zeile> tabelle;
    for (const auto& definition : ErstelleTagTabelle()) {
        const bool farbe = definition->startTag.startsWith(QLatin1String("[COLOR_START:"));
        tabelle.push_back({definition, Grossbuchstaben(definition->startTag), Grossbuchstaben(definition->endTag), farbe});
    }

    const QList<uint> codes = eingabe.toUcs4();
    const std::u32string text(codes.begin(), codes.end());
    std::u32string klartext;
    klartext.reserve(text.size());
    std::vector<OffenerTag> offen;
    Formatierungsergebnis ergebnis;
    QColor farbe(0, 0, 0);

    std::size_t pos = 0;
    qint64 klarPos = 0;
    while (pos < text.size()) {
        if (abbrechen && abbrechen->load(std::memory_order_relaxed)) return std::nullopt;
        bool getroffen = false;
        for (const Zeile& zeile : tabelle) {
            if (StehtAn(text, pos, zeile.start)) {
                if (zeile.istFarbe) {
                    const std::size_t schluss = text.find(U']', pos + zeile.start.size());
                    if (schluss != std::u32string::npos) {
                        const std::u32string argument = text.substr(pos + zeile.start.size(), schluss - pos - zeile.start.size());
                        farbe = ParseColor(QString::fromUcs4(argument.data(), static_cast<qsizetype>(argument.size())));
                        pos = schluss + 1;
                    } else {
                        pos += zeile.start.size();
                    }
                } else {
                    pos += zeile.start.size();
                }
                offen.push_back({klarPos, zeile.definition, farbe});
                getroffen = true;
                break;
            }
            if (StehtAn(text, pos, zeile.ende)) {
                // Any end tag closes the innermost open tag.
                if (!offen.empty()) {
                    const OffenerTag tag = offen.back();
                    offen.pop_back();
                    ergebnis.styles.push_back({tag.start, klarPos - tag.start, tag.properties, tag.color});
                }
                pos += zeile.ende.size();
                getroffen = true;
                break;
            }
        }
        if (!getroffen) {
            const char32_t c = text[pos];
            klartext.push_back(c == U'\u00B6' ? U'\n' : c);
            ++pos;
            ++klarPos;
        }
    }

    ergebnis.plainText = QString::fromUcs4(klartext.data(), static_cast<qsizetype>(klartext.size()));
    const double ms = static_cast<double>(uhr.nsecsElapsed() / 1000) / 1000.0;
    qCDebug(lcTextformatierung).noquote() << QStringLiteral("Textformatierung vorbereitet in %1 ms").arg(QString::number(ms, 'f', 2));
    return ergebnis;
}

}  // namespace

Formatierungsergebnis VerarbeiteTextformatierung(const QString& text) { return *Parse(text, nullptr); }

std::optional<Formatierungsergebnis> VerarbeiteTextformatierung(const QString& text, const std::atomic<bool>& abbrechen) {
    return Parse(text, &abbrechen);
}
