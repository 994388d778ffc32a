#include "accessform.h"
#include "framework/pageparts.h"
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
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pLib = PageParts::Hidden(new AccessFaceLibForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pLive = PageParts::Hidden(new AccessLiveForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pRecord = PageParts::Hidden(new AccessRecordForm(tabPages)); });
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
