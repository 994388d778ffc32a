// Batch decoding on a wall canvas: channels spread over a window and the
// windows numbered after it, every window started or stopped, every window
// locked or unlocked.
#include "wall/canvas/wall_batch.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"
#include "wall/operate/wallbatchoperateaudiothread.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <algorithm>

namespace {

const char* const kBatchLogSource = "UI/wall_scene_batch";
const int kBatchChooseStream = 255;
const int kEncoderInputKind = 9;

} // namespace

// Runs off the canvas's thread, so it touches no window: each outcome leaves through
// play_finished, which StartPlayBatch connects as queued. The stop request is checked only between
// panes, so a request already made runs to its end.
int WallBatchPlayThread::RunTask()
{
    CServiceManager* svc = Svc();
    for (CVideoWallLiveParam& param : m_listParam) {
        // Stopped by the session's end: the windows left stay as they are.
        if (StopAsked())
            break;
        // With no service the code stays SVC_ERR_FAILED, and the pane still gets an answer through
        // the signal.
        int code = SVC_ERR_FAILED;
        if (svc) {
            // The play that follows answers for the pane.
            SvcCodeNotShown(svc->VideoWallStopPlay(param.lWallId, param.nWndId, param.nSubWndId), SvcWhy::Replaced);
            code = svc->VideoWallRealPlay(param);
        }
        // The result record is built anew from the request. On failure it keeps the channel and
        // stream but carries the play type NONE, so PlaySelected can find the pane and try it
        // again.
        CVideoWallSceneSubWndInfo info;
        info.nSubWndId = param.nSubWndId;
        info.lChnId = param.lChnId;
        info.nStream = param.nStream;
        info.nPlayType = code == 0 ? WND_PLAY_TYPE_WALL_LIVE : WND_PLAY_TYPE_NONE;
        if (code == 0)
            info.nChnKind = param.nChnKind;
        emit play_finished(info, param.nWndId, code);
    }
    return 0;
}

// A refusal does not end the batch: the remaining panes are still stopped. Only the last refusal
// is kept in m_nLastError, which WallScene::OnTaskFinished shows once when the task is over.
int WallScreenStopAllThread::RunTask()
{
    CServiceManager* svc = Svc();
    for (const CVideoWallStopParam& param : m_listParam) {
        if (StopAsked())
            break;
        int code = SVC_ERR_FAILED;
        // A non-zero nSequence ends the sequence display of the window instead of the play of one
        // pane.
        if (svc)
            code = param.nSequence == 0 ? svc->VideoWallStopPlay(param.lWallId, param.nWndId, param.nSubWndId)
                                        : svc->VideoWallStopSeqDisplay(param.lWallId, param.nWndId, 0);
        // Only panes the service really stopped are reported, so a refused one keeps its playing
        // state on the canvas.
        if (code == 0)
            emit stop_play_finished(param.nWndId, param.nSubWndId);
        else
            m_nLastError = code;
    }
    return 0;
}

// A batch refused because another task of the canvas runs is said.
bool WallScene::StartBatch(TaskThread* pThread)
{
    if (StartTask(pThread))
        return true;
    ShowNotice(MSG_KIND_INFO, tr("Another operation on this wall is in progress. Try again when it ends."));
    return false;
}

// Gives the stream to ask for. The value kBatchChooseStream leaves the choice to the window's
// layout, any other value is taken as given.
int WallScene::StreamFor(const CChannelBean& oChn, int nStream, int nLayout) const
{
    int stream = nStream;
    if (stream == kBatchChooseStream)
        stream = CCommonUtil::SwitchStreamId(nLayout);
    CChannelBean chn = oChn;
    // An unsupported stream is only logged. The caller still gets a stream back and goes on with
    // the request.
    if (CServiceManager* svc = Svc(); svc && !svc->GetRealSupportStream(chn, stream))
        SYS_LOG_AT(LOG_LEVEL_FAILED, kBatchLogSource, __LINE__, QStringLiteral("Unsupported encoding format"));
    return stream;
}

// The channels go, in order, to the panes of the window from the given pane
// on, then (unless only this window) to the panes of the windows numbered
// after it, whatever the panes show.
void WallScene::OnBatchPlay(WallScreen* pScreen, COMMON_ID lSubWndId, QList<CHN_ID>& listChn, int nStream, bool bScreen)
{
    if (!pScreen)
        return;
    QList<WallScreen*> windows;
    if (bScreen) {
        windows << pScreen;
    } else {
        // The bound is inclusive, so the given window is in the list as well as those numbered
        // after it.
        const int from = pScreen->GetWndRecord().nWndNo;
        for (WallScreen* screen : qAsConst(Screens()))
            if (screen->GetWndRecord().nWndNo >= from)
                windows << screen;
        // The canvas keeps its windows in stacking order, not by number, so they are sorted before
        // channels are dealt out.
        std::stable_sort(windows.begin(), windows.end(), [](WallScreen* a, WallScreen* b) {
            return a->GetWndRecord().nWndNo < b->GetWndRecord().nWndNo;
        });
    }
    CServiceManager* svc = Svc();
    std::list<CVideoWallLiveParam> requests;
    // Index of the next channel over all windows. With 5 channels, starting at pane 2 of a 4-pane
    // window, two go to panes 2 and 3 and the other three to panes 0 to 2 of the next window.
    // Channels left when the windows run out are dropped.
    int next = 0;
    bool first = true;
    for (WallScreen* screen : qAsConst(windows)) {
        if (next >= listChn.size())
            break;
        CVideoWallSceneWndBean copy = screen->GetWndInfo();
        const int panes = screen->GetPanes().size();
        // The start pane counts for the first window only; the later ones are filled from pane 0.
        for (int pane = first ? static_cast<int>(lSubWndId) : 0; pane < panes && next < listChn.size(); ++pane) {
            const CHN_ID chnId = listChn.at(next++);
            CChannelBean chn;
            if (svc)
                ShowSvcFailure(svc->GetChnInfo(chnId, chn));
            const int stream = StreamFor(chn, nStream, copy.nLayout);
            if (m_nOperateMode == OperateLocal) {
                // Indexing the map adds the entry when the pane had none yet, so an empty pane can
                // take a channel too.
                CVideoWallSceneSubWndInfo& sub = copy.mapSubWnd[pane];
                sub.nSubWndId = pane;
                sub.lChnId = chnId;
                sub.nStream = stream;
                sub.nPlayType = WND_PLAY_TYPE_WALL_LIVE;
                continue;
            }
            // Outside local editing the copy is left alone. The pane changes only when
            // OnPlayFinished brings the answer of the service.
            CVideoWallLiveParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = copy.nWndId;
            param.nSubWndId = pane;
            param.lChnId = chnId;
            param.nStream = stream;
            param.nChnKind = chn.nChnType;
            requests.push_back(param);
        }
        first = false;
        if (m_nOperateMode == OperateLocal)
            screen->SetWndInfo(copy);
    }
    // In local editing no request was gathered, and StartPlayBatch returns at once on the empty
    // list.
    StartPlayBatch(requests);
}

void WallScene::StartPlayBatch(const std::list<CVideoWallLiveParam>& listParam)
{
    if (listParam.empty())
        return;
    auto* thread = new WallBatchPlayThread(listParam);
    // The signal is emitted from the worker's RunTask, so it is queued to reach the windows on the
    // canvas's own thread.
    connect(thread, &WallBatchPlayThread::play_finished, this, &WallScene::OnPlayFinished, Qt::QueuedConnection);
    StartBatch(thread);
}

// Panes that have a channel and do not play it live play it again.
void WallScene::PlaySelected()
{
    std::list<CVideoWallLiveParam> requests;
    for (WallScreen* screen : qAsConst(Screens())) {
        CVideoWallSceneWndBean copy = screen->GetWndInfo();
        for (auto& entry : copy.mapSubWnd) {
            CVideoWallSceneSubWndInfo& sub = entry.second;
            // A stopped pane keeps its channel id and loses only its play type, which is what
            // makes it eligible here. Panes without a channel and panes already live are passed
            // over.
            if (sub.lChnId <= 0 || sub.nPlayType == WND_PLAY_TYPE_WALL_LIVE)
                continue;
            if (m_nOperateMode == OperateLocal) {
                sub.nPlayType = WND_PLAY_TYPE_WALL_LIVE;
                continue;
            }
            CVideoWallLiveParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = copy.nWndId;
            param.nSubWndId = entry.first;
            param.lChnId = sub.lChnId;
            param.nStream = sub.nStream;
            param.nChnKind = sub.nChnKind;
            // Encoder inputs need their own play type in the request; every other kind keeps the
            // default of the parameter.
            if (sub.nChnKind == kEncoderInputKind)
                param.nPlayType = WND_PLAY_TYPE_ENCODER_INPUT;
            requests.push_back(param);
        }
        if (m_nOperateMode == OperateLocal)
            screen->SetWndInfo(copy);
    }
    StartPlayBatch(requests);
}

void WallScene::StopSelected()
{
    // Gathers one stop request for each pane that plays anything, over all windows. In local
    // editing the play type is cleared in the held scene and no task is started.
    std::list<CVideoWallStopParam> requests;
    for (WallScreen* screen : qAsConst(Screens())) {
        CVideoWallSceneWndBean copy = screen->GetWndInfo();
        for (auto& entry : copy.mapSubWnd) {
            if (entry.second.nPlayType == WND_PLAY_TYPE_NONE)
                continue;
            if (m_nOperateMode == OperateLocal) {
                // The channel id stays in place, so PlaySelected can bring the pane back.
                entry.second.nPlayType = WND_PLAY_TYPE_NONE;
                continue;
            }
            CVideoWallStopParam param;
            param.lWallId = m_oWallInfo.lWallId;
            param.nWndId = copy.nWndId;
            param.nSubWndId = entry.first;
            requests.push_back(param);
        }
        if (m_nOperateMode == OperateLocal)
            screen->SetWndInfo(copy);
    }
    if (requests.empty())
        return;
    auto* thread = new WallScreenStopAllThread(requests);
    connect(thread, &WallScreenStopAllThread::stop_play_finished, this, &WallScene::OnStopPlayFinished, Qt::QueuedConnection);
    StartBatch(thread);
}

void WallScene::LockAllWindows()
{
    SetAllLocked(true);
}

void WallScene::UnlockAllWindows()
{
    SetAllLocked(false);
}

void WallScene::SetAllLocked(bool bLock)
{
    // Walks a copy of the list, so a change to the canvas's own list during SetLocked cannot upset
    // the loop.
    for (WallScreen* screen : QList<WallScreen*>(Screens())) {
        bool locked = false;
        bool canLock = false;
        screen->GetLockState(locked, canLock);
        // SetLocked takes no wanted state, so it is called only on windows whose state differs
        // from bLock. Windows that may not be locked are left as they are.
        if (canLock && locked != bLock)
            screen->SetLocked();
    }
    emit select_changed();
}

void WallScene::OnPlayFinished(CVideoWallSceneSubWndInfo oInfo, int nWndId, int nCode)
{
    // The answer arrives queued, and the window may have been closed in the meantime. It is
    // therefore looked up by id, and an answer without a window is dropped.
    for (WallScreen* screen : qAsConst(Screens()))
        if (screen->GetWndRecord().nWndId == nWndId) {
            screen->ShowSubWndResult(oInfo, nCode);
            return;
        }
}

void WallScene::OnStopPlayFinished(int nWndId, int nSubWndId)
{
    for (WallScreen* screen : qAsConst(Screens())) {
        if (screen->GetWndRecord().nWndId != nWndId)
            continue;
        // Works on a copy of the window's record: only the play type of the stopped pane changes,
        // and the window is told with code 0 as for a success.
        CVideoWallSceneWndBean copy = screen->GetWndInfo();
        auto it = copy.mapSubWnd.find(nSubWndId);
        if (it != copy.mapSubWnd.end()) {
            it->second.nPlayType = WND_PLAY_TYPE_NONE;
            screen->ShowSubWndResult(it->second, 0);
        }
        return;
    }
}

void WallScene::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    // Any kind of task may end here. The casts pick out the kinds that have something to say, and
    // the others pass through silently.
    if (auto* stop = qobject_cast<WallScreenStopAllThread*>(pThread); stop && stop->LastError() != 0)
        ShowSvcError(stop->LastError());
    // Each refused pane shows its error; the count is said once.
    if (auto* audio = qobject_cast<WallBatchOperateAudioThread*>(pThread); audio && audio->FailedCount() > 0)
        ShowNotice(MSG_KIND_ERROR, tr("Audio output failed on %1 of %2 panes: %3")
                                       .arg(audio->FailedCount())
                                       .arg(audio->Count())
                                       .arg(TxtErrCode::GetInstance()->GetErrText(audio->LastResult())));
    if (auto* sort = qobject_cast<WallScreenSortByPosThread*>(pThread)) {
        // The sort changes window records, so the scene list is rebuilt from the windows even when
        // some were refused.
        SyncSceneWnds();
        // A window the service refused keeps its old number: said once.
        if (sort->LastError() != 0)
            ShowSvcError(sort->LastError());
    }
}
