/*
 * Provokes three failed opens in a temporary folder and checks the German reason that
 * DateifehlerGrund derives from the file object afterwards.
 */
#include "model/dateifehler.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

TEST(Dateifehler, NenntDenGrundAufDeutsch) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());

    QSaveFile ohneOrdner(ordner.filePath(QStringLiteral("fehlt/x.stvr")));
    EXPECT_FALSE(ohneOrdner.open(QIODevice::WriteOnly));
    // The message names the missing folder, not the file that was to be saved in it.
    EXPECT_EQ(DateifehlerGrund(ohneOrdner), QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(ordner.filePath("fehlt")));

    QFile fehlt(ordner.filePath(QStringLiteral("fehlt.stvr")));
    EXPECT_FALSE(fehlt.open(QIODevice::ReadOnly));
    EXPECT_EQ(DateifehlerGrund(fehlt), QStringLiteral("Die Datei „fehlt.stvr“ konnte nicht geöffnet werden."));

    // An existing folder opened as a file.
    QFile istOrdner(ordner.path());
    EXPECT_FALSE(istOrdner.open(QIODevice::WriteOnly));
    EXPECT_TRUE(DateifehlerGrund(istOrdner).endsWith(QStringLiteral("ist ein Ordner, keine Datei.")));
}
