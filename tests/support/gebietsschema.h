#pragma once

#include <QLocale>

// Makes `lokal` the default locale (what QLocale() gives) for one scope and puts the one
// before back at its end, whatever the environment's LANG.
class Gebietsschema {
public:
    explicit Gebietsschema(const QLocale& lokal) { QLocale::setDefault(lokal); }
    ~Gebietsschema() { QLocale::setDefault(vorher_); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;

    static QLocale Deutsch() { return QLocale(QLocale::German, QLocale::Germany); }

private:
    QLocale vorher_;
};
