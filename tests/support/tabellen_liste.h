/*
 * Keeps a component list in plain containers, so a test can run the list logic and then read the
 * outcome from the public fields. The column count has to be set before rows are added, as each
 * new row takes its number of cell tags from it. Reads and writes of row contents go through the
 * range check gibt, so a missing row reads as empty text and ignores writes.
 */
#pragma once

#include "model/komponenten_steuerung.h"

#include <QString>
#include <QStringList>

#include <vector>

// A list control as a plain table, for tests of the component list without widgets. It
// records the operations in order and keeps rows, tags, selection and scroll position as a
// real list would: removing all rows clears the selection; the scroll position is stored as
// given.
class TabellenListe : public KomponentenListeSteuerung {
public:
    // The texts may be fewer than the columns, while zellTags gets one entry per column when the
    // row is added.
    struct Zeile {
        QStringList texte;
        QString tag;
        QStringList zellTags;
    };

    void EntferneAlleZeilen() override {
        log << QStringLiteral("entferne");
        zeilen.clear();
        gewählt = -1;
        letzte = -1;
    }
    void SetzeSpaltenzahl(int anzahl) override {
        log << QStringLiteral("spalten ") + QString::number(anzahl);
        spalten = anzahl;
        // Only headings and types follow the new count; rows already present keep their cells.
        köpfe.resize(anzahl);
        typen.resize(static_cast<std::size_t>(anzahl), Zelltyp::Normal);
    }
    void SetzeStandardZeilenhöhe(int pixel) override { zeilenhöhe = pixel; }
    void SetzeKopfText(int spalte, const QString& text) override {
        // A heading outside the current columns is dropped, so the count must be set first.
        if (spalte >= 0 && spalte < köpfe.size()) köpfe[spalte] = text;
    }
    void ZeigeKopfzeile(bool zeigen) override { kopfzeile = zeigen; }
    void SetzeSpaltenbreiten(const QString& b) override { breiten = b; }
    void SetzeZelltyp(int spalte, Zelltyp typ) override {
        // Unlike the headings, the types grow on demand, so a type may be set for a column beyond
        // the current count.
        if (spalte >= static_cast<int>(typen.size())) typen.resize(static_cast<std::size_t>(spalte) + 1);
        typen[static_cast<std::size_t>(spalte)] = typ;
    }
    qint64 GewählteZeile() const override { return gewählt; }
    void SetzeGewählteZeile(qint64 zeile) override {
        log << QStringLiteral("wähle ") + QString::number(zeile);
        gewählt = zeile;
    }
    qint64 Scrollposition() const override { return scroll; }
    void SetzeScrollposition(qint64 position) override {
        log << QStringLiteral("scroll ") + QString::number(position);
        scroll = position;
    }
    qint64 Zeilenzahl() const override { return static_cast<qint64>(zeilen.size()); }
    void FügeZeileHinzu(const QStringList& texte) override {
        // One empty tag per column at this moment: with spalten = 3 the tags 0 to 2 can be set
        // later.
        zeilen.push_back({texte, {}, QStringList(spalten)});
        letzte = Zeilenzahl() - 1;
    }
    qint64 ZuletztHinzugefügteZeile() const override { return letzte; }
    QString ZeilenTag(qint64 zeile) const override { return gibt(zeile) ? zeilen[zeile].tag : QString(); }
    void SetzeZeilenTag(qint64 zeile, const QString& tag) override {
        if (gibt(zeile)) zeilen[zeile].tag = tag;
    }
    QString ZellTag(qint64 zeile, int spalte) const override {
        return gibt(zeile) && spalte < zeilen[zeile].zellTags.size() ? zeilen[zeile].zellTags[spalte] : QString();
    }
    void SetzeZellTag(qint64 zeile, int spalte, const QString& tag) override {
        if (gibt(zeile) && spalte < zeilen[zeile].zellTags.size()) zeilen[zeile].zellTags[spalte] = tag;
    }
    QString ZellText(qint64 zeile, int spalte) const override {
        return gibt(zeile) && spalte < zeilen[zeile].texte.size() ? zeilen[zeile].texte[spalte] : QString();
    }
    void SetzeZellText(qint64 zeile, int spalte, const QString& text) override {
        // Counts every call, also one whose cell does not exist, so a test can tell how often the
        // list was written to.
        ++zellSchreibungen;
        if (gibt(zeile) && spalte < zeilen[zeile].texte.size()) zeilen[zeile].texte[spalte] = text;
    }
    void BearbeiteZelle(qint64 zeile, int spalte) override {
        bearbeitet.push_back({zeile, spalte});
    }

    // Adds a row the way the refill does: texts, row tag, delete cell tag.
    void zeile(const QString& element, const QString& name, const QString& tag) {
        FügeZeileHinzu({element, name, QString()});
        SetzeZeilenTag(letzte, tag);
        // Needs at least three columns; with the initial single column the row has no cell tag 2
        // and the tag is dropped.
        SetzeZellTag(letzte, 2, QStringLiteral("IconLöschen"));
    }
    QStringList spalte(int s) const {
        QStringList out;
        // value() gives an empty string where a row has no such text, so the result has one entry
        // per row.
        for (const auto& z : zeilen) out << z.texte.value(s);
        return out;
    }
    QStringList tags() const {
        QStringList out;
        for (const auto& z : zeilen) out << z.tag;
        return out;
    }

    std::vector<Zeile> zeilen;
    int spalten = 1;
    QStringList köpfe{QString()};
    std::vector<Zelltyp> typen{Zelltyp::Normal};
    int zeilenhöhe = 0;
    bool kopfzeile = false;
    QString breiten;
    // -1 stands for no selection; the setter stores any number without looking at the rows.
    qint64 gewählt = -1;
    qint64 scroll = 0;
    qint64 letzte = -1;
    int zellSchreibungen = 0;
    std::vector<std::pair<qint64, int>> bearbeitet;
    // Holds clearing, column count, selection and scrolling in call order; added rows, cell writes
    // and headings leave no entry.
    QStringList log;

private:
    // The row check before each index into zeilen; it also turns away -1, the value of letzte
    // while nothing has been added.
    bool gibt(qint64 zeile) const { return zeile >= 0 && zeile < Zeilenzahl(); }
};
