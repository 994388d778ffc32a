/*
 * Shows the permission groups and the black list as two tabs and decides when each is read from
 * the service. The first showing loads both, a later change event refreshes only the list it
 * concerns, and ResetForm empties both and clears m_bLoaded so that the next showing loads them
 * again.
 */
#include "access/accessctrl_visitorcfg.h"
#include "core/form_parts.h"

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_permgroup.h"
#include "core/svc.h"

#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

AccessctrlVisitorCfg::AccessctrlVisitorCfg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessctrlVisitorCfg"));
    resize(400, 300);
    auto* layout = Boxes::V(this, 0, QMargins(10, 10, 10, 10), "verticalLayout");
    tabWidget = Named<QTabWidget>("tabWidget", this);
    layout->addWidget(tabWidget);
    m_pGroups = new AccessctrlPermissionGroupInfo(tabWidget);
    m_pBlackList = new AccessctrlBlackListInfo(tabWidget);
    tabWidget->addTab(m_pGroups, tr("Permission Group"));
    tabWidget->addTab(m_pBlackList, tr("Black List"));
    tabWidget->setCurrentIndex(0);
    ServiceEvents::Connect(this, {EVENT_GROUP_ACS}, &AccessctrlVisitorCfg::OnReportEvent);
}

AccessctrlVisitorCfg::~AccessctrlVisitorCfg() = default;

void AccessctrlVisitorCfg::OnReportEvent(const SvcEvent& ev)
{
    // Not the user's call: a read that fails is noted on the tab, not popped.
    if (ev.Type() == SVC_EVENT_PERMISSION_GROUPS_CHANGED)
        m_pGroups->RefreshPermissionGroups(false);
    else if (ev.Type() == SVC_EVENT_BLACKLIST_CHANGED)
        m_pBlackList->RefreshBlackList(false);
}

void AccessctrlVisitorCfg::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_bLoaded)
        return;
    // Set before the reads, so another show event during them does not start them twice. It stays
    // set when a read fails; switching away and back does not repeat the read.
    m_bLoaded = true;
    // One code for the page: the black list's note says its own.
    const bool groupsRead = m_pGroups->RefreshPermissionGroups();
    m_pBlackList->RefreshBlackList(groupsRead);
}

void AccessctrlVisitorCfg::ResetForm()
{
    m_pGroups->ClearPermissionGroups();
    m_pBlackList->ClearBlackList();
    tabWidget->setCurrentIndex(0);
    m_bLoaded = false;
}
