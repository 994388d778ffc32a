#pragma once
// The widgets Tab reaches, as their window's focus chain holds them.

#include <QtCore/QList>
#include <QtCore/QString>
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

} // namespace TabWalk
