// Times, in the real main window, what follows "Rechne" on Warren trusses with a load on
// every upper node: the calculation with the text without tags in view, then the time until
// the styled text area replaces the plain one, the longest stall of the GUI thread on the
// way (a 5 ms timer records the gaps between its ticks) and the time until the process is
// idle again (text layout included). Runs offscreen unless a platform is given.
//
//   bench_formatierung_fenster [--knoten 11,1001,10001] [--grenze SEKUNDEN] [--einzeln]
//
// --einzeln lists on stderr every event that keeps the GUI thread longer than 20 ms.

#include "app/toolbar1.h"
#include "mainwindow/stavora.h"
#include "model/benutzerdialog.h"
#include "model/stavora_modell.h"
#include "support/warren_traeger.h"
#include "text/text_ohne_tags.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Counts the messages instead of showing them.
struct ZählenderDialog : StummerDialog {
    int meldungen = 0;
    void meldung(const QString&, const QString&, Symbol) override { ++meldungen; }
    int frageMitKnoepfen(const QString&, const QString&, const QStringList& knöpfe, Symbol) override {
        ++meldungen;
        return static_cast<int>(knöpfe.size()) - 1;
    }
};

// Times every event delivery on the GUI thread. The longest since the last reset is kept
// without the paints of the canvas inside it (the drawing of the structure is timed on its
// own elsewhere). With --einzeln every delivery longer than 20 ms is listed, with its
// receiver and event type, and every paint inside one longer than 10 ms.
struct MessendeApp : QApplication {
    using QApplication::QApplication;
    bool einzeln = false;
    int tiefe = 0;
    qint64 zeichnungNs = 0;  // canvas paints inside the current delivery
    qint64 längsteNs = 0;
    // The worker's result reaches the window as a queued call: the first one after a reset.
    QObject* fenster = nullptr;
    const QElapsedTimer* uhr = nullptr;
    qint64 übergabeNs = -1;
    bool notify(QObject* empfänger, QEvent* ereignis) override {
        if (empfänger == fenster && ereignis->type() == QEvent::MetaCall && übergabeNs < 0 && uhr)
            übergabeNs = uhr->nsecsElapsed();
        const bool leinwand = ereignis->type() == QEvent::Paint && empfänger->objectName() == u"Canvas1";
        if (tiefe > 0 && ereignis->type() != QEvent::Paint) return QApplication::notify(empfänger, ereignis);
        const char* klasse = empfänger->metaObject()->className();
        const int typ = ereignis->type();
        QElapsedTimer t;
        t.start();
        const int vorher = tiefe++;
        if (vorher == 0) zeichnungNs = 0;
        const bool r = QApplication::notify(empfänger, ereignis);
        tiefe = vorher;
        const qint64 ns = t.nsecsElapsed();
        if (leinwand) zeichnungNs += ns;
        if (tiefe == 0) längsteNs = std::max(längsteNs, ns - zeichnungNs);
        if (einzeln && ns > (tiefe > 0 ? 10'000'000 : 20'000'000))
            std::fprintf(stderr, "  Ereignis %d an %s (%s): %lld ms\n", typ, klasse,
                         qPrintable(empfänger->objectName()), static_cast<long long>(ns / 1'000'000));
        return r;
    }
    double längsteMs() {
        const double ms = static_cast<double>(längsteNs) / 1e6;
        längsteNs = 0;
        return ms;
    }
};

double CpuSekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Notes the moment a widget is shown.
struct Sichtbarkeit : QObject {
    qint64 gezeigtNs = -1;
    const QElapsedTimer* uhr = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && gezeigtNs < 0) gezeigtNs = uhr->nsecsElapsed();
        return QObject::eventFilter(o, e);
    }
};

// The longest gap between two ticks of a 5 ms timer since the last reset.
struct Pausenmesser {
    QTimer takt;
    const QElapsedTimer* uhr = nullptr;
    qint64 letzterNs = 0;
    qint64 längsteNs = 0;
    explicit Pausenmesser(const QElapsedTimer* u) : uhr(u) {
        takt.setTimerType(Qt::PreciseTimer);
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [this] {
            const qint64 jetzt = uhr->nsecsElapsed();
            längsteNs = std::max(längsteNs, jetzt - letzterNs);
            letzterNs = jetzt;
        });
        takt.start();
    }
    void zurücksetzen() {
        letzterNs = uhr->nsecsElapsed();
        längsteNs = 0;
    }
    double längsteMs() const { return static_cast<double>(std::max(längsteNs, uhr->nsecsElapsed() - letzterNs)) / 1e6; }
};

// Runs the event loop until `fertig` holds or `grenzeMs` have passed.
bool LaufeBis(const std::function<bool()>& fertig, const QElapsedTimer& uhr, qint64 grenzeMs) {
    const qint64 ende = uhr.elapsed() + grenzeMs;
    while (!fertig()) {
        if (uhr.elapsed() > ende) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Zeile {
    int knoten = 0;
    qsizetype zeichen = 0;
    std::size_t läufe = 0;
    double rechnenS = 0.0;
    double übergabeS = -1.0;    // the worker's result reaches the window, after the calculation
    double formatiertS = -1.0;  // after the calculation; -1: not within the limit
    double angewendet = 0.0;    // share of the runs in the styled area at the limit
    double pauseMs = 0.0;
    double ereignisMs = 0.0;  // longest event without the canvas paints
    double ruheS = -1.0;  // after the styled text came into view
    double pauseDanachMs = 0.0;
    double ereignisDanachMs = 0.0;
    int meldungen = 0;
};

Zeile Miss(MessendeApp& app, int knoten, int grenzeS) {
    Zeile z;
    z.knoten = knoten;
    QElapsedTimer uhr;
    uhr.start();
    ZählenderDialog dialog;
    Stavora w;
    w.modell().setzeDialog(&dialog);
    w.show();
    QCoreApplication::processEvents();
    BaueWarrenträger(w.modell(), (knoten - 1) / 2);

    Sichtbarkeit sicht;
    sicht.uhr = &uhr;
    w.TextAreaStyled()->installEventFilter(&sicht);
    Pausenmesser pausen(&uhr);

    const qint64 vorRechnen = uhr.nsecsElapsed();
    w.CustomToolbar11()->ToolItemRechne->trigger();
    const qint64 nachRechnen = uhr.nsecsElapsed();
    z.rechnenS = static_cast<double>(nachRechnen - vorRechnen) / 1e9;
    // The whole text without tags (the plain area may show only its first lines yet).
    z.zeichen = EntferneTextTags(w.modell().Ausgabestring).size() + 1;
    pausen.zurücksetzen();
    app.längsteMs();
    app.fenster = &w;
    app.uhr = &uhr;
    app.übergabeNs = -1;

    auto formatiert = [&] { return w.TextAreaStyled()->isVisible() && !w.FormatierungsTimer()->isActive(); };
    const bool geschafft = LaufeBis(formatiert, uhr, static_cast<qint64>(grenzeS) * 1000);
    z.pauseMs = pausen.längsteMs();
    z.ereignisMs = app.längsteMs();
    z.läufe = w.tagFormatierungRänge.size();
    z.meldungen = dialog.meldungen;
    if (app.übergabeNs >= 0) z.übergabeS = static_cast<double>(app.übergabeNs - nachRechnen) / 1e9;
    app.fenster = nullptr;
    if (!geschafft) {
        z.angewendet = z.läufe ? static_cast<double>(w.tagFormatierungIndex) / static_cast<double>(z.läufe) : 0.0;
        w.modell().SchliessenErlaubt = true;
        return z;
    }
    z.formatiertS = static_cast<double>(sicht.gezeigtNs - nachRechnen) / 1e9;
    z.angewendet = 1.0;

    // Idle: less than 5 % of a core in 500 ms.
    pausen.zurücksetzen();
    const qint64 gezeigt = uhr.nsecsElapsed();
    std::vector<double> cpu{CpuSekunden()};
    while (uhr.nsecsElapsed() - gezeigt < static_cast<qint64>(grenzeS) * 1'000'000'000) {
        const qint64 bis = uhr.elapsed() + 100;
        while (uhr.elapsed() < bis) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpu.push_back(CpuSekunden());
        if (cpu.size() > 5 && cpu.back() - cpu[cpu.size() - 6] < 0.025) {
            z.ruheS = static_cast<double>(uhr.nsecsElapsed() - gezeigt) / 1e9 - 0.5;
            break;
        }
    }
    z.pauseDanachMs = pausen.längsteMs();
    z.ereignisDanachMs = app.längsteMs();
    w.modell().SchliessenErlaubt = true;
    return z;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> größen{11, 1001, 10001};
    int grenzeS = 120;
    bool einzeln = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--knoten") && i + 1 < argc) {
            größen.clear();
            for (const QString& t : QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts))
                if (t.toInt() >= 3) größen.push_back(t.toInt() | 1);
        } else if (!std::strcmp(argv[i], "--einzeln")) {
            einzeln = true;
        } else if (!std::strcmp(argv[i], "--grenze") && i + 1 < argc) {
            grenzeS = std::max(1, std::atoi(argv[++i]));
        } else {
            std::printf("Aufruf: %s [--knoten 11,1001,10001] [--grenze SEKUNDEN] [--einzeln]\n", argv[0]);
            return 2;
        }
    }
    MessendeApp app(argc, argv);
    app.einzeln = einzeln;

    std::printf("Hauptfenster (%s), Warren-Träger, \"Rechne\"; Grenze %d s je Abschnitt\n",
                qPrintable(QGuiApplication::platformName()), grenzeS);
    std::printf("%7s %10s %8s %9s %9s %14s %15s %9s %15s\n", "Knoten", "Zeichen", "Läufe", "Rechnen", "Übergabe",
                "formatiert", "Pause max", "Ruhe", "Pause danach");
    std::printf("%7s %10s %8s %9s %9s %14s %15s %9s %15s\n", "", "", "", "[s]", "nach [s]", "nach [s]", "[ms] (o. Z.)",
                "nach [s]", "[ms] (o. Z.)");
    for (int n : größen) {
        const Zeile z = Miss(app, n, grenzeS);
        char formatiert[32], ruhe[32];
        if (z.formatiertS >= 0.0)
            std::snprintf(formatiert, sizeof formatiert, "%.3f", z.formatiertS);
        else
            std::snprintf(formatiert, sizeof formatiert, ">%d (%.1f%%)", grenzeS, 100.0 * z.angewendet);
        if (z.ruheS >= 0.0)
            std::snprintf(ruhe, sizeof ruhe, "%.2f", z.ruheS);
        else
            std::snprintf(ruhe, sizeof ruhe, "-");
        char pause[32], pauseDanach[32];
        std::snprintf(pause, sizeof pause, "%.0f (%.0f)", z.pauseMs, z.ereignisMs);
        std::snprintf(pauseDanach, sizeof pauseDanach, "%.0f (%.0f)", z.pauseDanachMs, z.ereignisDanachMs);
        char übergabe[32] = "-";
        if (z.übergabeS >= 0.0) std::snprintf(übergabe, sizeof übergabe, "%.3f", z.übergabeS);
        std::printf("%7d %10lld %8zu %9.3f %9s %14s %15s %9s %15s%s\n", z.knoten, static_cast<long long>(z.zeichen),
                    z.läufe, z.rechnenS, übergabe, formatiert, pause, ruhe, pauseDanach,
                    z.meldungen ? "  (mit Meldungen)" : "");
        std::fflush(stdout);
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("\n\"Rechnen\": \"Rechne\" bis zur Rückkehr, der Text ohne Tags sichtbar; \"Übergabe nach\": von da bis\n"
                "das Ergebnis des Workers beim Fenster ankommt; \"formatiert nach\": bis der formatierte\n"
                "Text sichtbar ist; \"Pause max\": längste Lücke der GUI dazwischen, in Klammern das\n"
                "längste Ereignis ohne das Zeichnen der Leinwand; \"Ruhe nach\": bis der Prozess danach weniger als 5 %%\n"
                "eines Kerns braucht (Textlayout inbegriffen). Höchster Speicher des Prozesses: %ld MB.\n",
                r.ru_maxrss / 1024);
    return 0;
}
