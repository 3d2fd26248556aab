#pragma once

#include "model/befehl.h"
#include "model/benutzerdialog.h"
#include "model/records.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One style run of the formatted solution text (filled by the text formatting).
struct Stilbereich;
// Where a solution run shows its text (implemented by the main window).
class LoesungsAnzeige;

// The state of the main window: the structure, the counters, the selection, the display
// options, the view, the undo and redo stacks and the solution text. The main window owns
// one of these; the core works on it without any widget.
class StavoraModell {
public:
    explicit StavoraModell(Benutzerdialog* dialog = nullptr);

    // --- Structure and numbering
    KnotenMap node;
    StabMap beams;
    qint64 nextNodeID = 0;
    qint64 nextBeamID = 0;
    qint64 GlobaleKraftNummer = 0;
    qint64 selectedNodeID = -1;

    // --- Units and number display
    const double GRID_SIZE = 40.0;
    qint64 Raster = 100;  // centimetres per grid step
    const double PI = 3.141592653589793;
    int Dezimalstellen = 2;
    bool isRömisch = false;

    // --- Other state
    QString Ausgabestring = QStringLiteral("0");
    int DrehpunktWechselVersuche = 0;
    bool NullStabPrüfung = true;
    bool StabWertAnzeigen = true;
    bool StabDistanzAnzeigen = false;
    bool StabDistanzAnzeigenUnberechnet = true;
    bool StabSchattenAnzeigen = false;
    bool EinheitenAnzeigen = false;
    double ZoomFactor = 1.0;
    double MinZoom = 0.5;
    double MaxZoom = 5.0;
    double OffsetX = 1.0;
    double OffsetY = 1.0;
    double cursorX = 0.0;
    double cursorY = 0.0;
    double LastMouseX = 1.0;
    double LastMouseY = 1.0;
    bool isDraggingNode = false;
    bool isPanning = false;
    std::vector<Befehl> UndoListe;
    std::vector<Befehl> RedoListe;
    OrderedMap<QString, QColor> ZeichenFarben;
    bool SchliessenErlaubt = false;
    // Overlay picture drawn behind the grid: cached until the about animation rebuilds it.
    QImage aefefwew;                    // null = unset
    double watermarkPosY = 0.0;         // pixels, larger = lower
    std::optional<QColor> watermarkColor;

    // --- Hooks to the window; unset in headless use.
    std::function<void()> neuZeichnen;                     // deferred repaint of Canvas1
    std::function<void()> AktualisiereKomponentenListe;    // refill of the component list
    LoesungsAnzeige* loesungsAnzeige = nullptr;            // text areas and formatting of a solution run
    std::function<void()> AktualisiereRasterMenu;          // rebuild of the "Raster" drop-down
    std::function<void()> ZeichneZoomZurücksetzenUndZentrieren;  // zoom 1, nodes centred in Canvas1
    std::function<QSizeF()> Canvas1Größe;                   // size of Canvas1 in pixels; 0 x 0 when unset
    Benutzerdialog& dialog() { return *dialog_; }
    void setzeDialog(Benutzerdialog* dialog);

    // Requests a repaint when a window listens.
    void FordereNeuzeichnenAn() const {
        if (neuZeichnen) neuZeichnen();
    }
    void RufeKomponentenListeAuf() const {
        if (AktualisiereKomponentenListe) AktualisiereKomponentenListe();
    }

    // --- Refresh
    void AktualisierenAlleElemente();

    // --- Names and numbers
    // A node's trimmed "name", else its number id + 1 as ZuRömischerZahl writes it.
    QString HoleKnotenName(const KnotenDaten* knoten, qint64 id) const;
    QString HoleKnotenName(qint64 id) const { return HoleKnotenName(node.find(id), id); }
    // n in Roman numerals while isRömisch is on (empty below 1), else in decimal digits.
    QString ZuRömischerZahl(qint64 n) const;
    static QString FormatiereMitDezimalstellen(double value, int places);
    static QString HoleStabName(const StabDaten& stab, qint64 id);
    static QString HoleKraftName(const KraftDaten& kraft, qint64 position);
    static QString Tiefgestellt(qint64 n);

    // --- Lookups by display name
    qint64 HoleKraftID(const QString& text, qint64 nodeId) const;
    qint64 HoleStabID(const QString& text, qint64 nodeId) const;

    // --- Grid and position queries
    double SnapToGrid(double value) const;
    bool PrüfeKnotenExistiertAnPosition(double x, double z) const;
    bool PrüfeExistiertVerbindungStabKnoten(qint64 a, qint64 b) const;

    // --- Name filter
    static QString EntferneUnerlaubteZeichen(const QString& text);
    static QString lolStringRueckwaerts(const QString& text);

    // --- Editing operations (additions record a Befehl)
    // Adds a bare node at the cursor (true) or the canvas centre (false), snapped and moved
    // right past occupied grid points; the new node is selected afterwards.
    void FügehinzuKnoten(bool atCursor);
    // Joins two existing, different nodes; does nothing when a bar already joins them.
    void FügehinzuStab(qint64 node1, qint64 node2);
    void AktualisierenKnotenVerbindung(qint64 nodeID, qint64 barID, qint64 otherNodeID);
    // Sets or replaces a node's support; refuses while two nodes carry one.
    void FügehinzuLager(qint64 nodeID, const QString& supportType);
    // Marks the node as pivot and takes the mark from every other node.
    void FügehinzuDrehpunktZuLager(qint64 nodeID);
    // Appends a load to the node and selects it; "Knoten existiert nicht." for a missing node.
    void FügehinzuKraft(qint64 nodeID, double magnitude, double angle, const QString& name);
    // Deletions ask first and record nothing.
    void LöscheLager(qint64 nodeID);
    void LöschenKnoten(qint64 nodeID);
    void LöscheStab(qint64 beamID);
    // index -1 removes all loads of the node without asking.
    void LöscheKraft(qint64 nodeID, qint64 index);
    void LöscheAlles();

private:
    Benutzerdialog* dialog_;
    StummerDialog stumm_;
};
