#include "widgets/text_auslegen.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {
// Characters laid out between two looks at the clock (the layout goes on to a block's end).
constexpr int kSchrittweite = 2000;
}  // namespace

void LegeGanzAus(QTextEdit& bereich) {
    QAbstractTextDocumentLayout* layout = bereich.document()->documentLayout();
    // Asking for the size finishes the layout; the layout itself reports the new size only a
    // turn of the event loop later, and the area sets its scroll range from that report.
    const QSizeF größe = layout->documentSize();
    Q_EMIT layout->documentSizeChanged(größe);
}

bool LegeAusBis(QTextEdit& bereich, int& bis, int ziel, std::chrono::nanoseconds zeit) {
    QTextDocument& d = *bereich.document();
    QAbstractTextDocumentLayout* layout = d.documentLayout();
    const int ende = d.characterCount() - 1;
    ziel = std::min(ziel, ende);
    const auto anfang = std::chrono::steady_clock::now();
    while (bis <= ziel) {
        const QTextBlock block = d.findBlock(std::min(bis + kSchrittweite, ziel));
        layout->blockBoundingRect(block);  // lays out everything up to the end of this block
        bis = block.position() + block.length();
        if (std::chrono::steady_clock::now() - anfang >= zeit) break;
    }
    return bis > ziel;
}
