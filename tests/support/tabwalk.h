#pragma once
// The widgets Tab reaches, as their window's focus chain holds them, and
// walking there by the keys themselves.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace TabWalk {

inline bool Takes(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The widgets of pRoot (itself included) Tab reaches, in order.
inline QList<QWidget*> Within(QWidget* pRoot)
{
    QList<QWidget*> list;
    QWidget* w = pRoot;
    do {
        if (Takes(w) && (w == pRoot || pRoot->isAncestorOf(w)))
            list << w;
        w = w->nextInFocusChain();
    } while (w && w != pRoot);
    return list;
}

// The widget Tab goes to from w.
inline QWidget* Next(QWidget* w)
{
    QWidget* next = w->nextInFocusChain();
    while (next != w && !Takes(next))
        next = next->nextInFocusChain();
    return next;
}

// Empty when Tab leaves the last widget of each of parts for the first one
// of the next; else what went wrong.
inline QString Follows(const QList<QWidget*>& parts)
{
    for (int i = 1; i < parts.size(); ++i) {
        const QList<QWidget*> before = Within(parts.at(i - 1));
        const QList<QWidget*> after = Within(parts.at(i));
        if (before.isEmpty() || after.isEmpty())
            return QStringLiteral("nothing to reach in %1").arg((before.isEmpty() ? parts.at(i - 1) : parts.at(i))->objectName());
        QWidget* next = Next(before.last());
        if (next != after.first())
            return QStringLiteral("Tab goes from %1 to %2, not to %3")
                .arg(parts.at(i - 1)->objectName(), next->objectName(), parts.at(i)->objectName());
    }
    return QString();
}

// Presses Tab (Shift+Tab with bBack) where the keyboard is, as a user
// does, until it is on a widget fnWanted accepts. Empty when it got there;
// else the walk, by object names, for the failure to show.
template <class F>
QString PressTabUntil(F fnWanted, bool bBack = false, int nMost = 120)
{
    QStringList walked;
    for (int i = 0; i < nMost; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (w && fnWanted(w))
            return QString();
        walked << (w ? w->objectName() : QStringLiteral("(nothing)"));
        QTest::keyClick(w ? w : QApplication::activeWindow(), Qt::Key_Tab, bBack ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QStringLiteral("not reached by Tab: ") + walked.join(QStringLiteral(" > "));
}

} // namespace TabWalk
