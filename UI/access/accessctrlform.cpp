#include "access/accessctrlform.h"
#include "framework/pagetabs.h"

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_recordform.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrl_visitorinfo.h"
#include "core/svc.h"

#include "SvcTypes.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The rights of the module's tabs.
const int kManualRight = USER_PERM_DOOR_ACCESS_FIRST + 1;
const int kVisitorRight = USER_PERM_DOOR_ACCESS_FIRST + 2;
const int kRecordsRight = USER_PERM_DOOR_ACCESS_FIRST;
const int kVisitorCfgRight = USER_PERM_DOOR_ACCESS_LAST;

} // namespace

AccessCtrlForm::AccessCtrlForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessCtrlForm"));
    resize(400, 300);
    tabWidget = PageTabs::Fill(this, 5);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    m_pChn = new AccessCtrlChnForm(tabPages);
    m_pVisitor = new AccessCtrlVisitorInfo(tabPages);
    m_pRecords = new AccessCtrlRecordForm(tabPages);
    m_pVisitorCfg = new AccessctrlVisitorCfg(tabPages);
    for (QWidget* page : {static_cast<QWidget*>(m_pChn), static_cast<QWidget*>(m_pVisitor), static_cast<QWidget*>(m_pRecords),
                          static_cast<QWidget*>(m_pVisitorCfg)})
        page->hide();
}

AccessCtrlForm::~AccessCtrlForm() = default;

void AccessCtrlForm::InitPage()
{
    PageTabs::ShowPermitted(tabWidget, {{m_pChn, tr("Manual Control"), kManualRight, {}},
                                        {m_pVisitor, tr("Visitor Management"), kVisitorRight, {}},
                                        {m_pRecords, tr("Records Search"), kRecordsRight, {}},
                                        {m_pVisitorCfg, tr("Visitor Config"), kVisitorCfgRight, {}}});
}

void AccessCtrlForm::OnPageClose()
{
    // The door table stays as it was; searches and the configuration lists start empty.
    m_pVisitor->ResetForm();
    m_pRecords->ResetForm();
    m_pVisitorCfg->ResetForm();
    tabWidget->setCurrentIndex(0);
}
