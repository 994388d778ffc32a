#pragma once
// Batches of decoding requests a wall canvas sends at once (channels spread
// over windows, Start All Decoding, Stop All Decoding), run on a task thread
// of the canvas. Each request's result goes back to the GUI thread as a
// queued signal, in request order.

#include "framework/waitingdlg.h"

#include "beans/Wall.h"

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

// Saves windows' new numbers. Numbers are unique on a wall, so every window
// first moves to a free number above all others, then takes its new one; a
// window whose new number is refused goes back to its old one.
class WallScreenSortByPosThread : public TaskThread
{
    Q_OBJECT
public:
    // listWnd: the records with their new numbers; listOldNo: their numbers
    // now, in the same order; nFirstFree: above every number of the scene.
    WallScreenSortByPosThread(WALL_ID lWallId, const std::list<CVideoWallSceneWndBean>& listWnd, const std::list<int>& listOldNo,
                              int nFirstFree)
        : m_lWallId(lWallId), m_listWnd(listWnd), m_listOldNo(listOldNo), m_nFirstFree(nFirstFree)
    {
    }

    // The code of the last window refused; read once the task ended.
    int LastError() const { return m_nLastError; }

signals:
    // A window saved, as it now stands.
    void edit_finished(const CVideoWallSceneWndInfo& oBean);

protected:
    int RunTask() override;

private:
    WALL_ID m_lWallId;
    std::list<CVideoWallSceneWndBean> m_listWnd;
    std::list<int> m_listOldNo;
    int m_nFirstFree;
    int m_nLastError = 0;
};
