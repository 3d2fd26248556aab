// stavora-rechne [--ja] FILE.stvr
// Opens a structure file, runs the whole calculation and prints the solution text without
// tags, a line "---", then one line per bar "Stab <id> <force|-> <zero-force 1|0>" and one
// per node "Knoten <id> <reactionX> <reactionZ> <equilibrium 1|0|->", in model order.
// Every message box goes to stderr as "Meldung: <text>" on one line. Questions are answered
// "Nein" (the last button), with --ja the first button.
// Exit status: 0 the run ended with its text shown, 1 it ended early (refused input,
// direction check, fault), 2 usage or the file could not be read.

#include "fileio/datei_importieren.h"
#include "model/stavora_modell.h"
#include "solver/berechne_alles.h"
#include "text/loesungs_anzeige.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

void Ausgeben(std::FILE* ziel, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
}

class KonsolenDialog : public Benutzerdialog {
public:
    explicit KonsolenDialog(bool ja) : ja_(ja) {}
    int anzahl = 0;

    void meldung(const QString& text, const QString&, Symbol) override { Melde(text); }
    bool frageJaNein(const QString& text, const QString&) override {
        Melde(text);
        return ja_;
    }
    int frageMitKnoepfen(const QString& text, const QString&, const QStringList& knoepfe, Symbol) override {
        Melde(text);
        return ja_ ? 0 : static_cast<int>(knoepfe.size()) - 1;
    }
    void piep() override {}

private:
    void Melde(QString text) {
        ++anzahl;
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
        text.replace(QChar(u'\n'), QStringLiteral(" | "));
        text.replace(QChar(u'\r'), QStringLiteral(" | "));
        Ausgeben(stderr, QStringLiteral("Meldung: ") + text + QStringLiteral("\n"));
    }
    bool ja_;
};

class KonsolenAnzeige : public LoesungsAnzeige {
public:
    QString text;
    bool gezeigt = false;
    void zeigeTextOhneTags(const QString& t) override {
        text = t;
        gezeigt = true;
    }
    void starteFormatierung(const QString&) override {}
    void zeigeEingabefehler(const QString& meldung) override {
        text = meldung;
        gezeigt = false;
    }
};

QString Wert(double v) {
    if (std::isfinite(v) && std::abs(v) < 5e-7) v = 0.0;
    return QString::number(v, 'f', 6);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bool ja = false;
    QString datei;
    const QStringList argumente = app.arguments().mid(1);
    for (const QString& a : argumente) {
        if (a == QLatin1String("--ja"))
            ja = true;
        else if (datei.isEmpty())
            datei = a;
        else
            datei.clear();
    }
    if (datei.isEmpty()) {
        Ausgeben(stderr, QStringLiteral("Aufruf: stavora-rechne [--ja] DATEI.stvr\n"));
        return 2;
    }

    KonsolenDialog dialog(ja);
    KonsolenAnzeige anzeige;
    StavoraModell m(&dialog);
    m.loesungsAnzeige = &anzeige;

    DateiImportieren(m, datei);
    if (dialog.anzahl > 0) return 2;

    BerechneAlles(m);

    Ausgeben(stdout, anzeige.text);
    if (!anzeige.text.endsWith(QChar(u'\n'))) Ausgeben(stdout, QStringLiteral("\n"));
    Ausgeben(stdout, QStringLiteral("---\n"));
    const QColor gleichgewicht = m.ZeichenFarben.find(QStringLiteral("KnotenGleichgewicht"))
                                     ? *m.ZeichenFarben.find(QStringLiteral("KnotenGleichgewicht"))
                                     : QColor(214, 239, 152);
    for (const auto& [id, stab] : m.beams) {
        const QString kraft = stab.force ? Wert(*stab.force) : QStringLiteral("-");
        Ausgeben(stdout, QStringLiteral("Stab %1 %2 %3\n").arg(id).arg(kraft).arg(stab.isNullBeam.value_or(false) ? 1 : 0));
    }
    for (const auto& [id, knoten] : m.node) {
        const QString urteil = !knoten.color ? QStringLiteral("-") : *knoten.color == gleichgewicht ? QStringLiteral("1") : QStringLiteral("0");
        Ausgeben(stdout, QStringLiteral("Knoten %1 %2 %3 %4\n").arg(id).arg(Wert(knoten.reactionX), Wert(knoten.reactionZ), urteil));
    }
    return anzeige.gezeigt ? 0 : 1;
}
