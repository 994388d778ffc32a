#include "faceform.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"
#include "face/face_configform.h"
#include "face/face_libform.h"
#include "face/face_liveform.h"
#include "face/face_recordform.h"
#include "face/face_recordpassing.h"

#include "core/svc.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <list>

FaceForm::FaceForm(QWidget* parent) : PageForm(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FaceForm"));
    resize(400, 300);
    setAttribute(Qt::WA_StyledBackground);
    tabWidget = PageTabs::Fill(this, 0);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);

    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pLibForm = PageParts::Hidden(new FaceLibForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pConfigForm = PageParts::Hidden(new FaceConfigForm(tabPages)); });
    PageParts::Later([this, tabPages] {
        m_pLiveForm = PageParts::Hidden(new FaceLiveForm(tabPages));
        connect(m_pLiveForm, &FaceLiveForm::sigJmpMenu, this, &FaceForm::slotJumpMenu);
    });
    PageParts::Later([this, tabPages] { m_pRecordForm = PageParts::Hidden(new FaceRecordForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pRecordPassing = PageParts::Hidden(new FaceRecordPassing(tabPages)); });
    connect(tabWidget, &QTabWidget::currentChanged, this, &FaceForm::slotTabChange);
}

FaceForm::~FaceForm()
{
    // The tab widget goes with the page; the pages first, so that none is
    // shown in a tab widget half taken apart.
    delete m_pLiveForm;
    delete m_pLibForm;
    delete m_pConfigForm;
    delete m_pRecordForm;
    delete m_pRecordPassing;
}

QWidget* FaceForm::PageOf(MENU_PERMISSION_E ePermission) const
{
    switch (ePermission) {
    case MENU_FACE_LIBRARY: return m_pLibForm;
    case MENU_FACE_TASK: return m_pConfigForm;
    case MENU_FACE_REALTIME: return m_pLiveForm;
    case MENU_FACE_ALARM_RECORDS: return m_pRecordForm;
    case MENU_FACE_PASS_RECORDS: return m_pRecordPassing;
    }
    return nullptr;
}

void FaceForm::SeedCustomProperties()
{
    const QString names[] = {tr("Attribute1"), tr("Attribute2"), tr("Attribute3"), tr("Attribute4"), tr("Attribute5")};
    std::list<CCustomProperty> list;
    for (int n = 1; n <= 5; ++n) {
        CCustomProperty p;
        p.lId = n;
        p.strName = names[n - 1].toStdString();
        list.push_back(p);
    }
    CServiceManager* svc = Svc();
    // Seeded at every login, on the client's account: a refusal is logged.
    SvcCodeNotShown(svc ? svc->InitCustomProperty(list) : kSvcMissing, SvcWhy::Unasked);
}

void FaceForm::InitPage()
{
    SeedCustomProperties();
    PageTabs::ShowPermitted(tabWidget, {{m_pLiveForm, tr("Realtime Monitoring"), MENU_FACE_REALTIME, [this] { m_pLiveForm->InitPage(); }},
                                        {m_pLibForm, tr("Face Library Management"), MENU_FACE_LIBRARY, [this] { m_pLibForm->InitPage(); }},
                                        {m_pConfigForm, tr("Monitoring Task"), MENU_FACE_TASK, [this] { m_pConfigForm->InitPage(); }},
                                        {m_pRecordForm, tr("Alarm Records"), MENU_FACE_ALARM_RECORDS, [this] { m_pRecordForm->InitPage(); }},
                                        {m_pRecordPassing, tr("Pass-Thru Records"), MENU_FACE_PASS_RECORDS,
                                         [this] { m_pRecordPassing->InitPage(); }}});
}

void FaceForm::OnPageClose()
{
    // Every window of the real-time tab closes and its face subscriptions end.
    m_pLiveForm->OnPageClose();
}

void FaceForm::slotJumpMenu(MENU_PERMISSION_E eMenu)
{
    if (eMenu != MENU_FACE_ALARM_RECORDS && eMenu != MENU_FACE_PASS_RECORDS)
        return;
    const int index = tabWidget->indexOf(PageOf(eMenu));
    if (index >= 0)
        tabWidget->setCurrentIndex(index);
}

void FaceForm::slotTabChange(int nIndex)
{
    // A record tab whose fetch still runs lays its busy overlay over the page again.
    QWidget* page = tabWidget->widget(nIndex);
    if (page == m_pRecordForm)
        m_pRecordForm->ShowWaiting(m_pRecordForm->IsQuerying());
    else if (page == m_pRecordPassing)
        m_pRecordPassing->ShowWaiting(m_pRecordPassing->IsQuerying());
}
