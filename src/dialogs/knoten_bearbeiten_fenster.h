#pragma once

#include "dialogs/einzelnes_fenster.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StavoraModell;

// The modal dialog "Knoten Bearbeiten" (fixed 242 × 148, no close box): the selected node's
// position in centimetres, X to the right and Z upwards, with two decimals. "Übernehmen" writes
// the typed position into the node, refreshes the model and closes, also after a message that
// refused the input; "Abbrechen" (and Escape) closes and changes nothing. No undo record.
class KnotenBearbeitenFenster : public QDialog, public EinzelnesFenster<KnotenBearbeitenFenster> {
public:
    KnotenBearbeitenFenster(StavoraModell& m, QWidget* eltern = nullptr);
    ~KnotenBearbeitenFenster() override;


    // --- Controls
    QGroupBox* GroupBox1() const { return gruppe_; }
    QLineEdit* TextField1() const { return feld1_; }
    QLabel* Label1() const { return label1_; }
    QLineEdit* TextField2() const { return feld2_; }
    QLabel* Label2() const { return label2_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* Button2() const { return button2_; }

    // --- Handlers
    // One key filter for both fields, judged on the text of the field given.
    bool TextField1_KeyDown(QLineEdit* feld, const QString& taste);
    bool TextField2_KeyDown(QLineEdit* feld, const QString& taste) { return TextField1_KeyDown(feld, taste); }
    void Button1_Pressed();
    void Button2_Pressed();
    // Opening: shows the selected node's position (once, before the dialog is first shown).
    void Event_Opening();
    void KnotenPositionAnzeigen();
    void KnotenPositionÄndern();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void _CreateControls0();

    StavoraModell& m_;
    QGroupBox* gruppe_ = nullptr;
    QLineEdit* feld1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* feld2_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    bool geoeffnet_ = false;
};
