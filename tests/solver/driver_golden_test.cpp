// Runs stavora-rechne on small structure files and checks the solution text and the
// numbers it prints; the numbers of every statically determinate structure are checked
// against an independent solution of the full equilibrium system of all nodes.

#include "solver/driver_gleichgewicht.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace driver_test;

// What one run of the program reports: its exit status, the solution text, the messages, and the
// result lines after the separator, stored under the bar and node IDs of the structure.
struct Ergebnis {
    // Stays -1 when the process does not end normally, which matches no exit code the tests
    // expect.
    int status = -1;
    QString text;           // before "---"
    QStringList meldungen;  // stderr lines without "Meldung: "
    // Empty where the program prints "-" in place of a force.
    std::map<qint64, std::optional<double>> kraft;
    std::map<qint64, bool> nullstab;
    std::map<qint64, std::pair<double, double>> reaktion;
    // Kept as text because the column has three states: "1" balanced, "0" not balanced, "-" not
    // judged.
    std::map<qint64, QString> gleichgewicht;
};

// Writes the structure in the program's file layout: nodes, bars and settings, parted by blank
// lines. Length and angle of each bar are written as 0 and names stay empty. Load IDs run on
// across all nodes, as in BaueModell, so both descriptions number the loads alike.
QString StrukturText(const Struktur& s) {
    QString t = QStringLiteral("Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name\r\n");
    qint64 lastID = 0;
    for (const auto& k : s.knoten) {
        // The loads of one node share a single field, joined by semicolons. Amount and angle get
        // 17 significant digits, enough to bring the same double back when read.
        QStringList lasten;
        for (const auto& l : k.lasten)
            lasten << QStringLiteral("%1|%2|%3|").arg(lastID++).arg(l.betrag, 0, 'g', 17).arg(l.winkel, 0, 'g', 17);
        t += QStringLiteral("%1,%2,%3,%4,%5,\r\n").arg(k.id).arg(k.x).arg(k.z).arg(k.lager, lasten.join(u';'));
    }
    t += QStringLiteral("\r\nStab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name\r\n");
    for (const auto& b : s.staebe) t += QStringLiteral("%1,%2,%3,0,0,\r\n").arg(b.id).arg(b.n1).arg(b.n2);
    t += QStringLiteral("\r\nEinstellungen\r\nRaster,%1\r\n").arg(s.raster);
    return t;
}

// Runs the program once on a temporary file and takes its output apart. With ja the option --ja
// goes along, and the offer to switch the pivot is then accepted.
Ergebnis Rechne(const Struktur& s, bool ja = false) {
    // The folder is deleted when this object goes out of scope, so it has to live until the
    // process has finished.
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("s.stvr"));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds the UTF-8 text as one Base64 line, not the plain text.
    f.write(StrukturText(s).toUtf8().toBase64() + "\r\n");
    // Closing writes out what is still buffered; the program must find the complete file when it
    // starts.
    f.close();

    QProcess p;
    QStringList args;
    if (ja) args << QStringLiteral("--ja");
    args << pfad;
    p.start(QStringLiteral(STAVORA_RECHNE), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    Ergebnis e;
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    // Only lines that begin with the nine characters "Meldung: " are kept. A message of several
    // lines therefore counts once, with its first line.
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        if (zeile.startsWith(QStringLiteral("Meldung: "))) e.meldungen << zeile.mid(9);
    // Searched from the end, so that a line of dashes inside the solution text could not cut it
    // short. The separator is five characters long: the text keeps its first line break, and the
    // results start at trenner + 5.
    const qsizetype trenner = aus.lastIndexOf(QStringLiteral("\n---\n"));
    EXPECT_GE(trenner, 0) << aus.toStdString();
    e.text = aus.left(trenner + 1);
    for (const QString& zeile : aus.mid(trenner + 5).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList t = zeile.split(u' ');
        // Bar lines have four parts: word, ID, force and zero-force flag. Node lines have five:
        // word, ID, both reactions and the equilibrium flag.
        if (t[0] == QLatin1String("Stab") && t.size() == 4) {
            e.kraft[t[1].toLongLong()] = t[2] == QLatin1String("-") ? std::nullopt : std::optional<double>(t[2].toDouble());
            e.nullstab[t[1].toLongLong()] = t[3] == QLatin1String("1");
        } else if (t[0] == QLatin1String("Knoten") && t.size() == 5) {
            e.reaktion[t[1].toLongLong()] = {t[2].toDouble(), t[3].toDouble()};
            e.gleichgewicht[t[1].toLongLong()] = t[4];
        } else {
            // An unknown line fails the test, so a changed output format cannot pass unnoticed.
            ADD_FAILURE() << "unerwartete Zeile: " << zeile.toStdString();
        }
    }
    return e;
}

// Solves the same structure through the reference and compares bar forces, reactions and
// equilibrium flags. It needs a statically determinate structure, since otherwise equilibrium
// alone does not fix the forces.
void ErwarteGleichgewichtslösung(const Struktur& s, const Ergebnis& e) {
    const Lösung soll = LöseGleichgewicht(s);
    for (const auto& [id, f] : soll.kraft) {
        // Guards the at() calls below. A failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(e.kraft.count(id)) << "Stab " << id;
        // A zero-force bar marked before the solve has no force of its own.
        const double ist = e.kraft.at(id).value_or(0.0);
        // A missing force counts as 0 in the comparison, but it is accepted only for a bar that is
        // also flagged as a zero-force bar.
        if (!e.kraft.at(id)) {
            EXPECT_TRUE(e.nullstab.at(id)) << "Stab " << id << " ohne Kraft";
        }
        EXPECT_NEAR(ist, f, 1e-5) << "Stab " << id;
    }
    for (const auto& [id, r] : soll.reaktion) {
        EXPECT_NEAR(e.reaktion.at(id).first, r.first, 1e-5) << "Knoten " << id << " X";
        EXPECT_NEAR(e.reaktion.at(id).second, r.second, 1e-5) << "Knoten " << id << " Z";
        EXPECT_EQ(e.gleichgewicht.at(id), "1") << "Knoten " << id;
    }
}

QString Golden(const char* name) {
    // STAVORA_GOLDEN has to be a string literal, because the compiler joins it with the slash. A
    // file that cannot be opened fails the expectation below and yields an empty text.
    QFile f(QStringLiteral(STAVORA_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// Steps 3 and 4 of a text: from the opening line of step 3 to the closing line of step 4.
QString Schritte3Und4(const QString& text) {
    const qsizetype von = text.indexOf(QStringLiteral("┌── Schritt 3"));
    const qsizetype schritt5 = text.indexOf(QStringLiteral("┌── Schritt 5"));
    // An empty result makes the comparison with the golden text fail when one of the two headings
    // is absent.
    if (von < 0 || schritt5 < 0) return QString();
    QString teil = text.mid(von, schritt5 - von);
    while (teil.endsWith(u'\n')) teil.chop(1);
    // Exactly one line break ends the result, however many blank lines stand before step 5.
    return teil + u'\n';
}

// Returns the step headings in the order of the text, so a step that is left out, repeated or
// misplaced shows up in the list.
QStringList Schrittköpfe(const QString& text) {
    QStringList out;
    // The multiline option lets ^ match at the start of every line, not just at the start of the
    // text.
    static const QRegularExpression kopf(QStringLiteral("^┌── (Schritt \\d)"), QRegularExpression::MultilineOption);
    auto it = kopf.globalMatch(text);
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}

// 40 drawing units are 1 m at grid 100: the base is 4 m, the height 3 m. At the top, 10 pushes
// down and 5 to the right. Moments about the fixed support give the roller (10 · 2 + 5 · 3) / 4 =
// 8.75 upward, which leaves 1.25 for the fixed support, along with 5 to the left.
const Struktur kDreieck{{{0, 0, 0, "festlager_unten", {}},
                         {1, 160, 0, "loslager_unten", {}},
                         {2, 80, -120, "", {{10, 90}, {5, 180}}}},
                        {{0, 0, 1}, {1, 1, 2}, {2, 2, 0}}};

// 11 bars and 3 reactions face 2 · 7 = 14 equations, so the truss is statically determinate.
const Struktur kWarren{{{0, 0, 0, "festlager_unten", {}},
                        {1, 160, 0, "", {{10, 90}}},
                        {2, 320, 0, "", {{10, 90}}},
                        {3, 480, 0, "loslager_unten", {}},
                        {4, 80, -120, "", {}},
                        {5, 240, -120, "", {{5, 180}}},
                        {6, 400, -120, "", {}}},
                       {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 4, 5}, {4, 5, 6}, {5, 0, 4},
                        {6, 4, 1}, {7, 1, 5}, {8, 5, 2}, {9, 2, 6}, {10, 6, 3}}};

// Fixed support and a roller with a horizontal reaction on one wall, load at the tip.
const Struktur kKragarm{{{0, 0, 0, "festlager_links", {}}, {1, 0, 120, "loslager_links", {}}, {2, 160, 0, "", {{10, 90}}}},
                        {{0, 0, 2}, {1, 1, 2}, {2, 0, 1}}};

// Node 3 holds two bars at a right angle and no load: both are zero-force bars.
const Struktur kNullstäbe{{{0, 0, 0, "festlager_unten", {}},
                           {1, 160, 0, "loslager_unten", {}},
                           {2, 160, -120, "", {{10, 180}}},
                           {3, 0, -120, "", {}}},
                          {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 0}, {4, 0, 2}}};

// Roller pivot 4 m right and 3 m above the fixed support: the fixed support's horizontal
// reaction has a moment about the pivot.
const Struktur kSchräg{{{0, 0, 0, "festlager_unten", {}}, {1, 160, -120, "loslager_unten", {}}, {2, 160, 0, "", {{10, 180}}}},
                       {{0, 0, 2}, {1, 2, 1}, {2, 0, 1}}};
// The added load of 20 acts straight below the roller. It has no lever arm about that pivot and
// goes into the roller entirely, while the fixed support's vertical reaction stays 0.
const Struktur kSchräg2{{{0, 0, 0, "festlager_unten", {}},
                         {1, 160, -120, "loslager_unten", {}},
                         {2, 160, 0, "", {{10, 180}, {20, 90}}}},
                        {{0, 0, 2}, {1, 2, 1}, {2, 0, 1}}};

// An upward load.
const Struktur kAufwärts{{{0, 0, 0, "festlager_unten", {}}, {1, 160, 0, "loslager_unten", {}}, {2, 80, -120, "", {{10, 270}}}},
                         {{0, 0, 1}, {1, 1, 2}, {2, 2, 0}}};

// The roller's horizontal reaction passes through the fixed support: no lever arm.
const Struktur kOhneHebelarm{{{0, 0, 0, "festlager_unten", {}}, {1, 160, 0, "loslager_links", {}}, {2, 80, -120, "", {{10, 90}}}},
                             {{0, 0, 1}, {1, 1, 2}, {2, 2, 0}}};

TEST(DriverGolden, DreieckTextUndZahlen) {
    const Ergebnis e = Rechne(kDreieck);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join('\n').toStdString();
    EXPECT_TRUE(e.text.startsWith(QStringLiteral("\n┌── Schritt 1")));
    EXPECT_EQ(Schrittköpfe(e.text), (QStringList{"Schritt 1", "Schritt 2", "Schritt 3", "Schritt 4", "Schritt 5"}));
    EXPECT_FALSE(e.text.contains(u'['));  // no tag and no error line
    EXPECT_TRUE(e.text.contains(QStringLiteral("\n\n┌── Schritt 4")));
    EXPECT_TRUE(e.text.endsWith(QStringLiteral("\n└───────────────────────────────\n")));
    // The golden file fixes the wording of steps 3 and 4; the call after it checks the numbers
    // against the independent solution.
    EXPECT_EQ(Schritte3Und4(e.text).toStdString(), Golden("dreieck_schritt3_4.txt").toStdString());
    ErwarteGleichgewichtslösung(kDreieck, e);
}

TEST(DriverGolden, WarrenFachwerk) {
    const Ergebnis e = Rechne(kWarren);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join('\n').toStdString();
    EXPECT_EQ(Schrittköpfe(e.text), (QStringList{"Schritt 1", "Schritt 2", "Schritt 3", "Schritt 4", "Schritt 5"}));
    EXPECT_FALSE(e.text.contains(QStringLiteral("Warnung")));
    ErwarteGleichgewichtslösung(kWarren, e);
}

// The load of 10 stands 4 m from the wall and the supports are 3 m apart, so the horizontal
// reactions form a pair of 40 / 3 = 13.33. The fixed support alone carries the vertical 10.
TEST(DriverGolden, KragarmAnDerWand) {
    const Ergebnis e = Rechne(kKragarm);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join('\n').toStdString();
    EXPECT_EQ(Schritte3Und4(e.text).toStdString(), Golden("kragarm_schritt3_4.txt").toStdString());
    ErwarteGleichgewichtslösung(kKragarm, e);
}

TEST(DriverGolden, Nullstäbe) {
    const Ergebnis e = Rechne(kNullstäbe);
    EXPECT_EQ(e.status, 0);
    // Bars 2 and 3 meet at the unloaded node 3. The diagonal, bar 4, leads the horizontal load of
    // 10 to the fixed support and carries 10 · 5 / 4 = 12.5 for it.
    EXPECT_TRUE(e.nullstab.at(2));
    EXPECT_TRUE(e.nullstab.at(3));
    EXPECT_FALSE(e.nullstab.at(4));
    ErwarteGleichgewichtslösung(kNullstäbe, e);
}

TEST(DriverGolden, FestlagerAlsGegenlagerMitMomentUmDenDrehpunkt) {
    Ergebnis e = Rechne(kSchräg);
    EXPECT_EQ(e.status, 0);
    // Load and fixed support lie at the same height, so a reaction of -10 cancels the load
    // outright. Their moments about the pivot, 3 m higher, cancel as well, which leaves nothing
    // for either vertical reaction.
    EXPECT_NEAR(e.reaktion.at(0).first, -10.0, 1e-9);
    EXPECT_NEAR(e.reaktion.at(0).second, 0.0, 1e-9);
    EXPECT_NEAR(e.reaktion.at(1).second, 0.0, 1e-9);
    ErwarteGleichgewichtslösung(kSchräg, e);

    e = Rechne(kSchräg2);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(Schritte3Und4(e.text).toStdString(), Golden("schraeg2_schritt3_4.txt").toStdString());
    ErwarteGleichgewichtslösung(kSchräg2, e);
}

TEST(DriverGolden, FestesGegenlagerZumWaagrechtenLoslagerAufAndererHöhe) {
    // Pivot: roller with a horizontal reaction; the fixed support's vertical reaction has a
    // lever arm about it as well.
    const Struktur s{{{0, 160, 0, "festlager_unten", {}}, {1, 0, 120, "loslager_links", {}}, {2, 0, 0, "", {{10, 90}, {4, 0}}}},
                     {{0, 2, 0}, {1, 1, 0}, {2, 1, 2}}};
    const Ergebnis e = Rechne(s);
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join('\n').toStdString();
    // A node without a name is shown as its ID plus 1, so "Knoten 1" is the fixed support with ID
    // 0. Its vertical reaction of 10 acts 4 m beside the pivot, which makes 40 kNm.
    EXPECT_TRUE(e.text.contains(QStringLiteral("kNm: Moment der Lagerkraft in Z-Richtung von Knoten 1 um den Drehpunkt")))
        << e.text.toStdString();
    ErwarteGleichgewichtslösung(s, e);
}

TEST(DriverGolden, AufwärtslastMitVorzeichen) {
    const Ergebnis e = Rechne(kAufwärts);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(Schritte3Und4(e.text).toStdString(), Golden("hoch_schritt3_4.txt").toStdString());
    ErwarteGleichgewichtslösung(kAufwärts, e);
}

TEST(DriverGolden, DrehpunktwechselOhneHebelarm) {
    // "Ja": the switch is made, the new run fails the same way and gives up.
    Ergebnis e = Rechne(kOhneHebelarm, true);
    // Failing to reach equilibrium is a result and not refused input, so the exit status is still
    // 0.
    EXPECT_EQ(e.status, 0);
    ASSERT_EQ(e.meldungen.size(), 2) << e.meldungen.join('\n').toStdString();
    EXPECT_TRUE(e.meldungen[0].startsWith(QStringLiteral("3 ist nicht im Gleichgewicht!")));
    EXPECT_TRUE(e.meldungen[1].startsWith(QStringLiteral("Gleichgewicht nicht erreichbar!")));
    EXPECT_TRUE(e.text.contains(QStringLiteral("(Drehpunkt: Lager von Knoten 1):")));
    EXPECT_TRUE(e.text.contains(QStringLiteral(
        "        [FEHLER] Die Lager können das Moment nicht aufnehmen: Knoten 2 liegt auf der Wirkungslinie durch den "
        "Drehpunkt Knoten 1 (Hebelarm 0 m). Es werden keine Lagerreaktionen berechnet.\n└──")));
    EXPECT_FALSE(Schritte3Und4(e.text).contains(QStringLiteral("Auflagerreaktionen")));
    // The messages call this node 3, the result lines use its ID 2.
    EXPECT_EQ(e.gleichgewicht.at(2), "0");

    // "Abbrechen": no switch, one dialog, the first run's text with the second support as pivot.
    e = Rechne(kOhneHebelarm, false);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.meldungen.size(), 1);
    EXPECT_TRUE(e.text.contains(QStringLiteral("(Drehpunkt: Lager von Knoten 2):")));
    EXPECT_TRUE(e.text.contains(QStringLiteral("Knoten 1 liegt auf der Wirkungslinie durch den Drehpunkt Knoten 2")));
}

// The first structure lacks a bar as well as a second node, so it also shows that the nodes are
// counted before the bars are asked for. The other cases have a single fault each.
TEST(DriverGolden, AbgelehnteEingaben) {
    struct Fall {
        Struktur s;
        const char* meldung;
    } faelle[] = {
        {{{{0, 0, 0, "festlager_unten", {{1, 90}}}}, {}}, "Es müssen mindestens zwei Knoten vorhanden sein."},
        {{{{0, 0, 0, "festlager_unten", {{1, 90}}}, {1, 40, 0, "", {}}}, {}}, "Es muss mindestens ein Stab vorhanden sein."},
        {{{{0, 0, 0, "", {{1, 90}}}, {1, 40, 0, "", {}}}, {{0, 0, 1}}}, "Es muss mindestens ein Lager vorhanden sein."},
        {{{{0, 0, 0, "festlager_unten", {}}, {1, 160, 0, "loslager_unten", {}}}, {{0, 0, 1}}},
         "Es muss mindestens eine Kraft vorhanden sein."},
        {{{{0, 0, 0, "festlager_unten", {}}, {1, 160, 0, "rollenlager", {{1, 90}}}}, {{0, 0, 1}}},
         "Unbekannte Lagerart am Knoten 2: rollenlager"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const Ergebnis e = Rechne(f.s);
        EXPECT_EQ(e.status, 1);
        // The message is the whole text: no step is written once the input has been refused.
        EXPECT_EQ(e.text, QString::fromUtf8(f.meldung) + u'\n');
        EXPECT_TRUE(e.meldungen.isEmpty());
        for (const auto& [id, g] : e.gleichgewicht) EXPECT_EQ(g, "-");
    }
}

TEST(DriverGolden, GleicheRichtungBeendetDenLaufNachDerMeldung) {
    const Struktur s{{{0, 0, 0, "festlager_unten", {}}, {1, 160, 0, "loslager_unten", {{1, 90}}}, {2, 80, 0, "", {}}},
                     {{0, 0, 1}, {1, 0, 2}}};
    const Ergebnis e = Rechne(s);
    EXPECT_EQ(e.status, 1);
    // Only the line break before the separator is left, so the solution text itself is empty. Both
    // bars leave node 0 in the same direction, and the run stops before step 1 is written.
    EXPECT_EQ(e.text, QStringLiteral("\n"));
    ASSERT_EQ(e.meldungen.size(), 1);
    EXPECT_TRUE(e.meldungen[0].startsWith(QStringLiteral("Konflikte gefunden:")));
}

TEST(DriverGolden, FehlendeDatei) {
    QProcess p;
    // Started directly, because Rechne always writes a file first.
    p.start(QStringLiteral(STAVORA_RECHNE), {QStringLiteral("/gibt/es/nicht.stvr")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // 2 stands for a file that cannot be read, apart from the 1 for a refused structure.
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).startsWith(QStringLiteral("Meldung: ")));
}

}  // namespace
