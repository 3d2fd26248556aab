#pragma once

#include "dialogs/einzelnes_fenster.h"
#include "dialogs/pfeil_eingabe.h"
#include "widgets/malfehler_meldung.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class StavoraModell;

// The modal dialog "Neue Kraft hinzufügen": the user types a magnitude in kN and an optional
// name and draws the load's direction as an arrow on a grid (left button draws, right button
// pans). "Übernehmen" adds one load to the selected node through FügehinzuKraft, with
// CurrentAngle (0 while no arrow is drawn), and closes; "Abbrechen", Escape and the close box
// close without adding anything. Every opening is a new dialog with empty fields and no arrow.
//
// The angle field and the arrow always agree: a drawn arrow writes its angle into the field, and
// a number typed into the field turns the arrow into that direction as it is typed (the field
// keeps the user's text until it is left, then shows the angle taken). Text that is no number
// changes nothing.
class NeueKraftFenster : public QDialog, public EinzelnesFenster<NeueKraftFenster> {
public:
    NeueKraftFenster(StavoraModell& m, QWidget* eltern = nullptr);
    ~NeueKraftFenster() override;

    // --- Controls
    QLineEdit* TextFieldMagnitude() const { return magnitude_; }
    QLineEdit* TextFieldAngle() const { return winkel_; }
    QLineEdit* TextFieldName() const { return name_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* Button2() const { return button2_; }
    QWidget* Canvas1() const { return canvas_; }
    QFrame* Separator1() const { return separator1_; }
    QFrame* Separator2() const { return separator2_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }

    // --- State of the canvas (offsets, flags, the drawn arrow, CurrentAngle)
    PfeilEingabe& eingabe() { return e_; }
    const PfeilEingabe& eingabe() const { return e_; }
    double CurrentAngle() const { return e_.CurrentAngle; }

    // --- Handlers
    // Key filters of the two number fields: true swallows the key.
    bool TextFieldMagnitude_KeyDown(QLineEdit* feld, const QString& taste);
    bool TextFieldAngle_KeyDown(QLineEdit* feld, const QString& taste);
    // The user changed the angle field's text (typing, pasting, deleting; not the paint).
    void TextFieldAngle_TextChanged();
    // Return in the angle field, or the field lost the focus.
    void TextFieldAngle_EditingFinished();
    void Button1_Pressed();
    void Button2_Pressed();
    void Canvas1_Opening();
    void Canvas1_Paint(QPainter& painter);
    bool Canvas1_MouseDown(double x, double y, bool rechts);
    void Canvas1_MouseDrag(double x, double y);
    void Canvas1_MouseUp(double x, double y);
    // Runs f as a catch boundary: an exception becomes the German error message.
    bool sicher(const std::function<void()>& f);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void _CreateControls0();
    void ordneAn(int breite, int hoehe);

    StavoraModell& m_;
    PfeilEingabe e_;
    QLineEdit* magnitude_ = nullptr;
    QLineEdit* winkel_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* canvas_ = nullptr;
    QFrame* separator1_ = nullptr;
    QFrame* separator2_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* label3_ = nullptr;
    // Places of the name label and field at the designed width, after fitting the captions.
    QRect label3Entwurf_;
    QRect nameEntwurf_;
    MalfehlerMeldung malfehler_{true};  // a failing drawing is reported once
    // The user has typed into the angle field since it was last left or an arrow was begun:
    // the paint leaves the field's text alone meanwhile.
    bool winkelGetippt_ = false;
};
