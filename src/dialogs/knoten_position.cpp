/*
 * Carries the selected node's position between the model and the texts of the edit dialog. Both
 * directions first look the node up through the same check, which reports its own message, so a
 * null result only needs a return. Reading formats the converted values; writing parses and checks
 * both texts before it touches the node, then has the model refresh all its elements.
 */
#include "dialogs/knoten_position.h"

#include "dialogs/zahl_eingabe.h"
#include "model/stavora_modell.h"

#include <cmath>
#include <exception>

namespace {

void Meldung(StavoraModell& m, const QString& text) { m.dialog().meldung(text, {}, Benutzerdialog::Symbol::Keins); }

// The checks both operations make before they touch the record.
KnotenDaten* AusgewählterKnoten(StavoraModell& m) {
    if (m.selectedNodeID < 0) {
        Meldung(m, kKeinKnoten);
        return nullptr;
    }
    KnotenDaten* k = m.node.find(m.selectedNodeID);
    if (!k) Meldung(m, kKnotenFehlt);
    return k;
}

// An empty or blank field reads 0 and is refused; so is a value the drawing cannot carry.
bool Gültig(double wert, const QString& text) {
    // A typed "0" is a valid coordinate and passes, because its text is not blank.
    if (wert == 0 && text.trimmed().isEmpty()) return false;
    return std::isfinite(wert) && std::abs(wert) <= kGrößterEingabewert;
}

}  // namespace

std::optional<KnotenPositionTexte> KnotenPositionAnzeigen(StavoraModell& m) {
    const KnotenDaten* k = AusgewählterKnoten(m);
    if (!k) return std::nullopt;
    const double raster = static_cast<double>(m.Raster);
    const double X = raster * (k->x / m.GRID_SIZE);
    // The sign turns because the stored z grows downwards: with Raster 50 and GRID_SIZE 40, a
    // stored z of -20 shows as 25.
    const double Z = raster * ((-k->z) / m.GRID_SIZE);
    return KnotenPositionTexte{KoordinatenText(X), KoordinatenText(Z)};
}

void KnotenPositionÄndern(StavoraModell& m, const QString& textX, const QString& textZ) {
    if (!AusgewählterKnoten(m)) return;
    try {
        const double X = LiesZahlAmAnfang(textX);
        const double Z = LiesZahlAmAnfang(textZ);
        if (!Gültig(X, textX)) {
            Meldung(m, kUngültigX);
            return;
        }
        if (!Gültig(Z, textZ)) {
            Meldung(m, kUngültigZ);
            return;
        }
        // Raster is the divisor below, so 0 must not get that far; a message about a field comes
        // before this one.
        if (m.Raster < 1) {
            Meldung(m, kRasterUngültig);
            return;
        }
        const double raster = static_cast<double>(m.Raster);
        const double x = (X * m.GRID_SIZE) / raster;
        const double z = -(Z * m.GRID_SIZE) / raster;
        KnotenDaten& knoten = m.node.at(m.selectedNodeID);
        knoten.x = x;
        knoten.z = z;
        m.AktualisierenAlleElemente();
    } catch (const std::exception& e) {
        Meldung(m, kFehlerAufgetreten + QString::fromUtf8(e.what()));
    } catch (...) {
        Meldung(m, kFehlerAufgetreten + QStringLiteral("unbekannter Fehler"));
    }
}
