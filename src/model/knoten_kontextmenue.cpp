/*
 * Builds the node context menu as a tree of plain records and leaves the model unchanged.
 * BaueKnotenKontextmenü looks up the selected node, then appends entries whose presence depends on
 * its loads, connections, support and pivot mark. Load and bar entries also get a tag, because
 * their labels are made of names and values that may coincide. The numbers in those labels pass
 * through MenüZahl.
 */
#include "model/knoten_kontextmenue.h"

#include "model/stavora_modell.h"

#include <cmath>

QString MenüZahl(double wert) {
    QString text = QString::number(wert, 'f', 2);
    // The comparison runs on the finished text, so it catches just the values that round to zero:
    // -0.004 becomes "0.00", while -0.006 stays "-0.01".
    if (text == QStringLiteral("-0.00")) text = QStringLiteral("0.00");
    return text;
}

namespace {

KontextmenüEintrag Eintrag(const QString& text) { return KontextmenüEintrag{text, std::nullopt, {}, false}; }
KontextmenüEintrag Untermenü(const QString& text) { return KontextmenüEintrag{text, std::nullopt, {}, true}; }

KontextmenüEintrag LagerSeiten(const QString& art) {
    KontextmenüEintrag gruppe = Untermenü(art);
    // The kind is repeated in the child's text, since these entries have no tag and the text alone
    // must tell a side of a Festlager from the same side of a Loslager.
    for (const char16_t* seite : {u" rechts \u25C0", u" links \u25B6", u" oben \u25BC", u" unten \u25B2"})
        gruppe.kinder.push_back(Eintrag(art + QString::fromUtf16(seite)));
    return gruppe;
}

// Length of the bar in metres from the current positions of its end nodes (the stored
// "length" may be stale after a drag); 0 when an end node is missing.
double StabLängeInMetern(const StavoraModell& m, const StabDaten& stab) {
    const KnotenDaten* a = m.node.find(stab.node1);
    const KnotenDaten* b = a ? m.node.find(stab.node2) : nullptr;
    if (!a || !b) return 0.0;
    const double dx = b->x - a->x;
    const double dz = b->z - a->z;
    const double l = std::sqrt(std::pow(dx, 2) + std::pow(dz, 2));
    // Dividing by GRID_SIZE gives grid steps, and Raster is the size of one step in centimetres: a
    // bar of 3 steps at Raster 50 is 1.5 m long.
    return l / m.GRID_SIZE * static_cast<double>(m.Raster) / 100.0;
}

}  // namespace

std::optional<KontextmenüEintrag> BaueKnotenKontextmenü(const StavoraModell& m) {
    if (m.selectedNodeID < 0) return std::nullopt;
    const KnotenDaten* k = m.node.find(m.selectedNodeID);
    if (!k) return std::nullopt;

    KontextmenüEintrag wurzel;
    wurzel.kinder.push_back(Eintrag(QStringLiteral("Kraft hinzufügen")));

    if (!k->forces.empty()) {
        KontextmenüEintrag gruppe = Untermenü(QStringLiteral("Kraft löschen"));
        for (std::size_t i = 0; i < k->forces.size(); ++i) {
            const KraftDaten& kraft = k->forces[i];
            KontextmenüEintrag e = Eintrag(StavoraModell::HoleKraftName(kraft, static_cast<qint64>(i) + 1) +
                                           QStringLiteral(" (") + MenüZahl(kraft.magnitude) + QStringLiteral(" kN)"));
            // The tag counts from 0, while the number handed to HoleKraftName counts from 1. It
            // refers to the loads as they are now, so a menu kept across a change of the list
            // could point to another load.
            e.tag = Kontextmenükennung{QStringLiteral("kraft"), static_cast<qint64>(i)};
            gruppe.kinder.push_back(std::move(e));
        }
        wurzel.kinder.push_back(std::move(gruppe));
    }

    if (!k->connections.empty()) {
        KontextmenüEintrag gruppe = Untermenü(QStringLiteral("Stab löschen"));
        for (const qint64 stabId : k->connections.keys()) {
            const StabDaten* stab = m.beams.find(stabId);
            // A connection may name a bar that is gone; such an id gets no entry.
            if (!stab) continue;
            // A bar without a stored force shows 0.00 kN.
            KontextmenüEintrag e = Eintrag(StavoraModell::HoleStabName(*stab, stabId) + QStringLiteral(" (") +
                                           MenüZahl(stab->force.value_or(0.0)) + QStringLiteral(" kN, ") +
                                           MenüZahl(StabLängeInMetern(m, *stab)) + QStringLiteral(" m)"));
            e.tag = Kontextmenükennung{QStringLiteral("stab"), stabId};
            gruppe.kinder.push_back(std::move(e));
        }
        // Shown even when no bar of the node exists any more: an empty submenu.
        wurzel.kinder.push_back(std::move(gruppe));
    }

    // A support of blanks counts as none here, so the node is offered a new one.
    if (!k->support.trimmed().isEmpty()) {
        wurzel.kinder.push_back(Eintrag(QStringLiteral("Lager löschen")));
    } else {
        KontextmenüEintrag gruppe = Untermenü(QStringLiteral("Lager hinzufügen"));
        gruppe.kinder.push_back(LagerSeiten(QStringLiteral("Festlager")));
        gruppe.kinder.push_back(LagerSeiten(QStringLiteral("Loslager")));
        wurzel.kinder.push_back(std::move(gruppe));
    }

    // The pivot test does not trim: a support of blanks counts here.
    if (!k->support.isEmpty() && !k->istDrehpunkt.value_or(false))
        wurzel.kinder.push_back(Eintrag(QStringLiteral("Drehpunkt setzen")));

    wurzel.kinder.push_back(Eintrag(QStringLiteral("Knoten Bearbeiten")));
    wurzel.kinder.push_back(Eintrag(QStringLiteral("Knoten Löschen")));
    wurzel.kinder.push_back(Eintrag(QStringLiteral("Kräftepolygon anzeigen")));
    return wurzel;
}
