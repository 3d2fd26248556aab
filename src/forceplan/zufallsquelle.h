#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// The random source of the search: gives a uniform whole number in [0, n) for n >= 1.
// Injectable, so that tests can repeat a search exactly.
using Zufallsquelle = std::function<std::uint64_t(std::uint64_t n)>;

// A source drawing from the given engine (any standard random engine); the engine must
// outlive the source.
template <class Engine>
Zufallsquelle ZufallsquelleAus(Engine& engine) {
    return [&engine](std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(engine); };
}

// A source with its own engine, seeded from the given value.
inline Zufallsquelle ZufallsquelleMitStartwert(std::uint64_t startwert) {
    auto engine = std::make_shared<std::mt19937_64>(startwert);
    return [engine](std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(*engine); };
}

// A source with its own engine, seeded afresh from the system: the program's default.
inline Zufallsquelle StandardZufallsquelle() {
    std::random_device rd;
    return ZufallsquelleMitStartwert((std::uint64_t(rd()) << 32) ^ rd());
}
