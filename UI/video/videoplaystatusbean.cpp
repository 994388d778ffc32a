/*
 * Holds the play state of one video window, mirrors it in the toolbar, status strip and
 * central-recording overlay, and builds the context menu from the same state. Two inputs drive it:
 * SetPlayStatus replaces oPlayStatus, and ApplyCapability turns the capability bits into oAllowed.
 * The setters for sound, two-way audio and tracking consult oAllowed and hide their control when
 * the feature is not allowed. ApplyCapability also reads the stored play status, so its result
 * depends on the status last set. FillContextMenu changes none of this state, but it sets texts,
 * check marks and submenus on the ActionManager's actions.
 */
#include "videoplaystatusbean.h"

#include "actionmanager.h"
#include "playareas.h"
#include "video_playmanualstatus.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"

#include "core/svc.h"
#include "widgets/custommenu.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QMenu>

namespace {
// One action serves both wordings of a switch, such as Maximize and Restore Size, so its text has
// to be set again each time a menu is filled.
void AddWithText(QMenu* pMenu, QAction* pAct, const QString& strText)
{
    pAct->setText(strText);
    pMenu->addAction(pAct);
}
} // namespace

// nAreaId is -1 until ApplyCapability stores an area, so PlayArea is asked about -1 if a menu or
// the play button is updated before that.
bool VideoPlayStatusBean::IsFullArea(int nAreaId) { return PlayArea(nAreaId).bFullTools; }

bool VideoPlayStatusBean::IsPtzArea(int nAreaId) { return PlayArea(nAreaId).bPtz; }

bool VideoPlayStatusBean::IsTrackingArea(int nAreaId) { return PlayArea(nAreaId).bTracking; }

// oAllowed is still all false here, so SetSound and SetIntercom hide their buttons whatever they
// are given: SetIntercom(true) leaves through its first branch and does not set
// oPlayStatus.bIntercom. The toolbar and the strip must already exist, as these calls use them at
// once.
VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* pCtrlIn, VideoPlayStatus* pStatusIn,
                                         video_playmanualstatus* pManualIn, QObject* parent)
    : QObject(parent), pCtrl(pCtrlIn), pStatus(pStatusIn), pManualStatus(pManualIn)
{
    SetLocalRecord(false);
    SetClipping(false);
    bLocking = false;
    SetSound(false);
    SetIntercom(true);
}

// Shows the button without looking at oAllowed, so the caller decides whether recording is
// permitted; ApplyCapability calls it only when bAllowLocalRec is set. The state is written to
// oPlayStatus as well, from which a later ApplyCapability restores the button.
void VideoPlayStatusBean::SetLocalRecord(bool bOn)
{
    pCtrl->btnRec->show();
    pCtrl->btnRec->setChecked(bOn);
    pCtrl->btnRec->setToolTip(bOn ? tr("Stop Local Recording") : tr("Start Local Recording"));
    pStatus->SetRecording(bOn);
    oPlayStatus.bLocalRecord = bOn ? 1 : 0;
}

void VideoPlayStatusBean::SetClipping(bool bOn)
{
    // This flag belongs to the window and is not part of oPlayStatus, so a new play status does
    // not clear it and ApplyCapability can restore the check mark from it.
    bClipping = bOn;
    pCtrl->btnCut->show();
    pCtrl->btnCut->setChecked(bOn);
    pCtrl->btnCut->setToolTip(bOn ? tr("Stop Clipping") : tr("Start Clipping"));
}

void VideoPlayStatusBean::SetSound(bool bOn)
{
    // bAllowSound must be current before the call. When sound is not allowed, the check mark and
    // tooltip keep their last values behind the hidden button.
    if (!oAllowed.bAllowSound) {
        pCtrl->btnSound->hide();
        return;
    }
    pCtrl->btnSound->show();
    pCtrl->btnSound->setChecked(bOn);
    pCtrl->btnSound->setToolTip(bOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

void VideoPlayStatusBean::SetIntercom(bool bOn)
{
    // Without permission the strip's indicator goes off, but oPlayStatus.bIntercom keeps its
    // value. If a status with bIntercom 1 arrives before the capability allows it, ApplyCapability
    // later finds that 1 and turns button and indicator on.
    if (!oAllowed.bAllowIntercom) {
        pCtrl->btnIntercom->hide();
        pStatus->SetIntercom(false);
        return;
    }
    pCtrl->btnIntercom->show();
    pCtrl->btnIntercom->setChecked(bOn);
    pStatus->SetIntercom(bOn);
    oPlayStatus.bIntercom = bOn ? 1 : 0;
    pCtrl->btnIntercom->setToolTip(bOn ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
}

void VideoPlayStatusBean::SetCentralRecord(bool bOn)
{
    pManualStatus->SetCentralRecord(bOn);
    oPlayStatus.bCentralRecord = bOn ? 1 : 0;
}

void VideoPlayStatusBean::SetDigitalZoom(bool bOn)
{
    pCtrl->btnZoom->setChecked(bOn);
    pCtrl->btnZoom->setToolTip(bOn ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    // In modes 8 and 9 the button's visibility is left alone here; ApplyCapability is what hides
    // it. The mode comes from oPlayStatus, not from the argument.
    const int nMode = oPlayStatus.nVideoAreaStatus;
    if (nMode != 8 && nMode != 9)
        pCtrl->btnZoom->show();
}

void VideoPlayStatusBean::SetTrackingMode(bool bOn)
{
    // Hiding a frame hides its children too, so the frame carries the visibility and the button
    // only the check mark.
    if (!oAllowed.bAllowTracking) {
        pCtrl->FrmTrackPTZ->hide();
        return;
    }
    pCtrl->btnTrackPTZ->setChecked(bOn);
    pCtrl->FrmTrackPTZ->show();
    pCtrl->btnTrackPTZ->setToolTip(bOn ? tr("Disable Tracking Mode") : tr("Enable Tracking Mode"));
}

// Stored only; the values take effect when FillContextMenu builds the next menu. Kind 2 suppresses
// the wall entries there.
void VideoPlayStatusBean::SetWallPane(int nKind, bool bHasAudio)
{
    nWallPaneKind = nKind;
    bWallHasAudio = bHasAudio;
}

// bMode decides whether the menu may have wall entries at all, while bOn only picks the wording of
// the audio entry.
void VideoPlayStatusBean::SetWallAudio(bool bMode, bool bOn)
{
    bWallAudioMode = bMode;
    bWallAudioOn = bOn;
}

// Uses the play type, area mode, recording and audio flags in oPlayStatus. When both status and
// capability change, set the status first, or the new bits are judged by the old status. The area
// is stored because UpdatePlayButton and FillContextMenu need it later.
void VideoPlayStatusBean::ApplyCapability(unsigned int nCaps, bool bLive, int nArea)
{
    nAreaId = nArea;
    const int nMode = oPlayStatus.nVideoAreaStatus;
    // True while a live window replays a recording in place. Local recording, central recording
    // and clipping are withheld then, even if their bits are set.
    const bool bInstant = bLive && oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_PLAYBACK;
    const bool bFull = IsFullArea(nArea);

    if (nCaps & 0x4) {
        oAllowed.bAllowZoom = true;
        // The feature stays allowed in modes 8 and 9 and only the button goes; the context menu
        // makes the same exception.
        if (nMode == 8 || nMode == 9) {
            pCtrl->btnZoom->hide();
        } else {
            pCtrl->btnZoom->show();
            pCtrl->btnZoom->setChecked(nMode == 2 || nMode == 3);
        }
    } else {
        oAllowed.bAllowZoom = false;
        pCtrl->btnZoom->hide();
    }
    // The conversion to bool turns any non-zero result into true, so a set bit 0x20 is stored as
    // true and not as 32.
    oAllowed.bAllowSnap = nCaps & 0x20;
    pCtrl->btnSnap->setVisible(oAllowed.bAllowSnap);
    oAllowed.bAllowOpenDoor = (nCaps & 0x20000) && bLive;
    pCtrl->btnAccess->setVisible(oAllowed.bAllowOpenDoor);
    oAllowed.bAllowLocalRec = (nCaps & 0x40) && !bInstant;
    if (oAllowed.bAllowLocalRec)
        SetLocalRecord(oPlayStatus.bLocalRecord != 0);
    else
        pCtrl->btnRec->hide();
    // No toolbar button is updated for central recording; the flag serves the entry in
    // FillContextMenu.
    oAllowed.bAllowCentralRec = (nCaps & 0x2000) && !bInstant;
    oAllowed.bAllowAlarmOut = (nCaps & 0x400) && bLive;
    pCtrl->btnAlarmOut->setVisible(oAllowed.bAllowAlarmOut);
    // This flag and the next must be assigned before SetSound and SetIntercom run, because both
    // read them to choose between showing and hiding.
    oAllowed.bAllowSound = nCaps & 0x800;
    oAllowed.bAllowIntercom = (nCaps & 0x200) && bLive;
    SetSound(oPlayStatus.bAudio != 0);
    SetIntercom(oPlayStatus.bIntercom != 0);
    // Bit 0x1 overrides the PTZ bit: 0x81 gives bAllowPtz false and bFisheye true, while 0x80
    // alone allows PTZ. The button also needs a PTZ area, so the flag can be true while the button
    // is hidden.
    oAllowed.bAllowPtz = (nCaps & 0x80) && !(nCaps & 0x1);
    pCtrl->btnPtz->setVisible(oAllowed.bAllowPtz && IsPtzArea(nArea));
    if (nCaps & 0x1) {
        oAllowed.bFisheye = true;
        // Outside a full area the flag is set, but the button's visibility is left untouched.
        if (bFull)
            pCtrl->btnFisheye->show();
    } else {
        oAllowed.bFisheye = false;
        pCtrl->btnFisheye->hide();
    }
    if (nCaps & 0x8000) {
        oAllowed.bAllowTracking = true;
        if (IsTrackingArea(nArea))
            pCtrl->FrmTrackPTZ->show();
    } else {
        oAllowed.bAllowTracking = false;
        pCtrl->FrmTrackPTZ->hide();
    }
    oAllowed.bAllowBoxDome = nCaps & 0x10000;
    pCtrl->btnLinkBall->setVisible(oAllowed.bAllowBoxDome);
    // The area is part of the flag itself here, so clipping is refused outside the full areas
    // whatever the bits say.
    oAllowed.bAllowClip = bFull && (nCaps & 0x100) && !bInstant;
    if (oAllowed.bAllowClip) {
        pCtrl->btnCut->show();
        pCtrl->btnCut->setChecked(bClipping);
    } else {
        pCtrl->btnCut->hide();
    }
    if (!oAllowed.bAllowIntercom)
        pCtrl->btnIntercom->hide();
    if (nCaps & 0x1000) {
        oAllowed.bAllowInstantPlayback = true;
        if (bFull)
            pCtrl->btnPlayBack->show();
    } else {
        oAllowed.bAllowInstantPlayback = false;
        pCtrl->btnPlayBack->hide();
    }
    oAllowed.bAllowVideoSettings = (nCaps & 0x4000) && bLive;
    pCtrl->btnImageEnhance->setVisible(oAllowed.bAllowVideoSettings);
    if (bFull)
        oAllowed.bAllowSnapAll = true;
}

void VideoPlayStatusBean::UpdatePlayButton(bool bLive, int nPlayType)
{
    const bool bInstant = nPlayType == VIDEO_PLAY_TYPE_PLAYBACK && bLive;
    // Three cases want the button: instant playback in a live window, a file, and playback outside
    // the full areas. Playback in a full area of a window that is not live gets none.
    const bool bWanted = bInstant || nPlayType == VIDEO_PLAY_TYPE_FILE || (nPlayType == VIDEO_PLAY_TYPE_PLAYBACK && !IsFullArea(nAreaId));
    if (bWanted) {
        pCtrl->btnPlay->show();
        const bool bPaused = oPlayStatus.bPaused != 0;
        // Checked means running, the reverse of bPaused: with bPaused 1 the button is unchecked
        // and its tooltip offers Play.
        pCtrl->btnPlay->setChecked(!bPaused);
        pCtrl->btnPlay->setToolTip(bPaused ? tr("Play") : tr("Pause"));
    } else {
        pCtrl->btnPlay->hide();
    }
    pCtrl->btnStop->setVisible(bInstant);
    pStatus->SetInstantPlayback(bInstant);
}

void VideoPlayStatusBean::SetPlayStatus(const CPlayStatusBean& oStatus, bool bLive)
{
    // Stored first, because the calls below take the pause flag and the area mode from
    // oPlayStatus.
    oPlayStatus = oStatus;
    UpdatePlayButton(bLive, oPlayStatus.nPlayType);
    pStatus->SetPaused(oPlayStatus.bPaused != 0);
    SetIntercom(oPlayStatus.bIntercom != 0);
    SetSound(oPlayStatus.bAudio != 0);
    // Only the strip is updated; the record button follows in ApplyCapability, which knows whether
    // recording is allowed.
    pStatus->SetRecording(oPlayStatus.bLocalRecord != 0);
    const bool bCentral = oPlayStatus.bCentralRecord != 0;
    pManualStatus->SetCentralRecord(bCentral);
    oPlayStatus.bCentralRecord = bCentral ? 1 : 0;
    const int nMode = oPlayStatus.nVideoAreaStatus;
    // Modes 2 and 3 count as digital zoom and mode 9 as tracking; in any other mode both are
    // switched off.
    SetDigitalZoom(nMode == 2 || nMode == 3);
    SetTrackingMode(nMode == 9);
    // The link number does not follow the order of the modes: 5 gives 1, 6 gives 3 and 7 gives 2.
    // Any other mode, or a window without bAllowBoxDome, gives 0.
    int nLink = 0;
    if (oAllowed.bAllowBoxDome)
        nLink = nMode == 5 ? 1 : nMode == 6 ? 3
                             : nMode == 7   ? 2
                                            : 0;
    pCtrl->ShowLinkType(nLink);
}

// Entries are appended and pMenu is not cleared first. An idle window gets a short menu in a full
// area and nothing elsewhere.
void VideoPlayStatusBean::FillContextMenu(QMenu* pMenu, ActionManager* a, bool bLive)
{
    const bool bFull = IsFullArea(nAreaId);
    const int nType = oPlayStatus.nPlayType;
    const int nMode = oPlayStatus.nVideoAreaStatus;
    CServiceManager* pSvc = Svc();
    // Without a service the permission counts as missing, so the configuration entry is left out.
    const bool bSysConfig = pSvc && pSvc->SessionQueryUserPermission(USER_PERM_SYSTEM_CONFIG) != 0;
    const QString strMax = bSinglePane ? tr("Restore Size") : tr("Maximize");
    const QString strFull = bFullScreen ? tr("Exit Full Screen") : tr("Full screen");

    if (nType == VIDEO_PLAY_TYPE_IDLE) {
        if (!bFull)
            return;
        pMenu->addAction(a->pActCloseAll);
        pMenu->addSeparator();
        AddWithText(pMenu, a->pActMaximize, strMax);
        if (PlayArea(nAreaId).bFullScreenEntry)
            AddWithText(pMenu, a->pActFullScreen, strFull);
        pMenu->addSeparator();
        if (bSysConfig)
            pMenu->addAction(a->pActSysConfig);
        if (bLive)
            pMenu->addAction(a->pActPlayLocal);
        return;
    }

    pMenu->addAction(a->pActClose);
    if (bFull)
        pMenu->addAction(a->pActCloseAll);
    pMenu->addSeparator();
    if (!bSmartSearch) {
        // The submenu gets pMenu as its parent. QAction::setMenu does not take ownership, so each
        // filling gives the lasting action a new submenu.
        auto* pRatio = new CustomMenu(pMenu);
        a->pActScale->setChecked(oPlayStatus.nRenderScale == 1);
        a->pActStretch->setChecked(oPlayStatus.nRenderScale == 0);
        pRatio->addAction(a->pActScale);
        pRatio->addAction(a->pActStretch);
        a->pActDisplayRatio->setMenu(pRatio);
        pMenu->addAction(a->pActDisplayRatio);
    }
    if (bFull) {
        AddWithText(pMenu, a->pActMaximize, strMax);
        if (PlayArea(nAreaId).bFullScreenEntry)
            AddWithText(pMenu, a->pActFullScreen, strFull);
    }
    if (oAllowed.bAllowZoom && nMode != 8 && nMode != 9)
        AddWithText(pMenu, a->pActDigitalZoom,
                    (nMode == 2 || nMode == 3) ? tr("Disable Digital Zoom") : tr("Enable Digital Zoom"));
    if (bFull && oAllowed.bFisheye)
        pMenu->addAction(a->pActFisheye);
    if (IsTrackingArea(nAreaId) && oAllowed.bAllowTracking)
        AddWithText(pMenu, a->pActTracking, nMode == 9 ? tr("Disable Tracking Mode") : tr("Enable Tracking Mode"));
    if (oAllowed.bAllowBoxDome) {
        auto* pLink = new CustomMenu(pMenu);
        pLink->addAction(a->pActAutoTrack);
        if (oPlayStatus.bVcaDrawn)
            pLink->addAction(a->pActTrack);
        pLink->addAction(a->pActDragZoom);
        pLink->addAction(a->pActLink);
        // Modes 5, 6 and 7 pick their own action; every other mode falls back to pActAutoTrack.
        QAction* pChecked = nMode == 5 ? a->pActTrack : nMode == 6 ? a->pActDragZoom
                                                    : nMode == 7   ? a->pActLink
                                                                   : a->pActAutoTrack;
        pChecked->setChecked(true);
        a->pActBoxDome->setMenu(pLink);
        pMenu->addAction(a->pActBoxDome);
    }
    if (oAllowed.bAllowInstantPlayback && bFull)
        AddWithText(pMenu, a->pActInstantPlayback, tr("Start Instant Playback"));
    else if (nType == VIDEO_PLAY_TYPE_PLAYBACK && bLive)
        AddWithText(pMenu, a->pActInstantPlayback, tr("Stop Instant Playback"));
    if (oAllowed.bAllowIntercom)
        AddWithText(pMenu, a->pActIntercom, oPlayStatus.bIntercom ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
    pMenu->addSeparator();
    if (nType == VIDEO_PLAY_TYPE_LIVE) {
        auto* pStream = new CustomMenu(pMenu);
        // With exclusivity off, the three check marks simply follow nStream and the group does not
        // step in between the calls. A value other than 0, 1 or 2 leaves all three unchecked.
        a->pStreamGroup->setExclusive(false);
        a->pActMainStream->setChecked(oPlayStatus.nStream == 0);
        a->pActSubStream->setChecked(oPlayStatus.nStream == 1);
        a->pActThirdStream->setChecked(oPlayStatus.nStream == 2);
        a->pStreamGroup->setExclusive(true);
        CChannelBean oChn;
        // If there is no service or the channel cannot be read, the submenu stays empty but is
        // still attached.
        if (pSvc && pSvc->GetChnInfo(oPlayStatus.lChnId, oChn) == 0) {
            ShowSvcFailure(pSvc->ReserveSupportStream(oChn));
            for (const CVideoStreamDetailInfo& s : oChn.oVideoChn.listStream) {
                // Types other than 0, 1 and 2 have no action and are skipped. A menu holds an
                // action only once, so a type listed twice still gives one entry.
                if (s.nStreamType == 0)
                    pStream->addAction(a->pActMainStream);
                else if (s.nStreamType == 1)
                    pStream->addAction(a->pActSubStream);
                else if (s.nStreamType == 2)
                    pStream->addAction(a->pActThirdStream);
            }
        }
        a->pActStreamType->setMenu(pStream);
        pMenu->addAction(a->pActStreamType);
    }
    if (oAllowed.bAllowSnap) {
        pMenu->addAction(a->pActSnapshot);
        pMenu->addAction(a->pActContinuousSnap);
        if (oAllowed.bAllowSnapAll)
            pMenu->addAction(a->pActSnapshotAll);
    }
    if (oAllowed.bAllowLocalRec)
        AddWithText(pMenu, a->pActLocalRecord,
                    oPlayStatus.bLocalRecord ? tr("Stop Local Recording") : tr("Start Local Recording"));
    if (oAllowed.bAllowCentralRec)
        AddWithText(pMenu, a->pActCentralRecord,
                    oPlayStatus.bCentralRecord ? tr("Stop Central Recording") : tr("Start Central Recording"));
    if (bLive) {
        if (nType == VIDEO_PLAY_TYPE_LIVE)
            pMenu->addAction(a->pActManualAlarm);
        // A live window hands its stream to a wall window, for those who
        // operate walls.
        if (nType == VIDEO_PLAY_TYPE_LIVE && pSvc && pSvc->SessionQueryUserPermission(USER_PERM_OPERATE_WALL) == 1)
            pMenu->addAction(a->pActPlayToWall);
        if (oAllowed.bAllowOpenDoor)
            pMenu->addAction(a->pActOpenDoor);
        if (oAllowed.bAllowAlarmOut)
            pMenu->addAction(a->pActAlarmOut);
        // The same flag and area test as for the toolbar button, here only for live windows.
        if (oAllowed.bAllowPtz && IsPtzArea(nAreaId))
            pMenu->addAction(a->pActPtz);
    }
    if (oAllowed.bAllowVideoSettings)
        pMenu->addAction(a->pActVideoSettings);
    // The audio entry needs a pane with audio, while window information is offered without it.
    if (bWallAudioMode && nWallPaneKind != 2) {
        if (bWallHasAudio)
            AddWithText(pMenu, a->pActAudio, bWallAudioOn ? tr("Turn Audio Off") : tr("Turn Audio On"));
        pMenu->addAction(a->pActWindowInfo);
    }
    if (bFull && oAllowed.bAllowClip) {
        // Clipping has one action for each direction, so bClipping picks the action instead of its
        // text.
        pMenu->addAction(bClipping ? a->pActStopClip : a->pActStartClip);
        if (!bSmartSearch)
            pMenu->addAction(a->pActDownload);
    }
    pMenu->addSeparator();
    const bool bInfoArea = PlayArea(nAreaId).bCameraInfo;
    if (bInfoArea && nType != VIDEO_PLAY_TYPE_FILE)
        pMenu->addAction(a->pActCameraInfo);
    if (bSysConfig && bInfoArea)
        pMenu->addAction(a->pActSysConfig);
    if (bLive && bFull)
        pMenu->addAction(a->pActPlayLocal);
}
