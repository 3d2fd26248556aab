/*
 * Undoes and redoes recorded additions by moving commands between the model's two stacks, along
 * two paths. On the menu path RückgängigVerarbeiteBefehl changes the structure first and then
 * decides what reaches RedoListe; on the other, EditUndo moves the command first and
 * VerarbeiteUndo picks the handler. Redo on both paths goes through VerarbeiteRedo and the same
 * handlers. Commands hold ids rather than pointers, so the element is looked up anew each time.
 */
#include "model/undo_redo.h"

#include "model/stavora_modell.h"

#include <QDebug>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

bool IstTyp(const Befehl& cmd, const QString& typ) { return cmd.typ.compare(typ, Qt::CaseInsensitive) == 0; }

// The refresh comes first, so that the list is refilled from the updated structure.
void AktualisiereModellUndListe(StavoraModell& m) {
    m.AktualisierenAlleElemente();
    m.RufeKomponentenListeAuf();
}

// Shared by both undo paths: removes what the addition added; false when it is gone.
bool EntferneKnoten(StavoraModell& m, qint64 nodeID) { return m.node.erase(nodeID); }
// Takes the bar out of beams only; its id stays in the connections of its end nodes until the
// refresh rebuilds them, so callers refresh afterwards.
bool EntferneStab(StavoraModell& m, qint64 beamID) { return m.beams.erase(beamID); }

// Gives the node the kind its support addition replaced and returns the kind taken away;
// nullopt when the node is gone. The pivot mark stays.
std::optional<QString> SetzeLagerZurück(StavoraModell& m, const Befehl& cmd) {
    KnotenDaten* k = m.node.find(cmd.nodeID);
    if (!k) return std::nullopt;
    QString entfernt = k->support;
    k->support = cmd.vorherigeSupportType;
    return entfernt;
}

}  // namespace

Befehl Pop(std::vector<Befehl>& stapel) {
    if (stapel.empty()) throw std::out_of_range("Pop: der Befehlsstapel ist leer");
    Befehl befehl = std::move(stapel.back());
    stapel.pop_back();
    return befehl;
}

// --- Edit menu

bool EditUndo_Action(StavoraModell& m) {
    if (m.UndoListe.empty()) return false;
    Befehl befehl = Pop(m.UndoListe);
    RückgängigVerarbeiteBefehl(m, std::move(befehl));
    return true;
}

bool EditRedo_Action(StavoraModell& m) {
    if (m.RedoListe.empty()) return false;
    Befehl befehl = Pop(m.RedoListe);
    // Pushed directly, not through UndoPush, which would empty RedoListe and lose the commands
    // still waiting there.
    m.UndoListe.push_back(befehl);
    WiederholeVerarbeiteBefehl(m, befehl);
    return true;
}

void RückgängigVerarbeiteBefehl(StavoraModell& m, Befehl befehl) {
    if (IstTyp(befehl, kBefehlKnoten)) {
        if (EntferneKnoten(m, befehl.nodeID)) m.RedoListe.push_back(std::move(befehl));
    } else if (IstTyp(befehl, kBefehlKraft)) {
        if (KnotenDaten* k = m.node.find(befehl.nodeID)) {
            // The newest load with the id; a load deleted since leaves the command for redo.
            auto& f = k->forces;
            auto treffer = std::find_if(f.rbegin(), f.rend(), [&](const KraftDaten& kraft) { return kraft.id == befehl.kraftID; });
            // base() of a reverse iterator points one past its element, hence the step by next.
            // With load ids 4, 7, 4 and kraftID 4, treffer is index 2, next(treffer).base() is
            // index 2 as well, and 4, 7 remain.
            if (treffer != f.rend()) f.erase(std::next(treffer).base());
            m.RedoListe.push_back(std::move(befehl));
        }
    } else if (IstTyp(befehl, kBefehlLager)) {
        if (const std::optional<QString> entfernt = SetzeLagerZurück(m, befehl)) {
            // The redo command carries the kind the node had just now, not the recorded one. It
            // keeps vorherigeSupportType because EditRedo_Action puts it back on UndoListe, where
            // the next undo needs that value.
            Befehl redo;
            redo.typ = kBefehlLager;
            redo.nodeID = befehl.nodeID;
            redo.supportType = *entfernt;
            redo.vorherigeSupportType = befehl.vorherigeSupportType;
            m.RedoListe.push_back(std::move(redo));
        }
    } else if (IstTyp(befehl, kBefehlStab)) {
        if (EntferneStab(m, befehl.beamID)) m.RedoListe.push_back(std::move(befehl));
    }
    AktualisiereModellUndListe(m);
}

void WiederholeVerarbeiteBefehl(StavoraModell& m, const Befehl& cmd) {
    // VerarbeiteRedo passes over an unknown kind silently, so the kind is tested here to be able
    // to report it.
    const bool bekannt = IstTyp(cmd, kBefehlKnoten) || IstTyp(cmd, kBefehlStab) || IstTyp(cmd, kBefehlKraft) ||
                         IstTyp(cmd, kBefehlLager);
    if (bekannt)
        VerarbeiteRedo(m, cmd);
    else
        m.dialog().meldung(QStringLiteral("Unbekannter Redo-Befehl: ") + cmd.typ);
    // Repeats the refresh of a handler that succeeded, but also covers handlers that returned
    // early and unknown kinds.
    AktualisiereModellUndListe(m);
    m.FordereNeuzeichnenAn();
}

// --- Redo handlers, shared by both paths

void RedoKnotenHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.nodeID == -1) return;
    KnotenDaten k;
    k.x = cmd.x;
    k.z = cmd.z;
    // An erased id comes back at the end of the insertion order. If the id is still present, its
    // record is overwritten in place and loses its loads, support and name.
    m.node.insert_or_assign(cmd.nodeID, std::move(k));
    AktualisiereModellUndListe(m);
}

void RedoKraftHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.nodeID == -1) return;
    KnotenDaten* k = m.node.find(cmd.nodeID);
    if (!k) return;
    KraftDaten kraft;
    kraft.id = cmd.kraftID;
    kraft.magnitude = cmd.magnitude;
    kraft.angle = cmd.angle;
    kraft.name = cmd.name;
    k->forces.push_back(std::move(kraft));
    AktualisiereModellUndListe(m);
}

void RedoLagerHinzufügen(StavoraModell& m, const Befehl& cmd) {
    qDebug().noquote() << QStringLiteral("RedoLagerHinzufügen: supportType = ") + cmd.supportType;
    if (cmd.nodeID == -1) return;
    KnotenDaten* k = m.node.find(cmd.nodeID);
    if (!k) return;
    k->support = cmd.supportType;
    AktualisiereModellUndListe(m);
}

void RedoStabHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.beamID == -1) return;
    StabDaten s;
    s.node1 = cmd.node1ID;
    s.node2 = cmd.node2ID;
    // Length and angle are the recorded values; they are not computed here from the present node
    // positions.
    s.length = cmd.length;
    s.angle = cmd.angle;
    // Present but empty, as FügehinzuStab stores it; an unset name would make the bar compare
    // unequal.
    s.name = QString();
    m.beams.insert_or_assign(cmd.beamID, std::move(s));
    AktualisiereModellUndListe(m);
}

// --- Undo and redo by command kind

bool EditUndo(StavoraModell& m) {
    if (m.UndoListe.empty()) return false;
    const Befehl cmd = Pop(m.UndoListe);
    // The command reaches RedoListe before the handler runs, so it stays there even when its
    // element is gone, whereas the menu path drops it for a missing node or bar.
    m.RedoListe.push_back(cmd);
    VerarbeiteUndo(m, cmd);
    return true;
}

bool EditRedo(StavoraModell& m) {
    if (m.RedoListe.empty()) return false;
    const Befehl cmd = Pop(m.RedoListe);
    m.UndoListe.push_back(cmd);
    VerarbeiteRedo(m, cmd);
    return true;
}

// A kind that is none of the four is passed over; no recorded command has one.
void VerarbeiteUndo(StavoraModell& m, const Befehl& cmd) {
    if (IstTyp(cmd, kBefehlKraft))
        UndoKraftHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlStab))
        UndoStabHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlKnoten))
        UndoKnotenHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlLager))
        UndoLagerHinzufügen(m, cmd);
}

void VerarbeiteRedo(StavoraModell& m, const Befehl& cmd) {
    if (IstTyp(cmd, kBefehlKnoten))
        RedoKnotenHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlStab))
        RedoStabHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlKraft))
        RedoKraftHinzufügen(m, cmd);
    else if (IstTyp(cmd, kBefehlLager))
        RedoLagerHinzufügen(m, cmd);
}

void UndoKnotenHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.nodeID == -1 || !EntferneKnoten(m, cmd.nodeID)) return;
    AktualisiereModellUndListe(m);
}

void UndoKraftHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.nodeID == -1 || cmd.kraftID == -1) return;
    KnotenDaten* k = m.node.find(cmd.nodeID);
    if (!k) return;
    // Unlike the menu path, which takes only the newest match: ids 4, 7, 4 with kraftID 4 leave
    // just 7.
    std::erase_if(k->forces, [&](const KraftDaten& kraft) { return kraft.id == cmd.kraftID; });
    AktualisiereModellUndListe(m);
}

void UndoStabHinzufügen(StavoraModell& m, const Befehl& cmd) {
    if (cmd.beamID == -1 || !EntferneStab(m, cmd.beamID)) return;
    AktualisiereModellUndListe(m);
}

void UndoLagerHinzufügen(StavoraModell& m, const Befehl& cmd) {
    // The test asks whether the optional holds a value, that is, whether the node exists; an empty
    // kind taken away still counts as success and leads to the refresh.
    if (cmd.nodeID == -1 || !SetzeLagerZurück(m, cmd)) return;
    AktualisiereModellUndListe(m);
}
