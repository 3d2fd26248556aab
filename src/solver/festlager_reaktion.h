#pragma once

class StavoraModell;
struct KnotenDaten;

// Whether nothing is left to compute for this node's support: false only for a fixed
// support ("festlager" prefix, any letter case) whose reactions are both still zero, that
// is of magnitude at most 0.001 (a value that is not a number counts as none, an infinite
// one as a reaction). Reads the record only.
bool PrüfeObFestlagerReaktionVorhanden(const StavoraModell& m, const KnotenDaten& knoten);
