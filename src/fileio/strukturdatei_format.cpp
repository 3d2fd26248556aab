/*
 * Turns the model, which it only reads, into the content of a structure file. The text is built in
 * the order nodes, bars, settings, and the nodes must come first because the reader passes over a
 * bar whose nodes it has not met yet. Numbers go through ZahlAlsDateiText and free texts through
 * DateiTauglicherText, so that no field holds a separator; the finished text is then encoded as a
 * whole.
 */
#include "fileio/strukturdatei_format.h"

#include "model/stavora_modell.h"

#include <QByteArray>

#include <cmath>

namespace {
const QString kZeilenende = QStringLiteral("\r\n");
}  // namespace

QString ZahlAlsDateiText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    QString text = QString::number(value, 'f', 14);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // A tiny negative value such as -1e-20 prints as "-0.00000000000000" and is cut down to "-0"
    // above.
    if (text == QLatin1String("-0")) return QStringLiteral("0");
    return text;
}

QString DateiTauglicherText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('|')) continue;
        if (c.category() == QChar::Other_Control) continue;
        out.append(c);
    }
    return out;
}

QString ErstelleStrukturText(const StavoraModell& m) {
    QString text;
    text += kKnotenKopfzeile + kZeilenende;
    for (const auto& [id, knoten] : m.node) {
        // A node without loads, support or name keeps its empty fields, as in "3,160,-120,,,", so
        // the position of each field stays fixed.
        QStringList lasten;
        for (const KraftDaten& kraft : knoten.forces) {
            lasten << QString::number(kraft.id) + QLatin1Char('|') + ZahlAlsDateiText(kraft.magnitude) +
                          QLatin1Char('|') + ZahlAlsDateiText(kraft.angle) + QLatin1Char('|') +
                          DateiTauglicherText(kraft.name);
        }
        text += QString::number(id) + QLatin1Char(',') + ZahlAlsDateiText(knoten.x) + QLatin1Char(',') +
                ZahlAlsDateiText(knoten.z) + QLatin1Char(',') + DateiTauglicherText(knoten.support) +
                QLatin1Char(',') + lasten.join(QLatin1Char(';')) + QLatin1Char(',') +
                DateiTauglicherText(knoten.name.value_or(QString())) + kZeilenende;
    }
    text += kZeilenende + kStabKopfzeile + kZeilenende;
    // The computed results, force and isNullBeam, are not written, so a bar read back has neither.
    for (const auto& [id, stab] : m.beams) {
        text += QString::number(id) + QLatin1Char(',') + QString::number(stab.node1) + QLatin1Char(',') +
                QString::number(stab.node2) + QLatin1Char(',') + ZahlAlsDateiText(stab.length) +
                QLatin1Char(',') + ZahlAlsDateiText(stab.angle) + QLatin1Char(',') +
                DateiTauglicherText(stab.name.value_or(QString())) + kZeilenende;
    }
    text += kZeilenende + kEinstellungenZeile + kZeilenende;
    text += kRasterSchluessel + QLatin1Char(',') + QString::number(m.Raster) + kZeilenende;
    return text;
}

QByteArray ErstelleStrukturDateiInhalt(const StavoraModell& m) {
    return ErstelleStrukturText(m).toUtf8().toBase64() + QByteArrayLiteral("\r\n");
}
