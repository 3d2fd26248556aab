/*
 * Keeps the drawing's colour table in step with a small text file and falls back to built-in lines
 * when that file cannot be read. Built-in defaults and file lines take the same route: each is a
 * text line that LiesFarbZeile parses into m.ZeichenFarben, so both obey one set of parsing rules.
 * LadeZeichenFarben clears the table, creates the file if it is absent, then reads it. Drawing
 * code looks colours up through HoleZeichenFarbe and passes a fallback for a name the table lacks.
 */
#include "drawing/zeichen_farben.h"

#include "model/farbe.h"
#include "model/stavora_modell.h"
#include "model/zahlen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

const std::vector<std::pair<QString, QString>>& StandardFarbZeilen() {
    static const std::vector<std::pair<QString, QString>> zeilen = {
        {QStringLiteral("Hintergrund"), QStringLiteral("245 245 235 0")},
        {QStringLiteral("Raster"), QStringLiteral("210 200 180 0")},
        {QStringLiteral("ZugStab"), QStringLiteral("107 188 200 0")},
        {QStringLiteral("DruckStab"), QStringLiteral("255 106 97 0")},
        {QStringLiteral("NeutralStab"), QStringLiteral("160 154 150 0")},
        {QStringLiteral("KnotenStandard"), QStringLiteral("200 190 185 0")},
        {QStringLiteral("KnotenRand"), QStringLiteral("73 68 65 0")},
        {QStringLiteral("KnotenAktiv"), QStringLiteral("255 205 0 128")},
        {QStringLiteral("KnotenDrehpunkt"), QStringLiteral("180 100 255 100")},
        {QStringLiteral("LagerFüllung"), QStringLiteral("160 154 150 0")},
        {QStringLiteral("LagerRand"), QStringLiteral("73 68 65 0")},
        {QStringLiteral("RolleFüllung"), QStringLiteral("255 255 255 0")},
        {QStringLiteral("RolleRand"), QStringLiteral("73 68 65 0")},
        {QStringLiteral("Pfeil"), QStringLiteral("0 0 0 0")},
        {QStringLiteral("Hilfslinie"), QStringLiteral("218 210 205 0")},
        {QStringLiteral("Winkelbogen"), QStringLiteral("174 214 241 0")},
        {QStringLiteral("ZoomBox"), QStringLiteral("132 125 120 0")},
        {QStringLiteral("KnotenUngleichgewicht"), QStringLiteral("247 220 111 0")},
        {QStringLiteral("KnotenGleichgewicht"), QStringLiteral("214 239 152 0")},
    };
    return zeilen;
}

namespace {

// Turns an unparsable value into 0, so that one bad number does not cost the whole line.
double liesWert(const QString& text) {
    const auto zahl = LiesZahl(text);
    return zahl ? *zahl : 0.0;
}

QByteArray standardDateiInhalt() {
    QByteArray inhalt = QByteArray(kFarbdateiKopf) + "\r\n";
    for (const auto& [name, werte] : StandardFarbZeilen()) inhalt += (name + u',' + werte).toUtf8() + "\r\n";
    return inhalt;
}

void ladeStandardFarben(StavoraModell& m) {
    m.ZeichenFarben.clear();
    for (const auto& [name, werte] : StandardFarbZeilen()) LiesFarbZeile(m, name + u',' + werte);
}

// Reads an existing file; false when it cannot be opened.
bool liesDatei(StavoraModell& m, const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(datei.readAll());
    // Splitting at LF leaves the CR of a CR LF on the line; the trimming in LiesFarbZeile removes
    // it. The empty piece after the last line break has no comma and is skipped.
    const QStringList zeilen = text.split(u'\n');
    // The first line is the header, whatever it holds.
    for (qsizetype i = 1; i < zeilen.size(); ++i) LiesFarbZeile(m, zeilen[i]);
    // True even if no line gave a colour: an empty or header-only file leaves the table empty, and
    // lookups then use the caller's fallback.
    return true;
}

// Writes the defaults next to the target and renames them into place. The rename refuses an
// existing target, so a file that appeared meanwhile stays as it is.
void schreibeStandardDatei(const QString& ordner, const QString& pfad) {
    QTemporaryFile temp(QDir(ordner).filePath(QStringLiteral("farben.csv.XXXXXX")));
    if (!temp.open()) return;
    const QByteArray inhalt = standardDateiInhalt();
    // A short write or a failed flush returns before the rename, and the destructor deletes the
    // temporary file.
    if (temp.write(inhalt) != inhalt.size() || !temp.flush()) return;
    // Temporary files are created for the owner alone; others get read access here, before the
    // file takes its final name.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    temp.close();
    // After a successful rename the object refers to the final file, so auto-removal must be off
    // or the destructor would delete it.
    if (temp.rename(pfad)) temp.setAutoRemove(false);
}

}  // namespace

bool LiesFarbZeile(StavoraModell& m, const QString& zeile) {
    const QStringList stuecke = zeile.split(u',', Qt::KeepEmptyParts);
    if (stuecke.size() < 2) return false;
    const QString name = stuecke[0].trimmed();
    const QStringList werte = stuecke[1].trimmed().split(u' ', Qt::KeepEmptyParts);
    if (werte.size() < 3) return false;
    const double transparenz = werte.size() == 4 ? liesWert(werte[3]) : 0.0;
    // A name that occurs twice keeps the colour of its later line.
    m.ZeichenFarben.insert_or_assign(
        name, FarbeMitTransparenz(liesWert(werte[0]), liesWert(werte[1]), liesWert(werte[2]), transparenz));
    return true;
}

void LadeZeichenFarben(StavoraModell& m, const QString& ordner) {
    m.ZeichenFarben.clear();
    // An empty folder name would make QDir point at the current directory.
    if (ordner.isEmpty()) {
        ladeStandardFarben(m);
        return;
    }
    const QString pfad = QDir(ordner).filePath(QString::fromLatin1(kFarbdateiName));
    if (!QFileInfo::exists(pfad)) schreibeStandardDatei(ordner, pfad);
    // Read at most once; what cannot be read leaves the defaults from memory.
    if (!liesDatei(m, pfad)) ladeStandardFarben(m);
}

QColor HoleZeichenFarbe(const StavoraModell& m, const QString& name, const QColor& fallback) {
    const QColor* farbe = m.ZeichenFarben.find(name);
    return farbe ? *farbe : fallback;
}
