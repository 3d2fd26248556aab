/*
 * Checks the ending added to a path against a table of inputs and results: only an ending at the
 * very end counts, whatever its case, and an empty path stays empty.
 */
#include "fileio/strukturdatei_name.h"

#include <gtest/gtest.h>

TEST(StrukturdateiName, EndungWirdAngehängtAußerSieStehtSchonDaInBeliebigerSchreibung) {
    struct Fall {
        const char* pfad;
        const char* erwartet;
    } faelle[] = {
        {"tri", "tri.stvr"},
        {"a.STVR", "a.STVR"},
        {"b.stvr", "b.stvr"},
        {"c.sTvR", "c.sTvR"},
        {"tri.txt", "tri.txt.stvr"},
        {"tri.stvr.bak", "tri.stvr.bak.stvr"},
        {"tristvr", "tristvr.stvr"},
        {"/home/anna/Fachwerke/tri", "/home/anna/Fachwerke/tri.stvr"},
        {"/home/anna/alt.stvr/tri", "/home/anna/alt.stvr/tri.stvr"},
        {"C:\\Daten\\Brücke", "C:\\Daten\\Brücke.stvr"},
        {"", ""},
    };
    // Decoding both sides as UTF-8 keeps the umlaut in Brücke a single character.
    for (const Fall& f : faelle)
        EXPECT_EQ(MitStrukturdateiEndung(QString::fromUtf8(f.pfad)), QString::fromUtf8(f.erwartet)) << f.pfad;
}
