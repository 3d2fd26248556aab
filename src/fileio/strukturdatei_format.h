#pragma once

#include <QString>

class StavoraModell;

// The structure file (".stvr"): one line of standard Base64 followed by CR LF. The Base64
// encodes a UTF-8 text of three sections, each line ended by CR LF:
//   Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name     node lines: id,x,z,support,loads,name
//   <empty line>                                               loads: id|magnitude|angle|name;...
//   Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name           bar lines: id,node1,node2,length,angle,name
//   <empty line>
//   Einstellungen
//   Raster,<grid size in cm>
// Nothing is quoted or escaped, so the writer keeps separators out of every text it writes.

inline const QString kKnotenKopfzeile = QStringLiteral("Knoten-ID,X-Koordinate,Z-Koordinate,Lager,Kräfte,Name");
inline const QString kStabKopfzeile = QStringLiteral("Stab-ID,Knoten1-ID,Knoten2-ID,Länge,Winkel,Name");
inline const QString kEinstellungenZeile = QStringLiteral("Einstellungen");
inline const QString kRasterSchluessel = QStringLiteral("Raster");

// Real form of a number: rounded to 14 decimals, fixed point, "." as mark in every locale,
// trailing zeros and a bare "." dropped (160, -120, 0.5, 0.33333333333333). A value that is
// not finite, or rounds to zero, is written 0.
QString ZahlAlsDateiText(double value);

// A name or support text as the file can carry it: ",", ";", "|" and every control
// character (CR, LF, tab, ...) are left out, since they would split or end a field.
QString DateiTauglicherText(const QString& text);

// The whole structure text of node, beams and Raster, each line ended by CR LF.
QString ErstelleStrukturText(const StavoraModell& m);

// The file content: the Base64 of the structure text's UTF-8 bytes and CR LF.
QByteArray ErstelleStrukturDateiInhalt(const StavoraModell& m);
