#include "model/stavora_modell.h"

#include <array>
#include <limits>

namespace {

// Decimal text of id + 1 without overflow, also for the largest id.
QString NummerAlsText(qint64 id) {
    if (id == std::numeric_limits<qint64>::max()) return QString::number(static_cast<quint64>(id) + 1u);
    return QString::number(id + 1);
}

// Digits of a decimal text (with an optional leading "-") in subscript characters.
QString TiefgestellteZiffern(const QString& dezimal) {
    QString out;
    out.reserve(dezimal.size());
    for (QChar c : dezimal) {
        if (c == u'-')
            out += QChar(0x208B);  // subscript minus
        else if (c >= u'0' && c <= u'9')
            out += QChar(0x2080 + (c.unicode() - u'0'));
    }
    return out;
}

bool HatNamen(const QString& name) { return !name.trimmed().isEmpty(); }

// Roman numerals grow by one "M" per thousand; above this bound a number is written in
// decimal digits so that no id builds an unbounded text.
constexpr qint64 kRömischGrenze = 1'000'000;

}  // namespace

QString StavoraModell::ZuRömischerZahl(qint64 n) const {
    if (!isRömisch || n > kRömischGrenze) return QString::number(n);
    static const std::array<std::pair<qint64, const char*>, 13> tabelle{{{1000, "M"},
                                                                         {900, "CM"},
                                                                         {500, "D"},
                                                                         {400, "CD"},
                                                                         {100, "C"},
                                                                         {90, "XC"},
                                                                         {50, "L"},
                                                                         {40, "XL"},
                                                                         {10, "X"},
                                                                         {9, "IX"},
                                                                         {5, "V"},
                                                                         {4, "IV"},
                                                                         {1, "I"}}};
    QString out;
    for (const auto& [wert, buchstaben] : tabelle) {
        while (n >= wert) {
            out += QLatin1String(buchstaben);
            n -= wert;
        }
    }
    return out;
}

QString StavoraModell::HoleKnotenName(const KnotenDaten* knoten, qint64 id) const {
    if (knoten && knoten->name) {
        const QString name = knoten->name->trimmed();
        if (!name.isEmpty()) return name;
    }
    if (id == std::numeric_limits<qint64>::max()) return NummerAlsText(id);
    QString nummer = ZuRömischerZahl(id + 1);
    // Roman numerals have no form below 1; such an id still gets a visible name.
    if (nummer.isEmpty()) nummer = QString::number(id + 1);
    return nummer;
}

QString StavoraModell::Tiefgestellt(qint64 n) { return TiefgestellteZiffern(QString::number(n)); }

QString StavoraModell::HoleStabName(const StabDaten& stab, qint64 id) {
    if (stab.name && HatNamen(*stab.name)) return *stab.name;
    return QStringLiteral("S") + TiefgestellteZiffern(NummerAlsText(id));
}

// Every load record carries its "id", so the position argument never shows in the name.
QString StavoraModell::HoleKraftName(const KraftDaten& kraft, qint64 /*position*/) {
    if (HatNamen(kraft.name)) return kraft.name;
    return QStringLiteral("F") + TiefgestellteZiffern(NummerAlsText(kraft.id));
}
