/*
 * Checks that an exception thrown while painting becomes a false return and a report delivered
 * later through the event loop. Further failures add no second report while one is waiting, and a
 * report whose target object is gone is dropped.
 */
#include "support/gui/gui_hilfe.h"
#include "widgets/malfehler_meldung.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <stdexcept>

namespace {

void Scheitere() { throw std::runtime_error("Pinsel fehlt"); }

TEST(MalfehlerMeldung, MeldetNachDemMalenUndEinmalSolangeEineMeldungWartet) {
    GuiApp();
    QObject ziel;
    QStringList gemeldet;
    const auto melden = [&](const QString& t) { gemeldet << t; };

    MalfehlerMeldung immer;
    EXPECT_TRUE(immer.male(&ziel, [] {}, melden));
    EXPECT_FALSE(immer.male(&ziel, Scheitere, melden));
    EXPECT_FALSE(immer.male(&ziel, Scheitere, melden));
    EXPECT_TRUE(gemeldet.isEmpty());  // never from inside the paint
    ASSERT_TRUE(WarteBis([&] { return !gemeldet.isEmpty(); }));
    EXPECT_EQ(gemeldet, QStringList{QStringLiteral("Pinsel fehlt")});
    immer.male(&ziel, Scheitere, melden);  // the report is done: a new failure is reported again
    EXPECT_TRUE(WarteBis([&] { return gemeldet.size() >= 2; }));
    EXPECT_EQ(gemeldet.size(), 2);

    gemeldet.clear();
    MalfehlerMeldung einmal(true);
    einmal.male(&ziel, Scheitere, melden);
    ASSERT_TRUE(WarteBis([&] { return !gemeldet.isEmpty(); }));
    einmal.male(&ziel, Scheitere, melden);
    // Gives a second report the chance to arrive; without this the count would be 1 even if one
    // had been queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(gemeldet.size(), 1);
}

TEST(MalfehlerMeldung, NichtsNachDemEndeDesZiels) {
    GuiApp();
    QStringList gemeldet;
    MalfehlerMeldung m;
    {
        // The target dies at the end of this block, before the event loop has run, so the report
        // is still pending then.
        QObject ziel;
        m.male(&ziel, Scheitere, [&](const QString& t) { gemeldet << t; });
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(gemeldet.isEmpty());
}

}  // namespace
