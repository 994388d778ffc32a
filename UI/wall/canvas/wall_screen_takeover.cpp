// The alarm takeover of the wall's alarming window: an alarm whose linkage
// sends it to the wall shows its channel in one pane, after the window's
// layout, panes and sequence were saved to the takeover state file; the end
// of the alarm (event 51) or "Resume Previous Video" puts them back.
#include "core/svc.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"

#include "wall/canvas/alarmjnwallini.h"

#include "SvcResult.h"

#include <QtCore/QTimer>

void WallScreen::TakeOverByAlarm(CHN_ID lChnId)
{
    ExitMaximize();
    SaveAlarmState();
    ChangeLayout(VIDEO_LAYOUT_1);
    if (m_lstPanes.isEmpty())
        return;
    WallPane* pane = m_lstPanes.first();
    pane->PlayLinkLive(lChnId);
    m_bAlarmTakeover = true;
    m_oWndInfo.mapSubWnd[0] = pane->GetWndInfo();
}

void WallScreen::SaveAlarmState()
{
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->LoadIni(CAlarmJNWallIni::SectionAlarm);
    ini->LoadIni(CAlarmJNWallIni::SectionWallInfo);
    // A second alarm keeps what the first one saved.
    if (ini->IsAlarming || ini->wallInfo.TVWallId != m_lWallId || ini->wallInfo.WndId != m_oWndInfo.nWndId || m_bAlarmTakeover)
        return;
    ini->wallInfo.PaneLayout = m_oWndInfo.nLayout;
    ini->GroupId = static_cast<int>(m_oWndInfo.lPatrolBindId);
    ini->panes = GetWndInfo().mapSubWnd;
    ini->SaveIni(CAlarmJNWallIni::SectionAll);
}

void WallScreen::StopAllPanes()
{
    if (RunsPatrol())
        return;
    for (WallPane* pane : qAsConst(m_lstPanes))
        pane->OnStop();
}

void WallScreen::RecoverFromAlarm()
{
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->LoadIni(CAlarmJNWallIni::SectionAll);
    if (ini->wallInfo.TVWallId != m_lWallId || ini->wallInfo.WndId != m_oWndInfo.nWndId || !ini->IsAlarming)
        return;
    const int layout = ini->wallInfo.PaneLayout;
    // The layout goes back before anything stops: a refusal leaves the
    // alarm's video playing and the window taken over.
    if (m_nOperateMode != WallScene::OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallSetLayout(m_lWallId, m_oWndInfo.nWndId, static_cast<VIDEO_LAYOUT_E>(layout)) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
    }
    StopAllPanes();
    m_bAlarmTakeover = false;
    m_oWndInfo.nLayout = layout;
    m_oWndInfo.mapSubWnd = ini->panes;
    SplitScreen(layout);
    if (m_lstPanes.isEmpty()) {
        ShowSvcError(1);
    } else {
        for (WallPane* pane : qAsConst(m_lstPanes)) {
            auto it = ini->panes.find(pane->GetWndInfo().nSubWndId);
            if (it == ini->panes.end())
                continue;
            CVideoWallSceneSubWndInfo saved = it->second;
            const bool played = saved.nPlayType != 0;
            // The pane plays it again: it starts from a stopped record.
            saved.nPlayType = 0;
            saved.nPlayHandle = 0;
            pane->SetWndInfo(saved);
            if (played)
                pane->RestorePlay();
        }
    }
    ini->IsAlarming = false;
    ini->SaveIni(CAlarmJNWallIni::SectionAlarm);
}

void WallScene::TakeOverAlarmWnd(CHN_ID lChnId)
{
    CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
    ini->LoadIni(CAlarmJNWallIni::SectionWallInfo);
    if (ini->wallInfo.TVWallId != GetWallInfo().lWallId)
        return;
    for (WallScreen* screen : GetScreens()) {
        if (screen->GetWndRecord().nWndId == ini->wallInfo.WndId) {
            screen->TakeOverByAlarm(lChnId);
            return;
        }
    }
}
