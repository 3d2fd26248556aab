#include "text/zeichensuche.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random units near the ones searched for (same low or high byte, the surrogate borders) at
// every offset and length: the word-wise searches give what a look at every unit gives.
TEST(Zeichensuche, GleichDemBlickAufJedeEinheit) {
    const char16_t einheiten[] = {u'[', 0x00B6, u'\t', u'\r', u'a', 0x015B, 0x5B00, 0x805B, 0x00B7, 0x01B6,
                                  0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF, 0x0000, 0x5A5A};
    std::mt19937 zufall(9);
    for (int durchlauf = 0; durchlauf < 20000; ++durchlauf) {
        std::vector<char16_t> d(zufall() % 24);
        for (auto& c : d) c = einheiten[zufall() % std::size(einheiten)];
        const auto n = static_cast<qsizetype>(d.size());
        const qsizetype von = n ? static_cast<qsizetype>(zufall() % (d.size() + 1)) : 0;
        qsizetype soll = n, klammern = 0;
        bool surrogat = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (i >= von && soll == n && (d[i] == u'[' || d[i] == 0x00B6)) soll = i;
            klammern += d[i] == u'[';
            surrogat |= d[i] >= 0xD800 && d[i] <= 0xDFFF;
        }
        ASSERT_EQ(Zeichensuche::NächstesVon(d.data(), von, n, u'[', 0x00B6), soll);
        ASSERT_EQ(Zeichensuche::Anzahl(d.data(), n, u'['), klammern);
        ASSERT_EQ(Zeichensuche::HatSurrogate(d.data(), n), surrogat);
    }
}

}  // namespace
