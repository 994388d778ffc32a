#include "wallform.h"

#include "wall/wall_panebase.h"
#include "wall/wall_scene.h"
#include "wall/wallctrlpanel.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"
#include "framework/device_panel.h"

#include "ServiceManager.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

Q_DECLARE_METATYPE(VideoWallChangeList)

WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallForm"));
    qRegisterMetaType<VideoWallChangeList>("VideoWallChangeList");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pChannels = new DevicePanel(this);
    m_pChannels->setObjectName(QStringLiteral("WallChannelPanel"));
    m_pChannels->setFixedWidth(260);
    layout->addWidget(m_pChannels);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(10, 8, 10, 10);
    right->setSpacing(8);
    m_pCtrlPanel = new WallCtrlPanel(this);
    right->addWidget(m_pCtrlPanel);
    m_pCanvas = new WallScene(true, this);
    m_pCanvas->setObjectName(QStringLiteral("oWallArea"));
    right->addWidget(m_pCanvas, 1);
    layout->addLayout(right, 1);
    m_pCtrlPanel->SetCurScene(m_pCanvas);
    connect(this, &WallForm::report_wall_event, this, &WallForm::OnWallEvent, Qt::QueuedConnection);
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->AttachServiceEvent(this, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER});
}

WallForm::~WallForm()
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->DetachServiceEvent(this, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER});
}

void WallForm::InitPage()
{
    // Record 1000 is read again once per login.
    WallParamCache::Invalidate();
    m_pChannels->InitTree(true, true, false, false);
    LoadFirstWall();
}

void WallForm::LoadFirstWall()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    const int rc = svc ? svc->VideoWallGetList(walls) : 1;
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    if (walls.empty()) {
        m_pCanvas->SetWall(CVideoWallInfo(), CADUCapability());
        m_pCanvas->LoadScene(CVideoWallScene());
        m_pCtrlPanel->SetCurScene(m_pCanvas);
        return;
    }
    CVideoWallInfo wall = walls.front();
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
    m_pCanvas->SetWall(wall, cap);
    m_pCanvas->RefreshCurScene();
    m_pCtrlPanel->SetCurScene(m_pCanvas);
}

void WallForm::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    // The change list belongs to the service: copied before this returns.
    VideoWallChangeList items;
    if (pEvent->nType == 48 && pEvent->lParam1 != 0)
        items = *reinterpret_cast<const VideoWallChangeList*>(pEvent->lParam1);
    if (pEvent->nType == 41 || pEvent->nType == 44 || pEvent->nType == 46 || pEvent->nType == 48)
        emit report_wall_event(pEvent->nType, static_cast<int>(pEvent->lParam2), items);
}

void WallForm::OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem)
{
    switch (nType) {
    case 41: m_pCanvas->RefreshScreens(); break;
    case 44:
    case 46: LoadFirstWall(); break;
    case 48: m_pCanvas->OnWndsChanged(listItem, nOperation); break;
    default: break;
    }
}
