// The video window's tool modes: zoom, PTZ tracking, stretch, scale, link type, PTZ and fisheye.
#include "video_play.h"
#include "video_play_shared.h"
#include "core/dialog_folders.h"
#include "video/videolinkball.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "video/videoptzmanager.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "widgets/custommenu.h"

#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <memory>

// Switches the window between its tool modes by asking the service to change the play window's
// area status, render scale or fisheye setting. The current mode number is cached in the status
// bean: the toggles read it to decide which way to go, and RefreshPlayStatus reloads it from the
// service. The PTZ manager resets its zoom when zoom or scale changes, and updates whether PTZ is
// enabled when leaving zoom or choosing automatic linkage. PTZ and fisheye clicks are only passed
// on as signals with the pane index.
void VideoPlay::onClickZoom()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    // Modes 2 and 3 both count as zoomed, so a click in either switches zoom off. From 0 or 9, for
    // example, it switches zoom on through status 2.
    const bool bOn = !(nMode == 2 || nMode == 3);
    if (bOn) {
        ShowSvcFailure(pSvc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(2)));
        ShowSvcFailure(pSvc->AvSetDigitalZoom(hWnd, 1));
        ShowSvcFailure(pSvc->AvSet3DPosition(hWnd, 0));
        pPtzMgr->ResetZoom();
    } else {
        ShowSvcFailure(pSvc->AvSetVideoAreaStatus(hWnd, static_cast<tagVideoAreaStatus>(0)));
        ShowSvcFailure(pSvc->AvSetDigitalZoom(hWnd, 0));
        pPtzMgr->ResetZoom();
        pPtzMgr->UpdatePtzEnabled();
    }
    // -1 keeps the play type the service reports. The refresh rewrites the bean's play status, so
    // the zoom flag is set after it.
    RefreshPlayStatus(-1);
    pStatusBean->SetDigitalZoom(bOn);
}

void VideoPlay::onClickTrackPTZ()
{
    // Toggles on the cached mode: 9 asks for 0, any other value asks for 9.
    const bool bTracking = pStatusBean->oPlayStatus.nVideoAreaStatus != 9;
    CServiceManager* pSvc = Svc();
    if (!pSvc || pSvc->AvSetVideoAreaStatus(GetPlayWnd(), static_cast<tagVideoAreaStatus>(bTracking ? 9 : 0)) != 0)
        return;
    // Manual linkage is offered only while tracking is on.
    if (pCtrl && pCtrl->GetLinkBallPopup())
        pCtrl->GetLinkBallPopup()->SetManualVisible(bTracking);
}

void VideoPlay::OnStretch()
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetRenderScale(GetPlayWnd(), 0) : kSvcMissing;
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    // Written only once the service has accepted the scale, so a failure leaves the cached value
    // and the zoom as they were.
    pStatusBean->oPlayStatus.nRenderScale = 0;
    pPtzMgr->ResetZoom();
}

void VideoPlay::onScale()
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetRenderScale(GetPlayWnd(), 1) : kSvcMissing;
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    pStatusBean->oPlayStatus.nRenderScale = 1;
    pPtzMgr->ResetZoom();
}

void VideoPlay::OnSelLinkType(VIDEO_LINK_BALL_E enType)
{
    int nStatus = 0;
    // The numbers do not run in parallel: 2 becomes 7 and 3 becomes 6, so OnLinkClick asks for
    // status 7 and OnLinkRect for 6. OnLinkAuto passes 0, which takes the default and asks for
    // status 0.
    switch (static_cast<int>(enType)) {
    case 1: nStatus = 5; break;
    case 2: nStatus = 7; break;
    case 3: nStatus = 6; break;
    default: nStatus = 0; break;
    }
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSetVideoAreaStatus(GetPlayWnd(), static_cast<tagVideoAreaStatus>(nStatus)) : kSvcMissing;
    if (nCode != 0)
        ShowSvcError(nCode);
    else if (nStatus == 0)
        pPtzMgr->UpdatePtzEnabled();
}

void VideoPlay::OnLinkAuto() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(0)); }

void VideoPlay::OnLinkManual() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(1)); }

void VideoPlay::OnLinkRect() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(3)); }

void VideoPlay::OnLinkClick() { OnSelLinkType(static_cast<VIDEO_LINK_BALL_E>(2)); }

void VideoPlay::onClickPtz() { emit show_ptz(nPaneIndex); }

void VideoPlay::onClickFisheye() { emit show_fisheye(nPaneIndex); }

void VideoPlay::SetFisheyeMode(int nPane, int nFixMode, int nPtzMode, bool bFisheye)
{
    Q_UNUSED(bFisheye);
    if (nPane != nPaneIndex)
        return;
    CServiceManager* pSvc = Svc();
    // The service takes the PTZ mode before the fix mode, the reverse of this method's parameters.
    // A failure is shown but does not return, so the refresh below still runs.
    const int nCode = pSvc ? pSvc->AvSetFishEyePtzFixMode(GetPlayWnd(), nPtzMode, nFixMode) : kSvcMissing;
    if (nCode != 0)
        ShowSvcError(nCode);
    // A dewarped picture puts the window in the fisheye tool mode.
    RefreshPlayStatus();
    // Must be read after the refresh, which has just reloaded the bean; the zoom button is hidden
    // in modes 8 and 9.
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    pCtrl->btnZoom->setVisible(!(nMode == 8 || nMode == 9));
    emit set_panestyle(nPaneIndex);
}

void VideoPlay::ResetMouseMove()
{
    const int nMode = pStatusBean->oPlayStatus.nVideoAreaStatus;
    if (nMode != 8 && nMode != 9)
        return;
    QPoint pt(0, 0);
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvMoveMouseEvent(GetPlayWnd(), static_cast<tagMouseMoveMode>(0), 0, 0, pt), SvcWhy::Replaced);
}
