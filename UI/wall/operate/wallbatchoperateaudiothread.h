#pragma once
// Re-routes (1) or removes (0) the audio output of a list of wall panes on
// a task thread of the canvas. Every pane is asked, whatever became of the
// ones before it, and each answer goes back to the GUI thread: a wall whose
// panes half changed is never left unexplained.

#include "framework/waitingdlg.h"

#include "beans/Wall.h"

#include <QtCore/QList>

class WallBatchOperateAudioThread : public TaskThread
{
    Q_OBJECT
public:
    WallBatchOperateAudioThread(const QList<CVideoWallAudioOut>& listAudioOut, int nEnable);

    int Enable() const { return m_nEnable; }
    // Read once the task ended: the last refusal's code (0: none) and how
    // many panes were refused.
    int LastResult() const { return m_nLastResult; }
    int FailedCount() const { return m_nFailed; }
    int Count() const { return m_lstAudioOut.size(); }

signals:
    // One per pane, in list order, whatever its code.
    void audio_result(int nWndId, int nPaneNo, int nCode);
    // Once at the end, with the on / off flag.
    void opera_audio_finished(int nEnable);

protected:
    // 0, or the first refusal's code.
    int RunTask() override;

private:
    QList<CVideoWallAudioOut> m_lstAudioOut;
    int m_nEnable = 0;
    int m_nLastResult = 0;
    int m_nFailed = 0;
};
