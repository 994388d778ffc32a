// Audio outputs of a controller wall on its canvas: which channel the wall
// outputs to, which panes output audio, choosing the channel (taken from
// another wall only after asking) and re-routing or removing every pane's
// audio in the background.
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"
#include "wall/config/wallaudioinfo.h"
#include "wall/operate/wallbatchoperateaudiothread.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"

namespace {

const char* const kAudioLogSource = "UI/wall_scene_audio";

} // namespace

void WallScene::OnRefreshAudioInfo()
{
    CServiceManager* svc = Svc();
    std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
    const int rc = svc ? svc->VideoWallGetAudioOutInfoList(map) : kSvcMissing;
    // An unread list says nothing about the panes: they keep what they show.
    if (rc != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kAudioLogSource, __LINE__, QStringLiteral("Audio output list not read [%1]").arg(rc));
        return;
    }
    // Every setting of this wall reaches its pane: several panes may output
    // audio to the wall's channel at once.
    const std::list<CVideoWallAudioOut>& settings = map[m_oWallInfo.lWallId];
    for (WallScreen* screen : qAsConst(Screens()))
        screen->SetAudioInfo(settings);
    SyncSceneWnds();
    emit select_changed();
}

void WallScene::RefreshAudioOutState()
{
    OnRefreshAudioInfo();
    bool matched = false;
    for (long long chn : m_lstAudioOutChn) {
        CVideoWallAudioOut found;
        if (FindAudioUseInScene(chn, found)) {
            m_lAudioChnInUse = found.oAudioOut.lAudioOutChnId;
            MarkAudioChnInUse(found.oAudioOut.lAudioOutChnId);
            matched = true;
        } else if (FindAudioUseOnOtherWall(chn, found)) {
            m_lAudioChnInUse = 0;
            MarkAudioChnInUse(found.oAudioOut.lAudioOutChnId);
            matched = true;
        }
    }
    if (!matched)
        MarkAudioChnInUse(0);
}

void WallScene::RemoveAudioOut()
{
    CVideoWallAudioOut other;
    if (FindAudioUseOnOtherWall(m_lAudioChnInUse, other)) {
        if (CServiceManager* svc = Svc()) {
            const int rc = svc->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nPaneNo, other.oAudioOut);
            if (rc != 0)
                SYS_LOG_AT(LOG_LEVEL_FAILED, kAudioLogSource, __LINE__,
                           QStringLiteral("Audio output of wall [%1] not taken back [%2]").arg(other.lWallId).arg(rc));
        }
    }
    MarkAudioChnInUse(m_lAudioChnInUse);
}

bool WallScene::ChooseAudioChn(qint64& lChn)
{
    WallAudioInfo dialog(nullptr);
    dialog.SetInfo(m_lAudioChnInUse, m_mapAudioChn);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const qint64 chosen = dialog.GetSelChn();
    if (chosen == m_lAudioChnInUse)
        return false;
    lChn = chosen;
    CVideoWallAudioOut other;
    if (FindAudioUseOnOtherWall(chosen, other)) {
        CServiceManager* svc = Svc();
        CVideoWallInfo wall;
        if (ShowSvcFailure(svc ? svc->VideoWallGetWall(other.lWallId, wall) : kSvcMissing))
            return false;
        const QString text = tr("The audio channel has been configured in %1, overwrite the configuration ?")
                                 .arg(QString::fromStdString(wall.strName));
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, text) != 1)
            return false;
        const int rc = svc ? svc->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nPaneNo, other.oAudioOut)
                           : kSvcMissing;
        // The other wall keeps its channel: this one cannot take it.
        if (rc != 0) {
            ShowSvcError(rc);
            return false;
        }
    }
    m_lAudioChnInUse = chosen;
    ApplyAudioOut(chosen >= 1 ? 1 : 0);
    MarkAudioChnInUse(chosen);
    return true;
}

void WallScene::OnAudioManage()
{
    qint64 chn = 0;
    ChooseAudioChn(chn);
}

bool WallScene::SelectAudioChn(qint64& lChn)
{
    return ChooseAudioChn(lChn);
}

void WallScene::ApplyAudioOut(int nEnable)
{
    if (m_nOperateMode == OperateLocal)
        return;
    QList<CVideoWallAudioOut> list;
    for (WallScreen* screen : qAsConst(Screens())) {
        const CVideoWallSceneWndBean& rec = screen->GetWndInfo();
        for (const auto& pane : rec.mapSubWnd) {
            if (pane.second.oAudioOut.lAudioOutChnId <= 0)
                continue;
            CVideoWallAudioOut out;
            out.lWallId = m_oWallInfo.lWallId;
            out.nWndId = rec.nWndId;
            out.nPaneNo = pane.first;
            out.oAudioOut = pane.second.oAudioOut;
            if (nEnable == 1)
                out.oAudioOut.lAudioOutChnId = m_lAudioChnInUse;
            list.append(out);
        }
    }
    if (list.isEmpty())
        return;
    auto* thread = new WallBatchOperateAudioThread(list, nEnable);
    connect(thread, &WallBatchOperateAudioThread::audio_result, this, &WallScene::OnAudioResult, Qt::QueuedConnection);
    connect(thread, &WallBatchOperateAudioThread::opera_audio_finished, this, QOverload<int>::of(&WallScene::OnOperateFinished),
            Qt::QueuedConnection);
    StartBatch(thread);
}

void WallScene::MarkAudioChnInUse(qint64 lChn)
{
    for (auto& entry : m_mapAudioChn)
        entry.second.second = lChn > 0 && entry.first == lChn;
}

void WallScene::OnAudioResult(int nWndId, int nPaneNo, int nCode)
{
    // A refused pane says why on its label; the others show their new state
    // once the wall's settings are read again.
    if (nCode == 0)
        return;
    WallScreen* screen = FindScreen(nWndId);
    if (!screen)
        return;
    for (WallPane* pane : screen->GetPanes())
        if (pane->GetWndInfo().nSubWndId == nPaneNo)
            pane->ShowResult(nCode);
}

void WallScene::OnOperateFinished(int nEnable)
{
    RefreshAudioOutState();
    // Switched off: no channel is in use, unless a refused pane still
    // outputs to it.
    CVideoWallAudioOut still;
    if (nEnable == 0 && !FindAudioUseInScene(m_lAudioChnInUse, still))
        MarkAudioChnInUse(0);
}
