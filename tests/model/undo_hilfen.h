#pragma once

#include "model/stavora_modell.h"
#include "support/skript_dialog.h"

#include <gtest/gtest.h>

// A model built through the editing operations, with counted hooks and a dialog that
// confirms every deletion.
class UndoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.standardAntwort = 0;  // "Ja" to every confirmation
        m.setzeDialog(&dialog);
        m.neuZeichnen = [this] { ++neuzeichnen; };
        m.AktualisiereKomponentenListe = [this] { ++listen; };
    }

    // Adds a node at the grid point (x, z) through the addition and returns its id.
    qint64 knoten(double x, double z) {
        m.cursorX = x * m.ZoomFactor + m.OffsetX;
        m.cursorY = z * m.ZoomFactor + m.OffsetY;
        m.FügehinzuKnoten(true);
        return m.selectedNodeID;
    }

    void zaehlerZurueck() {
        neuzeichnen = 0;
        listen = 0;
    }

    // What undo and redo must give back exactly.
    struct Stand {
        KnotenMap node;
        StabMap beams;
        qint64 nextNodeID, nextBeamID, GlobaleKraftNummer;
        friend bool operator==(const Stand&, const Stand&) = default;
    };
    Stand stand() const { return {m.node, m.beams, m.nextNodeID, m.nextBeamID, m.GlobaleKraftNummer}; }

    SkriptDialog dialog;
    StavoraModell m;
    int neuzeichnen = 0;
    int listen = 0;
};
