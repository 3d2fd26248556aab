// The one window of a dialog class: which window is open while it is built, shown and taken down.
#include "dialog_hilfe.h"
#include "dialogs/einzelnes_fenster.h"
#include "model/stavora_modell.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A dialog that notes what the registry says while it is being built and taken down.
class Probefenster : public QDialog, public EinzelnesFenster<Probefenster> {
public:
    Probefenster(StavoraModell&, QWidget* eltern) : QDialog(eltern) {
        ++gebaut;
        imBau = offen();
    }
    ~Probefenster() override { imAbbau = offen(); }

    static inline int gebaut = 0;
    static inline Probefenster* imBau = nullptr;
    static inline Probefenster* imAbbau = nullptr;
};

TEST(EinzelnesFenster, DasOffeneFensterIstEsVomBauBisZumAbbau) {
    DialogApp();
    StavoraModell m;
    EXPECT_EQ(Probefenster::offen(), nullptr);
    Probefenster* gezeigt = nullptr;
    QTimer::singleShot(0, [&] {
        gezeigt = Probefenster::offen();
        ASSERT_NE(gezeigt, nullptr);
        EXPECT_TRUE(gezeigt->isVisible());
        // A second request while it is open raises it and builds nothing.
        Probefenster::Zeige(m, nullptr);
        EXPECT_EQ(Probefenster::gebaut, 1);
        gezeigt->reject();
    });
    Probefenster::Zeige(m, nullptr);
    EXPECT_EQ(Probefenster::gebaut, 1);
    EXPECT_EQ(Probefenster::imBau, gezeigt);
    EXPECT_EQ(Probefenster::imAbbau, gezeigt);
    EXPECT_EQ(Probefenster::offen(), nullptr);

    // Every showing is a new window.
    QTimer::singleShot(0, [&] { Probefenster::offen()->reject(); });
    Probefenster::Zeige(m, nullptr);
    EXPECT_EQ(Probefenster::gebaut, 2);
    EXPECT_EQ(Probefenster::offen(), nullptr);
}

}  // namespace
