// Times, in the real main window, what follows "Rechne" on Warren trusses with a load on
// every upper node: the calculation with the text without tags in view, then the time until
// the styled text area replaces the plain one, the longest stall of the GUI thread on the
// way (a 5 ms timer records the gaps between its ticks) and the time until the process is
// idle again (text layout included). Runs offscreen unless a platform is given.
//
//   bench_formatierung_fenster [--knoten 11,1001,10001] [--grenze SEKUNDEN]

#include "app/toolbar1.h"
#include "mainwindow/stavora.h"
#include "model/benutzerdialog.h"
#include "model/stavora_modell.h"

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

// A Warren truss of `felder` panels: 2 x felder + 1 nodes, 4 x felder - 1 bars, a fixed and a
// roller support at the ends of the lower chord and 10 kN downwards on every upper node.
void BaueWarrenträger(StavoraModell& m, int felder) {
    m.node.clear();
    m.beams.clear();
    for (int i = 0; i <= felder; ++i) {
        KnotenDaten k;
        k.x = 160.0 * i;
        k.support = i == 0 ? QStringLiteral("festlager_unten") : i == felder ? QStringLiteral("loslager_unten") : QString();
        m.node.insert_or_assign(i, k);
    }
    for (int i = 0; i < felder; ++i) {
        KnotenDaten k;
        k.x = 80.0 + 160.0 * i;
        k.z = -120.0;
        k.forces.push_back({i, 10.0, 90.0, {}});
        m.node.insert_or_assign(felder + 1 + i, k);
    }
    qint64 stab = 0;
    auto verbinde = [&](qint64 a, qint64 b) {
        StabDaten s;
        s.node1 = a;
        s.node2 = b;
        m.beams.insert_or_assign(stab++, s);
    };
    for (int i = 0; i < felder; ++i) verbinde(i, i + 1);
    for (int i = 0; i + 1 < felder; ++i) verbinde(felder + 1 + i, felder + 2 + i);
    for (int i = 0; i < felder; ++i) {
        verbinde(i, felder + 1 + i);
        verbinde(felder + 1 + i, i + 1);
    }
    m.AktualisierenAlleElemente();
}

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
    double formatiertS = -1.0;  // after the calculation; -1: not within the limit
    double angewendet = 0.0;    // share of the runs in the styled area at the limit
    double pauseMs = 0.0;
    double ruheS = -1.0;  // after the styled text came into view
    double pauseDanachMs = 0.0;
    int meldungen = 0;
};

Zeile Miss(int knoten, int grenzeS) {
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
    z.zeichen = w.TextAreaNormal()->document()->characterCount();
    pausen.zurücksetzen();

    auto formatiert = [&] { return w.TextAreaStyled()->isVisible() && !w.FormatierungsTimer()->isActive(); };
    const bool geschafft = LaufeBis(formatiert, uhr, static_cast<qint64>(grenzeS) * 1000);
    z.pauseMs = pausen.längsteMs();
    z.läufe = w.tagFormatierungRänge.size();
    z.meldungen = dialog.meldungen;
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
    w.modell().SchliessenErlaubt = true;
    return z;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> größen{11, 1001, 10001};
    int grenzeS = 120;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--knoten") && i + 1 < argc) {
            größen.clear();
            for (const QString& t : QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts))
                if (t.toInt() >= 3) größen.push_back(t.toInt() | 1);
        } else if (!std::strcmp(argv[i], "--grenze") && i + 1 < argc) {
            grenzeS = std::max(1, std::atoi(argv[++i]));
        } else {
            std::printf("Aufruf: %s [--knoten 11,1001,10001] [--grenze SEKUNDEN]\n", argv[0]);
            return 2;
        }
    }
    QApplication app(argc, argv);

    std::printf("Hauptfenster (%s), Warren-Träger, \"Rechne\"; Grenze %d s je Abschnitt\n",
                qPrintable(QGuiApplication::platformName()), grenzeS);
    std::printf("%7s %10s %8s %10s %14s %12s %10s %14s\n", "Knoten", "Zeichen", "Läufe", "Rechnen",
                "formatiert", "Pause max", "Ruhe", "Pause danach");
    std::printf("%7s %10s %8s %10s %14s %12s %10s %14s\n", "", "", "", "[s]", "nach [s]", "[ms]", "nach [s]", "[ms]");
    for (int n : größen) {
        const Zeile z = Miss(n, grenzeS);
        char formatiert[32], ruhe[32];
        if (z.formatiertS >= 0.0)
            std::snprintf(formatiert, sizeof formatiert, "%.3f", z.formatiertS);
        else
            std::snprintf(formatiert, sizeof formatiert, ">%d (%.1f%%)", grenzeS, 100.0 * z.angewendet);
        if (z.ruheS >= 0.0)
            std::snprintf(ruhe, sizeof ruhe, "%.2f", z.ruheS);
        else
            std::snprintf(ruhe, sizeof ruhe, "-");
        std::printf("%7d %10lld %8zu %10.3f %14s %12.1f %10s %14.1f%s\n", z.knoten, static_cast<long long>(z.zeichen),
                    z.läufe, z.rechnenS, formatiert, z.pauseMs, ruhe, z.pauseDanachMs,
                    z.meldungen ? "  (mit Meldungen)" : "");
        std::fflush(stdout);
    }
    std::printf("\n\"formatiert nach\": von der Rückkehr aus \"Rechne\" (Text ohne Tags sichtbar) bis der formatierte\n"
                "Text sichtbar ist; \"Pause max\": längste Lücke der GUI dazwischen; \"Ruhe nach\": bis der Prozess\n"
                "danach weniger als 5 %% eines Kerns braucht (Textlayout inbegriffen).\n");
    return 0;
}
