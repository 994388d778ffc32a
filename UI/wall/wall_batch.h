#pragma once
// Batches of decoding requests a wall canvas sends at once (channels spread
// over windows, Start All Decoding, Stop All Decoding), run on a task thread
// of the canvas. Each request's result goes back to the GUI thread as a
// queued signal, in request order.

#include "framework/waitingdlg.h"

#include "Beans.h"

#include <list>

class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const std::list<CVideoWallLiveParam>& listParam) : m_listParam(listParam) {}

signals:
    // Every request, whatever its code: the pane's record, its window, the code.
    void play_finished(CVideoWallSceneSubWndInfo oInfo, int nWndId, int nCode);

protected:
    int RunTask() override;

private:
    std::list<CVideoWallLiveParam> m_listParam;
};

class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallScreenStopAllThread(const std::list<CVideoWallStopParam>& listParam) : m_listParam(listParam) {}

    // The code of the last request refused; read once the task ended.
    int LastError() const { return m_nLastError; }

signals:
    // A request that succeeded: its window and pane.
    void stop_play_finished(int nWndId, int nSubWndId);

protected:
    int RunTask() override;

private:
    std::list<CVideoWallStopParam> m_listParam;
    int m_nLastError = 0;
};
