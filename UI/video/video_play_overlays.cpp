// The window's overlays: tool bar, slider and status strips placed, shown on hover, hidden on leave.
#include "video_play.h"
#include "video_play_shared.h"
#include "ChannelRights.h"
#include "core/notice.h"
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

void VideoPlay::ResetPanel()
{
    const int nType = pStatusBean->oPlayStatus.nPlayType;
    int nShow = 0; // 0 label, 1 idle picture, 2 resume
    if (nType != 0) {
        // "No Video" said there was nothing to play: not over a recording
        // that plays now.
        if (bNoVideoText)
            ClearErrMsg();
        nShow = 0;
    } else if (bLive || pPlaybackMgr->GetChnId() == -1) {
        // A live camera that was refused says why, not the idle picture.
        const bool bRefused = bLive && !strErrMsg.isEmpty() && lAskedLiveChn > 0 && lErrMsgChn == lAskedLiveChn;
        nShow = bRefused ? 0 : 1;
    } else if (strErrMsg.isEmpty()) {
        if (!pPlaybackMgr->IsDateWithoutRecord()) {
            nShow = 2;
        } else {
            strErrMsg = tr("No Video");
            bNoVideoText = true;
            resetErrorMsg();
            nShow = 0;
        }
    }
    label->setVisible(nShow == 0);
    oNoVideo->setVisible(nShow == 1);
    oPlayRec->setVisible(nShow == 2);
    update();
}

void VideoPlay::HideOverlays()
{
    oPlayRec->hide();
    label->hide();
    pCtrl->hide();
    pStatus->hide();
    pManualStatus->hide();
    pSlider->hide();
    update();
}

// The toolbar, slider and status strips lie over the frame they belong to:
// placed by its size, which the layout may set after this pane's own.
void VideoPlay::ResizeCtrlStatus()
{
    const int W = VideoFrame->width(), H = VideoFrame->height(), T = pCtrl->height();
    pCtrl->setGeometry(1, H - T - 1, W - 2, T);
    pSlider->setGeometry(1, pCtrl->IsHiddenByLeave() ? H - 10 : H - T - 10, W - 2, 8);
    pStatus->move(W - pStatus->width() - 3, 2);
}

void VideoPlay::ResizeCtrlManual()
{
    const int W = VideoFrame->width(), H = VideoFrame->height(), T = pCtrl->height();
    pCtrl->setGeometry(1, H - T - 1, W - 2, T);
    pSlider->setGeometry(1, pCtrl->IsHiddenByLeave() ? H - 8 : H - T - 8, W, 8);
    pManualStatus->move(0, 1);
}

void VideoPlay::OnSetCtrlPanel()
{
    // The toolbar covers the picture whenever it shows: a status refresh
    // with the pointer inside shows it before any enter has.
    float fBottom = pCtrl->isHidden() ? 0.0f : static_cast<float>(pCtrl->height());
    if (!pSlider->isHidden())
        fBottom += pSlider->height();
    const bool bStatus = !pStatus->isHidden();
    const float h = bStatus ? pStatus->height() : 0.0f;
    const float w = bStatus ? pStatus->width() : 0.0f;
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvSetCtrlPanel(GetPlayWnd(), fBottom, h, w, h, 0.0f), SvcWhy::Replaced);
    emit sigRecStatusChanged();
}

void VideoPlay::OnRefreshSlider(int nValue)
{
    if (nValue < 0) {
        pSlider->hide();
        return;
    }
    pSlider->setValue(nValue);
    pSlider->show();
}

void VideoPlay::OnNoRecord() { ShowNotice(MSG_KIND_INFO, tr("No recording for the specified time.")); }

void VideoPlay::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    // A leave can be missed on the way out of a pane (through its tool bar,
    // or past the native video window): the pane entered now puts away the
    // hover tools of its neighbours the pointer is no longer over.
    if (QWidget* parent = parentWidget())
        for (VideoPlay* other : parent->findChildren<VideoPlay*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != this && !other->pCtrl->IsHiddenByLeave() && !other->CursorInside())
                other->HideHoverTools();
    CServiceManager* pSvc = Svc();
    if (pSvc)
        SvcCodeNotShown(pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect()), SvcWhy::Replaced);
    const bool bBusy = bLive ? pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE
                             : (pPlaybackMgr->GetChnId() > 0 || pStatusBean->oPlayStatus.lChnId > 0);
    const PlayAreaInfo& area = PlayArea(nScreenId);
    if (!bBusy || area.bLiveToolsHidden)
        return;
    if (!bLive) {
        if (!area.bPlaybackHoverTools)
            return;
        if (pSmartSearch) {
            pStatus->SetCloseVisible(true);
            return;
        }
    }
    if (pStatusBean->oPlayStatus.bPlaying) {
        pCtrl->show();
        pCtrl->ShowPanel();
        pPtzMgr->OnEnter();
    }
    pStatus->SetCloseVisible(true);
    pStatus->show();
    const float fBottom =
        (pCtrl->isHidden() || pCtrl->IsHiddenByLeave()) ? 0.0f : static_cast<float>(pCtrl->height()) + (pSlider->isHidden() ? 0 : pSlider->height());
    const float h = pStatus->height(), w = pStatus->width();
    if (pSvc)
        SvcCodeNotShown(pSvc->AvSetCtrlPanel(GetPlayWnd(), fBottom, h, w, h, 0.0f), SvcWhy::Replaced);
}

void VideoPlay::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (!CursorInside())
        HideHoverTools();
    else if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE) {
        pPtzMgr->OnLeave();
        OnSetCtrlPanel();
    }
}

void VideoPlay::HideHoverTools()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_IDLE)
        return;
    pCtrl->HidePanel();
    pStatus->SetCloseVisible(false);
    pPtzMgr->OnLeave();
    OnSetCtrlPanel();
}

void VideoPlay::resizeEvent(QResizeEvent* e)
{
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect()), SvcWhy::Replaced);
    bResized = true;
    tmLastResize.start();
    pPtzMgr->SetContentSize(contentsRect().width(), contentsRect().height());
    ResizeCtrlStatus();
    ResizeCtrlManual();
    resetErrorMsg();
    emit size_changed(nPaneIndex);
    QWidget::resizeEvent(e);
}

void VideoPlay::moveEvent(QMoveEvent* e)
{
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvSetPlayAreaRect(GetPlayWnd(), contentsRect()), SvcWhy::Replaced);
    ResizeCtrlStatus();
    QWidget::moveEvent(e);
}
