#include "model/zahlen.h"

#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {
// The trimmed text as ASCII, without a string per call: a file holds numbers by the
// thousand. A character beyond ASCII can be no part of a number, so such a text reads as
// empty (no number), as its UTF-8 bytes would.
QVarLengthArray<char, 64> AsciiGetrimmt(QStringView text) {
    const QStringView t = text.trimmed();
    QVarLengthArray<char, 64> s;
    s.reserve(t.size());
    for (const QChar c : t) {
        if (c.unicode() > 0x7F) return {};
        s.append(static_cast<char>(c.unicode()));
    }
    return s;
}
}  // namespace

std::optional<double> LiesZahl(QStringView text) {
    const QVarLengthArray<char, 64> puffer = AsciiGetrimmt(text);
    const std::string_view s(puffer.data(), static_cast<std::size_t>(puffer.size()));
    if (s.empty()) return std::nullopt;
    const char* begin = s.data();
    if (*begin == '+') {
        ++begin;
        if (begin != s.data() + s.size() && (*begin == '-' || *begin == '+'))
            return std::nullopt;  // one sign at most: "+-5" is no number
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ptr != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow; decide the side ourselves.
        if (s.find_first_of("123456789") == std::string_view::npos) return 0.0;
        const bool negativ = s[0] == '-';
        const auto e = s.find_first_of("eE");
        const bool kleinerExponent = e != std::string_view::npos && s.find('-', e) != std::string_view::npos;
        if (kleinerExponent) return negativ ? -0.0 : 0.0;
        return negativ ? -HUGE_VAL : HUGE_VAL;
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<qint64> LiesGanzzahl(QStringView text) {
    const QVarLengthArray<char, 64> puffer = AsciiGetrimmt(text);
    const std::string_view s(puffer.data(), static_cast<std::size_t>(puffer.size()));
    if (s.empty()) return std::nullopt;
    const char* begin = s.data();
    if (*begin == '+') {
        ++begin;
        if (begin != s.data() + s.size() && (*begin == '-' || *begin == '+'))
            return std::nullopt;  // one sign at most: "+-5" is no number
    }
    long long value = 0;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return static_cast<qint64>(value);
}

QString ZahlAlsText(double value, int nachkommastellen) {
    return QString::number(value, 'f', nachkommastellen < 0 ? 0 : nachkommastellen);
}

QString ZahlAlsTextKurz(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
