#include "dialogs/knoten_bearbeiten_fenster.h"

#include "dialogs/dialog_bausteine.h"
#include "dialogs/knoten_position.h"
#include "dialogs/tasten_text.h"
#include "dialogs/tastenfilter.h"
#include "widgets/fehlergrenze.h"
#include "model/stavora_modell.h"
#include "widgets/beschriftungsbreite.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

KnotenBearbeitenFenster::KnotenBearbeitenFenster(StavoraModell& m, QWidget* eltern) : QDialog(eltern), m_(m) {
    // A title bar without close, minimise or maximise button, fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Knoten Bearbeiten"));
    setModal(true);
    setFixedSize(242, 148);
    _CreateControls0();
}

KnotenBearbeitenFenster::~KnotenBearbeitenFenster() = default;

void KnotenBearbeitenFenster::_CreateControls0() {
    gruppe_ = new QGroupBox(QStringLiteral("Position"), this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    gruppe_->setGeometry(7, 0, 228, 101);

    // Inside the group box positions count from its corner.
    feld1_ = NeuesFeld(gruppe_, QStringLiteral("TextField1"));
    feld1_->setGeometry(137, 25, 80, 22);
    feld1_->installEventFilter(this);
    label1_ = NeuesLabel(gruppe_, QStringLiteral("Label1"), QStringLiteral("Postiton X"));
    label1_->setGeometry(27, 27, 100, 20);
    feld2_ = NeuesFeld(gruppe_, QStringLiteral("TextField2"));
    feld2_->setGeometry(137, 59, 80, 22);
    feld2_->installEventFilter(this);
    label2_ = NeuesLabel(gruppe_, QStringLiteral("Label2"), QStringLiteral("Postiton Y"));
    label2_->setGeometry(27, 59, 100, 20);

    button1_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(7, 113, 87, 22);
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, [this] { FangeFehler(m_.dialog(), [this] { Button1_Pressed(); }); });

    button2_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    button2_->setGeometry(155, 113, 80, 22);
    button2_->setAutoDefault(false);
    connect(button2_, &QPushButton::clicked, this, [this] { FangeFehler(m_.dialog(), [this] { Button2_Pressed(); }); });

    setTabOrder(feld1_, feld2_);
    setTabOrder(feld2_, button1_);
    setTabOrder(button1_, button2_);

    // Captions wider than their boxes at the desktop's font widen them. Where a row then needs
    // more room the dialog widens: the group box and "Abbrechen" follow its right edge.
    const int mehr = std::max({PasseReiheAn({{label1_}, {feld1_}}), PasseReiheAn({{label2_}, {feld2_}}),
                               PasseReiheAn({{button1_}, {button2_, true}})});
    if (mehr > 0) {
        setFixedSize(width() + mehr, height());
        gruppe_->resize(gruppe_->width() + mehr, gruppe_->height());
        button2_->move(button2_->x() + mehr, button2_->y());
    }
}

void KnotenBearbeitenFenster::showEvent(QShowEvent* ereignis) {
    if (!geoeffnet_) {
        geoeffnet_ = true;
        FangeFehler(m_.dialog(), [this] { Event_Opening(); });
    }
    QDialog::showEvent(ereignis);
}

bool KnotenBearbeitenFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && (objekt == feld1_ || objekt == feld2_)) {
        const auto& taste = static_cast<const QKeyEvent&>(*ereignis);
        // Return, Escape and Tab are never typed into the fields; they still press the default
        // or cancel button or move the focus, as in every dialog.
        if (IstDialogTaste(taste) || IstBearbeitungsKuerzel(taste)) return false;
        auto* feld = static_cast<QLineEdit*>(objekt);
        bool schlucken = true;
        FangeFehler(m_.dialog(), [&] {
            schlucken = feld == feld1_ ? TextField1_KeyDown(feld, TastenText(taste))
                                       : TextField2_KeyDown(feld, TastenText(taste));
        });
        return schlucken;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

bool KnotenBearbeitenFenster::TextField1_KeyDown(QLineEdit* feld, const QString& taste) {
    return KoordinatenTasteSchlucken(feld->text(), taste);
}

void KnotenBearbeitenFenster::Event_Opening() { KnotenPositionAnzeigen(); }

void KnotenBearbeitenFenster::KnotenPositionAnzeigen() {
    if (auto texte = ::KnotenPositionAnzeigen(m_)) {
        feld1_->setText(texte->x);
        feld2_->setText(texte->z);
    }
}

void KnotenBearbeitenFenster::KnotenPositionÄndern() { ::KnotenPositionÄndern(m_, feld1_->text(), feld2_->text()); }

void KnotenBearbeitenFenster::Button1_Pressed() {
    // The dialog closes after every outcome of the change, its messages included; only a failure
    // that the change did not report itself keeps it open.
    if (FangeFehler(m_.dialog(), [this] { KnotenPositionÄndern(); })) accept();
}

void KnotenBearbeitenFenster::Button2_Pressed() { reject(); }
