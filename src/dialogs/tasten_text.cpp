/*
 * Sorts key presses for the field filters: which keys bypass a filter, and which text stands for
 * the others.
 */
#include "dialogs/tasten_text.h"

#include <QKeyEvent>

QString TastenText(const QKeyEvent& ereignis) {
    switch (ereignis.key()) {
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    default: return ereignis.text();
    }
}

bool IstDialogTaste(const QKeyEvent& ereignis) {
    switch (ereignis.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter on the number pad carries KeypadModifier, and Backtab comes with Shift, so both must
    // count; Ctrl+Return does not.
    case Qt::Key_Escape: return ereignis.modifiers() == Qt::NoModifier || ereignis.modifiers() == Qt::KeypadModifier ||
                                ereignis.key() == Qt::Key_Backtab;
    default: return false;
    }
}

bool IstBearbeitungsKuerzel(const QKeyEvent& ereignis) {
    // matches compares with the platform's own bindings, so no key combination is fixed here.
    for (auto kuerzel : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll,
                         QKeySequence::Undo, QKeySequence::Redo})
        if (ereignis.matches(kuerzel)) return true;
    return false;
}
