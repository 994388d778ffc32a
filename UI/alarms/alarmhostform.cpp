/*
 * Creates both pages once and keeps them, while InitPage empties the tab widget and adds back the
 * pages the session's permissions allow.
 */
#include "alarmhostform.h"

#include "core/svc.h"

#include "alarmhost_forms.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

AlarmHostForm::AlarmHostForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmHostForm"));
    resize(400, 300);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(5, 5, 5, 5);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    column->addWidget(m_pTabs);
    m_pGroup = new AlarmHostGroupForm(m_pTabs);
    m_pZone = new AlarmHostChnForm(m_pTabs);
    // Until it is added as a tab, a page is a plain child of the tab widget and would be drawn
    // over it.
    m_pGroup->hide();
    m_pZone->hide();
}

AlarmHostForm::~AlarmHostForm() = default;

void AlarmHostForm::InitPage()
{
    // removeTab does not delete the page, so the same form can be added again.
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(0);
    CServiceManager* svc = Svc();
    // Without a service neither permission holds, and no tab appears.
    const bool partitions = svc && svc->SessionQueryUserPermission(USER_PERM_ALARM_PANEL_1);
    const bool zones = svc && svc->SessionQueryUserPermission(USER_PERM_ALARM_PANEL_2);
    if (partitions) {
        m_pGroup->show();
        m_pTabs->addTab(m_pGroup, tr("Partition"));
    } else {
        m_pGroup->hide();
    }
    if (zones) {
        m_pZone->show();
        m_pTabs->addTab(m_pZone, tr("Zone"));
    } else {
        m_pZone->hide();
    }
    m_pTabs->setCurrentIndex(0);
}
