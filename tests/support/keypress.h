#pragma once
// A key pressed on a control as a user presses it: the control reached as
// Tab reaches it, the key sent to where the focus is.

#include "tabwalk.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace KeyPress {

// Gives w the keyboard focus as Tab would and presses key there; false when
// Tab cannot reach w or the focus stays away from it.
inline bool On(QWidget* w, Qt::Key key)
{
    if (!TabWalk::Takes(w) || !w->isEnabled() || !w->isVisible())
        return false;
    w->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != w)
        return false;
    QTest::keyClick(QApplication::focusWidget(), key);
    return true;
}

} // namespace KeyPress
