// The video window's audio: sound and two-way audio, one at a time, and the wall preview's audio state.
#include "video_play.h"
#include "video_play_shared.h"
#include "core/dialog_folders.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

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

// Guards and starts the window's sound and two-way audio. A request to switch one on passes two
// gates: IsAudioBusy turns it away while an earlier request is still being processed, and
// CheckAudioConflict asks the user before audio in use elsewhere is given up. Only then does a
// start signal go out with the window handle, and a refusal sets the status bean back instead. The
// last methods keep the audio flags of the wall preview, which pass through neither gate.
bool VideoPlay::IsAudioBusy()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return false;
    CVoiceOpenState oState;
    // These defaults make a query that fails without filling oState count as not busy, since 0 is
    // neither of the two pending states.
    oState.nState = 0;
    oState.nChnId = -1;
    ShowSvcFailure(pSvc->QueryVoiceStatus(oState));
    // Only 3 (closing) and 1 (starting) are pending. A state of 2, for example, returns false and
    // lets the request go on.
    if (oState.nState != 3 && oState.nState != 1)
        return false;
    CChannelBean oChn;
    // The channel's name is needed only for the message. Without it the answer is still busy, but
    // no box is shown.
    if (pSvc->GetChnInfo(oState.nChnId, oChn) != 0)
        return true;
    // Channel names are stored as UTF-8 (read everywhere the same way).
    const QString strName = QString::fromUtf8(oChn.strChnName.c_str());
    const QString strText = oState.nState == 3
                                ? tr("Still processing the request to close audio from %1. Please wait.").arg(strName)
                                : tr("Still processing the request to start audio from %1. Please wait.").arg(strName);
    MyMessagBox::ShowMessage(MSGBOX_OK, strText);
    return true;
}

// Returns true when the caller may go ahead. It only asks and stops nothing itself. nKind 0 is a
// request for sound, another value one for two-way audio. If the service or the window's own
// channel can't be read, it returns true without a question.
bool VideoPlay::CheckAudioConflict(int nKind)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return true;
    CChannelBean oOwn;
    if (pSvc->GetChnInfo(pStatusBean->oPlayStatus.lChnId, oOwn) != 0)
        return true;
    CVoiceStateInfo oVoice;
    ShowSvcFailure(pSvc->AvGetVoiceStatus(oVoice));
    if (nKind == 0) {
        // Sound is checked against two-way audio alone. With hTalk set and lTalkChnId 12, the box
        // names channel 12, and only Yes (1) returns true.
        if (oVoice.hTalk != 0 && oVoice.lTalkChnId > 0) {
            CChannelBean oTalk;
            if (pSvc->GetChnInfo(oVoice.lTalkChnId, oTalk) != 0)
                return true;
            return MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Two-way audio is in use with channel %1. Stop now?")
                                                               .arg(QString::fromUtf8(oTalk.strChnName.c_str())))
                   == 1;
        }
        return true;
    }
    // Two-way audio can raise two questions in a row, first for a broadcast and then for playing
    // sound. A No to either one ends the request.
    if (oVoice.hBroadcast != 0 && !oVoice.lstBroadcastChn.empty()) {
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Broadcast is in use. Stop now?")) != 1)
            return false;
    }
    if (oVoice.hSoundPlay != 0) {
        CPlayStatusBean oStatus;
        ShowSvcFailure(pSvc->AvPlayGetStatus(reinterpret_cast<N_HWND>(oVoice.hSoundWnd), oStatus));
        // This test has to come before the channel lookup: a local file is asked about without a
        // channel name.
        if (oStatus.nPlayType == VIDEO_PLAY_TYPE_FILE)
            return MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Audio is playing. Stop now?")) == 1;
        CChannelBean oSound;
        const int nCode = pSvc->GetChnInfo(oVoice.lSoundChnId, oSound);
        if (nCode != 0) {
            ShowSvcError(nCode);
            return false;
        }
        return MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Audio is playing for %1, Stop now?")
                                                           .arg(QString::fromUtf8(oSound.strChnName.c_str())))
               == 1;
    }
    return true;
}

// bOn is the wanted state. The busy check comes first and covers switching off too, while the
// conflict question is asked only when switching on.
void VideoPlay::OnSetSound(bool bOn)
{
    if (IsAudioBusy()) {
        pStatusBean->SetSound(false);
        return;
    }
    if (!bOn) {
        emit stop_sound();
        return;
    }
    if (CheckAudioConflict(0))
        emit start_sound(GetPlayWnd());
    else
        pStatusBean->SetSound(false);
}

void VideoPlay::OnSetIntercom(bool bOn)
{
    if (IsAudioBusy()) {
        CVoiceOpenState oState;
        if (CServiceManager* pSvc = Svc())
            ShowSvcFailure(pSvc->QueryVoiceStatus(oState));
        // The state is read afresh, as it may have moved on since the busy check. 1 and 2 show
        // two-way audio as on, so a pending close (3) shows it as off.
        pStatusBean->SetIntercom(oState.nState == 1 || oState.nState == 2);
        return;
    }
    if (!bOn) {
        emit stop_intercom();
        return;
    }
    if (CheckAudioConflict(1))
        emit start_intercom(GetPlayWnd());
    else
        pStatusBean->SetIntercom(false);
}

void VideoPlay::OnToggleIntercom() { OnSetIntercom(!pStatusBean->oPlayStatus.bIntercom); }

void VideoPlay::StartIntercom(CHN_ID lChnId)
{
    if (!IsAudioBusy())
        emit start_intercom(lChnId);
}

void VideoPlay::StopIntercom() { emit stop_intercom(); }

void VideoPlay::SetPreviewMode(int nScreen, bool bAudio)
{
    nScreenId = nScreen;
    const PlayAreaInfo& area = PlayArea(nScreen);
    // Both the area and the wall kind must allow a preview. Set this before SetWallAudio, which is
    // handed the result.
    bWallPreview = area.bWallPreview && nWallKind == 1;
    if (area.bWallAudio)
        pStatusBean->SetWallAudio(bWallPreview, bAudio);
    bAudioOn = bAudio;
}

void VideoPlay::SetWallPaneInfo(int nPaneType, bool bAudio)
{
    nWallPaneType = nPaneType;
    bHasAudio = bAudio;
    pStatusBean->SetWallPane(nPaneType, bAudio);
}

// Reuses the bWallPreview worked out by the last SetPreviewMode, so that call has to come first
// for the status to match the area.
void VideoPlay::SetAudioState(bool bOn)
{
    bAudioOn = bOn;
    pStatusBean->SetWallAudio(bWallPreview, bOn);
}
