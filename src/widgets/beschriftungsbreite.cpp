#include "widgets/beschriftungsbreite.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include <algorithm>

int Beschriftungsbreite(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return 0;
        // The bounding box can pass the advance by the last glyph's overhang.
        const QFontMetrics fm(label->font());
        const int text = std::max(fm.horizontalAdvance(label->text()), fm.boundingRect(label->text()).width());
        const QMargins rand = label->contentsMargins();
        return text + rand.left() + rand.right() + 2 * label->margin() + std::max(0, label->indent());
    }
    // The style's own size for the text: indicator and spacing of check boxes, the bevel of buttons.
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(&control))
        return knopf->text().isEmpty() ? 0 : knopf->sizeHint().width();
    if (const auto* gruppe = qobject_cast<const QGroupBox*>(&control))
        return gruppe->title().isEmpty() ? 0 : gruppe->minimumSizeHint().width();
    return 0;
}

namespace {

struct Platz {
    QWidget* control;
    bool rechts;
    QRect vorher;  // the designed place
    QRect jetzt;   // the place after fitting
};

int Ende(const QRect& r) { return r.x() + r.width(); }

}  // namespace

int PasseReiheAn(const std::vector<Reihenplatz>& reihe) {
    std::vector<Platz> plätze;
    for (const Reihenplatz& p : reihe)
        if (p.control) plätze.push_back({p.control, p.rechtsGebunden, p.control->geometry(), p.control->geometry()});
    if (plätze.empty()) return 0;
    QWidget* behälter = plätze.front().control->parentWidget();
    const int breite = behälter ? behälter->width() : 0;
    const int stilAbstand =
        std::max(0, (behälter ? behälter->style() : plätze.front().control->style())
                        ->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    // The gap two neighbours keep: the designed one, at most the style's spacing.
    auto lücke = [&](int linksEnde, int rechtsAnfang) { return std::clamp(rechtsAnfang - linksEnde, 0, stilAbstand); };
    auto fehlt = [](const Platz& p) { return std::max(0, Beschriftungsbreite(*p.control) - p.jetzt.width()); };

    // Left part, from left to right: grow to the right, push the rest on.
    Platz* vorige = nullptr;
    int schub = 0;
    for (Platz& p : plätze) {
        if (p.rechts) continue;
        p.jetzt.translate(schub, 0);
        if (vorige) {
            const int frühestens = Ende(vorige->jetzt) + lücke(Ende(vorige->vorher), p.vorher.x());
            if (p.jetzt.x() < frühestens) {
                schub += frühestens - p.jetzt.x();
                p.jetzt.moveLeft(frühestens);
            }
        }
        p.jetzt.setWidth(p.jetzt.width() + fehlt(p));
        vorige = &p;
    }
    Platz* letzterLinks = vorige;

    // Right part, from right to left: grow leftwards, push the rest on.
    vorige = nullptr;
    schub = 0;
    for (auto it = plätze.rbegin(); it != plätze.rend(); ++it) {
        Platz& p = *it;
        if (!p.rechts) continue;
        p.jetzt.translate(-schub, 0);
        if (vorige) {
            const int spätestens = vorige->jetzt.x() - lücke(Ende(p.vorher), vorige->vorher.x());
            if (Ende(p.jetzt) > spätestens) {
                schub += Ende(p.jetzt) - spätestens;
                p.jetzt.moveRight(spätestens - 1);
            }
        }
        p.jetzt.setLeft(p.jetzt.left() - fehlt(p));
        vorige = &p;
    }
    Platz* ersterRechts = vorige;

    for (const Platz& p : plätze) p.control->setGeometry(p.jetzt);

    // Where the two parts meet: the left edge and the right edge stand in for a missing part.
    const int linksEndeVorher = letzterLinks ? Ende(letzterLinks->vorher) : 0;
    const int linksEnde = letzterLinks ? Ende(letzterLinks->jetzt) : 0;
    const int rechtsAnfangVorher = ersterRechts ? ersterRechts->vorher.x() : breite;
    const int rechtsAnfang = ersterRechts ? ersterRechts->jetzt.x() : breite;
    return std::max(0, linksEnde + lücke(linksEndeVorher, rechtsAnfangVorher) - rechtsAnfang);
}
