/*
 * Starts the one application object the widget tests share and drives its event loop for them.
 * GuiApp settles the platform and screen before the application exists. VersucheImEreignisLauf
 * repeats a step through single-shot timers, which also fire inside a modal loop, and
 * BeantworteNächsteMeldung builds on it to press a button while the test itself is blocked in the
 * message box.
 */
#include "support/gui/gui_hilfe.h"

#include "app/app.h"
#include "app/datei_typ.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>

#include <algorithm>

QApplication& GuiApp(QSize bildschirm) {
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "stavora-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals go before function statics at exit, and a
    // QApplication torn down after them crashes.
    // The real application object, as start-up makes it: the structure file type first.
    static QApplication* app = [bildschirm] {
        const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
        QString pfad;
        // Another platform chosen from outside is left alone, and the requested screen size then
        // has no effect.
        if (plattform.isEmpty() || plattform == "offscreen") {
            // One file per process, as test programs of other builds may run at the same time.
            pfad = QDir::temp().filePath(
                QStringLiteral("stavora-bildschirm-%1.json").arg(QCoreApplication::applicationPid()));
            QFile datei(pfad);
            if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                datei.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                                .arg(bildschirm.width())
                                .arg(bildschirm.height())
                                .toUtf8());
                datei.close();
                // Must be set before the App is constructed, because the platform plugin is loaded
                // in that constructor.
                qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pfad));
            } else {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
        }
        FileTypeGroup1::_Initialize();
        auto* neu = new App(argc, argv);
        if (!pfad.isEmpty()) QFile::remove(pfad);  // the platform has read it
        return neu;
    }();
    return *app;
}

// Polls without sleeping, since processEvents returns as soon as nothing is pending; with 0 it
// handles no events.
void Warte(int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < millisekunden) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void VersucheImEreignisLauf(std::function<bool()> schritt, int millisekunden) {
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    auto versuch = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> schwach = versuch;
    // Only the pending timer holds the chain: it ends with its last try.
    *versuch = [schritt = std::move(schritt), uhr, millisekunden, schwach] {
        // The time is checked after the try, so the step runs at least once even with a limit of
        // 0.
        if (schritt() || uhr->elapsed() > millisekunden) return;
        if (auto selbst = schwach.lock()) QTimer::singleShot(10, [selbst] { (*selbst)(); });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(); });
}

void BeantworteNächsteMeldung(const QString& knopf, std::function<void(QMessageBox*)> gesehen) {
    VersucheImEreignisLauf([knopf, gesehen = std::move(gesehen)] {
        // No modal window yet, or one of another kind, gives null and leads to the next try.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        if (gesehen) gesehen(box);
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == knopf) {
                b->click();
                return true;
            }
        }
        // Without a matching button the box is still closed; otherwise the modal loop would keep
        // the test waiting.
        box->reject();
        return true;
    });
}

int SichtbareTitelbreite(const QGroupBox& gruppe) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&gruppe);
    opt.text = gruppe.title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = gruppe.alignment();
    opt.lineWidth = 1;
    const QRect titel = gruppe.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &gruppe);
    // QRect::right() is the last pixel inside, hence the + 1. A title from 9 to 208 in a box 150
    // wide gives min(209, 150) - 9 = 141.
    return std::min(titel.right() + 1, gruppe.width()) - std::max(titel.left(), 0);
}
