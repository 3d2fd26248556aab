/*
 * Parses the decoded structure text line by line into a structure of its own, apart from the
 * model. A header line switches the section, and the section decides which method takes the lines
 * that follow. Lines with too few fields are passed over, while a bad id, coordinate, load
 * magnitude or grid size sets fehler_, which ends the loop at that line. The result therefore
 * holds either a structure or a message, and nothing of a refused text gets out.
 */
#include "fileio/strukturtext_lesen.h"

#include "fileio/strukturdatei_format.h"
#include "model/zahlen.h"

#include <QList>
#include <QStringView>

#include <cmath>

namespace {

enum class Abschnitt { Knoten, Staebe, Einstellungen };

// A number field; what is no finite number reads as 0.
double LiesWert(QStringView feld) {
    const std::optional<double> wert = LiesZahl(feld);
    return wert && std::isfinite(*wert) ? *wert : 0.0;
}

// An id field: a whole number from 0 to kGroessteDateiID ("7", "7.", "7.0"); else nullopt.
std::optional<qint64> LiesID(QStringView feld) {
    const std::optional<double> wert = LiesZahl(feld);
    if (!wert || !std::isfinite(*wert) || std::trunc(*wert) != *wert) return std::nullopt;
    // The range is tested while the value is still a double, since casting one too large for
    // qint64 would be undefined.
    if (*wert < 0.0 || *wert > static_cast<double>(kGroessteDateiID)) return std::nullopt;
    return static_cast<qint64>(*wert);
}

// A field as the message shows it: short, without control characters.
QString ZumZeigen(QStringView feld) { return DateiTauglicherText(feld.trimmed().toString()).left(40); }

// Every CR LF as LF, in one pass: QString's replacement moves the rest of the text again for
// every thousand line ends.
QString OhneCrLf(const QString& text) {
    QString aus(text.size(), Qt::Uninitialized);
    QChar* ziel = aus.data();
    const QChar* quelle = text.constData();
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        // Only a CR directly before an LF is dropped: "a\r\nb" shrinks from 4 characters to 3, and
        // a lone CR stays. As w never passes r, the buffer is large enough, and truncate cuts off
        // the part left unwritten.
        if (quelle[r] == u'\r' && r + 1 < n && quelle[r + 1] == u'\n') continue;
        ziel[w++] = quelle[r];
    }
    aus.truncate(w);
    return aus;
}

// Only the start is compared, so a header whose later columns read differently is still
// recognised.
bool BeginntMit(QStringView zeile, QLatin1String kopf) {
    return zeile.trimmed().startsWith(kopf, Qt::CaseInsensitive);
}

// Lines and fields are views into the text: a large file makes no string per field.
class Leser {
public:
    StrukturLeseErgebnis lies(const QString& text) {
        // The views in zeilen point into this string, so it has to outlive the loop; texts that
        // are kept are copied out with toString.
        const QString ohneCrLf = OhneCrLf(text);
        const QList<QStringView> zeilen = QStringView(ohneCrLf).split(u'\n');

        Abschnitt abschnitt = Abschnitt::Knoten;
        for (qsizetype i = 0; i < zeilen.size() && fehler_.isEmpty(); ++i) {
            // Empty lines count too, so the number in a message matches the line in the decoded
            // text.
            zeilenNummer_ = i + 1;
            const QStringView zeile = zeilen[i];
            const QStringView getrimmt = zeile.trimmed();
            if (getrimmt.isEmpty()) continue;
            if (getrimmt.compare(kStabKopfzeile, Qt::CaseInsensitive) == 0) {
                abschnitt = Abschnitt::Staebe;
                continue;
            }
            if (getrimmt.compare(kEinstellungenZeile, Qt::CaseInsensitive) == 0) {
                abschnitt = Abschnitt::Einstellungen;
                continue;
            }
            // The line is passed on untrimmed, so blanks at the end of a name are kept.
            switch (abschnitt) {
                case Abschnitt::Knoten: knotenZeile(zeile); break;
                case Abschnitt::Staebe: stabZeile(zeile); break;
                case Abschnitt::Einstellungen: einstellungsZeile(zeile); break;
            }
        }

        StrukturLeseErgebnis ergebnis;
        if (!fehler_.isEmpty()) {
            ergebnis.fehler = fehler_;
        } else if (!etwasErkannt_) {
            ergebnis.fehler = QStringLiteral("Die Datei enthält keine Fachwerkdaten.");
        } else {
            ergebnis.struktur = std::move(struktur_);
        }
        return ergebnis;
    }

private:
    void knotenZeile(QStringView zeile) {
        // The header alone counts as recognised, so a file without any node is read as an empty
        // structure instead of being refused.
        if (BeginntMit(zeile, QLatin1String("Knoten-ID"))) {
            etwasErkannt_ = true;
            return;
        }
        const QList<QStringView> felder = zeile.split(u',');
        // Id, coordinates and support are required; loads and name may be missing.
        if (felder.size() < 4) return;
        const std::optional<qint64> id = pruefeID(felder[0], QStringLiteral("Knoten-ID"));
        if (!id) return;

        const std::optional<double> x = pruefeGrenze(felder[1], QStringLiteral("Ungültige X-Koordinate"), QString());
        if (!x) return;
        const std::optional<double> z = pruefeGrenze(felder[2], QStringLiteral("Ungültige Z-Koordinate"), QString());
        if (!z) return;

        KnotenDaten knoten;
        knoten.x = *x;
        knoten.z = *z;
        knoten.support = felder[3].toString();
        if (felder.size() >= 6 && !felder[5].isEmpty()) knoten.name = felder[5].toString();
        if (felder.size() >= 5 && !felder[4].isEmpty()) {
            for (const QStringView eintrag : felder[4].split(u';')) {
                const QList<QStringView> teile = eintrag.split(u'|');
                // An incomplete load is left out and the node's other loads are kept. A bad id or
                // magnitude, in contrast, refuses the whole file.
                if (teile.size() < 4) continue;
                const std::optional<qint64> kraftID = pruefeID(teile[0], QStringLiteral("Kraft-ID"));
                if (!kraftID) return;
                const std::optional<double> betrag =
                    pruefeGrenze(teile[1], QStringLiteral("Ungültiger Kraftbetrag"), QStringLiteral(" kN"));
                if (!betrag) return;
                KraftDaten kraft;
                kraft.id = *kraftID;
                kraft.magnitude = *betrag;
                kraft.angle = LiesWert(teile[2]);
                kraft.name = teile[3].toString();
                knoten.forces.push_back(std::move(kraft));
            }
        }
        // A repeated id replaces the earlier node, which keeps its place.
        struktur_.node.insert_or_assign(*id, std::move(knoten));
        etwasErkannt_ = true;
    }

    void stabZeile(QStringView zeile) {
        if (BeginntMit(zeile, QLatin1String("Stab-ID"))) return;
        const QList<QStringView> felder = zeile.split(u',');
        if (felder.size() < 5) return;
        const std::optional<qint64> id = pruefeID(felder[0], QStringLiteral("Stab-ID"));
        if (!id) return;
        const std::optional<qint64> knoten1 = pruefeID(felder[1], QStringLiteral("Knoten1-ID"));
        if (!knoten1) return;
        const std::optional<qint64> knoten2 = pruefeID(felder[2], QStringLiteral("Knoten2-ID"));
        if (!knoten2) return;
        // A bar to an unknown node is dropped without a message, so the beams never name a node
        // that struktur_ lacks. This also drops a bar that stands before its nodes in the text.
        if (!struktur_.node.contains(*knoten1) || !struktur_.node.contains(*knoten2)) return;

        StabDaten stab;
        stab.node1 = *knoten1;
        stab.node2 = *knoten2;
        stab.length = LiesWert(felder[3]);
        stab.angle = LiesWert(felder[4]);
        if (felder.size() >= 6 && !felder[5].isEmpty()) stab.name = felder[5].toString();
        struktur_.beams.insert_or_assign(*id, std::move(stab));
        etwasErkannt_ = true;
    }

    void einstellungsZeile(QStringView zeile) {
        const QList<QStringView> felder = zeile.split(u',');
        if (felder.size() < 2) return;
        if (felder[0].trimmed().compare(kRasterSchluessel, Qt::CaseInsensitive) != 0) return;
        const std::optional<double> wert = LiesZahl(felder[1]);
        // Truncated toward zero, as a grid size is a whole number of centimetres.
        const double ganz = wert && std::isfinite(*wert) ? std::trunc(*wert) : 0.0;
        // A field without a number has become 0 and is refused here together with real values out
        // of range: "50.9" is taken as 50, "0.5" becomes 0 and fails.
        if (ganz < static_cast<double>(kKleinstesRaster) || ganz > static_cast<double>(kGroesstesRaster)) {
            fehler_ = QStringLiteral("Ungültige Rastergröße „%1“ in Zeile %2 (erlaubt sind 1 bis 100000 cm).")
                          .arg(ZumZeigen(felder[1]), QString::number(zeilenNummer_));
            return;
        }
        struktur_.Raster = static_cast<qint64>(ganz);
        etwasErkannt_ = true;
    }

    // Adds the message to LiesID; art names the field in it. Callers return at once on nullopt, so
    // the first error is the one reported.
    std::optional<qint64> pruefeID(QStringView feld, const QString& art) {
        const std::optional<qint64> id = LiesID(feld);
        if (!id) {
            // All texts go in with one arg call, so a "%3" inside the shown field is not taken for
            // a place marker.
            fehler_ = QStringLiteral("Ungültige %1 „%2“ in Zeile %3 (erlaubt sind ganze Zahlen von 0 bis 999999).")
                          .arg(art, ZumZeigen(feld), QString::number(zeilenNummer_));
        }
        return id;
    }

    // A coordinate or load magnitude beyond the limit of the dialogs, infinite ones included,
    // would overflow the solution; the file is refused. What holds no number reads as 0.
    std::optional<double> pruefeGrenze(QStringView feld, const QString& bezeichnung, const QString& einheit) {
        const std::optional<double> wert = LiesZahl(feld);
        // NaN has to be caught before the comparison below, which is false for it and would refuse
        // the file. Infinity passes on and is refused there.
        if (!wert || std::isnan(*wert)) return 0.0;
        if (std::abs(*wert) <= kGrößterEingabewert) return *wert;
        const QString grenze = QString::number(kGrößterEingabewert, 'f', 0);
        fehler_ = QStringLiteral("%1 „%2“ in Zeile %3 (erlaubt sind Werte von -%4 bis %4%5).")
                      .arg(bezeichnung, ZumZeigen(feld), QString::number(zeilenNummer_), grenze, einheit);
        return std::nullopt;
    }

    GeleseneStruktur struktur_;
    // Empty means no error so far; lies() tests it before each line.
    QString fehler_;
    qsizetype zeilenNummer_ = 0;
    bool etwasErkannt_ = false;
};

}  // namespace

// Each text gets a fresh Leser, because the section results, the message and the line number stay
// in its fields and the structure is moved out at the end.
StrukturLeseErgebnis LiesStrukturText(const QString& text) { return Leser().lies(text); }
