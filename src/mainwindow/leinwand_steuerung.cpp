/*
 * Filters the events of the canvas and the window and passes them to the model's canvas handlers
 * inside the window's `sicher`. A press that Canvas1_MouseDown claims sets geste_ and
 * gestenKnopf_. While that button is held, moves go out as drags; otherwise they are plain moves.
 * beendeGeste closes the gesture, whether on the release, on a move without the button or right
 * after a context menu. That menu runs its own event loop inside the press handler, so other
 * events can arrive before the press returns.
 */
#include "mainwindow/leinwand_steuerung.h"

#include "dialogs/knoten_bearbeiten_fenster.h"
#include "dialogs/neue_kraft_fenster.h"
#include "forceplan/gui/zeige_kraefteplan.h"
#include "mainwindow/kontextmenue_anzeigen.h"
#include "mainwindow/leinwand.h"
#include "mainwindow/stavora.h"
#include "model/leinwand_maus.h"
#include "model/leinwand_zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Canvas positions are whole pixels from the top-left corner.
qint64 ganz(double v) { return static_cast<qint64>(std::floor(v)); }

}  // namespace

// The canvas is the parent and deletes this object with itself. The canvas must therefore exist
// before the constructor runs.
LeinwandSteuerung::LeinwandSteuerung(Stavora& fenster) : QObject(fenster.Canvas1()), f_(fenster) {
    setObjectName(QStringLiteral("LeinwandSteuerung"));
    tastenZustand = [] { return QGuiApplication::queryKeyboardModifiers(); };
    Stavora* f = &fenster;
    // `this->` is needed because the parameter `fenster` hides the member of that name. The hooks
    // capture the window pointer, not the reference parameter.
    this->fenster.NeueKraftFenster = [f] { NeueKraftFenster::Zeige(f->modell(), f); };
    this->fenster.KnotenBearbeitenFenster = [f] { KnotenBearbeitenFenster::Zeige(f->modell(), f); };
    this->fenster.KräftePlan = [f] { ZeigeKräftePlan(f->modell(), f); };
    zeigeMenü = [f](const KontextmenüEintrag& wurzel, const QPoint& global) {
        return ZeigeKontextmenü(wurzel, global, f);
    };
}

LeinwandSteuerung* LeinwandSteuerung::von(const Stavora& fenster) {
    if (!fenster.Canvas1()) return nullptr;
    // The class has no Q_OBJECT, so dynamic_cast has to pick it out among the canvas's children.
    for (QObject* kind : fenster.Canvas1()->children())
        if (auto* s = dynamic_cast<LeinwandSteuerung*>(kind)) return s;
    return nullptr;
}

void VerbindeLeinwandSteuerung(Stavora& fenster) {
    Leinwand* canvas = fenster.Canvas1();
    if (!canvas || LeinwandSteuerung::von(fenster)) return;
    auto* s = new LeinwandSteuerung(fenster);
    // Without tracking, Qt sends moves only while a button is down, and the handler for plain
    // moves would get none.
    canvas->setMouseTracking(true);
    // A click on the drawing takes the keyboard (space resets the view); Tab never stops here.
    canvas->setFocusPolicy(Qt::ClickFocus);
    canvas->installEventFilter(s);
    // Keys that no control of the window took (none has the focus) reach the window itself.
    fenster.installEventFilter(s);
}

void LeinwandSteuerung::KontextmenüAnzeigen(qint64 x, qint64 y) {
    StavoraModell& m = f_.modell();
    const std::optional<KontextmenüEintrag> menü = BaueKnotenKontextmenü(m);
    if (!menü) return;
    const QPoint global = f_.Canvas1()->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    // A dismissed menu and an unset hook both give nothing, and no action runs.
    const std::optional<KontextmenüEintrag> gewählt = zeigeMenü ? zeigeMenü(*menü, global) : std::nullopt;
    if (gewählt) KontextmenüaktionVerarbeiten(m, *gewählt, fenster);
}

void LeinwandSteuerung::beendeGeste() {
    // The state is cleared before the model is called: if Canvas1_MouseUp throws, no gesture stays
    // open and no second release follows.
    geste_ = false;
    gestenKnopf_ = Qt::NoButton;
    Canvas1_MouseUp(f_.modell());
}

bool LeinwandSteuerung::maus(QEvent* ereignis) {
    StavoraModell& m = f_.modell();
    auto* e = static_cast<QMouseEvent*>(ereignis);
    const qint64 x = ganz(e->position().x());
    const qint64 y = ganz(e->position().y());
    switch (ereignis->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt delivers the second press of a double click as a press of its own first.
        return true;
    case QEvent::MouseButtonPress: {
        // A second button during a gesture starts nothing.
        if (geste_) return true;
        const bool kontext = e->button() == Qt::RightButton;
        const Qt::MouseButton knopf = e->button();
        // The menu's event loop may close the window and delete this object. The guard is checked
        // before any member is touched again.
        QPointer<LeinwandSteuerung> selbst(this);
        // Stays false when the handler throws, so a failed press starts no gesture.
        bool genommen = false;
        f_.sicher([&] {
            genommen = Canvas1_MouseDown(m, x, y, kontext, [this](qint64 a, qint64 b) { KontextmenüAnzeigen(a, b); });
        });
        if (!selbst) return true;
        geste_ = genommen;
        gestenKnopf_ = genommen ? knopf : Qt::NoButton;
        // The pop-up of a context press takes its release; the gesture then ends here.
        if (geste_ && !(QGuiApplication::mouseButtons() & knopf)) f_.sicher([&] { beendeGeste(); });
        return true;
    }
    case QEvent::MouseMove:
        // Tests the gesture's own button: if the left one began it and only the right one is still
        // down, this is no drag and the gesture ends below.
        if (geste_ && (e->buttons() & gestenKnopf_)) {
            f_.sicher([&] {
                const Qt::KeyboardModifiers t = tastenZustand ? tastenZustand() : Qt::NoModifier;
                const Tastenzustand tasten{t.testFlag(Qt::ShiftModifier), t.testFlag(Qt::ControlModifier),
                                           t.testFlag(Qt::AltModifier)};
                Canvas1_MouseDrag(m, x, y, tasten, [this] {
                    if (f_.TextThreadLäuft()) f_.StoppeTextThread();
                });
            });
            return true;
        }
        // The lost release is made up before the move is handled, so the model sees the gesture
        // closed first. Both share one `sicher`: if the release fails, this move is dropped.
        f_.sicher([&] {
            if (geste_) beendeGeste();
            const Qt::KeyboardModifiers t = tastenZustand ? tastenZustand() : Qt::NoModifier;
            Canvas1_MouseMove(m, x, y, t.testFlag(Qt::AltModifier));
        });
        return true;
    case QEvent::MouseButtonRelease:
        // The release of another button is swallowed and leaves the gesture running.
        if (geste_ && e->button() == gestenKnopf_) f_.sicher([&] { beendeGeste(); });
        return true;
    default:
        return false;
    }
}

bool LeinwandSteuerung::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The filter sits on both the canvas and the window. Mouse and wheel events count only on the
    // canvas, keys on either.
    const bool aufLeinwand = objekt == f_.Canvas1();
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return aufLeinwand ? maus(ereignis) : false;
    case QEvent::ContextMenu:
        // The right press has shown the node menu already; no second menu from the window.
        return aufLeinwand;
    case QEvent::Wheel: {
        if (!aufLeinwand) return false;
        auto* e = static_cast<QWheelEvent*>(ereignis);
        // Qt counts a turn away from the user as positive; the handler takes it as negative.
        const qint64 dx = -e->angleDelta().x();
        // One notch away from the user, an angleDelta of 120, becomes -120.
        const qint64 dy = -e->angleDelta().y();
        f_.sicher([&] {
            const bool control = tastenZustand && tastenZustand().testFlag(Qt::ControlModifier);
            Canvas1_MouseWheel(f_.modell(), ganz(e->position().x()), ganz(e->position().y()), dx, dy, control);
        });
        // The wheel event is taken even when the handler failed, so no parent widget scrolls with
        // it.
        e->accept();
        return true;
    }
    case QEvent::KeyPress: {
        if (!aufLeinwand && objekt != &f_) return false;
        auto* e = static_cast<QKeyEvent*>(ereignis);
        // Stays false when the handler throws; the key then goes on as if it had not been handled.
        bool behandelt = false;
        f_.sicher([&] { behandelt = Canvas1_KeyDown(f_.modell(), e->text()); });
        // Qt offers a key to the parent widget unless it is both filtered and accepted.
        if (behandelt) e->accept();
        return behandelt;
    }
    default:
        return false;
    }
}
