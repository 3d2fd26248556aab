#include "app/app.h"

#include "app/anwendungssymbol.h"
#include "app/toolbar_bilder.h"
#include "drawing/ansicht_zuruecksetzen.h"
#include "fileio/datei_importieren.h"
#include "model/stavora_modell.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <exception>
#include <stdexcept>

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Stavora"));
    setApplicationVersion(Versionstext());
    setDesktopFileName(QStringLiteral("stavora"));
    setWindowIcon(Anwendungssymbol());
    // Qt's own dialogs and buttons (file dialog, "Cancel", edit menus) speak German like the
    // rest of the program, whatever the desktop's language; without the file they stay English.
    auto* qtTexte = new QTranslator(this);
    if (qtTexte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexte);
    else
        delete qtTexte;
    DateiImportieren = [](StavoraModell& m, const QString& pfad) { ::DateiImportieren(m, pfad); };
    ZeichneZoomZurücksetzenUndZentrieren = [](StavoraModell& m) { ::ZeichneZoomZurücksetzenUndZentrieren(m); };
    ZeigeFehler = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Fehler"), text);
    };
}

App::~App() {
    // The kept pictures go before the graphics system does.
    VergissToolbarBilder();
}

App& App::Instanz() {
    auto* app = dynamic_cast<App*>(QCoreApplication::instance());
    if (!app) throw std::logic_error("Das Anwendungsobjekt ist nicht die Stavora-Anwendung.");
    return *app;
}

QString App::Versionstext() const {
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(NonReleaseVersion);
}

// Every event passes here; an exception that its handling lets through ends at this point,
// is shown, and the event counts as not handled. Only the last net: on its way here the
// exception has unwound through Qt's own delivery, which leaves what Qt built there behind,
// so every handler of ours catches its own (sicher, FangeFehler, MalfehlerMeldung).
bool App::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromUtf8(fehler.what()));
    } catch (...) {
        MeldeFehler(QStringLiteral("unbekannter Fehler"));
    }
    return false;
}

void App::sicher(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromUtf8(fehler.what()));
    } catch (...) {
        MeldeFehler(QStringLiteral("unbekannter Fehler"));
    }
}

void App::MeldeFehler(const QString& detail) {
    const QString text = FehlerText(detail);
    qWarning().noquote() << text;
    // The message box runs its own event loop; a fault inside it must not open box after box.
    if (meldetFehler_ || !ZeigeFehler) return;
    meldetFehler_ = true;
    try {
        ZeigeFehler(text);
    } catch (...) {
        qWarning() << "Die Fehlermeldung konnte nicht angezeigt werden.";
    }
    meldetFehler_ = false;
}

bool App::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        const auto* öffnen = static_cast<QFileOpenEvent*>(event);
        const QString pfad = öffnen->file();
        sicher([&] { Event_DocumentOpened(pfad.isEmpty() ? std::nullopt : std::optional<QString>(pfad)); });
        return true;
    }
    return QApplication::event(event);
}

void App::SetzeHauptfenster(std::function<StavoraModell&()> zugang) {
    hauptfenster_ = std::move(zugang);
    std::vector<QString> wartend;
    wartend.swap(wartend_);
    for (const QString& pfad : wartend) Event_DocumentOpened(pfad);
}

void App::ÜbernimmBefehlszeile(const QStringList& argumente) {
    for (int i = 1; i < argumente.size(); ++i) {
        const QString pfad = argumente.at(i);
        QTimer::singleShot(0, this, [this, pfad] { sicher([&] { Event_DocumentOpened(pfad); }); });
    }
}

void App::Event_DocumentOpened(const std::optional<QString>& pfad) {
    if (!pfad || pfad->isEmpty()) return;
    if (!QFileInfo::exists(*pfad)) return;
    if (!hauptfenster_) {
        wartend_.push_back(*pfad);
        return;
    }
    StavoraModell& m = hauptfenster_();
    DateiImportieren(m, *pfad);
    m.AktualisierenAlleElemente();
    m.RufeKomponentenListeAuf();
    ZeichneZoomZurücksetzenUndZentrieren(m);
}
