/*
 * Gives drawing tests a canvas that records drawing calls while it paints into an image, along
 * with tolerant comparisons and short builders for model records. Nodes have to be built before
 * bars and loads, because those two look their nodes up with at(). A test then draws through the
 * adapter and inspects the recorded calls or, once painting has ended, the pixels.
 */
#pragma once

#include "support/test_ausgabe.h"

#include "drawing/zeichenflaeche.h"
#include "model/stavora_modell.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

// A picture to draw into, with a recording adapter on top.
struct Leinwand {
    QImage bild;
    // Members are destroyed in reverse order, so the adapter goes first, then the painter, then
    // the image that it paints on.
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<Zeichenflaeche> g;

    explicit Leinwand(int breite = 800, int hoehe = 600, QColor grund = Qt::white)
        : bild(breite, hoehe, QImage::Format_ARGB32) {
        bild.fill(grund);
        painter = std::make_unique<QPainter>(&bild);
        g = std::make_unique<Zeichenflaeche>(*painter);
        g->aufzeichnen = true;
    }
    // Ends painting; the picture is complete afterwards.
    QImage& fertig() {
        if (painter->isActive()) painter->end();
        return bild;
    }
    // Reading a pixel ends painting, so everything has to be drawn before the first query.
    QColor pixel(int x, int y) { return fertig().pixelColor(x, y); }

    std::vector<Zeichenflaeche::Aufruf> von(Zeichenflaeche::Aufruf::Art art) const {
        std::vector<Zeichenflaeche::Aufruf> out;
        for (const auto& a : g->aufrufe)
            if (a.art == art) out.push_back(a);
        return out;
    }
    std::vector<Zeichenflaeche::Aufruf> texte(const QString& text) const {
        std::vector<Zeichenflaeche::Aufruf> out;
        for (const auto& a : g->aufrufe)
            if (a.art == Zeichenflaeche::Aufruf::Text && a.text == text) out.push_back(a);
        return out;
    }
};


inline void SpeichereBild(QImage& bild, const QString& name) {
    bild.save(QDir(TestAusgabeOrdner()).filePath(QStringLiteral("zeichnung_") + name + QStringLiteral(".png")));
}

inline bool FarbeNahe(const QColor& a, const QColor& b, int toleranz = 6) {
    // Alpha is left out of the comparison; each colour channel may differ by the tolerance.
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz &&
           std::abs(a.blue() - b.blue()) <= toleranz;
}

inline bool PunktNahe(QPointF a, QPointF b, double toleranz = 0.01) {
    return std::abs(a.x() - b.x()) <= toleranz && std::abs(a.y() - b.y()) <= toleranz;
}

// Structures straight into the records.
inline KnotenDaten& Knoten(StavoraModell& m, qint64 id, double x, double z, const QString& support = {}) {
    KnotenDaten k;
    k.x = x;
    k.z = z;
    k.support = support;
    // An existing node with this id is replaced whole, including its connections and loads.
    m.node.insert_or_assign(id, k);
    return m.node.at(id);
}

inline StabDaten& Stab(StavoraModell& m, qint64 id, qint64 n1, qint64 n2) {
    StabDaten s;
    s.node1 = n1;
    s.node2 = n2;
    m.beams.insert_or_assign(id, s);
    // Both end nodes record the bar, so the link can be followed from either side.
    m.node.at(n1).connections[id] = true;
    m.node.at(n2).connections[id] = true;
    return m.beams.at(id);
}

inline void Last(StavoraModell& m, qint64 nodeId, qint64 kraftId, double magnitude, double angle,
                 const QString& name = {}) {
    KraftDaten k;
    k.id = kraftId;
    k.magnitude = magnitude;
    k.angle = angle;
    k.name = name;
    m.node.at(nodeId).forces.push_back(k);
}
