#pragma once
// Applies the style sheet again after a dynamic property ("state") changed.

#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

inline void Repolish(QWidget* pWidget)
{
    QStyle* style = pWidget->style();
    style->unpolish(pWidget);
    style->polish(pWidget);
    pWidget->update();
}

inline void SetState(QWidget* pWidget, const char* szState)
{
    pWidget->setProperty("state", QString::fromLatin1(szState));
    Repolish(pWidget);
}
