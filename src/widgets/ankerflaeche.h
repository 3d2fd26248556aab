#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// Which window edges a control keeps its distance to.
struct Anker {
    bool links = true;
    bool oben = true;
    bool rechts = false;
    bool unten = false;
};

// A container whose children sit at fixed positions and follow its edges as anchored:
// when the container changes size by (dw, dh), a child anchored left and right grows by dw,
// one anchored right only moves by dw; the same vertically. The change is applied to the
// children's current geometry, so a child moved by the splitter keeps its new place.
class AnkerFläche : public QWidget {
public:
    AnkerFläche(QSize entwurfsGröße, QWidget* eltern = nullptr);

    // Places the child at its design rectangle and anchors it.
    void setzeAn(QWidget* kind, const QRect& entwurf, Anker anker);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    struct Eintrag {
        QPointer<QWidget> kind;
        Anker anker;
    };
    std::vector<Eintrag> kinder_;
    QSize letzteGröße_;
};
