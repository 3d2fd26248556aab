/*
 * Feeds damaged structure files to the reader and expects a usable result or a refusal. One test
 * garbles the plain text at random and has ErwarteGültig check each reading. The other cuts the
 * encoded file at every length and imports it from disk, where a dialog message marks a refusal
 * that must leave the model as it was.
 */
#include "fileio/datei_importieren.h"
#include "fileio/strukturdatei_format.h"
#include "fileio/strukturtext_lesen.h"
#include "strukturdatei_hilfen.h"
#include "support/skript_dialog.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace strukturtest;

namespace {

// Whatever the reader accepts keeps to the limits the rest of the program relies on.
void ErwarteGültig(const StrukturLeseErgebnis& e, const QString& text) {
    // Exactly one of structure and error text must be present. A failed ASSERT leaves only this
    // helper, so the mutation loop goes on.
    ASSERT_NE(e.struktur.has_value(), !e.fehler.isEmpty()) << text.toStdString();
    if (!e.struktur) return;
    for (const auto& [id, k] : e.struktur->node) {
        EXPECT_TRUE(id >= 0 && id <= kGroessteDateiID);
        EXPECT_TRUE(std::isfinite(k.x) && std::isfinite(k.z));
        for (const KraftDaten& f : k.forces) {
            EXPECT_TRUE(f.id >= 0 && f.id <= kGroessteDateiID);
            EXPECT_TRUE(std::isfinite(f.magnitude) && std::isfinite(f.angle));
        }
    }
    for (const auto& [id, s] : e.struktur->beams) {
        EXPECT_TRUE(id >= 0 && id <= kGroessteDateiID);
        EXPECT_TRUE(e.struktur->node.contains(s.node1) && e.struktur->node.contains(s.node2));
    }
    if (e.struktur->Raster) {
        EXPECT_TRUE(*e.struktur->Raster >= 1 && *e.struktur->Raster <= 100000);
    }
}

}  // namespace

TEST(StrukturtextStoerung, MutatedTextsAreReadWithinLimitsOrRefused) {
    StavoraModell m;
    BaueDreieck(m);
    const QString original = ErstelleStrukturText(m);
    const QString zeichen = QStringLiteral(",;|\r\n-.e9 0xnN\x01Ä");
    // The fixed seed brings up the same mutations in each run, so a failure can be repeated.
    QRandomGenerator zufall(4711);
    for (int runde = 0; runde < 2000; ++runde) {
        QString text = original;
        const int aenderungen = 1 + zufall.bounded(6);
        for (int i = 0; i < aenderungen; ++i) {
            const int pos = zufall.bounded(static_cast<int>(text.size()));
            const QChar c = zeichen[zufall.bounded(static_cast<int>(zeichen.size()))];
            switch (zufall.bounded(3)) {
                case 0: text[pos] = c; break;
                case 1: text.insert(pos, c); break;
                default: text.remove(pos, 1 + zufall.bounded(8)); break;
            }
        }
        ErwarteGültig(LiesStrukturText(text), text);
    }
}

TEST(StrukturtextStoerung, EveryTruncationOfAFileIsReadOrRefusedWithoutHarm) {
    StavoraModell quelle;
    BaueDreieck(quelle);
    const QByteArray datei = ErstelleStrukturDateiInhalt(quelle);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("kurz.stvr"));

    SkriptDialog dialog;
    StavoraModell m(&dialog);
    // The last pass takes the full length, and the checks after the loop rely on the state it
    // leaves.
    for (qsizetype laenge = 0; laenge <= datei.size(); ++laenge) {
        m.node.clear();
        m.beams.clear();
        // Node 42 and grid 5 do not occur in the triangle, which has nodes 0 to 2 and grid 100, so
        // they show whether the import replaced the model.
        m.node.insert_or_assign(42, Knoten(40, 40));
        m.Raster = 5;
        dialog.leeren();
        {
            // Leaving this block closes the file, so its bytes are flushed before the import opens
            // it.
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(datei.left(laenge));
        }
        DateiImportieren(m, pfad);
        if (!dialog.meldungen().isEmpty()) {
            EXPECT_EQ(m.node.keys(), (std::vector<qint64>{42})) << laenge;
            EXPECT_EQ(m.Raster, 5);
        } else {
            EXPECT_FALSE(m.node.contains(42)) << laenge;
        }
    }
    // The whole file reads back completely.
    EXPECT_TRUE(dialog.meldungen().isEmpty());
    EXPECT_EQ(m.beams.size(), 3u);
    EXPECT_EQ(m.Raster, 100);
}
