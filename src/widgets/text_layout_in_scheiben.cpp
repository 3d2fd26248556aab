#include "widgets/text_layout_in_scheiben.h"

#include "widgets/text_auslegen.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimerEvent>

namespace {
// The period of the step timer of Qt's document layout; its other timer (the size report to
// the scroll bars) runs at 0 ms and is left alone.
constexpr int kSchrittPeriode = 10;
}  // namespace

TextLayoutInScheiben::TextLayoutInScheiben(std::vector<QTextEdit*> bereiche, std::chrono::nanoseconds dauer,
                                           QObject* eltern)
    : QObject(eltern), scheibe_(dauer) {
    takt_.setObjectName(QStringLiteral("TextLayoutTakt"));
    takt_.setInterval(0);
    connect(&takt_, &QTimer::timeout, this, [this] { scheibe(); });
    for (QTextEdit* t : bereiche) {
        Bereich& b = bereiche_.emplace_back();
        b.textEdit = t;
        b.viewport = t->viewport();
        b.viewport->installEventFilter(this);
        verbinde(bereiche_.back());
    }
}

TextLayoutInScheiben::~TextLayoutInScheiben() {
    for (Bereich& b : bereiche_) {
        if (b.layout) b.layout->removeEventFilter(this);
        if (b.viewport) b.viewport->removeEventFilter(this);
    }
}

void TextLayoutInScheiben::verbinde(Bereich& b) {
    if (!b.textEdit || b.dokument == b.textEdit->document()) return;
    if (b.layout) b.layout->removeEventFilter(this);
    b.dokument = b.textEdit->document();
    b.layout = b.dokument->documentLayout();
    b.layout->installEventFilter(this);
    b.position = 0;
    b.offen = false;
    // A step already pending (the new document is being laid out) shows in the filter.
}

void TextLayoutInScheiben::starte(QTextEdit* textEdit) {
    for (Bereich& b : bereiche_)
        if (b.textEdit == textEdit) verbinde(b);
}

void TextLayoutInScheiben::pausiere(bool pause) {
    pausiert_ = pause;
    weiterTakten();
}

bool TextLayoutInScheiben::läuft() const {
    for (const Bereich& b : bereiche_)
        if (b.offen) return true;
    return false;
}

bool TextLayoutInScheiben::istSchrittTimer(const Bereich& b, int id) const {
    // Asked anew each time: Qt hands the id of a stopped timer to the next one it starts.
    const auto* verteiler = QAbstractEventDispatcher::instance(thread());
    if (!verteiler) return false;
    for (const auto& t : verteiler->registeredTimers(b.layout))
        if (t.timerId == id) return t.interval == kSchrittPeriode;
    return false;
}

bool TextLayoutInScheiben::eventFilter(QObject* objekt, QEvent* ereignis) {
    for (Bereich& b : bereiche_) {
        if (ereignis->type() == QEvent::Timer && objekt == b.layout) {
            // Qt wants to lay out the next step: it has started over (new text, new width).
            if (!istSchrittTimer(b, static_cast<QTimerEvent*>(ereignis)->timerId())) break;
            if (!b.offen) {
                b.offen = true;
                b.position = 0;
                weiterTakten();
            }
            return true;
        }
        if (ereignis->type() == QEvent::Resize && objekt == b.viewport) {
            // A new width lays the whole document out anew, from its start.
            const auto* r = static_cast<QResizeEvent*>(ereignis);
            if (r->oldSize().width() != r->size().width()) b.position = 0;
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TextLayoutInScheiben::weiterTakten() {
    if (!pausiert_ && läuft())
        takt_.start();
    else
        takt_.stop();
}

void TextLayoutInScheiben::scheibe() {
    const auto anfang = std::chrono::steady_clock::now();
    for (Bereich& b : bereiche_) {
        if (!b.offen) continue;
        if (!b.textEdit) {
            b.offen = false;
            continue;
        }
        if (!b.layout || b.textEdit->document() != b.dokument) {
            verbinde(b);  // a new document came without notice
            break;
        }
        const auto rest = scheibe_ - (std::chrono::steady_clock::now() - anfang);
        if (LegeAusBis(*b.textEdit, b.position, b.dokument->characterCount() - 1, rest)) {
            // At most the last step is left; asking for the size finishes it, and Qt's step
            // timer ends with the layout.
            b.layout->documentSize();
            b.offen = false;
        }
        break;  // one area per slice, the first in order first
    }
    weiterTakten();
}
