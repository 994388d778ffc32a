#pragma once
// One recording download as the task window keeps it: the service's task
// record, the name of its channel and its start and end as shown, taken once
// when the task is listed (painting a row asks the service nothing).
// Plus the window's rules over its lists, as pure functions.

#include "beans/Av.h"

#include <QtCore/QList>
#include <QtCore/QString>

struct DownloadTaskItem
{
    CDownloadTaskBean task;
    QString strChnName;
    QString strStartTime;
    QString strEndTime;
};

enum DownloadTaskState
{
    DOWNLOAD_STATE_RUNNING = 0,
    DOWNLOAD_STATE_DONE = 1,
    DOWNLOAD_STATE_STOPPED = 2,
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORDING = 4,
    DOWNLOAD_STATE_FAILED = 5, // the service's code in nReserved1
};

namespace DownloadTaskRules {

// The state list a task appears under: a failed download is listed with the
// stopped ones (it can be resumed from there); no recording is listed nowhere.
inline int ListState(int nState) { return nState == DOWNLOAD_STATE_FAILED ? DOWNLOAD_STATE_STOPPED : nState; }
inline bool IsActive(int nState) { return nState == DOWNLOAD_STATE_RUNNING || nState == DOWNLOAD_STATE_WAITING; }

struct Counts
{
    int nRunning = 0;
    int nWaiting = 0;
    int nStopped = 0;
    int nDone = 0;
};

inline Counts Count(const QList<DownloadTaskItem>& list)
{
    Counts c;
    for (const DownloadTaskItem& item : list) {
        switch (ListState(item.task.nState)) {
        case DOWNLOAD_STATE_RUNNING: ++c.nRunning; break;
        case DOWNLOAD_STATE_WAITING: ++c.nWaiting; break;
        case DOWNLOAD_STATE_STOPPED: ++c.nStopped; break;
        case DOWNLOAD_STATE_DONE: ++c.nDone; break;
        default: break;
        }
    }
    return c;
}

// The entries of the list the chosen state shows, in list order.
inline QList<DownloadTaskItem> Shown(const QList<DownloadTaskItem>& list, int nChosen)
{
    QList<DownloadTaskItem> shown;
    for (const DownloadTaskItem& item : list)
        if (ListState(item.task.nState) == nChosen)
            shown.append(item);
    return shown;
}

// Keeps the list within nMax entries by dropping the oldest tasks that have
// ended (completed, no recording); the ids dropped, for the service to forget
// them too. Running, waiting, stopped and failed tasks are never dropped.
inline QList<int> Bound(QList<DownloadTaskItem>& list, int nMax)
{
    QList<int> dropped;
    for (int i = list.size() - 1; i >= 0 && list.size() > nMax; --i) {
        const int state = list.at(i).task.nState;
        if (state == DOWNLOAD_STATE_DONE || state == DOWNLOAD_STATE_NO_RECORDING) {
            dropped.append(list.at(i).task.nTaskId);
            list.removeAt(i);
        }
    }
    return dropped;
}

} // namespace DownloadTaskRules
