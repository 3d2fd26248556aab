/*
 * Checks the functions that supply the toolbar pictures. An accessor passes its file name to the
 * installed opener, keeps the picture after a success and returns that one from then on. The
 * opener and the kept pictures are shared by the whole process, so the fixture clears the pictures
 * before a test and resets both afterwards.
 */
#include "app/toolbar_bilder.h"
#include "app/toolbar_symbole.h"
#include "test_anwendung.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using Zugriff = QPixmap (*)();

struct Bild {
    Zugriff zugriff;
    const char* datei;
};

// The order matters: the opener test calls the accessors in this sequence and compares the
// recorded names by index.
const Bild kBilder[] = {
    {accessories_calculator_accessories_calculator, "accessories_calculator_accessories_calculator.png"},
    {edit_find_replace_edit_find_replace, "edit_find_replace_edit_find_replace.png"},
    {office_x_office_drawing_drawing, "office_x_office_drawing_drawing.png"},
    {document_open_document_open, "document_open_document_open.png"},
    {floppy_media_floppy_media, "floppy_media_floppy_media.png"},
    {edit_clear_clear_edit, "edit_clear_clear_edit.png"},
    {add_add_list_list, "add_add_list_list.png"},
    {template_drawing_x_office_drawing_office_template, "template_drawing_x_office_drawing_office_template.png"},
    {search_search_system_system, "search_search_system_system.png"},
    {preferences_system_preferences_system, "preferences_system_preferences_system.png"},
    {surprise_face_face_surprise, "surprise_face_face_surprise.png"},
    {text_x_generic_generic_text, "text_x_generic_generic_text.png"},
};

class ToolbarBilderTest : public GuiTest {
protected:
    // Pictures kept from earlier use would bypass a test's opener and spoil its counts.
    void SetUp() override { VergissToolbarBilder(); }
    void TearDown() override {
        // The test openers capture local variables by reference. Those are gone by now, so a later
        // accessor call must not reach such an opener.
        SetzeBildÖffner({});
        VergissToolbarBilder();
    }
};

}  // namespace

TEST_F(ToolbarBilderTest, EveryPictureIsDrawnAtItsSizeAndDiffersFromTheOthers) {
    // Equal pictures collapse into one element, so twelve elements at the end mean that no two of
    // the twelve are alike.
    std::set<QByteArray> inhalte;
    for (const Bild& b : kBilder) {
        SCOPED_TRACE(b.datei);
        const QPixmap bild = b.zugriff();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(ToolbarSymbolGröße, ToolbarSymbolGröße));
        // One common format makes the bytes comparable; with four bytes per pixel the rows have no
        // padding that could differ by chance.
        const QImage pixel = bild.toImage().convertToFormat(QImage::Format_ARGB32);
        // Counts pixels that are more than about half opaque, so faint edges do not count as
        // drawing.
        int deckend = 0;
        for (int y = 0; y < pixel.height(); ++y)
            for (int x = 0; x < pixel.width(); ++x)
                if (qAlpha(pixel.pixel(x, y)) > 128) ++deckend;
        // A picture, not an empty or a filled square.
        EXPECT_GT(deckend, 100);
        EXPECT_LT(deckend, 32 * 32);
        // QByteArray copies the bytes, since pixel ends with this pass of the loop.
        inhalte.insert(QByteArray(reinterpret_cast<const char*>(pixel.constBits()), pixel.sizeInBytes()));
    }
    EXPECT_EQ(inhalte.size(), std::size(kBilder));
    EXPECT_TRUE(ZeichneToolbarSymbol(QStringLiteral("gibt_es_nicht.png")).isNull());
}

TEST_F(ToolbarBilderTest, EachAccessorOpensItsOwnFileOnceAndKeepsThePicture) {
    QStringList geöffnet;
    SetzeBildÖffner([&](const QStringList& dateien) {
        // Joining the names exposes an accessor that asks for more than one file: the result would
        // contain a '|' and match no row.
        geöffnet << dateien.join(QLatin1Char('|'));
        return ZeichneToolbarSymbol(dateien.front());
    });
    for (const Bild& b : kBilder) {
        const QPixmap erstes = b.zugriff();
        const QPixmap zweites = b.zugriff();
        // Equal cache keys mean the same pixmap data; a picture drawn a second time would have a
        // new key.
        EXPECT_EQ(erstes.cacheKey(), zweites.cacheKey()) << b.datei;
    }
    // Twenty-four calls may cause just twelve openings.
    ASSERT_EQ(geöffnet.size(), int(std::size(kBilder)));
    for (int i = 0; i < geöffnet.size(); ++i) EXPECT_EQ(geöffnet[i], QString::fromUtf8(kBilder[i].datei));
}

TEST_F(ToolbarBilderTest, AFailedOpenKeepsNothingAndIsTriedAgain) {
    int versuche = 0;
    // The first attempt returns a null picture, the second throws, and from the third on a real
    // one is drawn.
    SetzeBildÖffner([&](const QStringList& dateien) -> QPixmap {
        ++versuche;
        if (versuche == 1) return QPixmap();
        if (versuche == 2) throw std::runtime_error("Bild nicht lesbar");
        return ZeichneToolbarSymbol(dateien.front());
    });
    EXPECT_TRUE(floppy_media_floppy_media().isNull());
    EXPECT_THROW(floppy_media_floppy_media(), std::runtime_error);
    EXPECT_FALSE(floppy_media_floppy_media().isNull());
    EXPECT_FALSE(floppy_media_floppy_media().isNull());
    // Four calls but three attempts: neither failure was kept, and the fourth call was served from
    // the stored picture.
    EXPECT_EQ(versuche, 3);
}
