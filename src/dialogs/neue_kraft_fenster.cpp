/*
 * Lays out the dialog in fixed pixel positions and keeps the angle field, the canvas and the
 * PfeilEingabe state in step. Pointer events on the canvas go through the dialog's handlers into
 * that state, which says whether to repaint; the paint then writes the arrow's angle into the
 * field. Typing goes the other way: the field's number turns the arrow and requests a repaint.
 * winkelGetippt_ decides between the two directions, so that the paint does not overwrite text
 * being typed. Applying passes CurrentAngle, not the field's text, to KraftÜbernehmen.
 */
#include "dialogs/neue_kraft_fenster.h"

#include "dialogs/dialog_bausteine.h"
#include "dialogs/kraft_leinwand_zeichnen.h"
#include "dialogs/kraft_uebernehmen.h"
#include "dialogs/tasten_text.h"
#include "dialogs/tastenfilter.h"
#include "dialogs/zahl_eingabe.h"
#include "drawing/zeichenflaeche.h"
#include "widgets/fehlergrenze.h"
#include "model/stavora_modell.h"
#include "widgets/beschriftungsbreite.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The designed client size. ordneAn measures its horizontal shifts from kBreite, and its vertical
// distances reproduce the first layout at kHoehe.
constexpr int kBreite = 912;
constexpr int kHoehe = 604;

// The force input canvas: no background of its own and no focus; paint and pointer go to the
// dialog's handlers. Every handler is a catch boundary.
class KraftLeinwand : public QWidget {
public:
    explicit KraftLeinwand(NeueKraftFenster& fenster, QWidget* eltern) : QWidget(eltern), f_(fenster) {
        // Drawing leaves the keyboard focus in the text field, so a press on the canvas does not
        // end editing there; Canvas1_MouseDown has to reset winkelGetippt_ itself.
        setFocusPolicy(Qt::NoFocus);
        // Qt then skips clearing the background, so the drawing has to cover the whole canvas.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("Canvas1"));
    }

protected:
    void showEvent(QShowEvent* ereignis) override {
        QWidget::showEvent(ereignis);
        // A widget can be shown more than once, and Canvas1_Opening starts an empty store; without
        // the flag a later show would drop the drawn arrow.
        if (!geoeffnet_) {
            geoeffnet_ = true;
            f_.sicher([&] { f_.Canvas1_Opening(); });
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Not wrapped in sicher: Canvas1_Paint catches through malfehler_, which reports a failing
        // drawing once instead of at every repaint.
        f_.Canvas1_Paint(p);
    }
    void mousePressEvent(QMouseEvent* ereignis) override {
        const QPointF pos = ereignis->position();
        const bool rechts = ereignis->button() == Qt::RightButton;
        // While a button is held the pointer may leave the canvas, so coordinates can be negative;
        // floor puts -0.5 in pixel -1, where a cast would give 0.
        f_.sicher([&] { f_.Canvas1_MouseDown(std::floor(pos.x()), std::floor(pos.y()), rechts); });
        ereignis->accept();
    }
    void mouseMoveEvent(QMouseEvent* ereignis) override {
        if (ereignis->buttons() == Qt::NoButton) return;
        const QPointF pos = ereignis->position();
        f_.sicher([&] { f_.Canvas1_MouseDrag(std::floor(pos.x()), std::floor(pos.y())); });
    }
    void mouseReleaseEvent(QMouseEvent* ereignis) override {
        const QPointF pos = ereignis->position();
        f_.sicher([&] { f_.Canvas1_MouseUp(std::floor(pos.x()), std::floor(pos.y())); });
    }
    // The right button pans here, so the context menu request ends at the canvas instead of going
    // on to the dialog.
    void contextMenuEvent(QContextMenuEvent* ereignis) override { ereignis->accept(); }

private:
    // The dialog is passed as the parent too, so Qt deletes the canvas together with it.
    NeueKraftFenster& f_;
    bool geoeffnet_ = false;
};

// The parent owns the line; the caller still has to place it.
QFrame* NeueLinie(QWidget* eltern, const QString& name) {
    auto* linie = new QFrame(eltern);
    linie->setObjectName(name);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    linie->setLineWidth(1);
    return linie;
}

}  // namespace

NeueKraftFenster::NeueKraftFenster(StavoraModell& m, QWidget* eltern) : QDialog(eltern), m_(m) {
    // Frame: modal, resizable from 700 × 600, a close box but no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Neue Kraft hinzufügen"));
    setModal(true);
    setMinimumSize(700, 600);
    setMaximumSize(32000, 32000);
    // A hidden widget receives its resize event only when it is shown, so ordneAn first runs after
    // _CreateControls0 has made the controls it moves.
    resize(kBreite, kHoehe);
    _CreateControls0();
}

NeueKraftFenster::~NeueKraftFenster() {
    // The fields outlive this part of the dialog (QWidget deletes them later): no signal of
    // theirs may reach these handlers then.
    disconnect(winkel_, nullptr, this, nullptr);
}

bool NeueKraftFenster::sicher(const std::function<void()>& f) { return FangeFehler(m_.dialog(), f); }

void NeueKraftFenster::_CreateControls0() {
    magnitude_ = NeuesFeld(this, QStringLiteral("TextFieldMagnitude"), QStringLiteral("Kraft"));
    magnitude_->setGeometry(91, 20, 159, 22);
    magnitude_->installEventFilter(this);

    winkel_ = NeuesFeld(this, QStringLiteral("TextFieldAngle"), QStringLiteral("Winkel"));
    winkel_->setGeometry(347, 20, 159, 22);
    winkel_->installEventFilter(this);
    // textEdited is emitted for the user's edits but not for setText, so an angle written by the
    // paint does not come back as a typed one.
    connect(winkel_, &QLineEdit::textEdited, this, [this] { TextFieldAngle_TextChanged(); });
    connect(winkel_, &QLineEdit::editingFinished, this, [this] { TextFieldAngle_EditingFinished(); });

    button1_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(8, 574, 104, 22);
    // Without focus on the button, clicking it does not make the angle field finish editing. The
    // load still gets the typed angle, because CurrentAngle is updated at each edit.
    button1_->setFocusPolicy(Qt::NoFocus);
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, [this] { sicher([this] { Button1_Pressed(); }); });

    button2_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    button2_->setGeometry(124, 574, 80, 22);
    button2_->setFocusPolicy(Qt::NoFocus);
    // Keeps Return from pressing this button; Übernehmen stays the default.
    button2_->setAutoDefault(false);
    connect(button2_, &QPushButton::clicked, this, [this] { sicher([this] { Button2_Pressed(); }); });

    label1_ = NeuesLabel(this, QStringLiteral("Label1"), QStringLiteral("Kraftwert:"));
    label1_->setGeometry(20, 20, 59, 20);
    label2_ = NeuesLabel(this, QStringLiteral("Label2"), QStringLiteral("Richtung (°):"));
    label2_->setGeometry(269, 20, 73, 20);

    canvas_ = new KraftLeinwand(*this, this);
    canvas_->setGeometry(0, 54, kBreite, 513);

    // A child of the canvas, so its position counts from the canvas's top edge and it follows the
    // canvas without being moved.
    separator1_ = NeueLinie(canvas_, QStringLiteral("Separator1"));
    separator1_->setGeometry(0, 0, kBreite, 1);
    separator2_ = NeueLinie(this, QStringLiteral("Separator2"));
    separator2_->setGeometry(0, 566, kBreite, 1);

    // No event filter here: the name takes any characters.
    name_ = NeuesFeld(this, QStringLiteral("TextFieldName"), QStringLiteral("Anzeigename"));
    name_->setGeometry(733, 20, 159, 22);

    label3_ = NeuesLabel(this, QStringLiteral("Label3"), QStringLiteral("Optional, Anzeigename:"));
    label3_->setGeometry(583, 20, 138, 20);

    // Tab visits the three fields from left to right; the name field is made tenth.
    setTabOrder(magnitude_, winkel_);
    setTabOrder(winkel_, name_);

    // Captions wider than their boxes at the desktop's font widen them; the window widens
    // where the input row would otherwise run into the name field.
    const int mehr =
        std::max(PasseReiheAn({{label1_}, {magnitude_}, {label2_}, {winkel_}, {label3_, true}, {name_, true}}),
                 PasseReiheAn({{button1_}, {button2_}}));
    // ordneAn shifts from these stored places and not from the current ones, so repeated resizing
    // does not add up.
    label3Entwurf_ = label3_->geometry();
    nameEntwurf_ = name_->geometry();
    if (mehr > 0) resize(kBreite + mehr, kHoehe);
}

// The name field and its label keep their distance to the right edge.
void NeueKraftFenster::ordneAn(int W, int H) {
    // At W = 1000 the shift is 88: the name field moves from 733 to 821 and its right edge keeps
    // 20 pixels of margin.
    label3_->setGeometry(label3Entwurf_.translated(W - kBreite, 0));
    name_->setGeometry(nameEntwurf_.translated(W - kBreite, 0));
    canvas_->setGeometry(0, 54, W, H - 91);
    separator1_->setGeometry(0, 0, W, 1);
    separator2_->setGeometry(0, H - 38, W, 1);
    // The canvas's last row is H - 38 too (54 + 513 - 1 = 566 at the designed height), so the line
    // must lie above the canvas to be seen.
    separator2_->raise();
    button1_->move(button1_->x(), H - 30);
    button2_->move(button2_->x(), H - 30);
}

void NeueKraftFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    ordneAn(width(), height());
}

bool NeueKraftFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && (objekt == magnitude_ || objekt == winkel_)) {
        const auto& taste = static_cast<const QKeyEvent&>(*ereignis);
        // These keys skip the number filter, so Return still reaches the default button and
        // pasting still works.
        if (IstDialogTaste(taste) || IstBearbeitungsKuerzel(taste)) return false;
        auto* feld = static_cast<QLineEdit*>(objekt);
        try {
            return feld == magnitude_ ? TextFieldMagnitude_KeyDown(feld, TastenText(taste))
                                      : TextFieldAngle_KeyDown(feld, TastenText(taste));
        } catch (...) {
            // No exception may pass through Qt's event loop; a key whose check failed is dropped.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

bool NeueKraftFenster::TextFieldMagnitude_KeyDown(QLineEdit* feld, const QString& taste) {
    return ZahlFeldTasteSchlucken(feld->text(), taste);
}

bool NeueKraftFenster::TextFieldAngle_KeyDown(QLineEdit* feld, const QString& taste) {
    return ZahlFeldTasteSchlucken(feld->text(), taste);
}

void NeueKraftFenster::TextFieldAngle_TextChanged() {
    FangeFehler(m_.dialog(), [&] {
        // Set before the text is read, so that even an emptied or unreadable field keeps its text
        // through the next repaint.
        winkelGetippt_ = true;
        const std::optional<double> grad = LiesWinkelFeld(winkel_->text());
        if (!grad) return;
        // The canvas centre matters only while no arrow is stored; otherwise the arrow turns about
        // its own tip.
        e_.SetzeGetipptenWinkel(*grad, canvas_->width() / 2.0, canvas_->height() / 2.0);
        canvas_->update();
    });
}

void NeueKraftFenster::TextFieldAngle_EditingFinished() {
    FangeFehler(m_.dialog(), [&] {
        // Leaving the field untouched also ends editing; there is then no typed text to replace.
        if (!winkelGetippt_) return;
        winkelGetippt_ = false;
        // Show the angle the load takes: "450" becomes "90.000000", and a text that is no number
        // gives way to the arrow's angle. With no arrow yet the text stays as typed.
        if (e_.gespeicherterPfeil()) winkel_->setText(WinkelFeldText(e_.CurrentAngle));
    });
}

void NeueKraftFenster::Button1_Pressed() {
    // KraftÜbernehmen reports its own failures; false keeps the dialog open with its input.
    if (KraftÜbernehmen(m_, magnitude_->text(), name_->text(), e_.CurrentAngle)) accept();
}

void NeueKraftFenster::Button2_Pressed() { reject(); }

void NeueKraftFenster::Canvas1_Opening() { e_.Canvas1_Opening(); }

void NeueKraftFenster::Canvas1_Paint(QPainter& painter) {
    malfehler_.male(
        this,
        [&] {
            Zeichenflaeche g(painter);
            const auto winkel = ZeichneKraftLeinwand(g, m_, e_, canvas_->width(), canvas_->height());
            // Without the flag a typed "4" would become "4.000000" at the repaint it causes,
            // before the user could add the next digit.
            if (winkel && !winkelGetippt_) winkel_->setText(WinkelFeldText(*winkel));
        },
        [this](const QString& text) {
            m_.dialog().meldung(kUnerwarteterFehler + text, QStringLiteral("Fehler"), Benutzerdialog::Symbol::Fehler);
        });
}

// A right press only pans, so it leaves text being typed under the user's control.
bool NeueKraftFenster::Canvas1_MouseDown(double x, double y, bool rechts) {
    if (!rechts) winkelGetippt_ = false;  // a new arrow writes its angle into the field again
    return e_.Canvas1_MouseDown(x, y, rechts);
}

void NeueKraftFenster::Canvas1_MouseDrag(double x, double y) {
    if (e_.Canvas1_MouseDrag(x, y)) canvas_->update();
}

void NeueKraftFenster::Canvas1_MouseUp(double x, double y) {
    // This repaint is more than display: the release stores the arrow without computing its angle,
    // and CurrentAngle receives it from the paint.
    if (e_.Canvas1_MouseUp(x, y)) canvas_->update();
}
