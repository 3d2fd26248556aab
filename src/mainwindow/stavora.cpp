#include "mainwindow/stavora.h"

#include "app/app.h"
#include "app/datei_typ.h"
#include "app/main_menu_bar.h"
#include "app/toolbar1.h"
#include "app/vexa_splitter.h"
#include "dialogs/neue_kraft_fenster.h"
#include "drawing/ansicht_zuruecksetzen.h"
#include "drawing/canvas_paint.h"
#include "drawing/overlay_bild.h"
#include "drawing/zeichen_farben.h"
#include "fileio/datei_exportieren.h"
#include "fileio/datei_importieren.h"
#include "fileio/strukturdatei_name.h"
#include "forceplan/gui/zeige_kraefteplan.h"
#include "mainwindow/hauptfenster_masse.h"
#include "mainwindow/leinwand.h"
#include "mainwindow/leinwand_steuerung.h"
#include "mainwindow/rahmen_korrektur.h"
#include "model/farbe.h"
#include "model/komponenten_liste.h"
#include "model/undo_redo.h"
#include "solver/berechne_alles.h"
#include "text/text_ohne_tags.h"
#include "text/textformatierung.h"
#include "widgets/ankerflaeche.h"
#include "widgets/eigene_farben.h"
#include "widgets/fehlergrenze.h"
#include "widgets/text_layout_in_scheiben.h"
#include "widgets/text_auslegen.h"
#include "widgets/text_ansicht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cmath>

namespace {

Stavora* g_instanz = nullptr;

QTextEdit* neueTextArea(QWidget* eltern) {
    auto* t = new QTextEdit(eltern);
    t->setReadOnly(true);
    t->setAcceptRichText(false);
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setLineWrapMode(QTextEdit::WidgetWidth);
    SetzeEigeneFarben(*t, Qt::white);
    return t;
}

// The filter of the open and save dialogs: the structure file type.
QString DialogFilter() {
    if (auto typ = FileTypeGroup1::Stavora()) return typ->Dialogfilter();
    return QStringLiteral("Stavor-Fachwerkdatei (*.stvr)");
}

// The save dialog. It gets no default suffix: a native dialog asks about replacing the name
// typed, and Qt would add the ending only after that; the caller adds it and asks itself.
// Empty when cancelled.
QString SpeicherPfadAusDialog(QWidget* eltern) {
    return QFileDialog::getSaveFileName(eltern, QString(), QStringLiteral("struktur.stvr"), DialogFilter());
}

// Replaces the whole text; nothing of the former styles carries over to the new text (Qt
// would type it in the format at the old cursor).
void setzeSchlicht(QTextEdit* t, const QString& text) {
    t->clear();
    t->setCurrentCharFormat(QTextCharFormat());
    t->setPlainText(text);
}

}  // namespace

const QStringList Stavora::kRasterEinträge = {"1", "5", "10", "25", "50", "100", "200", "500", "1000"};
const QStringList Stavora::kDezimalEinträge = {"0", "1", "2",  "3",  "4",  "5",  "6", "7",
                                               "8", "9", "10", "11", "12", "13", "14"};
const QStringList Stavora::kAnzeigeOptionen = {
    QStringLiteral("Wert anzeigen"),
    QStringLiteral("Distanz anzeigen (wenn berechnet)"),
    QStringLiteral("Distanz anzeigen (wenn unberechnet)"),
    QStringLiteral("Schatten anzeigen (Test)"),
    QStringLiteral("Knotenzahl römisch anzeigen"),
    QStringLiteral("Prüfe auf Nullstäbe vor Berechnung"),
    QStringLiteral("Einheiten anzeigen"),
};

Stavora::Stavora(QWidget* eltern)
    : QMainWindow(eltern),
      dialog_(this),
      m_(&dialog_),
      textThread_(
          this,
          [](const QString& text, const std::atomic_bool& abbruch) -> std::optional<Formatierungslauf> {
              auto ergebnis = VerarbeiteTextformatierung(text, abbruch);
              if (!ergebnis) return std::nullopt;
              // The formats of the stretches are pure work on the result: the worker does it.
              Stilplan plan = PlaneStile(ergebnis->plainText, ergebnis->styles, QTextCharFormat(), &abbruch);
              return Formatierungslauf{std::move(*ergebnis), std::move(plan)};
          },
          [this](qint64 lauf, std::optional<Formatierungslauf> lieferung) {
              if (!lieferung) return;
              sicher([&] {
                  TextThread_UserInterfaceUpdate(lauf, std::move(lieferung->ergebnis), std::move(lieferung->plan));
              });
          }) {
    if (!g_instanz) g_instanz = this;
    setWindowTitle(QStringLiteral("Stavora"));
    setMaximumSize(32000, 32000);
    erstelleSteuerelemente();
    verbindeModell();
    Event_Opening();
    setzeFenstermaße();
}

Stavora::~Stavora() {
    // The canvas steering filters the window's own events too, and destroying the children
    // (after this body and the members) still sends the window events: it goes while the
    // window and its model are whole.
    delete LeinwandSteuerung::von(*this);
    textThread_.StopUndWarte();
    delete textLayout_;  // before the text areas it watches
    textLayout_ = nullptr;
    m_.neuZeichnen = nullptr;
    m_.AktualisiereKomponentenListe = nullptr;
    // The list outlives the model (it goes with the window's children); it must not reach it.
    if (komponenten_) komponenten_->LöseVerbindungen();
    m_.Canvas1Größe = nullptr;
    m_.AktualisiereRasterMenu = nullptr;
    m_.ZeichneZoomZurücksetzenUndZentrieren = nullptr;
    m_.loesungsAnzeige = nullptr;
    if (g_instanz == this) g_instanz = nullptr;
}

Stavora& Stavora::instanz() {
    if (!g_instanz) {
        auto* fenster = new Stavora();
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
    }
    return *g_instanz;
}

Stavora* Stavora::vorhanden() { return g_instanz; }

bool Stavora::sicher(const std::function<void()>& f) { return FangeFehler(m_.dialog(), f); }

// ---------------------------------------------------------------------------------------
// Frame and controls

void Stavora::erstelleSteuerelemente() {
    setMenuBar(MainMenuBar::Instanz());

    inhalt_ = new AnkerFläche(kHauptfensterInhalt, this);
    setCentralWidget(inhalt_);

    canvas_ = new Leinwand();
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    inhalt_->setzeAn(canvas_, QRect(0, 0, 1100, 416), {true, true, true, true});

    textStyled_ = neueTextArea(nullptr);
    textStyled_->setObjectName(QStringLiteral("TextAreaStyled"));
    inhalt_->setzeAn(textStyled_, QRect(0, 428, 801, 272), {true, false, true, true});

    splitter_ = new Vexa_Splitter();
    splitter_->setObjectName(QStringLiteral("Vexa_Splitter1"));
    splitter_->MinBefore = 100;
    splitter_->MinAfter = 100;
    inhalt_->setzeAn(splitter_, QRect(0, 416, 1100, 12), {true, false, true, true});

    toolbar_ = new CustomToolbar1(this);
    toolbar_->setObjectName(QStringLiteral("CustomToolbar11"));
    toolbar_->setMovable(false);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    separator_ = new QFrame();
    separator_->setObjectName(QStringLiteral("Separator1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    inhalt_->setzeAn(separator_, QRect(0, 0, 1100, 2), {true, true, true, false});

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(200);

    komponenten_ = new KomponentenListe();
    komponenten_->setObjectName(QStringLiteral("Komponenten"));
    VerbindeKomponentenListe(*komponenten_, m_, [this](const std::function<void()>& f) { return sicher(f); });
    inhalt_->setzeAn(komponenten_, QRect(801, 428, 299, 272), {false, false, true, true});

    formatierungsTimer_ = new QTimer(this);
    formatierungsTimer_->setObjectName(QStringLiteral("FormatierungsTimer"));
    // Builds the styled document a slice per tick, the slices back to back; between two of
    // them the window handles what came in.
    formatierungsTimer_->setInterval(0);
    schlichtTimer_ = new QTimer(this);
    schlichtTimer_->setObjectName(QStringLiteral("SchlichtTimer"));
    schlichtTimer_->setInterval(0);

    textNormal_ = neueTextArea(nullptr);
    textNormal_->setObjectName(QStringLiteral("TextAreaNormal"));
    inhalt_->setzeAn(textNormal_, QRect(0, 428, 801, 272), {true, false, true, true});

    // Long texts are laid out a slice at a time, the styled area before the plain one.
    textLayout_ = new TextLayoutInScheiben({textStyled_, textNormal_}, std::chrono::milliseconds(12), this);

    // Both areas are visible and empty at start; the styled one lies in front.
    textStyled_->raise();
    separator_->raise();

    canvas_->zeichnen = [this](QPainter& p) { Canvas1_Paint(p); };
    canvas_->fehlerMelden = [this](const QString& detail) {
        m_.dialog().meldung(kUnerwarteterFehler + detail, QStringLiteral("Fehler"), Benutzerdialog::Symbol::Fehler);
    };
    toolbar_->Pressed = [this](QAction* item) {
        sicher([&] { CustomToolbar11_Pressed(item ? item->objectName() : QString()); });
    };
    toolbar_->MenuItemSelected = [this](QAction* item, QAction* eintrag) {
        sicher([&] {
            CustomToolbar11_MenuItemSelected(item ? item->objectName() : QString(),
                                             eintrag ? eintrag->text() : QString());
        });
    };
    toolbar_->Opening = [this] { sicher([this] { CustomToolbar11_Opening(); }); };
    connect(splitter_, &Vexa_Splitter::Opening, this, [this] { sicher([this] { Vexa_Splitter1_Opening(); }); });
    verbindeMenüs();

    connect(timer1_, &QTimer::timeout, this, [this] { sicher([this] { Timer1_Action(); }); });
    connect(formatierungsTimer_, &QTimer::timeout, this, [this] { sicher([this] { FormatierungsTimer_Action(); }); });
    connect(schlichtTimer_, &QTimer::timeout, this, [this] { sicher([this] { SchlichtTimer_Action(); }); });
}

// The content area (canvas, bar, text areas, list) gets its designed size below menu bar and
// toolbar, as far as the screen's available width and height allow.
void Stavora::setzeFenstermaße() {
    if (!isWindow()) return;
    // Menu bar and toolbar as the window's layout places them.
    resize(kHauptfensterInhalt);
    layout()->invalidate();
    layout()->activate();
    const int leisten = height() - inhalt_->height();
    // The frame as far as the platform knows it before the window is shown.
    winId();
    const QMargins rahmen = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect verfügbar = screen() ? screen()->availableGeometry()
                                     : QRect(QPoint(0, 0), kHauptfensterInhalt + QSize(0, leisten));
    const Hauptfenstermaße maße = BerechneHauptfenstermaße(verfügbar, rahmen, leisten, devicePixelRatioF());
    setMinimumSize(maße.mindestgröße);
    setGeometry(maße.geometrie);
    // A hidden widget leaves its platform window as it was made; the window manager would first
    // see that size, and a frame position set on it would be dropped at show.
    if (QWindow* handle = windowHandle()) {
        handle->setGeometry(maße.geometrie);
        if (maße.amRahmen) handle->setFramePosition(maße.geometrie.topLeft());
    }
    // The window manager's frame becomes known only once it has framed the shown window.
    new RahmenKorrektur(*this, {.leisten = [this] { return height() - inhalt_->height(); },
                                .sicher = [this](const std::function<void()>& f) { return sicher(f); }});
}

void Stavora::verbindeModell() {
    m_.neuZeichnen = [this] {
        if (canvas_) canvas_->update();
    };
    m_.AktualisiereKomponentenListe = [this] { AktualisiereKomponentenListe(); };
    m_.Canvas1Größe = [this] { return canvas_ ? QSizeF(canvas_->size()) : QSizeF(); };
    m_.AktualisiereRasterMenu = [this] { AktualisiereRasterMenu(); };
    m_.ZeichneZoomZurücksetzenUndZentrieren = [this] { ::ZeichneZoomZurücksetzenUndZentrieren(m_); };
    m_.loesungsAnzeige = this;
    VerbindeLeinwandSteuerung(*this);
}

void Stavora::Canvas1_Paint(QPainter& p) {
    ::Canvas1_Paint(m_, p, std::max(width(), canvas_->width()), std::max(height(), canvas_->height()));
}

void Stavora::AktualisiereKomponentenListe() {
    if (komponenten_) ::AktualisiereKomponentenListe(m_, *komponenten_);
}

// ---------------------------------------------------------------------------------------
// Solution text

void Stavora::zeigeTextOhneTags(const QString& textOhneTags) {
    verwerfeSchlichtBau();
    textNormal_->setVisible(true);
    // A text area takes several MB of text in seconds: a long text shows its first lines
    // (whole ones) at once and the rest follows from the timer.
    const qsizetype erste = ErsteZeilen(textOhneTags, SchlichtSofort);
    setzeSchlicht(textNormal_, erste == textOhneTags.size() ? textOhneTags : textOhneTags.left(erste));
    // What shows is laid out at once (it is short): the scroll range is then the real one from
    // the start, and a view scrolled at once does not jump back when the layout ends.
    LegeGanzAus(*textNormal_);
    if (erste < textOhneTags.size()) {
        schlichtBau_ = std::make_unique<StilDokumentBau>(textOhneTags, SchlichterPlan(textOhneTags),
                                                         textNormal_->document());
        schlichtTimer_->start();
    }
    textStyled_->setVisible(false);
}

void Stavora::starteFormatierung(const QString& ausgabestring) {
    // A styled document of an earlier text still being built would show that text over the
    // new one when it is done first; the new result starts the timer again.
    verwerfeFormatierung();
    textThread_.Start(ausgabestring);
}

void Stavora::zeigeEingabefehler(const QString& meldung) {
    // Nothing of an earlier run may cover the message: its worker, its result still on the
    // way and the styled document the timer would still put in its place.
    textThread_.Stop();
    verwerfeFormatierung();
    setzeSchlicht(textStyled_, meldung);
    textStyled_->setVisible(true);
    verbergeTextOhneTags();
}

void Stavora::verbergeTextOhneTags() {
    verwerfeSchlichtBau();
    textNormal_->setVisible(false);
    // Out of view until the next solution brings its own text: the area lets go of this one
    // (a turn of the event loop later), so that a long text is not laid out in vain.
    if (!textNormal_->document()->isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (!textNormal_->isVisible()) textNormal_->clear();
        });
}

void Stavora::verwerfeSchlichtBau() {
    schlichtTimer_->stop();
    schlichtBau_.reset();
}

void Stavora::verwerfeFormatierung() {
    formatierungsTimer_->stop();
    stilBau_.reset();
    tagFormatierungRänge.clear();
    tagFormatierungIndex = 0;
    textLayout_->pausiere(false);
}

// The styles go in all at once: the document is built with every stretch in its final
// format, a slice per tick, while the plain text stays in view; the area's text is replaced
// only by the complete document (a new text never inherits the formats of the old one).
void Stavora::TextThread_UserInterfaceUpdate(qint64, Formatierungsergebnis ergebnis, std::optional<Stilplan> plan) {
    tagFormatierungText = std::move(ergebnis.plainText);
    tagFormatierungRänge = std::move(ergebnis.styles);
    tagFormatierungIndex = 0;
    if (!plan) plan = PlaneStile(tagFormatierungText, tagFormatierungRänge);
    stilBau_ = std::make_unique<StilDokumentBau>(tagFormatierungText, std::move(*plan), textStyled_->document());
    textLayout_->pausiere(true);  // the plain text's layout waits for the styled document
    // So does the rest of the plain text: the styled document takes its place once built,
    // and nothing but a new text stops that build.
    schlichtTimer_->stop();
    formatierungsTimer_->start();
}

void Stavora::setzeDokument(QTextEdit* bereich, std::unique_ptr<QTextDocument> dokument) {
    // The area's first document belongs to its text control, which deletes it on the swap;
    // every later one belongs to the area and goes here.
    QTextDocument* alt = bereich->document();
    const bool unseres = alt->parent() == bereich;
    dokument->setParent(bereich);
    bereich->setDocument(dokument.release());
    if (unseres) delete alt;
    textLayout_->starte(bereich);
}

void Stavora::SchlichtTimer_Action() {
    if (!schlichtBau_->weiter(FormatierungsZeitscheibe)) return;
    schlichtTimer_->stop();
    // The first lines stay where they are: the whole text begins with them.
    const TextAnsicht ansicht = LiesAnsicht(*textNormal_);
    setzeDokument(textNormal_, schlichtBau_->nimmDokument());
    schlichtBau_.reset();
    ZeigeAnsicht(*textNormal_, ansicht);
}

void Stavora::FormatierungsTimer_Action() {
    if (stilBau_) {
        if (!stilBau_->weiter(FormatierungsZeitscheibe)) return;
        setzeDokument(textStyled_, stilBau_->nimmDokument());
        stilBau_.reset();
        stilAusgelegt_ = 0;
        tagFormatierungIndex = static_cast<qint64>(tagFormatierungRänge.size());
    }
    // The styled text takes the place of the same text without styles, where the user may
    // have scrolled: it comes once laid out as far as the view there reaches (a slice per
    // tick), and then shows the same lines, cursor and selection.
    std::optional<TextAnsicht> ansicht;
    if (!textNormal_->isHidden()) {
        ansicht = LiesAnsicht(*textNormal_);
        if (!LegeAusBis(*textStyled_, stilAusgelegt_, ansicht->unten, FormatierungsZeitscheibe)) return;
    }
    formatierungsTimer_->stop();
    textLayout_->pausiere(false);
    textStyled_->setVisible(true);
    if (ansicht) ZeigeAnsicht(*textStyled_, *ansicht);
    verbergeTextOhneTags();
}

// ---------------------------------------------------------------------------------------
// Option menus

std::vector<Stavora::MenüEintrag> Stavora::RasterMenü() const {
    std::vector<MenüEintrag> out;
    for (const QString& t : kRasterEinträge) out.push_back({t, t.toLongLong() == m_.Raster});
    return out;
}

std::vector<Stavora::MenüEintrag> Stavora::DezimalstellenMenü() const {
    std::vector<MenüEintrag> out;
    for (const QString& t : kDezimalEinträge) out.push_back({t, t.toLongLong() == m_.Dezimalstellen});
    return out;
}

std::vector<Stavora::MenüEintrag> Stavora::AnzeigeOptionenMenü() const {
    const bool werte[] = {m_.StabWertAnzeigen, m_.StabDistanzAnzeigen, m_.StabDistanzAnzeigenUnberechnet,
                          m_.StabSchattenAnzeigen, m_.isRömisch, m_.NullStabPrüfung, m_.EinheitenAnzeigen};
    std::vector<MenüEintrag> out;
    for (int i = 0; i < kAnzeigeOptionen.size(); ++i) out.push_back({kAnzeigeOptionen[i], werte[i]});
    return out;
}

QString Stavora::RasterBeschriftung() const {
    return QStringLiteral("Raster (") + QString::number(m_.Raster) + QStringLiteral("cm)");
}

QString Stavora::DezimalstellenBeschriftung() const {
    return QStringLiteral("Dezimalstellen (") + QString::number(m_.Dezimalstellen) + QStringLiteral(")");
}

void Stavora::baueMenü(QAction* knopf, const std::vector<MenüEintrag>& einträge) {
    if (!toolbar_ || !knopf) return;
    auto* menü = new QMenu(this);
    for (const auto& e : einträge) {
        QAction* a = menü->addAction(e.text);
        a->setCheckable(true);
        a->setChecked(e.haken);
    }
    toolbar_->SetzeMenu(knopf, menü);
}

void Stavora::AktualisiereRasterMenu() {
    if (!toolbar_) return;
    baueMenü(toolbar_->ToolItemRaster, RasterMenü());
    toolbar_->ToolItemRaster->setText(RasterBeschriftung());
}

void Stavora::AktualisiereDezimalstellenMenu() {
    if (!toolbar_) return;
    baueMenü(toolbar_->ToolItemDezimal, DezimalstellenMenü());
    toolbar_->ToolItemDezimal->setText(DezimalstellenBeschriftung());
}

void Stavora::AktualisiereAnzeigeOptionenMenu() {
    if (!toolbar_) return;
    baueMenü(toolbar_->ToolItemStab, AnzeigeOptionenMenü());
}

void Stavora::CustomToolbar11_Opening() {
    AktualisiereRasterMenu();
    AktualisiereDezimalstellenMenu();
    AktualisiereAnzeigeOptionenMenu();
}

namespace {
bool gleich(const QString& a, const char16_t* b) {
    return a.compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}
// An entry's text read as a number from its beginning and cut towards zero; 0 when none.
qint64 alsGanzzahl(const QString& text) {
    bool ok = false;
    const double wert = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(wert)) return 0;
    return static_cast<qint64>(std::trunc(wert));
}
}  // namespace

void Stavora::CustomToolbar11_MenuItemSelected(const QString& itemName, const QString& eintrag) {
    if (gleich(itemName, u"ToolItemRaster")) {
        m_.Raster = alsGanzzahl(eintrag);
        AktualisiereRasterMenu();
        BerechneAllesImFenster();
    } else if (gleich(itemName, u"ToolItemDezimal")) {
        m_.Dezimalstellen = static_cast<int>(alsGanzzahl(eintrag));
        AktualisiereDezimalstellenMenu();
        BerechneAllesImFenster();
    } else if (gleich(itemName, u"ToolItemStab")) {
        bool* flaggen[] = {&m_.StabWertAnzeigen, &m_.StabDistanzAnzeigen, &m_.StabDistanzAnzeigenUnberechnet,
                           &m_.StabSchattenAnzeigen, &m_.isRömisch, &m_.NullStabPrüfung, &m_.EinheitenAnzeigen};
        for (int i = 0; i < kAnzeigeOptionen.size(); ++i) {
            if (eintrag.compare(kAnzeigeOptionen[i], Qt::CaseInsensitive) != 0) continue;
            *flaggen[i] = !*flaggen[i];
            if (i == 6) m_.FordereNeuzeichnenAn();
            break;
        }
        AktualisiereAnzeigeOptionenMenu();
    }
}

// ---------------------------------------------------------------------------------------
// Toolbar actions

void Stavora::BerechneAllesImFenster() { BerechneAlles(m_); }

void Stavora::verbindeMenüs() {
    auto* leiste = dynamic_cast<MainMenuBar*>(menuBar());
    if (!leiste) return;
    const std::pair<const char16_t*, bool (Stavora::*)()> bindungen[] = {
        {u"AnsichtFestlagerhinzufügen", &Stavora::_AnsichtFestlagerhinzufügen_Action},
        {u"AnsichtGrafikzentrieren", &Stavora::_AnsichtGrafikzentrieren_Action},
        {u"AnsichtKnotenhinzufügen", &Stavora::_AnsichtKnotenhinzufügen_Action},
        {u"AnsichtKrafthinzufügen", &Stavora::_AnsichtKrafthinzufügen_Action},
        {u"AnsichtLoslagerhinzufügen", &Stavora::_AnsichtLoslagerhinzufügen_Action},
        {u"EditRedo", &Stavora::_EditRedo_Action},
        {u"EditUndo", &Stavora::_EditUndo_Action},
    };
    for (const auto& [name, handler] : bindungen) {
        QAction* eintrag = leiste->Eintrag(QString::fromUtf16(name));
        if (!eintrag) continue;
        connect(eintrag, &QAction::triggered, this, [this, handler = handler] { sicher([&] { (this->*handler)(); }); });
    }
    // "E&xit" closes the window, through the confirmation like every other close request.
    if (QAction* beenden = leiste->Eintrag(QStringLiteral("FileQuit")))
        connect(beenden, &QAction::triggered, this, [this] { close(); });
    // Copy and select all act on the solution text that has the focus (the areas are read-only,
    // so cut, paste and delete have nothing to do).
    auto textMitFokus = [this]() -> QTextEdit* {
        QWidget* f = QApplication::focusWidget();
        for (QTextEdit* t : {textStyled_, textNormal_})
            if (f && (f == t || t->isAncestorOf(f))) return t;
        return nullptr;
    };
    if (QAction* kopieren = leiste->Eintrag(QStringLiteral("EditCopy")))
        connect(kopieren, &QAction::triggered, this, [textMitFokus] {
            if (QTextEdit* t = textMitFokus()) t->copy();
        });
    if (QAction* alles = leiste->Eintrag(QStringLiteral("EditSelectAll")))
        connect(alles, &QAction::triggered, this, [textMitFokus] {
            if (QTextEdit* t = textMitFokus()) t->selectAll();
        });
}

void Stavora::Vexa_Splitter1_Opening() {
    splitter_->AddControlBefore(canvas_, 0);
    splitter_->AddControlAfter(textStyled_, 0);
    splitter_->AddControlAfter(textNormal_, 0);
    splitter_->AddControlAfter(komponenten_, 0);
}

void Stavora::CustomToolbar11_Pressed(const QString& itemName) {
    if (gleich(itemName, u"ToolItemRechne")) {
        BerechneAllesImFenster();
    } else if (gleich(itemName, u"ToolItemReset")) {
        _AnsichtGrafikzentrieren_Action();
    } else if (gleich(itemName, u"ToolItemKräftePlan")) {
        ZeigeKräftePlan(m_, this);
    } else if (gleich(itemName, u"ToolItemOeffnen")) {
        const QString pfad = öffnenPfad
            ? öffnenPfad()
            : QFileDialog::getOpenFileName(this, QString(), QString(),
                                           DialogFilter());
        if (pfad.isEmpty()) return;
        DateiImportieren(m_, pfad);
        AktualisiereRasterMenu();
    } else if (gleich(itemName, u"ToolItemSpeichern")) {
        const QString gewählt = speichernPfad ? speichernPfad() : SpeicherPfadAusDialog(this);
        if (gewählt.isEmpty()) return;
        // Without the ending the open dialog would never list the file.
        const QString pfad = MitStrukturdateiEndung(gewählt);
        // The dialog asked only about the name it returned.
        if (pfad != gewählt && QFileInfo::exists(pfad) &&
            !m_.dialog().frageJaNein(QStringLiteral("Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?")
                                         .arg(QFileInfo(pfad).fileName()),
                                     QStringLiteral("Speichern unter")))
            return;
        DateiExportieren(m_, pfad);
    } else if (gleich(itemName, u"ToolItemClear")) {
        m_.LöscheAlles();
    } else if (gleich(itemName, u"ToolItemAdd")) {
        m_.FügehinzuKnoten(false);
    } else if (gleich(itemName, u"ToolItemAbout")) {
        UeberStavoraUmschalten();
    } else if (gleich(itemName, u"ToolItemPDF")) {
        m_.dialog().meldung(QStringLiteral("Diese Funktion (PDF-Export) ist aktuell noch in Entwicklung."), {},
                            Benutzerdialog::Symbol::Keins);
    }
}

// ---------------------------------------------------------------------------------------
// Menu bar actions

bool Stavora::_AnsichtKnotenhinzufügen_Action() {
    m_.FügehinzuKnoten(true);
    return true;
}

bool Stavora::_AnsichtFestlagerhinzufügen_Action() {
    if (m_.selectedNodeID < 0) return false;
    m_.FügehinzuLager(m_.selectedNodeID, QStringLiteral("festlager_unten"));
    return true;
}

bool Stavora::_AnsichtLoslagerhinzufügen_Action() {
    if (m_.selectedNodeID < 0) return false;
    m_.FügehinzuLager(m_.selectedNodeID, QStringLiteral("loslager_unten"));
    return true;
}

bool Stavora::_AnsichtKrafthinzufügen_Action() {
    if (m_.selectedNodeID < 0) return false;
    NeueKraftFenster::Zeige(m_, this);
    return true;
}

bool Stavora::_AnsichtGrafikzentrieren_Action() {
    ::ZeichneZoomZurücksetzenUndZentrieren(m_);
    return true;
}

bool Stavora::_EditUndo_Action() { return EditUndo_Action(m_); }

bool Stavora::_EditRedo_Action() { return EditRedo_Action(m_); }

// ---------------------------------------------------------------------------------------
// Opening, resizing, closing

void Stavora::Event_Opening() {
    // The version numbers live in the application object; a bare QApplication (tools) gets ours.
    const auto* app = dynamic_cast<const App*>(QCoreApplication::instance());
    setWindowTitle(QStringLiteral("Stavora - Version ") +
                   (app ? app->Versionstext() : QStringLiteral("2.1.52")));
    LadeZeichenFarben(m_, QCoreApplication::applicationDirPath());
    CustomToolbar11_Opening();
    geöffnet_ = true;
}

void Stavora::Event_Resized() { ::ZeichneZoomZurücksetzenUndZentrieren(m_); }

bool Stavora::Event_CancelClosing() {
    if (m_.SchliessenErlaubt) return false;
    const int antwort = m_.dialog().frageMitKnoepfen(QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"),
                                                    QStringLiteral("Beenden bestätigen"),
                                                    {QStringLiteral("Beenden"), QStringLiteral("Abbrechen")},
                                                    Benutzerdialog::Symbol::Keins);
    if (antwort != 0) return true;
    m_.SchliessenErlaubt = true;
    // Threads and timers end before any window goes.
    textThread_.StopUndWarte();
    verwerfeFormatierung();
    verwerfeSchlichtBau();
    timer1_->stop();
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (qsizetype i = fenster.size() - 1; i >= 0; --i) {
        QWidget* w = fenster[i];
        if (w == this || !w->isVisible()) continue;
        try {
            w->close();
        } catch (...) {
        }
    }
    if (beenden) beenden();
    else QCoreApplication::exit(0);
    return false;
}

void Stavora::closeEvent(QCloseEvent* ereignis) {
    bool offenHalten = false;
    if (!sicher([&] { offenHalten = Event_CancelClosing(); })) offenHalten = !m_.SchliessenErlaubt;
    if (offenHalten) {
        ereignis->ignore();
        return;
    }
    textThread_.StopUndWarte();
    ereignis->accept();
}

void Stavora::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    if (geöffnet_) sicher([this] { Event_Resized(); });
}

void Stavora::showEvent(QShowEvent* ereignis) { QMainWindow::showEvent(ereignis); }

// ---------------------------------------------------------------------------------------
// About overlay

void Stavora::UeberStavoraUmschalten() {
    if (timer1_->isActive()) timer1_->stop();
    else timer1_->start();
    m_.aefefwew = ErstelleOverlayBild(canvas_->width(), canvas_->height(), HoleOverlayText(m_),
                                      FarbeMitTransparenz(0, 0, 0, 240), m_.watermarkPosY);
    m_.FordereNeuzeichnenAn();
}

void Stavora::Timer1_Action() {
    m_.watermarkPosY += 10.0;
    const double h = canvas_->height();
    if (m_.watermarkPosY > 2 * h) m_.watermarkPosY = -h;
    auto* zufall = QRandomGenerator::global();
    int r = zufall->bounded(150, 256), g = zufall->bounded(150, 256), b = zufall->bounded(150, 256);
    if (std::abs(r - g) < 40 && std::abs(g - b) < 40) {
        const int k = zufall->bounded(1, 4);
        const int neu = zufall->bounded(0, 101);
        if (k == 1) r = neu;
        else if (k == 2) g = neu;
        else b = neu;
    }
    m_.watermarkColor = QColor(r, g, b);
    m_.aefefwew = ErstelleOverlayBild(canvas_->width(), canvas_->height(), HoleOverlayText(m_), *m_.watermarkColor,
                                      m_.watermarkPosY);
    m_.FordereNeuzeichnenAn();
}
