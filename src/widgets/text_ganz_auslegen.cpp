#include "widgets/text_ganz_auslegen.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>

void LegeGanzAus(QTextEdit& bereich) {
    QAbstractTextDocumentLayout* layout = bereich.document()->documentLayout();
    // Asking for the size finishes the layout; the layout itself reports the new size only a
    // turn of the event loop later, and the area sets its scroll range from that report.
    const QSizeF größe = layout->documentSize();
    Q_EMIT layout->documentSizeChanged(größe);
}
