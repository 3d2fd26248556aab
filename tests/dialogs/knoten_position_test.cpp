// Display and change of the selected node's position in centimetres, without a window.
#include "dialogs/knoten_position.h"
#include "modell_bau.h"
#include "model/stavora_modell.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace {

// Calls KnotenPositionAnzeigen and KnotenPositionÄndern directly on a model with one bar from (0,
// 0) to node 1. The German default locale is there to show up a comma where the texts need a
// point.
class KnotenPosition : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_.setzeDialog(&dialog_);
        m_.node[0] = KnotenBei(0, 0);
        m_.node[1] = KnotenBei(40, -80);
        m_.beams[0] = StabZwischen(0, 1);
        m_.AktualisierenAlleElemente();
        m_.selectedNodeID = 1;
    }
    // The default locale belongs to the whole process, so later tests would inherit the German
    // one.
    void TearDown() override { QLocale::setDefault(vorher_); }

    QLocale vorher_;
    SkriptDialog dialog_;
    StavoraModell m_;
};

TEST_F(KnotenPosition, AnzeigeInZentimeternMitZweiStellen) {
    // Shown is x * Raster / 40 and -z * Raster / 40: 50 at a Raster of 25 gives 31.25, and z = 40
    // at 100 gives -100.00. A z of 0 must not turn into -0.00, and 1000000.00 carries no thousands
    // separator.
    const struct {
        double x, z;
        qint64 raster;
        const char* X;
        const char* Z;
    } faelle[] = {
        {40, -80, 100, "100.00", "200.00"}, {-60, 100, 100, "-150.00", "-250.00"}, {0, 0, 100, "0.00", "0.00"},
        {20, 40, 100, "50.00", "-100.00"},  {50, 0, 25, "31.25", "0.00"},          {400000, 0, 100, "1000000.00", "0.00"},
    };
    for (const auto& f : faelle) {
        m_.node.at(1).x = f.x;
        m_.node.at(1).z = f.z;
        m_.Raster = f.raster;
        const auto texte = KnotenPositionAnzeigen(m_);
        // Ends the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(texte.has_value());
        EXPECT_EQ(texte->x, QString::fromUtf8(f.X));
        EXPECT_EQ(texte->z, QString::fromUtf8(f.Z));
    }
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
    EXPECT_EQ(m_.selectedNodeID, 1);  // reading changes nothing
}

TEST_F(KnotenPosition, OhneAuswahlOderKnotenEineMeldung) {
    m_.selectedNodeID = -1;
    EXPECT_FALSE(KnotenPositionAnzeigen(m_).has_value());
    m_.selectedNodeID = 9;
    EXPECT_FALSE(KnotenPositionAnzeigen(m_).has_value());
    EXPECT_EQ(dialog_.meldungen(), (QStringList{kKeinKnoten, kKnotenFehlt}));

    // Clears the two messages of the display, so the same pair below can only come from the
    // change.
    dialog_.leeren();
    const KnotenMap vorher = m_.node;
    m_.selectedNodeID = -1;
    KnotenPositionÄndern(m_, QStringLiteral("1"), QStringLiteral("2"));
    m_.selectedNodeID = 9;
    KnotenPositionÄndern(m_, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(dialog_.meldungen(), (QStringList{kKeinKnoten, kKnotenFehlt}));
    EXPECT_EQ(m_.node, vorher);
}

TEST_F(KnotenPosition, AenderungRechnetZurueckInZeichenEinheiten) {
    // The way back is X * 40 / Raster and -Z * 40 / Raster: -37.5 at a Raster of 25 gives 60. Only
    // the number at the start counts, so 12.5abc is 12.5 and becomes 5. A lone sign or point is
    // not empty and reads as 0.
    const struct {
        const char* X;
        const char* Z;
        qint64 raster;
        double x, z;
    } faelle[] = {
        {"250", "100", 100, 100.0, -40.0}, {"10", "-37.5", 25, 16.0, 60.0}, {"0", "0", 100, 0.0, 0.0},
        {"-", ".", 100, 0.0, 0.0},         {"12.5abc", "-0", 100, 5.0, 0.0}, {"0.00", "-.", 100, 0.0, 0.0},
    };
    for (const auto& f : faelle) {
        m_.Raster = f.raster;
        // Needed in each round, as the change before it has cleared the selection.
        m_.selectedNodeID = 1;
        KnotenPositionÄndern(m_, QString::fromUtf8(f.X), QString::fromUtf8(f.Z));
        EXPECT_DOUBLE_EQ(m_.node.at(1).x, f.x) << f.X;
        EXPECT_DOUBLE_EQ(m_.node.at(1).z, f.z) << f.Z;
        // The refresh ran: selection cleared, the bar follows the node.
        EXPECT_EQ(m_.selectedNodeID, -1);
        EXPECT_DOUBLE_EQ(m_.beams.at(0).length, std::hypot(f.x, f.z));
    }
    EXPECT_TRUE(dialog_.meldungen().isEmpty());
    EXPECT_TRUE(m_.UndoListe.empty());  // not recorded
}

TEST_F(KnotenPosition, LeereFelderWerdenAbgewiesenXZuerst) {
    // Blanks and tabs alone count as empty. With both fields empty only X is reported.
    const struct {
        const char* X;
        const char* Z;
        QString meldung;
    } faelle[] = {
        {"", "", kUngültigX}, {"   ", "5", kUngültigX}, {"5", "", kUngültigZ}, {"5", " \t", kUngültigZ},
    };
    const KnotenMap vorher = m_.node;
    for (const auto& f : faelle) {
        dialog_.leeren();
        m_.selectedNodeID = 1;
        KnotenPositionÄndern(m_, QString::fromUtf8(f.X), QString::fromUtf8(f.Z));
        EXPECT_EQ(dialog_.meldungen(), QStringList{f.meldung}) << f.X << "|" << f.Z;
        EXPECT_EQ(m_.node, vorher);
        EXPECT_EQ(m_.selectedNodeID, 1);  // no refresh
    }
}

TEST_F(KnotenPosition, UnbrauchbareZahlenUndRasterWerdenAbgewiesen) {
    const KnotenMap vorher = m_.node;
    // 400 nines are beyond the range of a double and read as infinity, which must not reach the
    // node.
    KnotenPositionÄndern(m_, QString(400, u'9'), QStringLiteral("1"));
    KnotenPositionÄndern(m_, QStringLiteral("1"), QStringLiteral("-") + QString(400, u'9'));
    // This one is finite and still refused, for its size.
    KnotenPositionÄndern(m_, QStringLiteral("2000000000000"), QStringLiteral("1"));
    // Raster is the divisor on the way back, so zero and negative values are refused even with
    // good texts.
    m_.Raster = 0;
    KnotenPositionÄndern(m_, QStringLiteral("1"), QStringLiteral("1"));
    m_.Raster = -5;
    KnotenPositionÄndern(m_, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(dialog_.meldungen(), (QStringList{kUngültigX, kUngültigZ, kUngültigX, kRasterUngültig, kRasterUngültig}));
    EXPECT_EQ(m_.node, vorher);
    for (const auto& [id, k] : m_.node) EXPECT_TRUE(std::isfinite(k.x) && std::isfinite(k.z));
}

TEST_F(KnotenPosition, FehlerInDerAktualisierungWirdGemeldet) {
    // The redraw hook runs within the refresh, so its exception comes up inside
    // KnotenPositionÄndern. It must end there as a message with the exception's text and not reach
    // the caller.
    m_.neuZeichnen = [] { throw std::runtime_error("Leinwand weg"); };
    KnotenPositionÄndern(m_, QStringLiteral("100"), QStringLiteral("0"));
    EXPECT_EQ(dialog_.meldungen(), QStringList{kFehlerAufgetreten + QStringLiteral("Leinwand weg")});
}

TEST_F(KnotenPosition, UnveraendertUebernommenBleibtEinRasterknotenStehen) {
    for (qint64 raster : {1, 3, 25, 100, 1000}) {
        m_.Raster = raster;
        m_.node.at(1).x = 120;
        m_.node.at(1).z = -280;
        m_.selectedNodeID = 1;
        const auto texte = KnotenPositionAnzeigen(m_);
        ASSERT_TRUE(texte.has_value());
        KnotenPositionÄndern(m_, texte->x, texte->z);
        // Two decimals are off by at most 0.005 cm, which is 0.005 * 40 / raster in drawing units:
        // 0.2 at a Raster of 1, 0.002 at 100. The 1e-9 covers floating-point error.
        EXPECT_NEAR(m_.node.at(1).x, 120, 0.005 * 40 / raster + 1e-9) << raster;
        EXPECT_NEAR(m_.node.at(1).z, -280, 0.005 * 40 / raster + 1e-9) << raster;
    }
}

}  // namespace
