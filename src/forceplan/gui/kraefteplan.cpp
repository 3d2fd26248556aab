/*
 * Builds the force plan window and carries a node's data from the selector to the drawn polygon.
 * Choosing a node, the number of simulations or one of the two search options copies the value
 * into a property and restarts the search, while the display options lead only to a repaint. The
 * worker's queued result fills Lösungen, and the wheel and the button then step aktuelleLösungsID
 * through that list. aktiverLauf_ ties the parts together: a queued call whose run number differs
 * from it changes nothing. Controls are built and filled before their handlers are connected, and
 * the runs must be stopped before the window's members go away.
 */
#include "forceplan/gui/kraefteplan.h"

#include "dialogs/dialog_bausteine.h"
#include "drawing/zeichen_farben.h"
#include "drawing/zeichenflaeche.h"
#include "forceplan/gui/kraefteplan_leinwand.h"
#include "forceplan/kraeftepolygon_suche.h"
#include "forceplan/kraftsimulation_start.h"
#include "forceplan/pfeilliste.h"
#include "forceplan/suchsteuerung.h"
#include "widgets/ankerflaeche.h"
#include "widgets/beschriftungsbreite.h"
#include "widgets/eigene_farben.h"
#include "widgets/fehlergrenze.h"
#include "widgets/fenster_dialog.h"
#include "model/stavora_modell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

const QString kKeineLösung = QStringLiteral("Es konnte keine gültige Lösung gefunden werden.");

// A rectangle given in window coordinates, for a child of the option group at (13, 30).
QRect InGruppe(int links, int oben, int breite, int höhe) { return QRect(links - 13, oben - 30, breite, höhe); }

// The text is a copy, so removing the shortcut marks leaves the button's own caption as it is.
// Without this, a caption such as "&Stop" would not compare equal to "Stop".
QString OhneKürzel(QString text) { return text.remove(QLatin1Char('&')); }

// The number of orders of k arrows that differ other than by where the polygon starts,
// (k - 1)!, for the status line while the search draws its orders; held at the largest
// 64-bit value.
qint64 MöglicheReihenfolgen(std::size_t k) {
    // The product runs from 2 to k - 1: five arrows give 2 · 3 · 4 = 24, one or two arrows give 1.
    qint64 n = 1;
    for (std::size_t i = 2; i < k; ++i) {
        // Dividing the limit before multiplying finds the overflow without causing it. 21 arrows
        // still give 20! exactly; with 22 the step to 21! would pass the limit, so the limit is
        // returned.
        if (n > std::numeric_limits<qint64>::max() / static_cast<qint64>(i)) return std::numeric_limits<qint64>::max();
        n *= static_cast<qint64>(i);
    }
    // Without arrows there is no order at all, although the empty product would be 1.
    return k == 0 ? 0 : n;
}

}  // namespace

// One run of the search: its thread, its stop flag and counters, and whether a progress
// report is already on its way to the GUI thread (reports are merged, not queued up).
struct KräftePlan::Suchlauf {
    // Run numbers start at 1, so the -1 of an idle window matches no entry.
    qint64 lauf = 0;
    // Shared with the worker's function, which keeps its own reference while it runs.
    std::shared_ptr<Suchsteuerung> steuerung;
    std::shared_ptr<std::atomic<bool>> meldungUnterwegs;
    QThread* faden = nullptr;

    // The order matters: the stop request keeps the wait short, and the wait must end before the
    // delete, because destroying a QThread that still runs aborts the program. The wait blocks the
    // calling thread, here the GUI thread.
    ~Suchlauf() {
        if (!faden) return;
        steuerung->stoppe();
        faden->wait();
        delete faden;
    }
};

// The model is held by reference and a dialog passed in by plain pointer, so both must outlive the
// window. Only the dialog made here as a default is owned.
KräftePlan::KräftePlan(StavoraModell& m, QWidget* eltern, Benutzerdialog* dialog)
    : QDialog(eltern), m_(m), dialog_(dialog) {
    if (!dialog_) {
        eigenerDialog_ = std::make_unique<FensterDialog>(this);
        dialog_ = eigenerDialog_.get();
    }
    neueZufallsquelle = [] { return StandardZufallsquelle(); };

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Kräfteplan"));
    setSizeGripEnabled(false);
    setMinimumSize(900, 500);
    setMaximumSize(32000, 32000);
    resize(900, 500);

    // Connecting comes second, since the handlers and the event filter use the controls made in
    // the first call.
    baueSteuerelemente();
    verbindeEreignisse();
}

// The worker's callbacks capture this window, so the threads must have ended before any member is
// destroyed.
KräftePlan::~KräftePlan() { stoppeUndWarte(); }

QFrame* KräftePlan::Separator1() const { return canvas_->Separator1(); }

Benutzerdialog& KräftePlan::dialog() { return *dialog_; }

// Common wrapper for handlers called by Qt or the canvas: the work runs inside FangeFehler, which
// is given the window's dialog. Calls may be nested, as in the receivers of progress and result,
// so that one failing step does not skip the next.
template <class F>
void KräftePlan::sicher(F&& f) {
    FangeFehler(dialog(), std::forward<F>(f));
}

// The controls in the order of their making; each gets its contents before any handler is
// attached, so building the window runs no handler and starts no search.
void KräftePlan::baueSteuerelemente() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fläche = new AnkerFläche(QSize(900, 500), this);
    layout->addWidget(fläche);
    // The flags stand for left, top, right and bottom. The canvas is held on all four sides and so
    // grows with the window; the button follows the right edge, and the other controls stay at the
    // upper left.
    const Anker allesSeiten{true, true, true, true};
    const Anker linksOben{true, true, false, false};
    const Anker rechtsOben{false, true, true, false};

    canvas_ = new KräftePlanLeinwand;
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    fläche->setzeAn(canvas_, QRect(0, 122, 900, 380), allesSeiten);

    button1_ = new QPushButton;
    button1_->setObjectName(QStringLiteral("Button1"));
    // The caption doubles as state: Button1_Pressed reads it to decide between stopping the search
    // and showing the next solution.
    button1_->setText(QStringLiteral("Stop"));
    button1_->setDefault(true);
    button1_->setAutoDefault(false);
    fläche->setzeAn(button1_, QRect(655, 8, 233, 20), rechtsOben);

    // Left empty here; Event_Activated fills it, because filling it selects a node and thereby
    // starts a search.
    popup1_ = new QComboBox;
    popup1_->setObjectName(QStringLiteral("PopupMenu1"));
    fläche->setzeAn(popup1_, QRect(346, 8, 162, 20), linksOben);

    label2_ = NeuesLabel(nullptr, QStringLiteral("Label2"), QStringLiteral("Knoten wählen:"));
    fläche->setzeAn(label2_, QRect(236, 8, 103, 20), linksOben);

    popup2_ = new QComboBox;
    popup2_->setObjectName(QStringLiteral("PopupMenu2"));
    popup2_->addItems({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("1000"),
                       QStringLiteral("Alle")});
    // Row 2 is "500", the starting value of MaxAnzahlSimulationen. No handler is connected yet, so
    // the two must agree by themselves.
    popup2_->setCurrentIndex(2);
    fläche->setzeAn(popup2_, QRect(108, 8, 110, 20), linksOben);

    label3_ = NeuesLabel(nullptr, QStringLiteral("Label3"), QStringLiteral("Simulationen:"));
    fläche->setzeAn(label3_, QRect(13, 8, 91, 20), linksOben);

    groupBox1_ = new QGroupBox(QStringLiteral("Optionen"));
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    fläche->setzeAn(groupBox1_, QRect(13, 30, 875, 87), linksOben);

    label1_ = NeuesLabel(groupBox1_, QStringLiteral("Label1"), QStringLiteral("mm"));
    // InGruppe turns window positions into positions inside the group: (445, 79) becomes (432,
    // 49).
    label1_->setGeometry(InGruppe(445, 79, 100, 20));

    textField1_ = new QLineEdit(groupBox1_);
    textField1_->setObjectName(QStringLiteral("TextField1"));
    SetzeEigeneFarben(*textField1_, Qt::white);
    textField1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textField1_->setFrame(true);
    // Must match the starting value 60.0 of MaxPfeillänge, which is otherwise updated only when
    // the text changes.
    textField1_->setText(QStringLiteral("60"));
    textField1_->setGeometry(InGruppe(353, 79, 80, 20));

    checkBox1_ = new QCheckBox(QStringLiteral("Proportional umrechnen und der längste Pfeil ist"), groupBox1_);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox1_->setChecked(false);
    checkBox1_->setGeometry(InGruppe(33, 79, 308, 20));

    checkBox2_ = new QCheckBox(QStringLiteral("Nur Polygone mit Max. Winkelsumme"), groupBox1_);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
    // This tick and that of checkBox4_ mirror the starting values of NurMaxWinkelLösungen and
    // NurOhneKreuzung. A run reads those properties, not the boxes.
    checkBox2_->setChecked(true);
    checkBox2_->setGeometry(InGruppe(33, 53, 259, 20));

    checkBox3_ = new QCheckBox(QStringLiteral("Winkel anzeigen"), groupBox1_);
    checkBox3_->setObjectName(QStringLiteral("CheckBox3"));
    checkBox3_->setChecked(true);
    checkBox3_->setGeometry(InGruppe(735, 79, 133, 20));

    comboBox1_ = new QComboBox(groupBox1_);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->setEditable(true);
    // Any size may be typed, but it is not added to the list, and without a completer the typed
    // text is not extended to a listed one.
    comboBox1_->setInsertPolicy(QComboBox::NoInsert);
    comboBox1_->setCompleter(nullptr);
    comboBox1_->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
                          QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20")});
    comboBox1_->setCurrentIndex(2);
    comboBox1_->setGeometry(InGruppe(788, 53, 80, 20));

    label4_ = NeuesLabel(groupBox1_, QStringLiteral("Label4"), QStringLiteral("Schriftgrösse"));
    label4_->setGeometry(InGruppe(697, 53, 79, 20));

    checkBox4_ = new QCheckBox(QStringLiteral("Vermeide kreuzenden Pfeile"), groupBox1_);
    checkBox4_->setObjectName(QStringLiteral("CheckBox4"));
    checkBox4_->setChecked(true);
    checkBox4_->setGeometry(InGruppe(304, 53, 218, 20));

    // Captions wider than their boxes at the desktop's font widen them. The option group
    // widens where one of its rows would reach its right-bound controls (which then move with
    // its right edge), and the window as far as the top row or the group need.
    const int mehrOben = PasseReiheAn({{label3_}, {popup2_}, {label2_}, {popup1_}, {button1_, true}});
    // Both rows lie in the same group, so the wider need of the two decides.
    const int mehrGruppe = std::max(PasseReiheAn({{checkBox2_}, {checkBox4_}, {label4_, true}, {comboBox1_, true}}),
                                    PasseReiheAn({{checkBox1_}, {textField1_}, {label1_}, {checkBox3_, true}}));
    if (mehrGruppe > 0) {
        groupBox1_->resize(groupBox1_->width() + mehrGruppe, groupBox1_->height());
        // These three were placed by fixed geometry inside the group, so widening it does not move
        // them; they are shifted by the same amount to keep their distance from its right edge.
        for (QWidget* w : {static_cast<QWidget*>(label4_), static_cast<QWidget*>(comboBox1_),
                           static_cast<QWidget*>(checkBox3_)})
            w->move(w->x() + mehrGruppe, w->y());
    }
    // The larger need covers both, as each is measured against the same starting width: 12 for the
    // top row and 30 for the group give a window 930 wide. The minimum rises too, so the window
    // cannot be shrunk below it.
    if (const int mehr = std::max(mehrOben, mehrGruppe); mehr > 0) {
        setMinimumSize(900 + mehr, 500);
        resize(900 + mehr, 500);
    }

    // Focus order: the top row, then the option group in its own order.
    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(label2_),
                       static_cast<QWidget*>(label3_), static_cast<QWidget*>(label4_)})
        w->setFocusPolicy(Qt::NoFocus);
    const std::vector<QWidget*> reihe{popup2_,  popup1_,    button1_,   checkBox2_, checkBox3_,
                                      comboBox1_, checkBox1_, textField1_, checkBox4_};
    // Each call links one pair, so the chain has to be set from front to back.
    for (std::size_t i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

void KräftePlan::verbindeEreignisse() {
    canvas_->zeichnen = [this](QPainter& p) { Canvas1_Paint(p); };
    canvas_->fehlerMelden = [this](const QString& text) {
        // An error while showing the message ends here; it must not travel back into the canvas
        // that was reporting one.
        try {
            dialog().meldung(kUnerwarteterFehler + text, QStringLiteral("Fehler"), Benutzerdialog::Symbol::Fehler);
        } catch (...) {
        }
    };
    canvas_->mausHoch = [this](int x, int y) { sicher([&] { Canvas1_MouseUp(x, y); }); };
    canvas_->mausZiehen = [this](int x, int y) { sicher([&] { Canvas1_MouseDrag(x, y); }); };
    canvas_->mausRunter = [this](int x, int y) { sicher([&] { Canvas1_MouseDown(x, y); }); };
    canvas_->mausRad = [this](int x, int y, int dx, int dy, bool strg) {
        sicher([&] { Canvas1_MouseWheel(x, y, dx, dy, strg); });
    };
    canvas_->öffnen = [this] { sicher([&] { Canvas1_Opening(); }); };
    canvas_->größeGeändert = [this] { sicher([&] { Event_Resizing(); }); };

    connect(button1_, &QPushButton::clicked, this, [this] { sicher([&] { Button1_Pressed(); }); });
    connect(popup1_, &QComboBox::currentIndexChanged, this, [this] { sicher([&] { PopupMenu1_SelectionChanged(); }); });
    // The filter gives the selection lists their own wheel steps and lets the number entries check
    // a key before it is typed.
    popup1_->installEventFilter(this);
    connect(popup2_, &QComboBox::currentIndexChanged, this, [this] { sicher([&] { PopupMenu2_SelectionChanged(); }); });
    popup2_->installEventFilter(this);
    connect(textField1_, &QLineEdit::textChanged, this, [this] { sicher([&] { TextField1_TextChanged(); }); });
    textField1_->installEventFilter(this);
    connect(checkBox1_, &QCheckBox::toggled, this, [this] { sicher([&] { CheckBox1_ValueChanged(); }); });
    connect(checkBox2_, &QCheckBox::toggled, this, [this] { sicher([&] { CheckBox2_ValueChanged(); }); });
    connect(checkBox3_, &QCheckBox::toggled, this, [this] { sicher([&] { CheckBox3_ValueChanged(); }); });
    connect(comboBox1_, &QComboBox::editTextChanged, this, [this] { sicher([&] { ComboBox1_TextChanged(); }); });
    connect(comboBox1_, &QComboBox::currentIndexChanged, this,
            [this] { sicher([&] { ComboBox1_SelectionChanged(); }); });
    comboBox1_->installEventFilter(this);
    // Keys typed into an editable list arrive at its inner line edit, so that needs the filter as
    // well as the list itself.
    if (comboBox1_->lineEdit()) comboBox1_->lineEdit()->installEventFilter(this);
    connect(checkBox4_, &QCheckBox::toggled, this, [this] { sicher([&] { CheckBox4_ValueChanged(); }); });
}

// --- Window events

bool KräftePlan::event(QEvent* ereignis) {
    // Activation happens each time the window comes to the front; Event_Activated itself decides
    // whether a search is due.
    if (ereignis->type() == QEvent::WindowActivate) sicher([&] { Event_Activated(); });
    return QDialog::event(ereignis);
}

void KräftePlan::closeEvent(QCloseEvent* ereignis) {
    bool offenHalten = false;
    // Should the handler fail, offenHalten stays false and the window still closes.
    sicher([&] { offenHalten = Event_CancelClosing(false); });
    if (offenHalten) ereignis->ignore();
    else QDialog::closeEvent(ereignis);
}

void KräftePlan::done(int ergebnis) {
    // Covers dialogs ended by accept or reject without a close event. After a close event the list
    // of runs is already empty and this returns at once.
    stoppeUndWarte();
    QDialog::done(ergebnis);
}

void KräftePlan::keyPressEvent(QKeyEvent* ereignis) {
    // A document window: Escape neither closes it nor presses a button.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

bool KräftePlan::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Wheel) {
        auto* liste = qobject_cast<QComboBox*>(objekt);
        if (liste == popup1_ || liste == popup2_ || liste == comboBox1_) {
            auto* rad = static_cast<QWheelEvent*>(ereignis);
            // Each list has its own collector in räder_, so turns over one list do not count
            // towards another. A result of 0 selects nothing, yet the event is still consumed.
            const int schritt = räder_[objekt].Schritt(rad->angleDelta().y());
            if (schritt != 0) sicher([&] { PopupMenu1_MouseWheel(liste, schritt); });
            return true;  // the list's own wheel handling would step a second time
        }
    }
    if (ereignis->type() == QEvent::KeyPress && (objekt == textField1_ || objekt == comboBox1_->lineEdit())) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Shortcuts (copy, paste, select all) and the keys that move the focus or press the
        // default button are not typing.
        if (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        switch (taste->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        // Backspace gets a fixed text, so that the check sees the same character whatever text the
        // platform reports for the key.
        const QString text = taste->key() == Qt::Key_Backspace ? QStringLiteral("\b") : taste->text();
        // Starts as true so that a key is kept out if the check itself fails.
        bool abweisen = true;
        sicher([&] { abweisen = objekt == textField1_ ? TextField1_KeyDown(text) : ComboBox1_KeyDown(text); });
        return abweisen;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void KräftePlan::Event_Activated() {
    // Returning to the window while a search runs or after one has ended changes nothing, so the
    // shown solution survives a switch to another window.
    if (SimulationsThreadLäuft() || SimulationBeendet) return;
    // Filling the selector afterwards selects a row, which starts a further run for that node. If
    // the first run had no node, its queued update then carries an outdated number and is dropped:
    // run 1 is idle, run 2 searches. In a structure without nodes only the idle run remains.
    SimulationsThread_Run();
    FüllePopupMitKnoten(popup1_);
}

bool KräftePlan::Event_CancelClosing(bool) {
    stoppeUndWarte();
    return false;
}

// The width is only noted for the next run; resizing does not restart the search.
void KräftePlan::Event_Resizing() { CanvasWidth = canvas_->width(); }

// --- Canvas

void KräftePlan::Canvas1_Paint(QPainter& painter) {
    Zeichenflaeche g(painter);
    KraftplanZeichnung::ZeichneKraftplan(g, canvas_->width(), canvas_->height(), Zeichenzustand());
}

KraftplanZeichnung::Kraftplanzustand KräftePlan::Zeichenzustand() const {
    KraftplanZeichnung::Kraftplanzustand z;
    z.SimulationBeendet = SimulationBeendet;
    z.selectedID = selectedID;
    z.SimulationLäuft = SimulationsThreadLäuft();
    z.PermutationLäuft = PermutationLäuft;
    z.AnzahlPermutationen = AnzahlPermutationen;
    z.AnzahlGefundeneLösungen = AnzahlGefundeneLösungen;
    z.MaxAnzahlSimulationen = MaxAnzahlSimulationen;
    // A pointer to the window's own list, not a copy. The state is meant to be used at once, as in
    // Canvas1_Paint, since a new run or result changes the list behind it.
    z.Lösungen = &Lösungen;
    z.aktuelleLösungsID = aktuelleLösungsID;
    z.OffsetX = OffsetX;
    z.OffsetY = OffsetY;
    z.ZoomFactor = ZoomFactor;
    z.MaxPfeillänge = MaxPfeillänge;
    z.optionen.Proportional = checkBox1_->isChecked();
    z.optionen.WinkelAnzeigen = checkBox3_->isChecked();
    // Passed on as text, because the field is editable and may hold something other than a number.
    z.optionen.Schriftgröße = comboBox1_->currentText();
    z.Hintergrund = HoleZeichenFarbe(m_, QStringLiteral("Hintergrund"), QColor(245, 245, 235));
    return z;
}

bool KräftePlan::Canvas1_MouseDown(int x, int y) {
    isPanning = true;
    lastMouseX = x;
    lastMouseY = y;
    return true;
}

void KräftePlan::Canvas1_MouseDrag(int x, int y) {
    if (!isPanning) return;
    // Each move adds only the distance since the last one: from (100, 50) to (110, 45) the offset
    // changes by 10 and -5. The last position is then replaced, or the same distance would count
    // again.
    OffsetX += static_cast<double>(x - lastMouseX);
    OffsetY += static_cast<double>(y - lastMouseY);
    lastMouseX = x;
    lastMouseY = y;
    canvas_->update();
}

void KräftePlan::Canvas1_MouseUp(int, int) { isPanning = false; }

bool KräftePlan::Canvas1_MouseWheel(int x, int y, int, int deltaY, bool strg) {
    if (strg) {
        // Zoom and both offsets come back together and must be taken over together, since the step
        // is computed from all three.
        const Zoomzustand z = ZoomSchritt({ZoomFactor, OffsetX, OffsetY}, x, y, deltaY, MinZoom, MaxZoom);
        ZoomFactor = z.ZoomFactor;
        OffsetX = z.OffsetX;
        OffsetY = z.OffsetY;
        canvas_->update();
        return true;
    }
    const qint64 n = static_cast<qint64>(Lösungen.size());
    // The list is empty while a search runs, so the wheel cannot replace the "Stop" caption that
    // the button depends on.
    if (n == 0) return true;
    // Only the sign counts: -3 goes one solution forward, 3 goes one back, 0 stays.
    aktuelleLösungsID = SchritteLösung(aktuelleLösungsID, n, deltaY < 0 ? 1 : (deltaY > 0 ? -1 : 0));
    canvas_->update();
    setzeKnopftext(Lösungsbeschriftung(aktuelleLösungsID, n));
    return true;
}

void KräftePlan::Canvas1_Opening() { CanvasWidth = canvas_->width(); }

// --- Button and search run

void KräftePlan::Button1_Pressed() {
    const qint64 n = static_cast<qint64>(Lösungen.size());
    if (IstStopBeschriftung(OhneKürzel(button1_->text()))) {
        Stoppen = true;
        // Unlike SimulationsThread_Kill, this leaves the run active, so the result it hands back
        // after the stop is still accepted and shown.
        if (Suchlauf* lauf = aktiverSuchlauf()) lauf->steuerung->stoppe();
        return;
    }
    if (n < 1) return;
    aktuelleLösungsID = SchritteLösung(aktuelleLösungsID, n, 1);
    canvas_->update();
    setzeKnopftext(Lösungsbeschriftung(aktuelleLösungsID, n));
}

KräftePlan::Suchlauf* KräftePlan::aktiverSuchlauf() {
    for (auto& l : läufe_)
        if (l->lauf == aktiverLauf_) return l.get();
    return nullptr;
}

void KräftePlan::SimulationsThread_Run() {
    // Releases runs that have ended. A caller whose search is still going stops it first, as
    // StarteSucheNeu does; otherwise the old worker would go on calculating for a result that is
    // dropped.
    aufräumen();
    // The number is used up even when no search follows, so that a later run also overtakes the
    // idle one's queued update.
    const qint64 lauf = ++letzterLauf_;
    Lösungen.clear();
    SimulationBeendet = false;
    // A stop request belongs to the run it was made for; a new run starts without one.
    Stoppen = false;
    // A new run may find solutions again, even after one that found none.
    button1_->setEnabled(true);

    KraftplanEinstellungen einstellungen;
    einstellungen.selectedID = selectedID;
    einstellungen.optionen.MaxAnzahlSimulationen = MaxAnzahlSimulationen;
    einstellungen.optionen.NurMaxWinkelLösungen = NurMaxWinkelLösungen;
    einstellungen.optionen.NurOhneKreuzung = NurOhneKreuzung;
    einstellungen.CanvasWidth = CanvasWidth;
    einstellungen.ZoomFactor = ZoomFactor;
    std::optional<Kraftsimulationsauftrag> auftrag = StarteKraftsimulationVomAktivenKnoten(m_, einstellungen, lauf);

    if (!auftrag) {
        // No node to search: the run ends at once, its last update still follows.
        aktiverLauf_ = -1;
        // Queued, so the update comes after the calling handler has finished. SimulationBeendet is
        // still false then, which is why no "no solution" message appears.
        QMetaObject::invokeMethod(
            this,
            [this, lauf] {
                if (lauf != letzterLauf_) return;
                sicher([&] { SimulationsThread_UserInterfaceUpdate(); });
            },
            Qt::QueuedConnection);
        return;
    }

    aktuelleLösungsID = -1;
    // Must come before the task is moved into the thread below. Loads, bars and reactions all
    // count as arrows: six of them give 5! = 120 orders.
    AnzahlPermutationen = MöglicheReihenfolgen(
        ErstellePfeilliste(auftrag->Knotenlasten, auftrag->Knotenstäbe, auftrag->Knotenreaktionen).size());
    auto neu = std::make_unique<Suchlauf>();
    neu->lauf = lauf;
    neu->steuerung = std::make_shared<Suchsteuerung>();
    neu->meldungUnterwegs = std::make_shared<std::atomic<bool>>(false);
    // The worker only posts; the window outlives it, since closing waits for the thread.
    auto unterwegs = neu->meldungUnterwegs;
    // exchange returns the old value: the first report posts a call, and later ones return at once
    // until fortschrittEmpfangen clears the flag. The passed state can be ignored, because the
    // receiver fetches the newest one itself.
    neu->steuerung->meldeFortschritt = [this, lauf, unterwegs](const Suchstand&) {
        if (unterwegs->exchange(true)) return;
        QMetaObject::invokeMethod(
            this, [this, lauf] { sicher([&] { fortschrittEmpfangen(lauf); }); }, Qt::QueuedConnection);
    };
    neu->steuerung->meldeErgebnis = [this, lauf](const Kraftsimulationsergebnis& e) {
        // The result is copied into the queued call, as the worker may be done with its own object
        // before the GUI thread gets to it.
        QMetaObject::invokeMethod(
            this, [this, lauf, e] { sicher([&] { ergebnisEmpfangen(lauf, e); }); }, Qt::QueuedConnection);
    };
    auto steuerung = neu->steuerung;
    // Obtained here on the GUI thread, so a replaced neueZufallsquelle is not called from the
    // worker. An emptied one falls back to the standard source.
    Zufallsquelle zufall = neueZufallsquelle ? neueZufallsquelle() : StandardZufallsquelle();
    // The function owns the task and shares the control, so it depends on neither the model nor
    // the entry in läufe_.
    neu->faden = QThread::create([auftrag = std::move(*auftrag), steuerung, zufall] {
        try {
            FühreKraftsimulationAus(auftrag, *steuerung, zufall);
        } catch (...) {
            // Nothing may leave a thread; the search reports its own errors in its result.
        }
    });
    // The run is made active and entered in the list before the thread starts. The thread pointer
    // is fetched first, because neu is empty after the move.
    aktiverLauf_ = lauf;
    QThread* faden = neu->faden;
    läufe_.push_back(std::move(neu));
    faden->start();
}

// Does not wait. The thread stays in läufe_ until a later clean-up finds it finished or the window
// closes, and resetting aktiverLauf_ makes its late calls void.
void KräftePlan::SimulationsThread_Kill() {
    if (Suchlauf* lauf = aktiverSuchlauf()) lauf->steuerung->stoppe();
    aktiverLauf_ = -1;
}

int KräftePlan::ArbeitendeSuchläufe() const {
    int n = 0;
    for (const auto& l : läufe_)
        if (l->faden && !l->faden->isFinished()) ++n;
    return n;
}

void KräftePlan::StarteSucheNeu() {
    // The old thread may still be winding down while the new one starts, so the two can overlap
    // briefly and the window does not freeze.
    SimulationsThread_Kill();
    SimulationsThread_Run();
}

void KräftePlan::fortschrittEmpfangen(qint64 lauf) {
    if (lauf != aktiverLauf_) return;
    Suchlauf* s = aktiverSuchlauf();
    if (!s) return;
    // The flag is cleared before the state is read. A report made in between posts another call,
    // so the latest counts are not missed.
    s->meldungUnterwegs->store(false);
    const Suchstand stand = s->steuerung->stand();
    AnzahlGefundeneLösungen = stand.AnzahlGefundeneLösungen;
    PermutationLäuft = stand.PermutationLäuft;
    sicher([&] { SimulationsThread_UserInterfaceUpdate(); });
}

void KräftePlan::ergebnisEmpfangen(qint64 lauf, const Kraftsimulationsergebnis& e) {
    if (lauf != aktiverLauf_) return;  // stopped or overtaken
    // The whole state is settled before any message is shown. A message can make the window active
    // again on closing, and Event_Activated would start a new search if SimulationBeendet were
    // still false.
    aktiverLauf_ = -1;
    Lösungen = e.Lösungen;
    aktuelleLösungsID = e.aktuelleLösungsID;
    AnzahlGefundeneLösungen = e.AnzahlGefundeneLösungen;
    PermutationLäuft = false;
    Stoppen = false;
    SimulationBeendet = true;
    if (!e.fehler.isEmpty()) {
        sicher([&] { dialog().meldung(e.fehler, QStringLiteral("Kräfteplan"), Benutzerdialog::Symbol::Warnung); });
    }
    sicher([&] { SimulationsThread_UserInterfaceUpdate(); });
    // The worker may not have quite ended after posting its result; its entry then stays until the
    // next clean-up.
    aufräumen();
}

void KräftePlan::SimulationsThread_UserInterfaceUpdate() {
    const qint64 n = static_cast<qint64>(Lösungen.size());
    // There are three cases: ended without a solution, ended with solutions, and still searching.
    // In the first the button is disabled, since there is nothing to step through, until the next
    // run enables it again.
    if (SimulationBeendet && n == 0) {
        dialog().meldung(kKeineLösung, QStringLiteral("Kräfteplan"), Benutzerdialog::Symbol::Info);
        button1_->setEnabled(false);
        SimulationsThread_Kill();
        return;
    }
    if (SimulationBeendet) {
        setzeKnopftext(Lösungsbeschriftung(aktuelleLösungsID, n));
        SimulationsThread_Kill();
        canvas_->update();
        return;
    }
    button1_->setText(QStringLiteral("Stop"));
    canvas_->update();
}

// A longer count widens the button leftwards, towards the node selector.
void KräftePlan::setzeKnopftext(const QString& text) {
    // The text is set first, because the row is fitted to the new caption.
    button1_->setText(text);
    PasseReiheAn({{popup1_}, {button1_, true}});
}

void KräftePlan::stoppeUndWarte() {
    SimulationsThread_Kill();
    // Destroying the entries waits for one thread after the other, including overtaken ones. A
    // second call finds the list empty and does nothing.
    läufe_.clear();  // every run stops and its thread is waited for
}

void KräftePlan::aufräumen() {
    std::vector<std::unique_ptr<Suchlauf>> offen;
    for (auto& l : läufe_)
        if (l->lauf == aktiverLauf_ || !l->faden->isFinished()) offen.push_back(std::move(l));
    läufe_ = std::move(offen);
}

// --- Node selector and search options

void KräftePlan::FüllePopupMitKnoten(QComboBox* popup) {
    int zeile = -1;
    {
        // Clearing and adding rows change the current row. Without the block, each such change
        // would start a search from a half-filled map.
        const QSignalBlocker sperre(popup);
        popup->clear();
        PopupKnotenZuID = OrderedMap<qint64, qint64>{};
        qint64 i = 0;
        for (const auto& [id, knoten] : m_.node) {
            popup->addItem(m_.HoleKnotenName(&knoten, id));
            (*PopupKnotenZuID)[i] = id;
            // With nodes 3, 7 and 12 the rows are 0, 1 and 2; if selectedID is 7, row 1 is chosen
            // again.
            if (id == selectedID) zeile = static_cast<int>(i);
            ++i;
        }
        // If the node is gone or none was chosen yet, the first row takes its place; an empty list
        // keeps -1.
        if (zeile < 0 && popup->count() > 0) zeile = 0;
        // With no current row, the selection after the block counts as a change even for row 0 and
        // so reaches the handler.
        popup->setCurrentIndex(-1);
    }
    // Reported like a choice of the user: the node of the row becomes the active node.
    if (zeile >= 0) popup->setCurrentIndex(zeile);
}

void KräftePlan::PopupMenu1_SelectionChanged() {
    if (!PopupKnotenZuID) return;
    const qint64* id = PopupKnotenZuID->find(popup1_->currentIndex());
    // Row -1, with nothing selected, has no entry in the map and leaves the node and the search
    // alone.
    if (!id) return;
    selectedID = *id;
    StarteSucheNeu();
}

bool KräftePlan::PopupMenu1_MouseWheel(QComboBox* liste, int deltaY) {
    const int i = liste->currentIndex();
    const int t = RadZielZeile(i, liste->count(), deltaY);
    // Covers an empty list and a list of one row, where no other row can be selected.
    if (t == i || t < 0 || t >= liste->count()) return false;
    // Sends the same signal as a choice by the user, so the list's own handler does the rest.
    liste->setCurrentIndex(t);
    return true;
}

qint64 KräftePlan::HoleMaxAnzahlLösungenAusPopup(const QComboBox* popup) {
    // With no row selected, an empty text is passed on instead of the list's current text.
    return MaxAnzahlLösungenAusText(popup->currentIndex() >= 0 ? popup->currentText() : QString());
}

void KräftePlan::PopupMenu2_SelectionChanged() {
    // The property must be set before the restart, since the new run takes its limit from there.
    MaxAnzahlSimulationen = HoleMaxAnzahlLösungenAusPopup(popup2_);
    StarteSucheNeu();
}

void KräftePlan::CheckBox2_ValueChanged() {
    NurMaxWinkelLösungen = checkBox2_->isChecked();
    StarteSucheNeu();
}

void KräftePlan::CheckBox4_ValueChanged() {
    NurOhneKreuzung = checkBox4_->isChecked();
    StarteSucheNeu();
}

// --- Display options and number entries

void KräftePlan::CheckBox1_ValueChanged() { canvas_->update(); }
// This and the text size affect only the drawing: the next paint reads the controls through
// Zeichenzustand, and the solutions found stay valid.
void KräftePlan::CheckBox3_ValueChanged() { canvas_->update(); }
void KräftePlan::ComboBox1_TextChanged() { canvas_->update(); }
void KräftePlan::ComboBox1_SelectionChanged() { canvas_->update(); }

void KräftePlan::TextField1_TextChanged() {
    // Converted here rather than while painting, so the paint finds a finished number.
    MaxPfeillänge = MaxPfeillängeAusText(textField1_->text());
    canvas_->update();
}

// The filter runs before the field handles the key, so the text passed along is the one without
// the new character.
bool KräftePlan::TextField1_KeyDown(const QString& taste) { return TasteAbweisen(taste, textField1_->text()); }

bool KräftePlan::ComboBox1_KeyDown(const QString& taste) { return TasteAbweisen(taste, comboBox1_->currentText()); }
