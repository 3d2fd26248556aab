#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the force polygon search. Off by default (one line per corner of
// every solution would flood the console); switch on with
// QT_LOGGING_RULES="stavora.kraeftepolygon.debug=true".
Q_DECLARE_LOGGING_CATEGORY(kraeftepolygonLog)
