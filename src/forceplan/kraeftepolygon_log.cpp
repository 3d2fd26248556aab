/*
 * Defines the log category; its QtInfoMsg threshold silences qCDebug lines by default but lets
 * warnings through.
 */
#include "forceplan/kraeftepolygon_log.h"

Q_LOGGING_CATEGORY(kraeftepolygonLog, "stavora.kraeftepolygon", QtInfoMsg)
