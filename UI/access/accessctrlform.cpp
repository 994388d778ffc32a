#include "access/accessctrlform.h"
#include "framework/pagetabs.h"

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_recordform.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrl_visitorinfo.h"
#include "core/svc.h"

#include "SvcTypes.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The module's tabs in their order and the permission each needs.
struct DoorTab
{
    const char* szTitle;
    int nPermission;
};
const DoorTab kManualTab = {QT_TRANSLATE_NOOP("AccessCtrlForm", "Manual Control"), USER_PERM_DOOR_ACCESS_FIRST + 1};
const DoorTab kVisitorTab = {QT_TRANSLATE_NOOP("AccessCtrlForm", "Visitor Management"), USER_PERM_DOOR_ACCESS_FIRST + 2};
const DoorTab kRecordsTab = {QT_TRANSLATE_NOOP("AccessCtrlForm", "Records Search"), USER_PERM_DOOR_ACCESS_FIRST};
const DoorTab kVisitorCfgTab = {QT_TRANSLATE_NOOP("AccessCtrlForm", "Visitor Config"), USER_PERM_DOOR_ACCESS_LAST};

bool Holds(int nPermission)
{
    CServiceManager* svc = Svc();
    return svc && svc->SessionQueryUserPermission(nPermission) != 0;
}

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
    // Rebuilt, not amended: the tabs are those of the user now logged in.
    tabWidget->clear();
    const QList<QPair<QWidget*, DoorTab>> tabs = {
        {m_pChn, kManualTab}, {m_pVisitor, kVisitorTab}, {m_pRecords, kRecordsTab}, {m_pVisitorCfg, kVisitorCfgTab}};
    for (const auto& t : tabs) {
        if (Holds(t.second.nPermission)) {
            t.first->show();
            tabWidget->addTab(t.first, QCoreApplication::translate("AccessCtrlForm", t.second.szTitle));
        } else {
            t.first->hide();
        }
    }
    tabWidget->setCurrentIndex(0);
}

void AccessCtrlForm::OnPageClose()
{
    // The door table stays as it was; searches and the configuration lists start empty.
    m_pVisitor->ResetForm();
    m_pRecords->ResetForm();
    m_pVisitorCfg->ResetForm();
    tabWidget->setCurrentIndex(0);
}
