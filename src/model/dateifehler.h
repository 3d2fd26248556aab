#pragma once

#include <QString>

class QFileDevice;

// The reason of a failed file operation in German, for the messages of opening, saving
// and the PDF export (Qt's own error texts are English).
QString DateifehlerGrund(const QFileDevice& datei);
