#pragma once
// The controls of a window a screen reader would announce without a name:
// buttons, check boxes, fields, combo boxes, trees, tables and lists, page
// tabs, the user can reach, listed by path. A name of no letter or digit
// ("~", "…") is no name, a combo box is not named by its value, and a window
// with a title bar of its own is named, and titled for the window manager,
// by what that bar shows.

#include "core/accessible_names.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace UnnamedControls {

inline bool IsName(const QString& strName)
{
    for (const QChar c : strName)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

inline QString PathOf(QWidget* pWidget, QWidget* pWindow)
{
    QStringList path;
    for (QWidget* p = pWidget; p && p != pWindow; p = p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className()) : p->objectName());
    return path.join(QLatin1Char('/'));
}

// What a screen reader calls a control, or null when it is no control.
inline bool IsControl(QWidget* w)
{
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return true;
    if (qobject_cast<QLineEdit*>(w))
        return !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
    if (qobject_cast<QAbstractItemView*>(w))
        return true;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface && iface->role() == QAccessible::PageTab;
}

// The text of the title bar the window draws itself, if it has one.
inline QString DrawnTitle(QWidget* pWindow)
{
    for (QLabel* label : pWindow->findChildren<QLabel*>(QStringLiteral("FrameTitleLbl")))
        if (label->window() == pWindow && label->isVisible() && !label->text().isEmpty())
            return label->text();
    return QString();
}

inline QStringList Unnamed(QWidget* pWindow)
{
    QStringList unnamed;
    const QString windowName = AccessibleNames::NameOf(pWindow);
    if (!IsName(windowName))
        unnamed << QStringLiteral("(the window)");
    const QString title = DrawnTitle(pWindow);
    if (!title.isEmpty() && (windowName != title || pWindow->windowTitle() != title))
        unnamed << QStringLiteral("(the window) named \"%1\", titled \"%2\", draws \"%3\"").arg(windowName, pWindow->windowTitle(), title);
    for (QWidget* w : pWindow->findChildren<QWidget*>()) {
        if (w->window() != pWindow || !w->isVisible() || !IsControl(w))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) && !(iface && iface->role() == QAccessible::PageTab))
            continue;
        const QString name = AccessibleNames::NameOf(w);
        if (!IsName(name))
            unnamed << PathOf(w, pWindow);
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable() && name == combo->currentText())
            unnamed << PathOf(w, pWindow) + QStringLiteral(" (named by its value \"%1\")").arg(name);
    }
    return unnamed;
}

} // namespace UnnamedControls
