#include "wallform.h"

#include "wall/wall_panebase.h"
#include "wall/wall_scene.h"
#include "wall/wallchannelpanel.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallscenepanel.h"
#include "wall/wallvideowall.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>


WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallForm"));
    qRegisterMetaType<VideoWallChangeList>("VideoWallChangeList");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* side = new QSplitter(Qt::Vertical, this);
    side->setObjectName(QStringLiteral("WallResourceSplitter"));
    side->setHandleWidth(1);
    side->setFixedWidth(260);
    m_pChannels = new WallChannelPanel(side);
    m_pScenes = new WallScenePanel(side);
    side->addWidget(m_pChannels);
    side->addWidget(m_pScenes);
    side->setStretchFactor(0, 2);
    side->setStretchFactor(1, 1);
    layout->addWidget(side);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(10, 8, 10, 10);
    right->setSpacing(8);
    m_pCtrlPanel = new WallCtrlPanel(this);
    right->addWidget(m_pCtrlPanel);
    m_pWall = new WallVideoWall(WallScene::OperateService, CVideoWallInfo(), true, this);
    m_pCanvas = m_pWall->Canvas();
    m_pCanvas->setObjectName(QStringLiteral("oWallArea"));
    right->addWidget(m_pWall, 1);
    layout->addLayout(right, 1);
    m_pCtrlPanel->SetCurScene(m_pCanvas);
    connect(m_pCtrlPanel, &WallCtrlPanel::save_scene, m_pWall, &WallVideoWall::OnSaveScene);
    connect(m_pScenes, &WallScenePanel::switch_scene, this, &WallForm::OnSwitchScene);
    connect(m_pScenes, &WallScenePanel::add_scene, m_pWall, &WallVideoWall::OnAddScene);
    connect(m_pScenes, &WallScenePanel::edit_scene, m_pWall, &WallVideoWall::OnEditScene);
    connect(m_pScenes, &WallScenePanel::del_scene, m_pWall, &WallVideoWall::OnDelScene);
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
    LoadFirstWall();
    m_pChannels->InitTree(true, true, false, false);
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pScenes->SetButtonsVisible(svc && svc->SessionQueryUserPermission(USER_PERM_CONFIG_WALL) == 1);
}

void WallForm::OnSwitchScene(COMMON_ID lSceneId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->VideoWallEnableScene(m_pWall->Wall().lWallId, lSceneId) : SVC_ERR_FAILED;
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

void WallForm::LoadFirstWall()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    const int rc = svc ? svc->VideoWallGetList(walls) : SVC_ERR_FAILED;
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    if (walls.empty()) {
        m_pCanvas->SetWall(CVideoWallInfo(), CADUCapability());
        m_pCanvas->LoadScene(CVideoWallScene());
        m_pCtrlPanel->SetCurScene(m_pCanvas);
        m_pScenes->SetWall(-1);
        return;
    }
    const CVideoWallInfo& wall = walls.front();
    m_pChannels->SetWallKind(wall.nWallType);
    m_pChannels->SetWallDevice(wall.lDevId);
    m_pWall->GetWallCap(wall);
    m_pCtrlPanel->SetCurScene(m_pCanvas);
    if (m_pScenes->WallId() != wall.lWallId)
        m_pScenes->SetWall(wall.lWallId);
}

void WallForm::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    // The change list belongs to the service: copied before this returns.
    VideoWallChangeList items;
    if (pEvent->nType == SVC_EVENT_WALL_WINDOWS_CHANGED && pEvent->lParam1 != 0)
        items = *reinterpret_cast<const VideoWallChangeList*>(pEvent->lParam1);
    if (pEvent->nType == SVC_EVENT_DECODER_OUTPUTS_CHANGED || pEvent->nType == SVC_EVENT_WALL_CHANGED
        || pEvent->nType == SVC_EVENT_WALL_SCENES_CHANGED || pEvent->nType == SVC_EVENT_WALL_WINDOWS_CHANGED)
        emit report_wall_event(pEvent->nType, static_cast<int>(pEvent->lParam2), items);
}

void WallForm::OnWallEvent(int nType, int nOperation, const VideoWallChangeList& listItem)
{
    switch (nType) {
    case SVC_EVENT_DECODER_OUTPUTS_CHANGED: m_pCanvas->RefreshScreens(); break;
    case SVC_EVENT_WALL_CHANGED:
    case SVC_EVENT_WALL_SCENES_CHANGED:
        LoadFirstWall();
        m_pChannels->DelayRefresh();
        break;
    case SVC_EVENT_WALL_WINDOWS_CHANGED: m_pCanvas->OnWndsChanged(listItem, nOperation); break;
    default: break;
    }
}
