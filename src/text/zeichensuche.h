#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <cstring>

// Searches of the solution text passes, four UTF-16 units at a time in one 64-bit word. The
// pieces between two marks are short (a tag every few words, a line end every line), so a
// search that is cheap to start counts more than one that is fast over long distances.
namespace Zeichensuche {

inline constexpr std::uint64_t kEinsen = 0x0001000100010001ull;
inline constexpr std::uint64_t kHoch = 0x8000800080008000ull;

// A word whose lanes are all `c`.
constexpr std::uint64_t Lanes(char16_t c) { return kEinsen * c; }

// Non-zero exactly when some lane of w is zero (a lane above a zero lane may be marked too).
constexpr std::uint64_t NullLanes(std::uint64_t w) { return (w - kEinsen) & ~w & kHoch; }

// The top bit of exactly the lanes of w that are zero.
constexpr std::uint64_t GenauNullLanes(std::uint64_t w) {
    constexpr std::uint64_t kUnten = ~kHoch;
    return ~(((w & kUnten) + kUnten) | w) & kHoch;
}

// First index from `von` below `bis` whose unit is `a` or `b`; `bis` when there is none.
inline qsizetype NächstesVon(const char16_t* d, qsizetype von, qsizetype bis, char16_t a, char16_t b) {
    const std::uint64_t la = Lanes(a), lb = Lanes(b);
    qsizetype i = von;
    for (; i + 4 <= bis; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, d + i, sizeof w);
        if (NullLanes(w ^ la) | NullLanes(w ^ lb)) break;
    }
    for (; i < bis; ++i)
        if (d[i] == a || d[i] == b) return i;
    return bis;
}

inline qsizetype Nächstes(const char16_t* d, qsizetype von, qsizetype bis, char16_t a) {
    return NächstesVon(d, von, bis, a, a);
}

// How many units of d[0, n) are `c`.
inline qsizetype Anzahl(const char16_t* d, qsizetype n, char16_t c) {
    const std::uint64_t lc = Lanes(c);
    qsizetype anzahl = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, d + i, sizeof w);
        anzahl += std::popcount(GenauNullLanes(w ^ lc));
    }
    for (; i < n; ++i) anzahl += d[i] == c;
    return anzahl;
}

// Whether any unit of d[0, n) is a surrogate (0xD800 to 0xDFFF).
inline bool HatSurrogate(const char16_t* d, qsizetype n) {
    const std::uint64_t maske = Lanes(0xF800), surrogat = Lanes(0xD800);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, d + i, sizeof w);
        if (NullLanes((w & maske) ^ surrogat)) return true;
    }
    for (; i < n; ++i)
        if ((d[i] & 0xF800) == 0xD800) return true;
    return false;
}

}  // namespace Zeichensuche
