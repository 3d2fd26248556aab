#pragma once

#include <vector>

class QWidget;

// Width a control needs to show its caption whole in its own font: for a label the text's
// advance plus its margins, for a button or check box what the style puts around the text
// (indicator, spacing, bevel), for a group box its title. 0 for a control without a caption.
int Beschriftungsbreite(const QWidget& control);

// One control of a row and whether it keeps its distance to the container's right edge.
struct Reihenplatz {
    QWidget* control = nullptr;
    bool rechtsGebunden = false;
};

// Widens the controls of one row whose caption does not fit (all children of one container,
// given from left to right; heights and tops stay). A control bound to the left grows to the
// right, one bound to the right grows leftwards. Where a grown control would run into its
// neighbour, that neighbour and the rest of its side of the row move on by as much, so a
// caption, its field and its unit stay together; neighbours keep the gap they had, or the
// style's spacing where that is smaller. Returns by how much the container must widen so that
// the left part of the row keeps that gap to the right part (or to the right edge); the caller
// widens it, and the right-bound controls follow its right edge.
int PasseReiheAn(const std::vector<Reihenplatz>& reihe);
