#include "wallform.h"

#include "wall/wall_panebase.h"
#include "wall/wall_scene.h"
#include "wall/wallarea.h"
#include "wall/wallchannelpanel.h"
#include "wall/wallconfigops.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallcustommenu.h"
#include "wall/wallscenepanel.h"
#include "wall/wallvideowall.h"

#include "core/pop_info.h"
#include "core/txterrcode.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

bool HoldsPermission(int nPermission)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    return svc && svc->SessionQueryUserPermission(nPermission) == 1;
}

void WallPageError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

} // namespace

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
    m_pBar = new WallCustomMenu(this);
    m_pBar->setObjectName(QStringLiteral("oMenuPanel"));
    m_pBar->HideAddButton();
    right->addWidget(m_pBar);
    m_pCtrlPanel = new WallCtrlPanel(this);
    right->addWidget(m_pCtrlPanel);
    m_pArea = new WallArea(this);
    m_pArea->setObjectName(QStringLiteral("oWallArea"));
    m_pArea->SetPageMode(WallScene::OperateService);
    right->addWidget(m_pArea, 1);
    layout->addLayout(right, 1);
    m_pCtrlPanel->SetCurScene(nullptr);
    connect(m_pBar, &WallCustomMenu::sig_swichwall, this, &WallForm::SwitchWall);
    connect(m_pBar, &WallCustomMenu::add_wall_dc, this, [this] { AddWall(VIDEO_WALL_DECODER); });
    connect(m_pBar, &WallCustomMenu::add_wall_jn, this, [this] { AddWall(VIDEO_WALL_JN); });
    connect(m_pBar, &WallCustomMenu::add_wall_card, this, [this] { AddWall(VIDEO_WALL_CARD); });
    connect(m_pCtrlPanel, &WallCtrlPanel::save_scene, this, [this] {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnSaveScene();
    });
    // The toolbar's "Splice Screens", found by name.
    if (auto* splice = m_pCtrlPanel->findChild<QAbstractButton*>(QStringLiteral("btnSplitJointPanel")))
        connect(splice, &QAbstractButton::clicked, this, [this] {
            if (WallConfigOps::SpliceScreens(this, GetCanvas()))
                m_pCtrlPanel->SetCurScene(GetCanvas());
        });
    connect(m_pScenes, &WallScenePanel::switch_scene, this, &WallForm::OnSwitchScene);
    connect(m_pScenes, &WallScenePanel::add_scene, this, [this](COMMON_ID nCount) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnAddScene(nCount);
    });
    connect(m_pScenes, &WallScenePanel::edit_scene, this, [this](COMMON_ID lSceneId) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnEditScene(lSceneId);
    });
    connect(m_pScenes, &WallScenePanel::del_scene, this, [this](COMMON_ID lSceneId) {
        if (WallVideoWall* wall = m_pArea->GetCurWall())
            wall->OnDelScene(lSceneId);
    });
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
    m_pBar->ApplyPermission();
    LoadWalls();
    m_pChannels->InitTree(true, true, false, false);
    m_pScenes->SetButtonsVisible(HoldsPermission(USER_PERM_CONFIG_WALL));
}

WallScene* WallForm::GetCanvas() const
{
    WallVideoWall* wall = m_pArea->GetCurWall();
    return wall ? wall->Canvas() : nullptr;
}

WallVideoWall* WallForm::GetWall() const
{
    return m_pArea->GetCurWall();
}

// One page and one bar entry per wall; the wall shown before stays shown
// while it exists.
void WallForm::LoadWalls()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    const int rc = svc ? svc->VideoWallGetList(walls) : SVC_ERR_FAILED;
    if (rc != 0) {
        WallPageError(rc);
        return;
    }
    for (WallAddWallBtn* entry : qAsConst(m_listEntry)) {
        m_pBar->RemoveFromLayout(entry);
        delete entry;
    }
    m_listEntry.clear();
    m_pBar->Clear();
    m_pCtrlPanel->SetCurScene(nullptr);
    m_pArea->ClearWalls();
    const bool live = HoldsPermission(USER_PERM_OPERATE_WALL);
    const bool configure = HoldsPermission(USER_PERM_CONFIG_WALL);
    const CVideoWallInfo* keep = nullptr;
    for (const CVideoWallInfo& wall : walls) {
        m_pArea->AddWall(wall, live);
        auto* entry = new WallAddWallBtn(wall, configure, m_pBar);
        entry->SetSelected(false);
        connect(entry, &WallAddWallBtn::sig_SelWall, this, &WallForm::SwitchWall);
        connect(entry, &WallAddWallBtn::sig_EditWall, this, &WallForm::EditWall);
        connect(entry, &WallAddWallBtn::sig_DelWall, this, [](WALL_ID lWallId) { WallConfigOps::DeleteWall(lWallId); });
        m_listEntry.append(entry);
        if (wall.lWallId == m_lCurWall)
            keep = &wall;
    }
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        m_pBar->AddWallBtn(entry);
    if (walls.empty()) {
        m_lCurWall = -1;
        m_pScenes->SetWall(-1);
        return;
    }
    SwitchWall(keep ? *keep : walls.front());
}

void WallForm::SwitchWall(CVideoWallInfo oWall)
{
    m_lCurWall = oWall.lWallId;
    m_pArea->SelectWall(oWall);
    m_pBar->SetCurWall(oWall.lWallId);
    for (WallAddWallBtn* entry : qAsConst(m_listEntry))
        entry->SetSelected(entry->Wall().lWallId == oWall.lWallId);
    m_pBar->ArrangeButtons();
    m_pChannels->SetWallKind(oWall.nWallType);
    m_pChannels->SetWallDevice(oWall.lDevId);
    m_pCtrlPanel->SetCurScene(GetCanvas());
    if (m_pScenes->WallId() != oWall.lWallId)
        m_pScenes->SetWall(oWall.lWallId);
}

// The new wall is shown at once; its event 44 reloads the bar once more.
void WallForm::AddWall(int nWallType)
{
    CVideoWallInfo added;
    if (!WallConfigOps::AddWall(this, nWallType, m_pArea->GetWallCount(), added))
        return;
    m_lCurWall = added.lWallId;
    LoadWalls();
}

void WallForm::EditWall(WALL_ID lWallId)
{
    WallVideoWall* wall = m_pArea->FindWall(lWallId);
    if (!wall)
        return;
    WallConfigOps::EditWall(this, wall->Wall(), wall->Canvas());
}

void WallForm::OnSwitchScene(COMMON_ID lSceneId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->VideoWallEnableScene(m_lCurWall, lSceneId) : SVC_ERR_FAILED;
    if (rc != 0)
        WallPageError(rc);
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
    case SVC_EVENT_DECODER_OUTPUTS_CHANGED:
        for (WallVideoWall* wall : m_pArea->Walls())
            wall->Canvas()->RefreshScreens();
        break;
    case SVC_EVENT_WALL_CHANGED:
        LoadWalls();
        m_pChannels->DelayRefresh();
        break;
    case SVC_EVENT_WALL_SCENES_CHANGED:
        // Another scene plays: every wall shows what it plays now.
        for (WallVideoWall* wall : m_pArea->Walls())
            m_pArea->RefreshWallScene(wall->Wall().lWallId);
        m_pCtrlPanel->SetCurScene(GetCanvas());
        break;
    case SVC_EVENT_WALL_WINDOWS_CHANGED: m_pArea->OnWindowsChanged(listItem, nOperation); break;
    default: break;
    }
}
