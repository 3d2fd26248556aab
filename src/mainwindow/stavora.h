#pragma once

#include "widgets/fenster_dialog.h"
#include "mainwindow/komponenten.h"
#include "mainwindow/text_thread.h"
#include "model/stavora_modell.h"
#include "text/loesungs_anzeige.h"
#include "text/stil_dokument.h"
#include "text/stilbereich.h"

#include <QColor>
#include <QImage>
#include <QMainWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AnkerFläche;
class CustomToolbar1;
class Leinwand;
class MainMenuBar;
class Vexa_Splitter;
class QAction;
class QFrame;
class QTextDocument;
class QTextEdit;
class TextLayoutInScheiben;
class QTimer;
class QTreeWidget;

// The main window: the canvas above, the splitter bar, and below it the two solution text
// areas (lying on top of each other) and the component list. It owns the model, answers
// the core's questions with message boxes and turns toolbar, menu and window events into
// the model's operations. Every handler is a catch boundary.
class Stavora : public QMainWindow, public LoesungsAnzeige {
public:
    explicit Stavora(QWidget* eltern = nullptr);
    ~Stavora() override;

    // The one main window; created (and shown) at the first call when none exists.
    static Stavora& instanz();
    // The main window if one exists, else nullptr.
    static Stavora* vorhanden();

    StavoraModell& modell() { return m_; }
    FensterDialog& fensterDialog() { return dialog_; }

    // --- Controls
    Leinwand* Canvas1() const { return canvas_; }
    QTextEdit* TextAreaStyled() const { return textStyled_; }
    QTextEdit* TextAreaNormal() const { return textNormal_; }
    KomponentenListe* Komponenten() const { return komponenten_; }
    Vexa_Splitter* Vexa_Splitter1() const { return splitter_; }
    CustomToolbar1* CustomToolbar11() const { return toolbar_; }
    QFrame* Separator1() const { return separator_; }
    QTimer* Timer1() const { return timer1_; }
    QTimer* FormatierungsTimer() const { return formatierungsTimer_; }
    QTimer* SchlichtTimer() const { return schlichtTimer_; }
    TextLayoutInScheiben* TextLayout() const { return textLayout_; }
    AnkerFläche* Inhalt() const { return inhalt_; }

    // --- Solution text (the end of a calculation run, see LoesungsAnzeige)
    void zeigeTextOhneTags(const QString& textOhneTags) override;
    void starteFormatierung(const QString& ausgabestring) override;
    void zeigeEingabefehler(const QString& meldung) override;

    // --- Formatting hand-over and the styled document
    // What the worker delivers: the parsed text and, worked out there too, the final format
    // of every stretch of it.
    struct Formatierungslauf {
        Formatierungsergebnis ergebnis;
        Stilplan plan;
    };
    // Takes over a result; the timer then builds its styled document (without a plan, the
    // plan is made here first).
    void TextThread_UserInterfaceUpdate(qint64 lauf, Formatierungsergebnis ergebnis,
                                        std::optional<Stilplan> plan = std::nullopt);
    // One tick: the next slice of the styled document; once it is complete, the document
    // replaces the text of TextAreaStyled, then, while the plain text is in view, the next
    // slice of its layout; once laid out as far as the plain view reaches, the timer stops
    // and the styled area comes into view, showing what the plain one showed.
    void FormatierungsTimer_Action();
    bool TextThreadLäuft() const { return textThread_.IsRunning(); }
    // A node drag stops the formatting; the plain text stays in view.
    void StoppeTextThread() { textThread_.Stop(); }
    QString tagFormatierungText;
    std::vector<Stilbereich> tagFormatierungRänge;
    // How many of tagFormatierungRänge the styled area shows: 0 from the hand-over until
    // the built document replaces its text, then all of them.
    qint64 tagFormatierungIndex = 0;
    // The GUI thread's time per tick for building the styled document.
    std::chrono::nanoseconds FormatierungsZeitscheibe = std::chrono::milliseconds(12);
    // A text without tags longer than this many UTF-16 units shows its first lines at once;
    // the whole of it then replaces them, built a slice per tick like the styled document,
    // until the styled document is on its way (then that one replaces them).
    qsizetype SchlichtSofort = 65536;
    // One tick: the next slice of the whole text without tags; once complete, it replaces
    // the first lines in TextAreaNormal, keeping the view, the cursor and the selection.
    void SchlichtTimer_Action();

    // --- Toolbar and menus (dispatched by item name, letter case ignored)
    void CustomToolbar11_Pressed(const QString& itemName);
    void CustomToolbar11_MenuItemSelected(const QString& itemName, const QString& eintrag);
    void CustomToolbar11_Opening();
    void AktualisiereRasterMenu();
    void AktualisiereDezimalstellenMenu();
    void AktualisiereAnzeigeOptionenMenu();
    bool _AnsichtKnotenhinzufügen_Action();
    bool _AnsichtFestlagerhinzufügen_Action();
    bool _AnsichtLoslagerhinzufügen_Action();
    bool _AnsichtKrafthinzufügen_Action();
    bool _AnsichtGrafikzentrieren_Action();
    bool _EditUndo_Action();
    bool _EditRedo_Action();

    // Texts and check marks of the option menus as they are built (for the toolbar and tests).
    struct MenüEintrag {
        QString text;
        bool haken = false;
    };
    static const QStringList kRasterEinträge;
    static const QStringList kDezimalEinträge;
    static const QStringList kAnzeigeOptionen;
    std::vector<MenüEintrag> RasterMenü() const;
    std::vector<MenüEintrag> DezimalstellenMenü() const;
    std::vector<MenüEintrag> AnzeigeOptionenMenü() const;
    QString RasterBeschriftung() const;
    QString DezimalstellenBeschriftung() const;

    // --- Window events
    void Event_Opening();
    void Event_Resized();
    // True keeps the window open.
    bool Event_CancelClosing();

    // --- About overlay
    void UeberStavoraUmschalten();
    void Timer1_Action();

    // --- Splitter
    void Vexa_Splitter1_Opening();

    // --- Hooks for tests and tools
    // Path choosers of "Öffnen" and "Speichern"; empty result = cancelled. Default: file dialogs.
    std::function<QString()> öffnenPfad;
    std::function<QString()> speichernPfad;
    // Ends the application after a confirmed close; default QCoreApplication::exit(0).
    std::function<void()> beenden;
    // Runs f as a catch boundary: an exception becomes the German error message.
    bool sicher(const std::function<void()>& f);

    // Refill of the component list: one row per node, bar and load (see model/komponenten_liste.h).
    void AktualisiereKomponentenListe();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void erstelleSteuerelemente();
    void setzeFenstermaße();
    void verbindeModell();
    void Canvas1_Paint(QPainter& p);
    void setzeDokument(QTextEdit* bereich, std::unique_ptr<QTextDocument> dokument);
    void verwerfeSchlichtBau();
    void verwerfeFormatierung();
    void verbergeTextOhneTags();
    void BerechneAllesImFenster();
    void verbindeMenüs();
    void baueMenü(QAction* knopf, const std::vector<MenüEintrag>& einträge);

    FensterDialog dialog_;
    StavoraModell m_;
    TextThread<std::optional<Formatierungslauf>> textThread_;
    std::unique_ptr<StilDokumentBau> stilBau_;      // the styled document under construction
    std::unique_ptr<StilDokumentBau> schlichtBau_;  // the whole text without tags, likewise
    int stilAusgelegt_ = 0;  // how far the styled document is laid out before it comes into view

    AnkerFläche* inhalt_ = nullptr;
    Leinwand* canvas_ = nullptr;
    QTextEdit* textStyled_ = nullptr;
    QTextEdit* textNormal_ = nullptr;
    KomponentenListe* komponenten_ = nullptr;
    Vexa_Splitter* splitter_ = nullptr;
    CustomToolbar1* toolbar_ = nullptr;
    QFrame* separator_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* formatierungsTimer_ = nullptr;
    QTimer* schlichtTimer_ = nullptr;
    TextLayoutInScheiben* textLayout_ = nullptr;  // lays out both text areas in slices
    bool geöffnet_ = false;
};
