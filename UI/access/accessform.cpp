#include "accessform.h"
#include "framework/pagetabs.h"
#include "access/access_common.h"
#include "access/accessfacelibform.h"
#include "access/accessliveform.h"
#include "access/accessrecordform.h"

#include "core/svc.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

bool TabsHolds(int nPermission)
{
    CServiceManager* svc = Svc();
    return svc && svc->SessionQueryUserPermission(nPermission) != 0;
}

} // namespace

AccessForm::AccessForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessForm"));
    resize(400, 300);
    tabWidget = PageTabs::Fill(this, 0);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    m_pLib = new AccessFaceLibForm(tabPages);
    m_pLive = new AccessLiveForm(tabPages);
    m_pRecord = new AccessRecordForm(tabPages);
    for (QWidget* w : {static_cast<QWidget*>(m_pLib), static_cast<QWidget*>(m_pLive), static_cast<QWidget*>(m_pRecord)})
        w->hide();
}

AccessForm::~AccessForm() = default;

void AccessForm::InitPage()
{
    // The child pages stay; only the tabs change with the user.
    tabWidget->clear();
    if (TabsHolds(AccessUi::kPermLibrary)) {
        m_pLib->show();
        tabWidget->addTab(m_pLib, tr("Library Management"));
    } else {
        m_pLib->hide();
    }
    if (TabsHolds(AccessUi::kPermLive)) {
        m_pLive->show();
        m_pLive->InitPage();
        tabWidget->addTab(m_pLive, tr("Realtime Monitoring"));
    } else {
        m_pLive->hide();
    }
    if (TabsHolds(AccessUi::kPermRecords)) {
        m_pRecord->show();
        tabWidget->addTab(m_pRecord, tr("Entry/Exit Records"));
    } else {
        m_pRecord->hide();
    }
    tabWidget->setCurrentIndex(0);
}

void AccessForm::OnPageClose()
{
    m_pLive->OnPageClose();
    m_pLib->ResetPage();
    m_pRecord->ResetView();
    tabWidget->setCurrentIndex(0);
}
