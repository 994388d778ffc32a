// The audio output of a wall pane: on to the wall's chosen channel or off,
// muted or not, and its volume, each sent to the wall before the pane shows it.
#include "core/svc.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"

#include "video/video_play.h"

#include "SvcResult.h"

namespace {

// Keeps m_oWndInfo.oAudioOut as the pane's copy of its audio output, where a channel id above 0
// means on. SetAudioInfo refills that copy from a list of the wall's outputs, OnAudio switches it
// on or off, and the mute and volume setters edit one field and send the whole record. Changes are
// passed on to the preview, the pane's style or the pane_selected signal.
const int kDefaultAudioVolume = 50;

} // namespace

// An entry must match both the window and the sub-window: pane 2 of window 4 skips an entry for
// pane 2 of window 3. The first match wins, and without one the pane takes a default record.
void WallPane::SetAudioInfo(int nWndId, const std::list<CVideoWallAudioOut>& listAudioOut)
{
    CAudioOutInfo audio;
    for (const CVideoWallAudioOut& out : listAudioOut) {
        if (out.nWndId == nWndId && out.nPaneNo == m_oWndInfo.nSubWndId) {
            audio = out.oAudioOut;
            break;
        }
    }
    // Stored before the preview is told, because IsAudioOn reads this record.
    m_oWndInfo.oAudioOut = audio;
    if (m_pVideoPlay)
        m_pVideoPlay->SetAudioState(IsAudioOn());
    RefreshStyle(false);
}

bool WallPane::HasSceneAudio() const
{
    return m_pParentScreen && m_pParentScreen->HasSceneAudioWnd();
}

bool WallPane::SelectAudioChn(qint64& lChn)
{
    return m_pParentScreen && m_pParentScreen->SelectAudioChn(lChn);
}

// Searches by audio channel, not by pane, so the first pane listed with the channel gives the
// volume. A missing service or a failed query also yields the default.
int WallPane::GetAudioVolume(qint64 lAudioChn) const
{
    CServiceManager* svc = Svc();
    std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
    if (!svc || svc->VideoWallGetAudioOutInfoList(map) != 0)
        return kDefaultAudioVolume;
    auto it = map.find(m_lWallId);
    if (it == map.end())
        return kDefaultAudioVolume;
    for (const CVideoWallAudioOut& out : it->second)
        if (out.oAudioOut.lAudioOutChnId == lAudioChn)
            return out.oAudioOut.nVolume;
    return kDefaultAudioVolume;
}

void WallPane::OnAudio()
{
    if (m_nOperateMode == WallScene::OperateLocal || !m_pParentScreen)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int wndId = m_pParentScreen->GetWndRecord().nWndId;
    if (IsAudioOn()) {
        // The call works on a local copy, so a refusal leaves the pane's record as it was.
        CAudioOutInfo audio = m_oWndInfo.oAudioOut;
        if (const int rc = svc->VideoWallDeleteSubWndAudioOut(m_lWallId, wndId, m_oWndInfo.nSubWndId, audio)) {
            ShowSvcError(rc);
            return;
        }
        m_oWndInfo.oAudioOut = CAudioOutInfo();
        if (m_pVideoPlay)
            m_pVideoPlay->SetAudioState(false);
        RefreshStyle(false);
        emit pane_selected(this, true);
        return;
    }
    qint64 chn = 0;
    // An audio window already set for the scene is used without asking; otherwise a false from
    // SelectAudioChn ends the switch with nothing sent.
    if (HasSceneAudio())
        chn = m_pParentScreen->GetSceneAudioWnd();
    else if (!SelectAudioChn(chn))
        return;
    // IsAudioOn would read such an id as off, so it is never sent.
    if (chn <= 0)
        return;
    CAudioOutInfo audio;
    audio.lAudioOutChnId = chn;
    // A channel no pane uses yet starts at the pop-up's middle volume, not
    // silent.
    audio.nVolume = GetAudioVolume(chn);
    if (const int rc = svc->VideoWallSetSubWndAudioOut(m_lWallId, wndId, m_oWndInfo.nSubWndId, audio)) {
        ShowSvcError(rc);
        return;
    }
    m_oWndInfo.oAudioOut = audio;
    // Emitted after the record is stored, so a directly connected slot that reads the pane sees
    // the new output.
    emit refresh_audioInfo();
    if (m_pVideoPlay)
        m_pVideoPlay->SetAudioState(IsAudioOn());
    RefreshStyle(false);
    emit pane_selected(this, true);
}

int WallPane::OnSetSound(bool bOn)
{
    // Muting leaves the channel id alone, so a muted pane still counts as on.
    m_oWndInfo.oAudioOut.nMute = bOn ? 0 : 1;
    if (m_nOperateMode != WallScene::OperateLocal && m_pParentScreen) {
        CServiceManager* svc = Svc();
        CAudioOutInfo audio = m_oWndInfo.oAudioOut;
        const int rc = svc ? svc->VideoWallSetSubWndAudioOut(m_lWallId, m_pParentScreen->GetWndRecord().nWndId,
                                                             m_oWndInfo.nSubWndId, audio)
                           : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return rc;
        }
    }
    emit pane_selected(this, true);
    return 0;
}

void WallPane::OnSetSoundVolume(int nVolume)
{
    m_oWndInfo.oAudioOut.nVolume = nVolume;
    // In local mode the volume only changes in the pane's record. Otherwise the channel and mute
    // flag travel with it.
    if (m_nOperateMode != WallScene::OperateLocal && m_pParentScreen) {
        CServiceManager* svc = Svc();
        CAudioOutInfo audio = m_oWndInfo.oAudioOut;
        const int rc = svc ? svc->VideoWallSetSubWndAudioOut(m_lWallId, m_pParentScreen->GetWndRecord().nWndId,
                                                             m_oWndInfo.nSubWndId, audio)
                           : kSvcMissing;
        if (rc != 0)
            ShowSvcError(rc);
    }
    emit pane_selected(this, true);
}
