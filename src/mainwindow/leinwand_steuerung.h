#pragma once

#include "model/knoten_kontextmenue.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class Stavora;

// Mouse, wheel and key handling of the main window's Canvas1. It turns Qt's events into the
// canvas handlers of the model (press, drag, release, move, wheel, space) and shows the node
// context menu. A press that claims a gesture gets its drags and exactly one release; a
// release lost to a pop-up or another window is made up at the next move without buttons.
// Every handler is a catch boundary.
class LeinwandSteuerung : public QObject {
public:
    explicit LeinwandSteuerung(Stavora& fenster);

    // The steering of the window's canvas, or nullptr.
    static LeinwandSteuerung* von(const Stavora& fenster);

    // Modifier keys as they are held now (not as an event recorded them).
    std::function<Qt::KeyboardModifiers()> tastenZustand;
    // The windows of the context menu; by default shown modally over the main window.
    KontextmenüFenster fenster;
    // Shows the built menu at a screen point and returns the choice; by default a QMenu.
    std::function<std::optional<KontextmenüEintrag>(const KontextmenüEintrag& wurzel, const QPoint& global)> zeigeMenü;

    // Builds and shows the menu of the selected node for the press at canvas pixel (x, y)
    // and carries out the chosen entry before it returns.
    void KontextmenüAnzeigen(qint64 x, qint64 y);

    bool gesteAktiv() const { return geste_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool maus(QEvent* ereignis);
    void beendeGeste();

    Stavora& f_;
    bool geste_ = false;
    Qt::MouseButton gestenKnopf_ = Qt::NoButton;
};

// Creates the steering for the window's canvas (once) and switches on pointer tracking.
void VerbindeLeinwandSteuerung(Stavora& fenster);
