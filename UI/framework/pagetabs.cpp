#include "framework/pagetabs.h"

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

} // namespace PageTabs
