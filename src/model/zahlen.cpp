#include "model/zahlen.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {
std::string utf8Getrimmt(QStringView text) { return text.trimmed().toUtf8().toStdString(); }
}  // namespace

std::optional<double> LiesZahl(QStringView text) {
    std::string s = utf8Getrimmt(text);
    if (s.empty()) return std::nullopt;
    const char* begin = s.data();
    if (*begin == '+') {
        ++begin;
        if (*begin == '-' || *begin == '+') return std::nullopt;  // one sign at most: "+-5" is no number
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ptr != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow; decide the side ourselves.
        if (s.find_first_of("123456789") == std::string::npos) return 0.0;
        const bool negativ = s[0] == '-';
        const auto e = s.find_first_of("eE");
        const bool kleinerExponent = e != std::string::npos && s.find('-', e) != std::string::npos;
        if (kleinerExponent) return negativ ? -0.0 : 0.0;
        return negativ ? -HUGE_VAL : HUGE_VAL;
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<qint64> LiesGanzzahl(QStringView text) {
    std::string s = utf8Getrimmt(text);
    if (s.empty()) return std::nullopt;
    const char* begin = s.data();
    if (*begin == '+') {
        ++begin;
        if (*begin == '-' || *begin == '+') return std::nullopt;  // one sign at most: "+-5" is no number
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
