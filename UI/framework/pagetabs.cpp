#include "framework/pagetabs.h"

#include "core/svc.h"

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

void ShowPermitted(QTabWidget* pTabs, const QVector<Tab>& listTab)
{
    CServiceManager* svc = Svc();
    QVector<const Tab*> shown;
    for (const Tab& tab : listTab) {
        if (tab.nPermission == kEveryone || (svc && svc->SessionQueryUserPermission(tab.nPermission)))
            shown.push_back(&tab);
        else
            tab.pPage->hide();
    }
    // The same tabs as the user before (the same user again, most often):
    // kept, since emptying and filling a tab widget takes a while.
    bool same = pTabs->count() == shown.size();
    for (int i = 0; same && i < shown.size(); ++i)
        same = pTabs->widget(i) == shown[i]->pPage && pTabs->tabText(i) == shown[i]->strTitle;
    if (!same) {
        // Emptying the tabs is not a choice of the user: no tab change is told.
        pTabs->blockSignals(true);
        pTabs->clear();
        pTabs->blockSignals(false);
    }
    for (const Tab* tab : shown) {
        if (!same)
            tab->pPage->show();
        if (tab->fnInit)
            tab->fnInit();
        if (!same)
            pTabs->addTab(tab->pPage, tab->strTitle);
    }
    if (pTabs->count() > 0)
        pTabs->setCurrentIndex(0);
}

} // namespace PageTabs
