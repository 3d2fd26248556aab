/*
 * Renders the application icon at three sizes, probes two pixels of each image, and saves a larger
 * copy to look at.
 */
#include "app/anwendungssymbol.h"
#include "test_anwendung.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST_F(GuiTest, ApplicationSymbolComesInTheUsualSizesAndIsTheWindowIcon) {
    const QIcon symbol = Anwendungssymbol();
    ASSERT_FALSE(symbol.isNull());
    for (int größe : {16, 32, 64}) {
        const QImage bild = symbol.pixmap(größe, größe).toImage();
        // QIcon may hand out a smaller pixmap than asked for, so the size is compared exactly.
        EXPECT_EQ(bild.size(), QSize(größe, größe));
        // Opaque in the middle of the tile, transparent in the rounded corner.
        EXPECT_EQ(bild.pixelColor(größe / 2, größe / 2).alpha(), 255);
        EXPECT_EQ(bild.pixelColor(0, 0).alpha(), 0);
    }
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    symbol.pixmap(128, 128).save(TestAusgabeOrdner() + QStringLiteral("/anwendungssymbol.png"));
}
