/*
 * Makes the pages of the four tabs in deferred steps, shows the permitted ones at InitPage and
 * empties three of them at OnPageClose. Both methods use the page pointers the steps set, so the
 * steps must have run before either is called.
 */
#include "access/accessctrlform.h"
#include "framework/pageparts.h"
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
// The rights do not follow the tab order: the first of the range belongs to the third tab.
const int kRecordsRight = USER_PERM_DOOR_ACCESS_FIRST;
const int kVisitorCfgRight = USER_PERM_DOOR_ACCESS_LAST;

} // namespace

AccessCtrlForm::AccessCtrlForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessCtrlForm"));
    resize(400, 300);
    tabWidget = PageTabs::Fill(this, 5);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pChn = PageParts::Hidden(new AccessCtrlChnForm(tabPages)); });
    // A local of the constructor, tabPages is captured by value so that a later step has its own
    // copy of the pointer.
    PageParts::Later([this, tabPages] { m_pVisitor = PageParts::Hidden(new AccessCtrlVisitorInfo(tabPages)); });
    PageParts::Later([this, tabPages] { m_pRecords = PageParts::Hidden(new AccessCtrlRecordForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pVisitorCfg = PageParts::Hidden(new AccessctrlVisitorCfg(tabPages)); });
}

AccessCtrlForm::~AccessCtrlForm() = default;

void AccessCtrlForm::InitPage()
{
    // A new page needs an entry here as well as a step in the constructor.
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
