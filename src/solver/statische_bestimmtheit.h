#pragma once

#include <QString>

class StavoraModell;

// Step 1 of the solution text: the count test s = 2k − r for a plane truss (s bars, k nodes,
// r support reactions: 2 per fixed support, 1 per roller) with the given counts, both sides
// and a coloured verdict. Reads m.node and m.beams only; every line ends with CR LF.
QString PrüfeFachwerkBestimmtheit(const StavoraModell& m);
