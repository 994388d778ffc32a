#include "accessform.h"
#include "framework/pagetabs.h"
#include "access/access_common.h"
#include "access/accessfacelibform.h"
#include "access/accessliveform.h"
#include "access/accessrecordform.h"

#include "core/svc.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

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
    PageTabs::ShowPermitted(tabWidget, {{m_pLib, tr("Library Management"), AccessUi::kPermLibrary, {}},
                                        {m_pLive, tr("Realtime Monitoring"), AccessUi::kPermLive, [this] { m_pLive->InitPage(); }},
                                        {m_pRecord, tr("Entry/Exit Records"), AccessUi::kPermRecords, {}}});
}

void AccessForm::OnPageClose()
{
    m_pLive->OnPageClose();
    m_pLib->ResetPage();
    m_pRecord->ResetView();
    tabWidget->setCurrentIndex(0);
}
