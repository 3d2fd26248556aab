#pragma once

#include <QApplication>
#include <QFont>

// The application's font at the given point size while the guard lives (as on a desktop with
// a larger font); the font before comes back after it. 0 keeps the font as it is.
class AnwendungsSchrift {
public:
    explicit AnwendungsSchrift(double punkte) : vorher_(QApplication::font()) {
        if (punkte <= 0) return;
        QFont schrift = vorher_;
        schrift.setPointSizeF(punkte);
        QApplication::setFont(schrift);
    }
    ~AnwendungsSchrift() { QApplication::setFont(vorher_); }
    AnwendungsSchrift(const AnwendungsSchrift&) = delete;
    AnwendungsSchrift& operator=(const AnwendungsSchrift&) = delete;

private:
    QFont vorher_;
};
