#include "editkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>

bool KeyEditsText(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    for (QKeySequence::StandardKey edit : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::DeleteEndOfLine,
                                           QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                           QKeySequence::DeleteCompleteLine})
        if (key.matches(edit))
            return true;
    // Return, Tab and Escape carry control characters as their text.
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    // As the line edit takes typing: Ctrl (with or without Shift) makes a
    // shortcut, AltGr (Ctrl+Alt) still types.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = text.at(0);
    return first.isPrint() || first.category() == QChar::Other_Format || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}
