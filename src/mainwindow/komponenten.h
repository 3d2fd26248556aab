#pragma once

#include "widgets/malfehler_meldung.h"
#include "model/komponenten_steuerung.h"

#include <QTreeWidget>

#include <functional>
#include <vector>

class KomponentenDelegat;
class QPainter;
class StavoraModell;

// The component list control `Komponenten` of the main window: a flat QTreeWidget that
// offers the list operations of KomponentenListeSteuerung and hands its events to hooks:
// cell clicks, keys and text changes of the edited name cell, and the painting of every
// cell's background and content. The handlers themselves live in the core
// (komponenten_liste.h and its neighbours); VerbindeKomponentenListe binds them.
class KomponentenListe : public QTreeWidget, public KomponentenListeSteuerung {
public:
    explicit KomponentenListe(QWidget* eltern = nullptr);
    ~KomponentenListe() override;

    // --- Events. Handlers with a Boolean result return True when they dealt with the event.
    std::function<bool(qint64 zeile, qint64 spalte, int x, int y)> CellPressed;
    std::function<void(qint64 zeile, qint64 spalte)> CellTextChanged;
    // While a cell is edited, before its editor sees the key. Control keys come as single
    // characters: Return 13, Tab 9, Backspace 8, Delete 127, Escape 27, arrows 28 to 31.
    std::function<bool(qint64 zeile, qint64 spalte, const QString& taste)> CellKeyDown;
    // Painting in the cell's own coordinates; the background also for row positions below the
    // last row, where the list paints its empty space.
    std::function<bool(QPainter& g, double w, double h, qint64 zeile, qint64 spalte)> PaintCellBackground;
    std::function<bool(QPainter& g, double w, double h, qint64 zeile, qint64 spalte)> PaintCellText;
    // Receives the text of a failed paint handler, once, after the paint.
    std::function<void(const QString&)> fehlerMelden;

    // Drops every hook; the owner calls it before the state the hooks use goes away.
    void LöseVerbindungen();

    // --- KomponentenListeSteuerung
    void EntferneAlleZeilen() override;
    void SetzeSpaltenzahl(int anzahl) override;
    void SetzeStandardZeilenhöhe(int pixel) override;
    void SetzeKopfText(int spalte, const QString& text) override;
    void ZeigeKopfzeile(bool zeigen) override;
    void SetzeSpaltenbreiten(const QString& breiten) override;
    void SetzeZelltyp(int spalte, Zelltyp typ) override;
    qint64 GewählteZeile() const override;
    void SetzeGewählteZeile(qint64 zeile) override;
    qint64 Scrollposition() const override;
    void SetzeScrollposition(qint64 position) override;
    qint64 Zeilenzahl() const override;
    void FügeZeileHinzu(const QStringList& zellTexte) override;
    qint64 ZuletztHinzugefügteZeile() const override;
    QString ZeilenTag(qint64 zeile) const override;
    void SetzeZeilenTag(qint64 zeile, const QString& tag) override;
    QString ZellTag(qint64 zeile, int spalte) const override;
    void SetzeZellTag(qint64 zeile, int spalte, const QString& tag) override;
    QString ZellText(qint64 zeile, int spalte) const override;
    void SetzeZellText(qint64 zeile, int spalte, const QString& text) override;
    void BearbeiteZelle(qint64 zeile, int spalte) override;

    int StandardZeilenhöhe() const { return zeilenhöhe_; }
    Zelltyp ZelltypVon(int spalte) const;
    // The editor of the cell being edited, else nullptr (for tests and the key hand-over).
    QWidget* OffenerEditor() const;

    // Called by the delegate.
    bool MeldeTaste(qint64 zeile, qint64 spalte, const QString& taste);
    void MeldeTextÄnderung(qint64 zeile, qint64 spalte, const QString& text);
    bool MaleHintergrund(QPainter& g, double w, double h, qint64 zeile, qint64 spalte);
    bool MaleInhalt(QPainter& g, double w, double h, qint64 zeile, qint64 spalte);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool Male(const std::function<bool(QPainter&, double, double, qint64, qint64)>& hook, QPainter& g, double w,
              double h, qint64 zeile, qint64 spalte);

    KomponentenDelegat* delegat_ = nullptr;
    std::vector<Zelltyp> zelltypen_;
    int zeilenhöhe_ = 24;
    qint64 zuletzt_ = -1;
    bool meldet_ = false;           // a text change is being reported: no second report from inside
    MalfehlerMeldung malfehler_;
};

// The key of a key event as the list reports it to CellKeyDown; the empty text for keys that
// it does not report (modifiers alone and other keys without a character: they reach the
// editor untouched).
QString KomponentenTaste(int qtTaste, const QString& text);

// Binds the list's events to the component list handlers of the core, each inside `sicher`
// (the main window's catch boundary), and opens the list.
void VerbindeKomponentenListe(KomponentenListe& liste, StavoraModell& m,
                              std::function<bool(const std::function<void()>&)> sicher);
