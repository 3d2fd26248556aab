#include "dialogs/dialog_bausteine.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit* NeuesFeld(QWidget* eltern, const QString& name, const QString& hinweis) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    QPalette pal = feld->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    feld->setPalette(pal);
    if (!hinweis.isEmpty()) feld->setPlaceholderText(hinweis);
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

QLabel* NeuesLabel(QWidget* eltern, const QString& name, const QString& text) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label->setPalette(pal);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
