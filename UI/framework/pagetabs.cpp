#include "framework/pagetabs.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace PageTabs {

QTabWidget* Fill(QWidget* pPage, int nMargin)
{
    auto* layout = new QVBoxLayout(pPage);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    auto* tabs = new QTabWidget(pPage);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabs);
    return tabs;
}

QWidget* TabParent(QTabWidget* pTabs)
{
    // The name Qt gives the stack a tab widget makes for itself.
    auto* stack = pTabs->findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly);
    return stack ? static_cast<QWidget*>(stack) : pTabs;
}

} // namespace PageTabs
