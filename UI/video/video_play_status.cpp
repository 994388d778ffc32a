// What the window shows of its state: the status strip, the tool tip, the play registry.
#include "video_play.h"
#include "video_play_shared.h"
#include "ChannelRights.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "playwindows.h"
#include "video_background.h"
#include "video_playbackmgr.h"
#include "video_playmanualstatus.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "widgets/videoctrlpanelbtn.h"
#include "video/videoptzmanager.h"

#include "widgets/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/fitpicture.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTimer>

// Pulls the window's play state from the service and brings everything that shows it into line.
// RefreshPlayStatus is the centre: it merges the service's answer with what the window already
// knows, stores the result in the status bean, and then updates the panel, tool tip, tool bar,
// status strip and registry, which depend on the bean. The registry methods enter the window
// handle under its play area while it plays and take it out again.
void VideoPlay::RefreshToolTip()
{
    const CHN_ID lChnId = WindowChannel();
    CChannelBean oChn;
    CServiceManager* pSvc = Svc();
    // A screen reader calls the window by the camera it plays, as the tip.
    if (lChnId > 0 && pSvc && pSvc->GetChnInfo(lChnId, oChn) == 0) {
        // Qt may render a tool tip as rich text, so the name goes through PlainText there; the
        // accessible name is used as it is.
        setToolTip(PlainText::ToolTip(VideoPlayChannelName(oChn)));
        setAccessibleName(VideoPlayChannelName(oChn));
    } else {
        // Pane indexes start at 0, so the first pane reads "Window1". A failed channel lookup ends
        // here too.
        setToolTip(tr("Window%1").arg(nPaneIndex + 1));
        setAccessibleName(toolTip());
    }
}

// Tests the real pointer position, so it also works outside mouse events and while the pointer is
// over a child widget. The edges do not count: a window at x 100 and 200 wide covers 101 to 299.
bool VideoPlay::CursorInside() const
{
    const QPoint pt = QCursor::pos();
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    return pt.x() > tl.x() && pt.y() > tl.y() && pt.x() < tl.x() + width() && pt.y() < tl.y() + height();
}

// lStaus replaces only the play type the service reports, and -1 leaves that as it is; the channel
// and other fields still come from the service.
void VideoPlay::RefreshPlayStatus(int lStaus)
{
    CServiceManager* pSvc = Svc();
    const N_HWND hWnd = GetPlayWnd();
    CPlayStatusBean oStatus;
    if (pSvc)
        SvcCodeNotShown(pSvc->AvPlayGetStatus(hWnd, oStatus), SvcWhy::Replaced);
    if (lStaus != -1)
        oStatus.nPlayType = lStaus;
    // A window waiting for its linked channel keeps the resource the service does not know.
    // The stop of the camera it showed before reports idle: it still waits.
    if (oStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK || (oStatus.nPlayType == VIDEO_PLAY_TYPE_IDLE && pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK)) {
        // Copied before SetPlayStatus overwrites the bean. Even an idle type passed in lStaus does
        // not end the wait; a different one, such as live, does.
        oStatus.nPlayType = VIDEO_PLAY_TYPE_WAIT_LINK;
        oStatus.lChnId = pStatusBean->oPlayStatus.lChnId;
        oStatus.strDevCode = pStatusBean->oPlayStatus.strDevCode;
        oStatus.nStream = pStatusBean->oPlayStatus.nStream;
        oStatus.nReserved = pStatusBean->oPlayStatus.nReserved;
    }
    // Everything below reads the bean, so the merged status has to be stored first.
    pStatusBean->SetPlayStatus(oStatus, bLive);
    pPlaybackMgr->RefreshPlayTimer();
    ResetPanel();
    RefreshToolTip();

    // Stays 0, meaning no capabilities, when there is no service.
    unsigned int nCaps = 0;
    if (pSvc)
        SvcCodeNotShown(pSvc->AvPlayGetCapability(hWnd, &nCaps), SvcWhy::Replaced);
    pStatusBean->ApplyCapability(nCaps, bLive, nScreenId);
    pPtzMgr->UpdatePtzEnabled();

    const int nType = pStatusBean->oPlayStatus.nPlayType;
    if (nType == VIDEO_PLAY_TYPE_PLAYBACK && bLive && (nCaps & 0x200) && pSvc) {
        CVoiceStateInfo oVoice;
        CChannelBean oChn;
        const CHN_ID lChnId = WindowChannel();
        bool bTalk = false;
        if (pSvc->AvGetVoiceStatus(oVoice) == 0 && pSvc->GetChnInfo(lChnId, oChn) == 0)
            bTalk = oVoice.lTalkChnId > 0 && oVoice.hTalk != 0 && oVoice.lTalkChnId == oChn.lChnId;
        pStatusBean->SetIntercom(bTalk);
    } else if (nType == VIDEO_PLAY_TYPE_IDLE) {
        pCtrl->hide();
        pStatus->SetCloseVisible(false);
        pStatus->hide();
    }

    pCtrl->SetLivePlaying(nType == VIDEO_PLAY_TYPE_LIVE);
    if (nType == VIDEO_PLAY_TYPE_FILE) {
        // Shown if the service cannot be asked for the speed.
        PLAYBACK_SPEED_E eSpeed = static_cast<PLAYBACK_SPEED_E>(3);
        if (pSvc)
            SvcCodeNotShown(pSvc->AvGetPlaySpeed(hWnd, eSpeed), SvcWhy::Replaced);
        pCtrl->SetSpeedVisible(true);
        pCtrl->ShowPlaySpeed(eSpeed);
    } else {
        pCtrl->SetSpeedVisible(false);
    }

    if (PlayArea(nScreenId).bReportsStatus)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(nType), oStatus.lChnId, hWnd);

    // Comes after SetPlayStatus because it decides by the bean's bPlaying.
    UpdatePlayRegistry(oStatus.lChnId);

    if (nType != VIDEO_PLAY_TYPE_IDLE && CursorInside()) {
        if (nType != VIDEO_PLAY_TYPE_FILE) {
            // isHidden is about this widget alone, so a bar that is merely invisible with its
            // parent is not shown again.
            if (pCtrl->isHidden())
                pCtrl->show();
            if (pStatus->isHidden())
                pStatus->show();
        }
        // Measures the overlays as they are now, so it has to follow the show calls.
        OnSetCtrlPanel();
    } else if (nType == VIDEO_PLAY_TYPE_FILE || (nType == VIDEO_PLAY_TYPE_LIVE && pStatusBean->oPlayStatus.bLocalRecord)) {
        OnSetCtrlPanel();
    }
}

// Clears the handle at the end, so calling it again does nothing.
void VideoPlay::RemoveFromRegistry()
{
    if (!hRegistered)
        return;
    const N_HWND h = hRegistered;
    const int registry = PlayArea(nScreenId).nRegistry;
    if (registry != PLAY_AREA_NONE)
        PlayWindows::Remove(registry, h);
    hRegistered = nullptr;
}

// Takes the current handle out first and adds it again only while the window plays, so a change of
// channel replaces the entry and a stop leaves none.
void VideoPlay::UpdatePlayRegistry(CHN_ID lChnId)
{
    const N_HWND h = GetPlayWnd();
    hRegistered = h;
    RemoveFromRegistry();
    if (!pStatusBean->oPlayStatus.bPlaying)
        return;
    const int registry = PlayArea(nScreenId).nRegistry;
    if (registry == PLAY_AREA_NONE)
        return;
    PlayWindows::Add(registry, lChnId, h);
    // The removal above cleared it; without this a later RemoveFromRegistry would return early and
    // leave the entry behind.
    hRegistered = h;
}
