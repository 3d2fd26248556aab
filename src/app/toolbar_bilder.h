#pragma once

#include <QPixmap>
#include <QStringList>

#include <functional>

// The twelve toolbar pictures. Each accessor opens its picture "<own name>.png" from the
// application's pictures on the first call, keeps it and returns the same picture from then
// on; a call while none is kept (the open gave a null picture) opens it again. Errors of the
// open pass to the caller.
QPixmap accessories_calculator_accessories_calculator();
QPixmap edit_find_replace_edit_find_replace();
QPixmap office_x_office_drawing_drawing();
QPixmap document_open_document_open();
QPixmap floppy_media_floppy_media();
QPixmap edit_clear_clear_edit();
QPixmap add_add_list_list();
QPixmap template_drawing_x_office_drawing_office_template();
QPixmap search_search_system_system();
QPixmap preferences_system_preferences_system();
QPixmap surprise_face_face_surprise();
QPixmap text_x_generic_generic_text();

// Opens one picture of the application by file name (a list of one name). The application's
// pictures are drawn by its own code (toolbar_symbole.h); an unknown name gives a null picture.
QPixmap PictureOpenFilesFromApp(const QStringList& dateien);

// Replaces the opener (tests); an empty function restores the built-in one.
void SetzeBildÖffner(std::function<QPixmap(const QStringList&)> öffner);
// Forgets every kept picture (tests).
void VergissToolbarBilder();
