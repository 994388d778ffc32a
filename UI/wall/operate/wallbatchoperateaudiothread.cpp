/*
 * Asks the service once per listed pane to set or delete its audio output, signals each answer,
 * and signals the end even when it was stopped early.
 */
#include "wall/operate/wallbatchoperateaudiothread.h"
#include "core/svc.h"
#include "wall/wall_svc.h"

#include "SvcResult.h"

WallBatchOperateAudioThread::WallBatchOperateAudioThread(const QList<CVideoWallAudioOut>& listAudioOut, int nEnable)
    : m_lstAudioOut(listAudioOut), m_nEnable(nEnable)
{
}

int WallBatchOperateAudioThread::RunTask()
{
    CServiceManager* svc = Svc();
    int first = 0;
    for (CVideoWallAudioOut& out : m_lstAudioOut) {
        // Stopped by the session's end: the outputs left stay as they are.
        if (StopAsked())
            break;
        // Kept when there is no service, so each pane is then reported as failed.
        int code = SVC_ERR_FAILED;
        if (svc)
            code = m_nEnable == 1 ? svc->VideoWallSetSubWndAudioOut(out.lWallId, out.nWndId, out.nPaneNo, out.oAudioOut)
                                  : svc->VideoWallDeleteSubWndAudioOut(out.lWallId, out.nWndId, out.nPaneNo, out.oAudioOut);
        if (code != 0) {
            // Answers 0, 5, 7 leave m_nLastResult at 7 and m_nFailed at 2, while RunTask returns
            // 5.
            m_nLastResult = code;
            ++m_nFailed;
            if (first == 0)
                first = code;
        }
        emit audio_result(out.nWndId, out.nPaneNo, code);
    }
    emit opera_audio_finished(m_nEnable);
    return first;
}
