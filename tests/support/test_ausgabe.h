#pragma once

#include <QDir>
#include <QString>

// Directory for pictures that a person may look at: STAVORA_TEST_OUT, else build/test-bilder.
inline QString TestAusgabeOrdner() {
    QString ordner = qEnvironmentVariable("STAVORA_TEST_OUT");
    if (ordner.isEmpty()) ordner = QStringLiteral(STAVORA_TEST_BILDER);
    QDir().mkpath(ordner);
    return ordner;
}
