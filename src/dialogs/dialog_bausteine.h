#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Controls of the dialogs. A field is white with black text and a mid grey placeholder,
// whatever the desktop's colour scheme; a label stands on the background that the desktop
// gives the dialog and takes the desktop's text colour with it.
QLineEdit* NeuesFeld(QWidget* eltern, const QString& name, const QString& hinweis = {});
QLabel* NeuesLabel(QWidget* eltern, const QString& name, const QString& text);
