#pragma once
// Applies the style sheet again after a dynamic property ("state") changed.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

// The style change event makes frames take up a border or padding the new
// state brings (a frame keeps its old frame width without it).
inline void Repolish(QWidget* pWidget)
{
    QStyle* style = pWidget->style();
    style->unpolish(pWidget);
    style->polish(pWidget);
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(pWidget, &changed);
    pWidget->update();
}

inline void SetState(QWidget* pWidget, const char* szState)
{
    pWidget->setProperty("state", QString::fromLatin1(szState));
    Repolish(pWidget);
}
