#include "widgets/text_ansicht.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

TextAnsicht LiesAnsicht(const QTextEdit& bereich) {
    const QTextCursor oben = bereich.cursorForPosition(QPoint(0, 0));
    const QWidget& sicht = *bereich.viewport();
    const int unten = bereich.cursorForPosition(QPoint(sicht.width() - 1, sicht.height() - 1)).position();
    const QTextCursor cursor = bereich.textCursor();
    return {.oben = oben.position(),
            .versatz = bereich.cursorRect(oben).top(),
            .unten = unten,
            .anker = cursor.anchor(),
            .position = cursor.position(),
            .ende = bereich.document()->characterCount() - 1};
}

void ZeigeAnsicht(QTextEdit& bereich, const TextAnsicht& a) {
    QTextDocument* d = bereich.document();
    const int ende = d->characterCount() - 1;
    QTextCursor c(d);
    if (a.anker != a.position && std::max(a.anker, a.position) >= a.ende) {
        c.setPosition(ende);
        c.setPosition(std::min({a.anker, a.position, ende}), QTextCursor::KeepAnchor);
    } else {
        c.setPosition(std::min(a.anker, ende));
        c.setPosition(std::min(a.position, ende), QTextCursor::KeepAnchor);
    }
    bereich.setTextCursor(c);

    // The top of the line that held `oben`, in the document.
    QAbstractTextDocumentLayout* layout = d->documentLayout();
    const int oben = std::min(a.oben, ende);
    const QTextBlock block = d->findBlock(oben);
    qreal zeilenOben = layout->blockBoundingRect(block).top();
    qreal zeilenHöhe = 0;
    if (const QTextLayout* l = block.layout()) {
        const QTextLine zeile = l->lineForTextPosition(oben - block.position());
        if (zeile.isValid()) {
            zeilenOben += zeile.y();
            zeilenHöhe = zeile.height();
        }
    }
    // Where the line is higher or lower than before, at least a pixel of it stays in view.
    const int versatz = std::max(a.versatz, -std::max(0, qCeil(zeilenHöhe) - 1));
    const int wert = std::max(0, qRound(zeilenOben) - versatz);

    // The scroll range follows the layout: lay out as far as the view reaches and have the
    // area take the new size now (the layout would report it only a turn of the event loop
    // later, and the value would be cut to the old range).
    const qreal unten = wert + bereich.viewport()->height();
    qreal ausgelegt = 0;
    for (QTextBlock b = block; b.isValid(); b = b.next()) {
        ausgelegt = layout->blockBoundingRect(b).bottom();
        if (ausgelegt >= unten) break;
    }
    Q_EMIT layout->documentSizeChanged(QSizeF(d->textWidth(), ausgelegt));
    bereich.verticalScrollBar()->setValue(wert);
}
