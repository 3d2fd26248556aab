#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class StavoraModell;

// The application object. Besides Qt's own duties it
// - is the last net of the event loop: an exception that leaves the handling of any event
//   is shown as "Ein unerwarteter Fehler ist aufgetreten: " + detail, and the application
//   runs on with its structure (every handler of ours catches its own before that);
// - takes documents handed over by the system (QFileOpenEvent, or a path on the command line
//   through Event_DocumentOpened) into the main window.
class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object; throws std::logic_error when it is not an App.
    static App& Instanz();

    const int MajorVersion = 2;
    const int MinorVersion = 1;
    const int BugVersion = 0;
    const int NonReleaseVersion = 52;
    const int StageCode = 3;  // final
    // "2.1.52": major, minor and non-release number, as the window title shows them.
    QString Versionstext() const;

    // One handed-over document; nullopt stands for no file item at all. Nothing happens when
    // there is no item or no file at the path. Otherwise, on the main window's model:
    // DateiImportieren(path), AktualisierenAlleElemente, the list refill and the centring.
    // Documents that come before the main window is known wait until SetzeHauptfenster.
    void Event_DocumentOpened(const std::optional<QString>& pfad);

    // Files named on the command line (after the program itself) go the same way, each
    // from the event loop, behind the same catch boundary as a handed-over document.
    void ÜbernimmBefehlszeile(const QStringList& argumente);

    // The main window accessor: returns the main window's model, creating and opening the
    // window on first use. Delivers documents that were waiting for it.
    void SetzeHauptfenster(std::function<StavoraModell&()> zugang);

    // The import of a structure file and the centring of the view (zoom 1, nodes centred in
    // the canvas); the file layer's and the drawing's own by default, replaceable in tests.
    std::function<void(StavoraModell&, const QString&)> DateiImportieren;
    std::function<void(StavoraModell&)> ZeichneZoomZurücksetzenUndZentrieren;

    // Shows the text of an exception caught at the event loop; a message box by default.
    std::function<void(const QString&)> ZeigeFehler;
    static QString FehlerText(const QString& detail) {
        return QStringLiteral("Ein unerwarteter Fehler ist aufgetreten: ") + detail;
    }

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    // The catch boundary of the application's own handlers: a failure of f is shown like one
    // that reached the event loop.
    void sicher(const std::function<void()>& f);
    void MeldeFehler(const QString& detail);

    std::function<StavoraModell&()> hauptfenster_;
    std::vector<QString> wartend_;
    bool meldetFehler_ = false;
};
