// The video window's action bar wired, and the actions that lead elsewhere: alarm outputs, image enhancement, a door, camera info, a video wall.
#include "video_play.h"
#include "video_play_shared.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "video_pagedialogs.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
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

// Binds the control bar's signals and the QActions in pActions to slots of the window, so that
// many commands run the same code from either place. The handlers after it send a request out of
// the window in one of three ways. The emergency alarm and the door go straight to the service,
// where 0 means success and another code is shown as an error. Alarm outputs, image settings and
// the video wall go through functions looked up in VideoPageDialogs, and camera info leaves as a
// signal.
void VideoPlay::ConnectActions()
{
    // The control bar, the snapshot timer, the playback manager and the action set must exist
    // before this runs, since their pointers are used directly. Run it once per window: Qt keeps
    // duplicate connections, so after a second run one click would call its slot twice, and a
    // toggling slot would undo itself.
    VideoPlayCtrl* c = pCtrl;
    connect(c->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(c->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(c->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(c->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(c->btnTrackPTZ, &QPushButton::clicked, this, &VideoPlay::onClickTrackPTZ);
    connect(c->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(c->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(c->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(c->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    // clicked carries the button's checked state, which arrives in OnPlayClicked as bOn.
    connect(c->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(c->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(c->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(c->btnAccess, &QPushButton::clicked, this, &VideoPlay::slotBtnAccessClicked);
    connect(c, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(c, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(c, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);
    connect(c, &VideoPlayCtrl::sigSelLinkType, this, &VideoPlay::OnSelLinkType);
    connect(pConSnapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
    connect(pPlaybackMgr, &VideoPlaybackMgr::record_cut, this, &VideoPlay::OnRecordCut);

    ActionManager* a = pActions;
    connect(a->pActSnapshot, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(a->pActContinuousSnap, &QAction::triggered, this, &VideoPlay::onClickContinuousSnap);
    connect(a->pActLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(a->pActCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    // Starting and stopping a clip share one slot, so OnCut is not told by its connection which of
    // the two was chosen.
    connect(a->pActStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->pActStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->pActDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(a->pActDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(a->pActTracking, &QAction::triggered, this, &VideoPlay::onClickTrackPTZ);
    connect(a->pActStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(a->pActScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(a->pActAutoTrack, &QAction::triggered, this, &VideoPlay::OnLinkAuto);
    connect(a->pActTrack, &QAction::triggered, this, &VideoPlay::OnLinkManual);
    connect(a->pActDragZoom, &QAction::triggered, this, &VideoPlay::OnLinkRect);
    connect(a->pActLink, &QAction::triggered, this, &VideoPlay::OnLinkClick);
    connect(a->pActPtz, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(a->pActFisheye, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(a->pActInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(a->pActIntercom, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(a->pActAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(a->pActVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(a->pActPlayLocal, &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(a->pActManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(a->pActOpenDoor, &QAction::triggered, this, &VideoPlay::slotBtnAccessClicked);
    connect(a->pActCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(a->pActPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
}

// Works in two steps: the service is asked which channel this window plays, then the alarm is
// raised for that channel. Success shows nothing here, and without a service the click ends
// silently.
void VideoPlay::onClickAlarm()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    CPlayStatusBean oStatus;
    int nCode = pSvc->AvPlayGetStatus(GetPlayWnd(), oStatus);
    // Stop here on failure: oStatus may not hold a channel, and the alarm would be raised for
    // whatever id it contains.
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    nCode = pSvc->AlarmTriggerEmergency(oStatus.lChnId);
    if (nCode != 0)
        ShowSvcError(nCode);
}

void VideoPlay::OnAlarmOut()
{
    // The dialog lists a device's outputs: give it the channel's device.
    long long lDevId = -1;
    CChannelBean oChn;
    CServiceManager* pSvc = Svc();
    // lDevId stays -1 when the service is missing or the channel lookup fails, and the dialog
    // function is still called with it. It therefore has to cope with -1 as "no device known".
    if (pSvc && pSvc->GetChnInfo(pStatusBean->oPlayStatus.lChnId, oChn) == 0)
        lDevId = oChn.lDevId;
    if (const auto& fn = VideoPageDialogs::Instance().fnAlarmOutputs)
        fn(lDevId, this);
}

// Passes on the channel id itself, where OnAlarmOut first turns it into a device id. If no
// function is set, the click does nothing.
void VideoPlay::OnImageEnhance()
{
    if (const auto& fn = VideoPageDialogs::Instance().fnImageSettings)
        fn(pStatusBean->oPlayStatus.lChnId, this);
}

void VideoPlay::slotBtnAccessClicked()
{
    CServiceManager* pSvc = Svc();
    // A missing service becomes kSvcMissing, so it takes the same error path as a refusal by the
    // service. The success notice appears only for code 0.
    const int nCode = pSvc ? pSvc->AvRemoteOpenDoor(GetPlayWnd()) : kSvcMissing;
    if (nCode != 0)
        ShowSvcError(nCode);
    else
        ShowNotice(MSG_KIND_INFO, tr("Door opened successfully."));
}

// The receiver gets the pane index, not a channel, and has to find the camera from the pane.
void VideoPlay::OnViewCameraInfo() { emit view_CameraInfo(nPaneIndex); }

void VideoPlay::OnPlayToVideoWall()
{
    // The wall window takes over this window's stream (a refusal is shown
    // there); this window plays on.
    if (const auto& fn = VideoPageDialogs::Instance().fnPlayOnWall)
        fn(GetPlayWnd());
}
