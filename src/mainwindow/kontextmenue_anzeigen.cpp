/*
 * Builds a QMenu from a tree of entries, runs it modally and maps the chosen QAction back to the
 * entry it was made from.
 */
#include "mainwindow/kontextmenue_anzeigen.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace {

// Load and bar names are the user's own text: an "&" in them is no mnemonic.
QString MenüText(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void Füllen(QMenu& menü, const KontextmenüEintrag& eintrag, std::map<const QAction*, const KontextmenüEintrag*>& zuordnung) {
    for (const KontextmenüEintrag& kind : eintrag.kinder) {
        QAction* a = nullptr;
        // An entry marked `untermenü` opens a submenu even when it has no children.
        if (kind.untermenü || !kind.kinder.empty()) {
            QMenu* unter = menü.addMenu(MenüText(kind.text));
            Füllen(*unter, kind, zuordnung);
            a = unter->menuAction();
        } else {
            a = menü.addAction(MenüText(kind.text));
        }
        // The map holds addresses into the caller's tree, so that tree must stay unchanged until
        // the lookup after exec.
        zuordnung[a] = &kind;
    }
}

}  // namespace

std::optional<KontextmenüEintrag> ZeigeKontextmenü(const KontextmenüEintrag& wurzel, const QPoint& global,
                                                   QWidget* eltern) {
    QMenu menü(eltern);
    menü.setObjectName(QStringLiteral("KnotenKontextmenü"));
    std::map<const QAction*, const KontextmenüEintrag*> zuordnung;
    Füllen(menü, wurzel, zuordnung);
    const QAction* gewählt = menü.exec(global);
    if (!gewählt) return std::nullopt;
    const auto it = zuordnung.find(gewählt);
    if (it == zuordnung.end()) return std::nullopt;
    // Returned as a copy, so the result does not depend on the tree staying alive.
    return *it->second;
}
