/*
 * Sets three palette roles; the widget overload applies them to a copy of the field's palette and
 * hands that back through setPalette.
 */
#include "widgets/eigene_farben.h"

#include <QPalette>
#include <QWidget>

void SetzeEigeneFarben(QPalette& farben, const QColor& grund) {
    farben.setColor(QPalette::Base, grund);
    farben.setColor(QPalette::Text, kEigeneSchrift);
    farben.setColor(QPalette::PlaceholderText, kEigenerPlatzhalter);
}

void SetzeEigeneFarben(QWidget& feld, const QColor& grund) {
    QPalette farben = feld.palette();
    SetzeEigeneFarben(farben, grund);
    feld.setPalette(farben);
}
