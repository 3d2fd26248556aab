#pragma once

#include "forceplan/kraeftepolygon_log.h"

#include <QLoggingCategory>
#include <QStringList>

// Collects the diagnostic lines of the force polygon search while it lives (the category
// is switched on for that time only).
class Protokoll {
public:
    Protokoll() {
        zeilen_().clear();
        kategorie().setEnabled(QtDebugMsg, true);
        alt_ = qInstallMessageHandler(&Sammle);
    }
    ~Protokoll() {
        qInstallMessageHandler(alt_);
        kategorie().setEnabled(QtDebugMsg, false);
    }
    Protokoll(const Protokoll&) = delete;
    Protokoll& operator=(const Protokoll&) = delete;

    // The lines written since the last call.
    QStringList zeilen() {
        QStringList z = zeilen_();
        zeilen_().clear();
        return z;
    }

private:
    static QLoggingCategory& kategorie() { return const_cast<QLoggingCategory&>(kraeftepolygonLog()); }
    static QStringList& zeilen_() {
        static QStringList z;
        return z;
    }
    static void Sammle(QtMsgType, const QMessageLogContext& ctx, const QString& text) {
        if (ctx.category && qstrcmp(ctx.category, kraeftepolygonLog().categoryName()) == 0) zeilen_() << text;
    }
    QtMessageHandler alt_ = nullptr;
};
