/*
 * Keeps twelve pictures in a table of slots and fills a slot when its picture is first asked for.
 * An accessor passes its fixed index to hole, which returns the kept picture or opens it by file
 * name. Opening goes through a replaceable function and falls back to drawing the picture in code.
 */
#include "app/toolbar_bilder.h"

#include "app/toolbar_symbole.h"

#include <optional>

namespace {

// A static inside a function is built on first use, so it is ready even if another file's static
// initialiser calls in early. The returned reference serves both reading and replacing.
std::function<QPixmap(const QStringList&)>& öffner() {
    static std::function<QPixmap(const QStringList&)> f;
    return f;
}

// One slot per picture; a kept picture is never opened again.
// (std::optional: a QPixmap may not be made before the application object.)
struct Bildfach {
    const char* datei;
    std::optional<QPixmap> pic;
};

// The position is the key: the accessors below use fixed numbers, so reordering these entries
// would hand out wrong pictures.
Bildfach fächer[] = {
    {"accessories_calculator_accessories_calculator.png", std::nullopt},
    {"edit_find_replace_edit_find_replace.png", std::nullopt},
    {"office_x_office_drawing_drawing.png", std::nullopt},
    {"document_open_document_open.png", std::nullopt},
    {"floppy_media_floppy_media.png", std::nullopt},
    {"edit_clear_clear_edit.png", std::nullopt},
    {"add_add_list_list.png", std::nullopt},
    {"template_drawing_x_office_drawing_office_template.png", std::nullopt},
    {"search_search_system_system.png", std::nullopt},
    {"preferences_system_preferences_system.png", std::nullopt},
    {"surprise_face_face_surprise.png", std::nullopt},
    {"text_x_generic_generic_text.png", std::nullopt},
};

QPixmap hole(int i) {
    Bildfach& fach = fächer[i];
    if (fach.pic) return *fach.pic;
    QPixmap bild = PictureOpenFilesFromApp(QStringList{QString::fromLatin1(fach.datei)});
    // A null picture is not kept, so the next call tries again. The same holds if the opener
    // throws, since the slot is filled only after it has returned.
    if (!bild.isNull()) fach.pic = bild;
    return bild;
}

}  // namespace

QPixmap PictureOpenFilesFromApp(const QStringList& dateien) {
    // A replacement opener gets the list unchanged. The built-in drawing takes exactly one name;
    // an empty or longer list gives a null picture.
    if (öffner()) return öffner()(dateien);
    return dateien.size() == 1 ? ZeichneToolbarSymbol(dateien.front()) : QPixmap();
}

void SetzeBildÖffner(std::function<QPixmap(const QStringList&)> f) {
    // Pictures already kept stay as they are. The new opener is asked for them only after
    // VergissToolbarBilder.
    öffner() = std::move(f);
}

void VergissToolbarBilder() {
    for (Bildfach& fach : fächer) fach.pic.reset();
}

QPixmap accessories_calculator_accessories_calculator() { return hole(0); }
QPixmap edit_find_replace_edit_find_replace() { return hole(1); }
QPixmap office_x_office_drawing_drawing() { return hole(2); }
QPixmap document_open_document_open() { return hole(3); }
QPixmap floppy_media_floppy_media() { return hole(4); }
QPixmap edit_clear_clear_edit() { return hole(5); }
QPixmap add_add_list_list() { return hole(6); }
QPixmap template_drawing_x_office_drawing_office_template() { return hole(7); }
QPixmap search_search_system_system() { return hole(8); }
QPixmap preferences_system_preferences_system() { return hole(9); }
QPixmap surprise_face_face_surprise() { return hole(10); }
QPixmap text_x_generic_generic_text() { return hole(11); }
