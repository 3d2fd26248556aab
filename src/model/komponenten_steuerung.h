#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The operations of a list control that the component list uses. Rows and columns count
// from 0. The main window's list implements them on a Qt item view; the core tests use a
// plain table. The list itself holds no data of the structure: every row carries a row tag
// (see zeilenkennung.h) through which each action goes back to the records.
class KomponentenListeSteuerung {
public:
    enum class Zelltyp { Normal, Textfeld };  // not editable / edited in place as text

    virtual ~KomponentenListeSteuerung() = default;

    // --- Set-up
    virtual void EntferneAlleZeilen() = 0;
    virtual void SetzeSpaltenzahl(int anzahl) = 0;
    virtual void SetzeStandardZeilenhöhe(int pixel) = 0;
    virtual void SetzeKopfText(int spalte, const QString& text) = 0;
    virtual void ZeigeKopfzeile(bool zeigen) = 0;
    // Widths as a list such as "100,*,30": pixels, "*" takes the rest.
    virtual void SetzeSpaltenbreiten(const QString& breiten) = 0;
    virtual void SetzeZelltyp(int spalte, Zelltyp typ) = 0;

    // --- Selection and scrolling; -1 = no row selected
    virtual qint64 GewählteZeile() const = 0;
    virtual void SetzeGewählteZeile(qint64 zeile) = 0;
    virtual qint64 Scrollposition() const = 0;
    virtual void SetzeScrollposition(qint64 position) = 0;

    // --- Rows and cells
    virtual qint64 Zeilenzahl() const = 0;
    virtual void FügeZeileHinzu(const QStringList& zellTexte) = 0;
    virtual qint64 ZuletztHinzugefügteZeile() const = 0;
    virtual QString ZeilenTag(qint64 zeile) const = 0;
    virtual void SetzeZeilenTag(qint64 zeile, const QString& tag) = 0;
    virtual QString ZellTag(qint64 zeile, int spalte) const = 0;
    virtual void SetzeZellTag(qint64 zeile, int spalte, const QString& tag) = 0;
    virtual QString ZellText(qint64 zeile, int spalte) const = 0;
    virtual void SetzeZellText(qint64 zeile, int spalte, const QString& text) = 0;
    // Starts the in-place editing of that cell (an editor already open is committed first).
    virtual void BearbeiteZelle(qint64 zeile, int spalte) = 0;
};
