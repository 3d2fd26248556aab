/*
 * Turns the model's nodes, bars and loads into rows and writes them to the list control.
 * BaueKomponentenZeilen reads the model and yields plain rows; AktualisiereKomponentenListe puts
 * them into the control and carries selection and scroll position across the rebuild.
 * Komponenten_Opening sets the control up empty, and a later refresh replaces its first heading
 * "ID" with "Element".
 */
#include "model/komponenten_liste.h"

#include "model/stavora_modell.h"

namespace {

void SetzeSpalten(KomponentenListeSteuerung& liste, const QString& kopf0) {
    liste.SetzeSpaltenzahl(3);
    liste.ZeigeKopfzeile(true);
    liste.SetzeKopfText(0, kopf0);
    liste.SetzeKopfText(1, QStringLiteral("Name"));
    liste.SetzeKopfText(2, QStringLiteral(" "));
}

}  // namespace

std::vector<KomponentenZeile> BaueKomponentenZeilen(const StavoraModell& m) {
    std::vector<KomponentenZeile> zeilen;
    // Ids count from 0 and the numbers shown from 1, so id 0 is labelled with ZuRömischerZahl(1).
    for (const auto& [id, k] : m.node)
        zeilen.push_back({Komponentenart::Knoten, QStringLiteral("Knoten ") + m.ZuRömischerZahl(id + 1),
                          k.name.value_or(QString()), ZeilenkennungKnoten(id)});
    for (const auto& [id, s] : m.beams)
        zeilen.push_back({Komponentenart::Stab, QStringLiteral("Stab ") + QString::number(id + 1),
                          s.name.value_or(QString()), ZeilenkennungStab(id)});
    for (const auto& [id, k] : m.node) {
        const QString anKnoten = QStringLiteral(" @ Knoten ") + m.ZuRömischerZahl(id + 1);
        for (std::size_t j = 0; j < k.forces.size(); ++j) {
            const KraftDaten& f = k.forces[j];
            // The label uses the load's own id, the tag its position at the node: a load with id 4
            // that stands first reads "Kraft 5" and is tagged with position 0.
            zeilen.push_back({Komponentenart::Kraft, QStringLiteral("Kraft ") + QString::number(f.id + 1) + anKnoten,
                              f.name, ZeilenkennungKraft(id, static_cast<qint64>(j))});
        }
    }
    return zeilen;
}

void Komponenten_Opening(KomponentenListeSteuerung& liste) {
    liste.EntferneAlleZeilen();
    liste.SetzeSpaltenzahl(3);
    liste.SetzeStandardZeilenhöhe(kKomponentenZeilenhöhe);
    liste.SetzeKopfText(0, QStringLiteral("ID"));
    liste.SetzeKopfText(1, QStringLiteral("Name"));
    liste.SetzeKopfText(2, QStringLiteral(" "));
    liste.ZeigeKopfzeile(true);
    liste.SetzeSpaltenbreiten(kKomponentenSpaltenbreiten);
    liste.SetzeZelltyp(0, KomponentenListeSteuerung::Zelltyp::Normal);
    liste.SetzeZelltyp(1, KomponentenListeSteuerung::Zelltyp::Textfeld);
}

void AktualisiereKomponentenListe(const StavoraModell& m, KomponentenListeSteuerung& liste) {
    SetzeSpalten(liste, QStringLiteral("Element"));
    liste.SetzeZelltyp(0, KomponentenListeSteuerung::Zelltyp::Normal);
    liste.SetzeZelltyp(1, KomponentenListeSteuerung::Zelltyp::Textfeld);
    liste.SetzeZelltyp(2, KomponentenListeSteuerung::Zelltyp::Normal);
    liste.SetzeSpaltenbreiten(kKomponentenSpaltenbreiten);

    // Both values are read before the rows go, since they belong to the old list.
    const qint64 gewählt = liste.GewählteZeile();
    const qint64 scroll = liste.Scrollposition();
    // The rows are built before the old ones go, so a failure leaves the list as it was.
    const std::vector<KomponentenZeile> zeilen = BaueKomponentenZeilen(m);
    liste.EntferneAlleZeilen();
    for (const KomponentenZeile& z : zeilen) {
        liste.FügeZeileHinzu({z.element, z.name, QString()});
        // Tags are set by row index, so the index of the new row is fetched before the next one is
        // added.
        const qint64 neu = liste.ZuletztHinzugefügteZeile();
        liste.SetzeZeilenTag(neu, z.kennung);
        liste.SetzeZellTag(neu, 2, kZellTagLöschen);
    }
    // The index is kept, not the element: if the selected row 2 is deleted, the row that moves up
    // to 2 is selected. If the last row was selected and is gone, its index fails the test and no
    // row is selected here.
    if (gewählt >= 0 && gewählt < liste.Zeilenzahl()) liste.SetzeGewählteZeile(gewählt);
    liste.SetzeScrollposition(scroll);
}
