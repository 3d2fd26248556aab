#pragma once

#include "forceplan/kraeftepolygonloesung.h"
#include "forceplan/kraftplan_bedienung.h"
#include "forceplan/kraftplan_paint.h"
#include "forceplan/zufallsquelle.h"
#include "model/ordered_map.h"

#include <QDialog>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Benutzerdialog;
class FensterDialog;
class KräftePlanLeinwand;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QThread;
class StavoraModell;
class Suchsteuerung;
struct Kraftsimulationsergebnis;

// The force plan window: for one node of the structure it searches the closed force
// polygons on a worker thread and steps through them on its canvas. The main window shows
// it modally (ZeigeKräftePlan); every showing builds a new window with the starting values.
//
// The search runs on a copy of the node's data taken on this thread; each start gets a new
// run number and its own stop flag. Progress and the result come back by queued calls that
// carry the run number, and those of a run that was stopped or overtaken are dropped. Only
// this thread touches the model and the controls. Closing the window stops the search and
// waits for its thread.
class KräftePlan : public QDialog {
public:
    // dialog: where messages go; by default message boxes over this window.
    explicit KräftePlan(StavoraModell& m, QWidget* eltern = nullptr, Benutzerdialog* dialog = nullptr);
    ~KräftePlan() override;

    // --- State (starting values as a new window holds them)
    qint64 aktuelleLösungsID = -1;
    qint64 AnzahlGefundeneLösungen = 0;
    qint64 AnzahlPermutationen = 0;  // (k - 1)! for the k arrows of the running search
    int CanvasWidth = 200;
    bool isPanning = false;
    int lastMouseX = 0;
    int lastMouseY = 0;
    std::vector<Kräftepolygonlösung> Lösungen;
    qint64 MaxAnzahlSimulationen = 500;
    double MaxPfeillänge = 60.0;
    double MaxZoom = 10.0;
    double MinZoom = 0.1;
    bool NurMaxWinkelLösungen = true;
    bool NurOhneKreuzung = true;
    double OffsetX = 1.0;
    double OffsetY = 1.0;
    bool PermutationLäuft = false;
    std::optional<OrderedMap<qint64, qint64>> PopupKnotenZuID;  // row -> node id; none before the first fill
    qint64 selectedID = -1;
    bool SimulationBeendet = false;
    bool Stoppen = false;
    double ZoomFactor = 1.0;

    // --- Controls
    KräftePlanLeinwand* Canvas1() const { return canvas_; }
    QFrame* Separator1() const;
    QPushButton* Button1() const { return button1_; }
    QComboBox* PopupMenu1() const { return popup1_; }
    QLabel* Label2() const { return label2_; }
    QComboBox* PopupMenu2() const { return popup2_; }
    QLabel* Label3() const { return label3_; }
    QGroupBox* GroupBox1() const { return groupBox1_; }
    QLabel* Label1() const { return label1_; }
    QLineEdit* TextField1() const { return textField1_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QCheckBox* CheckBox2() const { return checkBox2_; }
    QCheckBox* CheckBox3() const { return checkBox3_; }
    QComboBox* ComboBox1() const { return comboBox1_; }
    QLabel* Label4() const { return label4_; }
    QCheckBox* CheckBox4() const { return checkBox4_; }

    // --- Handlers of the window and its controls (all on the GUI thread)
    void Event_Activated();
    bool Event_CancelClosing(bool appQuitting = false);  // always false: the window closes
    void Event_Resizing();
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseDrag(int x, int y);
    void Canvas1_MouseUp(int x, int y);
    // deltaY < 0: the wheel turned away from the user. strg: Ctrl held (zoom).
    bool Canvas1_MouseWheel(int x, int y, int deltaX, int deltaY, bool strg);
    void Canvas1_Opening();
    void Button1_Pressed();
    void SimulationsThread_UserInterfaceUpdate();
    void PopupMenu1_SelectionChanged();
    // The wheel over a selection list (PopupMenu1, PopupMenu2, ComboBox1): one row per
    // step, wrapping; true when it selected another row.
    bool PopupMenu1_MouseWheel(QComboBox* liste, int deltaY);
    bool PopupMenu2_MouseWheel(QComboBox* liste, int deltaY) { return PopupMenu1_MouseWheel(liste, deltaY); }
    bool ComboBox1_MouseWheel(QComboBox* liste, int deltaY) { return PopupMenu1_MouseWheel(liste, deltaY); }
    void PopupMenu2_SelectionChanged();
    static qint64 HoleMaxAnzahlLösungenAusPopup(const QComboBox* popup);
    void TextField1_TextChanged();
    bool TextField1_KeyDown(const QString& taste);  // true keeps the key out
    void CheckBox1_ValueChanged();
    void CheckBox2_ValueChanged();
    void CheckBox3_ValueChanged();
    void ComboBox1_TextChanged();
    bool ComboBox1_KeyDown(const QString& taste);
    void ComboBox1_SelectionChanged();
    void CheckBox4_ValueChanged();
    void FüllePopupMitKnoten(QComboBox* popup);

    // --- The search thread
    // Starts a run for selectedID: empties Lösungen, clears SimulationBeendet, copies the
    // node's data and hands it to a new worker. Without a valid node nothing is searched and
    // the window stays idle; one update follows all the same.
    void SimulationsThread_Run();
    // Stops the current run: it posts nothing more and whatever it still hands back is dropped.
    void SimulationsThread_Kill();
    void StarteSucheNeu();  // stop, then start
    bool SimulationsThreadLäuft() const { return aktiverLauf_ >= 0; }
    qint64 aktuellerLauf() const { return aktiverLauf_; }
    // Runs whose thread still works: the one on show and overtaken ones that have not ended yet.
    int ArbeitendeSuchläufe() const;
    // Where each run takes its random numbers from; tests make runs repeatable.
    std::function<Zufallsquelle()> neueZufallsquelle;

    // The state the canvas paint reads, taken from the properties and the option controls.
    KraftplanZeichnung::Kraftplanzustand Zeichenzustand() const;

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    struct Suchlauf;

    void baueSteuerelemente();
    void verbindeEreignisse();
    void Canvas1_Paint(QPainter& painter);
    Benutzerdialog& dialog();
    template <class F>
    void sicher(F&& f);
    void fortschrittEmpfangen(qint64 lauf);
    void ergebnisEmpfangen(qint64 lauf, const Kraftsimulationsergebnis& ergebnis);
    void stoppeUndWarte();
    void setzeKnopftext(const QString& text);
    void aufräumen();
    Suchlauf* aktiverSuchlauf();

    StavoraModell& m_;
    Benutzerdialog* dialog_;
    std::unique_ptr<FensterDialog> eigenerDialog_;

    KräftePlanLeinwand* canvas_ = nullptr;
    QPushButton* button1_ = nullptr;
    QComboBox* popup1_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* popup2_ = nullptr;
    QLabel* label3_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* textField1_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QCheckBox* checkBox2_ = nullptr;
    QCheckBox* checkBox3_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QLabel* label4_ = nullptr;
    QCheckBox* checkBox4_ = nullptr;

    std::vector<std::unique_ptr<Suchlauf>> läufe_;
    qint64 letzterLauf_ = 0;
    qint64 aktiverLauf_ = -1;  // -1: the thread is not running
    std::map<QObject*, Radsammler> räder_;
};
