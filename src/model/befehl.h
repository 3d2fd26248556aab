#pragma once

#include <QString>
#include <QtGlobal>

// One recorded addition, so that it can be undone and redone. Only the keys of its "typ"
// carry meaning; the others keep their defaults (which are the redo defaults).
struct Befehl {
    QString typ;  // "KnotenHinzufügen", "StabHinzufügen", "KraftHinzufügen", "LagerHinzufügen"

    qint64 nodeID = -1;
    double x = 0.0;
    double z = 0.0;

    qint64 beamID = -1;
    qint64 node1ID = -1;
    qint64 node2ID = -1;
    double length = 0.0;
    double angle = 0.0;  // bar: stored frame; load: statics frame

    qint64 kraftID = -1;
    double magnitude = 0.0;
    QString name;

    QString supportType;
    QString vorherigeSupportType;  // the kind the node had before this support replaced it

    friend bool operator==(const Befehl&, const Befehl&) = default;
};

inline const QString kBefehlKnoten = QStringLiteral("KnotenHinzufügen");
inline const QString kBefehlStab = QStringLiteral("StabHinzufügen");
inline const QString kBefehlKraft = QStringLiteral("KraftHinzufügen");
inline const QString kBefehlLager = QStringLiteral("LagerHinzufügen");
