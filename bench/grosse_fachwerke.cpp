// Times what a large structure costs, from opening its file to the styled text and one
// frame of the drawing: Warren trusses of about 100, 1,000 and 10,000 nodes (loads on the
// top chord, a fixed and a roller support, solvable) and straight lines of 1,000 and 10,000
// nodes between two fixed supports (not solvable: every pass runs to the limit).
//
// Every structure runs in processes of its own, so that its peak memory is its own. A
// process first warms up on a small truss (fonts, glyphs, first calls), then times each step
// once, as a user's first calculation of the structure meets it:
//   Öffnen     DateiImportieren of the file the program's own export wrote
//   Rechnung   BerechneAlles with its text (the display captures it, messages are answered)
//   Bild       one frame of the canvas (1100 x 416, view centred) painted into an image,
//              the one after the first (which also builds the overlay picture)
//   Tags       EntferneTextTags of the tagged text
//   Stilläufe  VerarbeiteTextformatierung of the tagged text
//   Dokument   the styled document built from the plain text and the runs as the window
//              builds it (all runs at once), then laid out at the canvas width
// Each structure runs --wiederholungen times (default 5) and the median of each step is
// shown; the styled document only in the first run. A step that runs longer than the cap is
// cut off and shown as "> N s"; the steps after it are then not measured ("-").
//
//   bench_grosse_fachwerke [--cap SEKUNDEN] [--wiederholungen N] [--nur NAME,NAME]
//   names: warren-100, warren-1000, warren-10000, linie-1000, linie-10000

#include "drawing/ansicht_zuruecksetzen.h"
#include "drawing/canvas_paint.h"
#include "fileio/datei_exportieren.h"
#include "fileio/datei_importieren.h"
#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"
#include "text/loesungs_anzeige.h"
#include "text/stil_dokument.h"
#include "text/stilbereich.h"
#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kCanvasBreite = 1100;
constexpr int kCanvasHoehe = 416;
constexpr int kFensterHoehe = 700;

const char* const kFälle[] = {"warren-100", "warren-1000", "warren-10000", "linie-1000", "linie-10000"};
const char* const kSchritte[] = {"Öffnen", "Rechnung", "Bild", "Tags", "Stilläufe", "Dokument"};
constexpr int kAnzahlSchritte = 6;

// ---------------------------------------------------------------------------------------
// The structures

// Answers every question with its last button ("Abbrechen"/"Nein") and counts the boxes.
class ZählenderDialog : public Benutzerdialog {
public:
    int meldungen = 0;
    void meldung(const QString&, const QString&, Symbol) override { ++meldungen; }
    bool frageJaNein(const QString&, const QString&) override {
        ++meldungen;
        return false;
    }
    int frageMitKnoepfen(const QString&, const QString&, const QStringList& knoepfe, Symbol) override {
        ++meldungen;
        return static_cast<int>(knoepfe.size()) - 1;
    }
    void piep() override {}
};

// Keeps both texts as the window does; the untagged one is let go after the calculation is
// timed, as the later steps make their own.
class Erfassung : public LoesungsAnzeige {
public:
    QString ohneTags;
    QString mitTags;
    void zeigeTextOhneTags(const QString& t) override { ohneTags = t; }
    void starteFormatierung(const QString& t) override { mitTags = t; }
    void zeigeEingabefehler(const QString& t) override { ohneTags = t; }
};

void Knoten(StavoraModell& m, qint64 id, double x, double z, const char* lager = "") {
    KnotenDaten k;
    k.x = x;
    k.z = z;
    k.support = QString::fromLatin1(lager);
    m.node.insert_or_assign(id, k);
}

void Stab(StavoraModell& m, qint64 id, qint64 a, qint64 b) {
    StabDaten s;
    s.node1 = a;
    s.node2 = b;
    m.beams.insert_or_assign(id, s);
}

void Last(StavoraModell& m, qint64 knoten, double betrag, double winkel) {
    m.node.at(knoten).forces.push_back(KraftDaten{m.GlobaleKraftNummer++, betrag, winkel, {}});
}

// felder panels: bottom chord 0..felder, top chord felder+1..2·felder, 10 kN down on every
// top node; fixed support left, roller right.
void Warren(StavoraModell& m, int felder) {
    for (int i = 0; i <= felder; ++i)
        Knoten(m, i, 160.0 * i, 0.0, i == 0 ? "festlager_unten" : i == felder ? "loslager_unten" : "");
    for (int i = 0; i < felder; ++i) Knoten(m, felder + 1 + i, 80.0 + 160.0 * i, -120.0);
    qint64 stab = 0;
    for (int i = 0; i < felder; ++i) Stab(m, stab++, i, i + 1);
    for (int i = 0; i + 1 < felder; ++i) Stab(m, stab++, felder + 1 + i, felder + 2 + i);
    for (int i = 0; i < felder; ++i) {
        Stab(m, stab++, i, felder + 1 + i);
        Stab(m, stab++, felder + 1 + i, i + 1);
    }
    for (int i = 0; i < felder; ++i) Last(m, felder + 1 + i, 10.0, 90.0);
}

// n nodes on one line between two fixed supports, 10 kN down on every inner node: every
// inner node has two collinear unknown bars, so nothing can be solved.
void Linie(StavoraModell& m, int n) {
    for (int i = 0; i < n; ++i) Knoten(m, i, 80.0 * i, 0.0, i == 0 || i == n - 1 ? "festlager_unten" : "");
    for (int i = 0; i + 1 < n; ++i) Stab(m, i, i, i + 1);
    for (int i = 1; i + 1 < n; ++i) Last(m, i, 10.0, 90.0);
}

void BaueFall(StavoraModell& m, const QString& fall) {
    if (fall == QLatin1String("warren-100")) Warren(m, 50);
    else if (fall == QLatin1String("warren-1000")) Warren(m, 500);
    else if (fall == QLatin1String("warren-10000")) Warren(m, 5000);
    else if (fall == QLatin1String("linie-1000")) Linie(m, 1000);
    else if (fall == QLatin1String("linie-10000")) Linie(m, 10000);
    m.AktualisierenAlleElemente();
}

// The styled document as the window builds it: all runs at once, then the layout of the
// whole document at the canvas width.
std::unique_ptr<QTextDocument> BaueFormatiertesDokument(const Formatierungsergebnis& ergebnis) {
    auto dokument = BaueStilDokument(ergebnis.plainText, ergebnis.styles);
    dokument->setTextWidth(kCanvasBreite);
    (void)dokument->documentLayout()->documentSize();
    return dokument;
}

// ---------------------------------------------------------------------------------------
// One structure, in its own process

long SpitzeKB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

void Zeile(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// Ends the process when a step outlives the cap, after reporting it and the steps left out.
class Wächter {
public:
    explicit Wächter(int capSekunden) : cap_(capSekunden), faden_([this] { wache(); }) {}
    ~Wächter() {
        {
            std::lock_guard<std::mutex> l(mx_);
            ende_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    void beginne(int schritt) {
        std::lock_guard<std::mutex> l(mx_);
        schritt_ = schritt;
        frist_ = std::chrono::steady_clock::now() + std::chrono::seconds(cap_);
        cv_.notify_all();
    }
    void beende() {
        std::lock_guard<std::mutex> l(mx_);
        schritt_ = -1;
        cv_.notify_all();
    }

private:
    void wache() {
        std::unique_lock<std::mutex> l(mx_);
        while (!ende_) {
            if (schritt_ < 0) {
                cv_.wait(l);
                continue;
            }
            if (cv_.wait_until(l, frist_) != std::cv_status::timeout || schritt_ < 0) continue;
            char puffer[128];
            std::snprintf(puffer, sizeof puffer, "schritt %d cap %d\n", schritt_, cap_);
            Zeile(puffer);
            for (int s = schritt_ + 1; s < kAnzahlSchritte; ++s) {
                std::snprintf(puffer, sizeof puffer, "schritt %d -\n", s);
                Zeile(puffer);
            }
            std::snprintf(puffer, sizeof puffer, "spitze %ld\n", SpitzeKB());
            Zeile(puffer);
            _exit(0);
        }
    }

    int cap_;
    std::mutex mx_;
    std::condition_variable cv_;
    int schritt_ = -1;
    bool ende_ = false;
    std::chrono::steady_clock::time_point frist_;
    std::thread faden_;
};

// Times one run of `arbeit`.
void Miss(Wächter& wächter, int schritt, const std::function<void()>& arbeit) {
    wächter.beginne(schritt);
    const auto start = std::chrono::steady_clock::now();
    arbeit();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    wächter.beende();
    char puffer[128];
    std::snprintf(puffer, sizeof puffer, "schritt %d %.3f\n", schritt, ms);
    Zeile(puffer);
}

// Every step once on a truss of three panels, untimed: what a program does once (fonts,
// glyphs, tables, first calls) is not the cost of a structure.
void WärmeAuf(const QString& ordner) {
    ZählenderDialog dialog;
    Erfassung anzeige;
    StavoraModell m(&dialog);
    m.loesungsAnzeige = &anzeige;
    Warren(m, 3);
    m.AktualisierenAlleElemente();
    const QString pfad = QDir(ordner).filePath(QStringLiteral("aufwaermen.stvr"));
    DateiExportieren(m, pfad);
    DateiImportieren(m, pfad);
    BerechneAlles(m);
    ZeichneZoomZurücksetzenUndZentrieren(m, kCanvasBreite, kCanvasHoehe);
    QImage bild(kCanvasBreite, kCanvasHoehe, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&bild);
        Canvas1_Paint(m, p, kCanvasBreite, kFensterHoehe);
    }
    (void)EntferneTextTags(anzeige.mitTags);
    (void)BaueFormatiertesDokument(VerarbeiteTextformatierung(anzeige.mitTags));
}

int FühreFallAus(const QString& fall, int cap, bool mitDokument) {
    ZählenderDialog dialog;
    QTemporaryDir ordner;
    WärmeAuf(ordner.path());
    const QString pfad = ordner.filePath(QStringLiteral("fachwerk.stvr"));
    {
        StavoraModell quelle(&dialog);
        BaueFall(quelle, fall);
        char puffer[128];
        std::snprintf(puffer, sizeof puffer, "groesse %zu %zu\n", quelle.node.size(), quelle.beams.size());
        Zeile(puffer);
        DateiExportieren(quelle, pfad);
    }
    dialog.meldungen = 0;

    Wächter wächter(cap);
    Erfassung anzeige;
    StavoraModell m(&dialog);
    m.loesungsAnzeige = &anzeige;
    m.Canvas1Größe = [] { return QSizeF(kCanvasBreite, kCanvasHoehe); };
    m.ZeichneZoomZurücksetzenUndZentrieren = [&m] { ZeichneZoomZurücksetzenUndZentrieren(m); };

    Miss(wächter, 0, [&] { DateiImportieren(m, pfad); });
    Miss(wächter, 1, [&] { BerechneAlles(m); });
    anzeige.ohneTags.clear();
    const int meldungen = dialog.meldungen;
    {
        // The first paint also builds the overlay picture that the window then keeps; the
        // frame timed is the next one, as while the view is in use.
        QImage bild(kCanvasBreite, kCanvasHoehe, QImage::Format_ARGB32_Premultiplied);
        const auto male = [&] {
            QPainter p(&bild);
            Canvas1_Paint(m, p, kCanvasBreite, kFensterHoehe);
        };
        male();
        Miss(wächter, 2, male);
    }
    const QString text = anzeige.mitTags;
    Miss(wächter, 3, [&] { (void)EntferneTextTags(text); });
    Formatierungsergebnis ergebnis;
    Miss(wächter, 4, [&] { ergebnis = VerarbeiteTextformatierung(text); });
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "text %lld\nlaeufe %zu\nmeldungen %d\nspitze_vor_dokument %ld\n",
                  static_cast<long long>(text.size()), ergebnis.styles.size(), meldungen, SpitzeKB());
    Zeile(puffer);
    if (mitDokument) {
        Miss(wächter, 5, [&] { (void)BaueFormatiertesDokument(ergebnis); });
        std::snprintf(puffer, sizeof puffer, "spitze %ld\n", SpitzeKB());
        Zeile(puffer);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// The table, from one child process per structure

// One run of a structure as its process reported it; -1 where a step has no time.
struct Lauf {
    QString knoten = QStringLiteral("?"), stäbe = QStringLiteral("?");
    double ms[kAnzahlSchritte] = {-1, -1, -1, -1, -1, -1};
    bool gekappt[kAnzahlSchritte] = {};
    long text = -1, läufe = -1, meldungen = -1, spitze = -1, spitzeVorDokument = -1;
    bool abgebrochen = false;
};

Lauf FühreKindAus(const QString& programm, const QString& fall, int cap, bool mitDokument) {
    Lauf l;
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList argumente{QStringLiteral("--fall"), fall, QStringLiteral("--cap"), QString::number(cap)};
    if (!mitDokument) argumente << QStringLiteral("--ohne-dokument");
    kind.start(programm, argumente);
    kind.waitForFinished(-1);
    const QStringList zeilen = QString::fromUtf8(kind.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& zeile : zeilen) {
        const QStringList t = zeile.split(u' ');
        if (t[0] == QLatin1String("groesse") && t.size() == 3) {
            l.knoten = t[1];
            l.stäbe = t[2];
        } else if (t[0] == QLatin1String("schritt") && t.size() >= 3) {
            const int s = t[1].toInt();
            if (s < 0 || s >= kAnzahlSchritte) continue;
            if (t[2] == QLatin1String("cap"))
                l.gekappt[s] = true;
            else if (t[2] != QLatin1String("-"))
                l.ms[s] = t[2].toDouble();
        } else if (t.size() == 2) {
            const long wert = t[1].toLong();
            if (t[0] == QLatin1String("text")) l.text = wert;
            else if (t[0] == QLatin1String("laeufe")) l.läufe = wert;
            else if (t[0] == QLatin1String("meldungen")) l.meldungen = wert;
            else if (t[0] == QLatin1String("spitze_vor_dokument")) l.spitzeVorDokument = wert;
            else if (t[0] == QLatin1String("spitze")) l.spitze = wert;
        }
    }
    l.abgebrochen = kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0;
    return l;
}

QString Dauer(double ms) {
    if (ms >= 10000.0) return QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
    if (ms >= 100.0) return QString::number(ms, 'f', 0) + QStringLiteral(" ms");
    return QString::number(ms, 'f', 1) + QStringLiteral(" ms");
}

QString MB(long kb) { return kb < 0 ? QStringLiteral("-") : QString::number(kb / 1024.0, 'f', 0) + QStringLiteral(" MB"); }

// The runs of one structure summed up: the median of every step, "> N s" when a run was cut
// off there, the largest peak before the document and the peak of the run with it.
struct Zeilenwerte {
    QString fall, knoten, stäbe;
    QString schritt[kAnzahlSchritte];
    double ms[kAnzahlSchritte] = {-1, -1, -1, -1, -1, -1};
    QString text = QStringLiteral("-"), läufe = QStringLiteral("-"), meldungen = QStringLiteral("-");
    QString spitze = QStringLiteral("-"), spitzeVorDokument = QStringLiteral("-");
};

Zeilenwerte Zusammen(const QString& fall, const std::vector<Lauf>& läufe, int cap) {
    Zeilenwerte z;
    z.fall = fall;
    z.knoten = läufe.front().knoten;
    z.stäbe = läufe.front().stäbe;
    for (int s = 0; s < kAnzahlSchritte; ++s) {
        std::vector<double> werte;
        bool gekappt = false;
        for (const Lauf& l : läufe) {
            gekappt |= l.gekappt[s];
            if (l.ms[s] >= 0) werte.push_back(l.ms[s]);
        }
        if (gekappt) {
            z.schritt[s] = QStringLiteral("> %1 s").arg(cap);
        } else if (werte.empty()) {
            z.schritt[s] = QStringLiteral("-");
        } else {
            std::sort(werte.begin(), werte.end());
            z.ms[s] = werte[werte.size() / 2];
            z.schritt[s] = Dauer(z.ms[s]);
        }
    }
    const Lauf& erster = läufe.front();
    if (erster.text >= 0) z.text = QString::number(erster.text / 1e6, 'f', 2) + QStringLiteral(" M");
    if (erster.läufe >= 0) z.läufe = QString::number(erster.läufe);
    if (erster.meldungen >= 0) z.meldungen = QString::number(erster.meldungen);
    long vorDokument = -1;
    for (const Lauf& l : läufe) vorDokument = std::max(vorDokument, l.spitzeVorDokument);
    z.spitzeVorDokument = MB(vorDokument);
    z.spitze = erster.abgebrochen ? QStringLiteral("abgebrochen") : MB(erster.spitze);
    return z;
}

void Drucke(const QString& s) { std::fputs(s.toUtf8().constData(), stdout); }

void DruckeFaktor(const std::map<QString, Zeilenwerte>& zeilen, const char* klein, const char* groß, const char* titel) {
    const auto a = zeilen.find(QString::fromLatin1(klein));
    const auto b = zeilen.find(QString::fromLatin1(groß));
    if (a == zeilen.end() || b == zeilen.end()) return;
    QString t = QString::fromUtf8(titel) + QStringLiteral(", 10x die Knoten:");
    for (int s = 0; s < kAnzahlSchritte; ++s) {
        t += QStringLiteral(" ") + QString::fromUtf8(kSchritte[s]) + QStringLiteral(" ");
        if (a->second.ms[s] > 0 && b->second.ms[s] > 0)
            t += QStringLiteral("x") + QString::number(b->second.ms[s] / a->second.ms[s], 'f', 1);
        else
            t += QStringLiteral("-");
    }
    Drucke(t + QStringLiteral("\n"));
}

}  // namespace

int main(int argc, char** argv) {
    int cap = 120;
    int wiederholungen = 5;
    bool mitDokument = true;
    QString fall;
    QStringList nur;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cap") && i + 1 < argc) {
            cap = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--wiederholungen") && i + 1 < argc) {
            wiederholungen = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--fall") && i + 1 < argc) {
            fall = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--ohne-dokument")) {
            mitDokument = false;
        } else if (!std::strcmp(argv[i], "--nur") && i + 1 < argc) {
            nur = QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts);
        } else {
            std::printf("Aufruf: %s [--cap SEKUNDEN] [--wiederholungen N] "
                        "[--nur warren-100,warren-1000,warren-10000,linie-1000,linie-10000]\n",
                        argv[0]);
            return 2;
        }
    }

    if (!fall.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("stavora.*.debug=false"));
        return FühreFallAus(fall, cap, mitDokument);
    }

    QCoreApplication app(argc, argv);
    const QString programm = QCoreApplication::applicationFilePath();
    Drucke(QStringLiteral("Große Fachwerke: je Struktur %1 eigene Prozesse (Median), jeder Schritt einmal nach dem "
                          "Aufwärmen, Obergrenze je Schritt %2 s\n\n")
               .arg(wiederholungen)
               .arg(cap));
    Drucke(QStringLiteral("| Struktur | Knoten | Stäbe | Öffnen | Rechnung mit Text | Tags entfernen | Stilläufe | "
                          "Dokument | Bild | Spitze vor Dokument | Spitze | Text (Zeichen) | Läufe | Meldungen |\n"
                          "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"));
    std::map<QString, Zeilenwerte> zeilen;
    for (const char* name : kFälle) {
        const QString f = QString::fromLatin1(name);
        if (!nur.isEmpty() && !nur.contains(f)) continue;
        std::vector<Lauf> läufe;
        for (int w = 0; w < wiederholungen; ++w) läufe.push_back(FühreKindAus(programm, f, cap, w == 0));
        const Zeilenwerte z = Zusammen(f, läufe, cap);
        zeilen[f] = z;
        // Columns in the order of the heading: open, calculation, tags, runs, document, frame.
        Drucke(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 ")
                   .arg(z.fall, z.knoten, z.stäbe, z.schritt[0], z.schritt[1], z.schritt[3], z.schritt[4], z.schritt[5],
                        z.schritt[2]) +
               QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n").arg(z.spitzeVorDokument, z.spitze, z.text, z.läufe, z.meldungen));
        std::fflush(stdout);
    }
    Drucke(QStringLiteral("\n"));
    DruckeFaktor(zeilen, "warren-1000", "warren-10000", "Warren");
    DruckeFaktor(zeilen, "linie-1000", "linie-10000", "Linie");
    return 0;
}
