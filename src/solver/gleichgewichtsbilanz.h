#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class StavoraModell;
struct KnotenDaten;

// The known forces at one node: loads, bars whose force this calculation has determined
// (zero-force bars excluded) and the stored support reactions, summed in the statics frame
// (kN, x right, z up). A sum below 0.001 in magnitude is 0. The required equilibrium forces
// are -sumFx and -sumFz.
struct Gleichgewichtsbilanz {
    double sumFx = 0.0;
    double sumFz = 0.0;
    QString log;  // inner box of the node block with every contribution and both sums
};

// The balance of node nodeID; nullopt when m.node has no such node. Reads only. Without
// mitLog the log stays empty and the sums are the same (for a check that shows no working).
std::optional<Gleichgewichtsbilanz> PrüfeGleichgewichtAmKnoten(const StavoraModell& m, qint64 nodeID,
                                                               bool mitLog = true);

// Adds the force that every solved, non-zero-force bar at the node exerts on it
// (force × cos/sin of the bar's end angle at this node) to the sums, with its working in
// the log (none when log is null). A solved bar without an end angle for this node adds a
// "[FEHLER]" line instead.
void FügeStabkraftBeiträgeHinzu(const StavoraModell& m, qint64 nodeID, const KnotenDaten& knoten, double& sumFx,
                                double& sumFz, QString* log);
