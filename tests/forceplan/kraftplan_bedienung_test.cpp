/*
 * Checks the helpers behind the force plan's controls: stepping through solutions and table rows,
 * captions, zooming, and reading or filtering typed text. Most are plain functions fed from tables
 * of inputs and expected results, with the failing row printed. Radsammler is the exception: it
 * keeps wheel travel between calls, so the order of its expectations matters.
 */
#include "forceplan/kraftplan_bedienung.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(KraftplanBedienung, LösungsschritteZyklischInBeideRichtungen) {
    struct Fall {
        qint64 aktuell, n;
        int richtung;
        qint64 erwartet;
    };
    // Index -1 means nothing selected: forward gives 0, backward with four solutions gives (-1 - 1
    // + 4) % 4 = 2. Direction 0 or a count of 0 leaves the index as it is.
    const Fall fälle[] = {
        {0, 5, 1, 1},  {4, 5, 1, 0},  {0, 5, -1, 4}, {-1, 5, 1, 0}, {-1, 4, -1, 2},
        {-1, 1, -1, 0}, {0, 1, 1, 0}, {3, 5, 0, 3},  {-1, 4, 0, -1}, {2, 0, 1, 2},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(SchritteLösung(f.aktuell, f.n, f.richtung), f.erwartet)
            << f.aktuell << " von " << f.n << " Richtung " << f.richtung;
}

TEST(KraftplanBedienung, BeschriftungUndStopmodus) {
    EXPECT_EQ(Lösungsbeschriftung(0, 3), QStringLiteral("Nächste Lösung (1/3)"));
    EXPECT_EQ(Lösungsbeschriftung(-1, 4), QStringLiteral("Nächste Lösung (0/4)"));
    EXPECT_EQ(Lösungsbeschriftung(1233, 99999), QStringLiteral("Nächste Lösung (1234/99999)"));
    EXPECT_TRUE(IstStopBeschriftung(QStringLiteral("Stop")));
    EXPECT_TRUE(IstStopBeschriftung(QStringLiteral("STOP")));
    EXPECT_FALSE(IstStopBeschriftung(QStringLiteral("Nächste Lösung (1/1)")));
}

TEST(KraftplanBedienung, ZoomHältGrenzenUndDenPunktUnterDerMaus) {
    // The point under the mouse stays put: x = 100 - (100 - 1) * 1.1 = -8.9 and y = 50 - (50 - 1)
    // * 1.1 = -3.9.
    Zoomzustand z = ZoomSchritt({1.0, 1.0, 1.0}, 100, 50, -1, 0.1, 10.0);
    EXPECT_NEAR(z.ZoomFactor, 1.1, 1e-12);
    EXPECT_NEAR(z.OffsetX, -8.9, 1e-9);
    EXPECT_NEAR(z.OffsetY, -3.9, 1e-9);

    Zoomzustand hoch{1.0, 7.0, -3.0};
    for (int i = 0; i < 200; ++i) hoch = ZoomSchritt(hoch, 30, 40, -120, 0.1, 10.0);
    EXPECT_EQ(hoch.ZoomFactor, 10.0);
    // At the limit the factor stays 10, so the offset must not creep either.
    const Zoomzustand amRand = ZoomSchritt(hoch, 30, 40, -1, 0.1, 10.0);
    EXPECT_NEAR(amRand.OffsetX, hoch.OffsetX, 1e-9);
    EXPECT_NEAR(amRand.OffsetY, hoch.OffsetY, 1e-9);

    Zoomzustand tief{1.0, 1.0, 1.0};
    for (int i = 0; i < 200; ++i) tief = ZoomSchritt(tief, 0, 0, 3, 0.1, 10.0);
    EXPECT_EQ(tief.ZoomFactor, 0.1);

    const Zoomzustand waagrecht = ZoomSchritt({2.5, 4.0, 5.0}, 10, 10, 0, 0.1, 10.0);
    EXPECT_EQ(waagrecht.ZoomFactor, 2.5);
    EXPECT_NEAR(waagrecht.OffsetX, 4.0, 1e-12);
}

TEST(KraftplanBedienung, RadZieltZeileMitUmlauf) {
    struct Fall {
        int ausgewählt, zeilen, deltaY, erwartet;
    };
    // Only the sign of deltaY counts, so 3 moves one row. From -1, backward gives the last row, 4,
    // unlike the solution index above; without rows the result is -1.
    const Fall fälle[] = {
        {2, 5, 1, 3}, {4, 5, 1, 0},  {0, 5, -1, 4}, {2, 5, 3, 3}, {2, 5, -3, 1},  {-1, 5, 1, 0},
        {-1, 5, -1, 4}, {0, 1, 1, 0}, {0, 1, -1, 0}, {2, 5, 0, 2}, {-1, 0, 1, -1}, {-1, 0, -1, -1},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(RadZielZeile(f.ausgewählt, f.zeilen, f.deltaY), f.erwartet)
            << f.ausgewählt << "/" << f.zeilen << " delta " << f.deltaY;
}

TEST(KraftplanBedienung, ObergrenzeAusZeilentext) {
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("10")), 10);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("100")), 100);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("500")), 500);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("1000")), 1000);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("Alle")), 99999999);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("alle")), 99999999);
    // Empty text and numbers outside the offered choices, such as 250, fall back to 100.
    EXPECT_EQ(MaxAnzahlLösungenAusText(QString()), 100);
    EXPECT_EQ(MaxAnzahlLösungenAusText(QStringLiteral("250")), 100);
}

TEST(KraftplanBedienung, PfeillängeAusFeldtext) {
    struct Fall {
        const char* text;
        double erwartet;
    };
    // Anything that is not a finite number above zero gives 60, including a decimal comma and the
    // overflowing 1e999.
    const Fall fälle[] = {
        {"60", 60},   {"8", 8},     {"80", 80},  {"", 60},      {"0", 60},    {".", 60},    {"0.0", 60},
        {"12.", 12},  {"12.5", 12.5}, {"0.5", 0.5}, {"500", 500}, {"-5", 60},  {"abc", 60},  {"12,5", 60},
        {"inf", 60},  {"nan", 60},  {"1e999", 60},
    };
    for (const Fall& f : fälle) EXPECT_EQ(MaxPfeillängeAusText(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST(KraftplanBedienung, TastenfilterLässtZiffernEinenPunktUndRücktasteDurch) {
    // The first argument is the key, the second the text already in the field; true means the key
    // is refused.
    EXPECT_FALSE(TasteAbweisen(QStringLiteral("0"), QStringLiteral("12")));
    EXPECT_FALSE(TasteAbweisen(QStringLiteral("9"), QString()));
    EXPECT_FALSE(TasteAbweisen(QStringLiteral("."), QStringLiteral("12")));
    EXPECT_FALSE(TasteAbweisen(QStringLiteral("."), QString()));
    EXPECT_TRUE(TasteAbweisen(QStringLiteral("."), QStringLiteral("12.5")));
    EXPECT_TRUE(TasteAbweisen(QStringLiteral("."), QStringLiteral(".")));
    EXPECT_FALSE(TasteAbweisen(QStringLiteral("\b"), QStringLiteral("12.5")));
    for (const char* t : {"-", ",", "a", "Z", " ", "\x7f", "", "+", "e", "12"})
        EXPECT_TRUE(TasteAbweisen(QString::fromLatin1(t), QStringLiteral("1"))) << t;
}

TEST(KraftplanBedienung, RadsammlerGibtHöchstensEinenSchrittJeAufruf) {
    Radsammler r;
    EXPECT_EQ(r.Schritt(120), -1);  // away from the user
    EXPECT_EQ(r.Schritt(-120), 1);
    EXPECT_EQ(r.Schritt(360), -1);  // three notches at once: one step
    // The 360 left no remainder: with 240 still held, this 40 would already make a step.
    EXPECT_EQ(r.Schritt(40), 0);
    EXPECT_EQ(r.Schritt(40), 0);
    EXPECT_EQ(r.Schritt(40), -1);
    EXPECT_EQ(r.Schritt(60), 0);
    EXPECT_EQ(r.Schritt(-60), 0);  // a turn back drops what had gathered
    // -60 and -60 reach a full notch; with the earlier +60 still counted, the sum would be only
    // -60.
    EXPECT_EQ(r.Schritt(-60), 1);
}
