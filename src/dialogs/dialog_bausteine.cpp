/*
 * Builds the input fields and labels the dialogs share. Each control is a child of the given
 * eltern, which deletes it; its geometry, event filters and tab order are left to the calling
 * dialog.
 */
#include "dialogs/dialog_bausteine.h"

#include "widgets/eigene_farben.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit* NeuesFeld(QWidget* eltern, const QString& name, const QString& hinweis) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    SetzeEigeneFarben(*feld, QColor(255, 255, 255));
    if (!hinweis.isEmpty()) feld->setPlaceholderText(hinweis);
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

QLabel* NeuesLabel(QWidget* eltern, const QString& name, const QString& text) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
