#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Controls of the dialogs: black on white, whatever the desktop's colour scheme.
QLineEdit* NeuesFeld(QWidget* eltern, const QString& name, const QString& hinweis = {});
QLabel* NeuesLabel(QWidget* eltern, const QString& name, const QString& text);
