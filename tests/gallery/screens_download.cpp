// Gallery screens of recording download and the task window.

#include "gallery.h"
#include "testevents.h"

#include "core/service_events.h"
#include "shared/recordcut.h"
#include "download/recorddownload.h"
#include "download/multidownloadwindow.h"
#include "download/taskwindow.h"
#include "widgets/customdatetimeedit.h"

#include "SvcEvents.h"

#include <list>

#include <QtCore/QDateTime>

namespace {

// A download as the service raises it.
void ReportDownload(TaskWindow* pWindow, const CDownloadTaskBean& task)
{
    CDownloadTaskBean payload = task;
    CEventBean raw(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&payload), 1);
    Q_UNUSED(pWindow); // every task receiver hears it
    TestEvents::Raise(EVENT_GROUP_TASK, raw);
}

CDownloadTaskBean GalleryTask(int nId, int nState, int nProgress, N_TIME_T nStart)
{
    CDownloadTaskBean task;
    // The session user's: the window lists no other user's downloads.
    CUserBean user;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0)
        task.lUserId = user.lUserId;
    task.nTaskId = nId;
    task.lChnId = static_cast<CHN_ID>((1LL << 32) | nId);
    task.nStartTime = nStart;
    task.nEndTime = nStart + 600;
    task.nState = nState;
    task.nProgress = nProgress;
    task.strFolder = QStringLiteral("/home/operator/Download");
    const QString stamp = QDateTime::fromSecsSinceEpoch(nStart).toString(QStringLiteral("yyyyMMddHHmmss"));
    task.strFileName = QStringLiteral("A-Cam 0%1_%2_%3.mp4").arg(nId).arg(stamp, stamp);
    return task;
}

} // namespace

// Three downloads: one being written, one waiting behind it, one finished.
GALLERY_SCREEN(task_window)
{
    auto* tasks = new TaskWindow(nullptr);
    const N_TIME_T morning = static_cast<N_TIME_T>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)).toSecsSinceEpoch());
    for (int i = 1; i <= 3; ++i)
        ReportDownload(tasks, GalleryTask(i, 3, 0, morning + i * 3600));
    ReportDownload(tasks, GalleryTask(1, 1, 100, morning + 3600));
    ReportDownload(tasks, GalleryTask(2, 0, 64, morning + 7200));
    tasks->move(260, 170);
    return GalleryShot(tasks);
}

// The batch configuration page with a task that still runs on one device.
GALLERY_SCREEN(task_window_batch)
{
    auto* tasks = new TaskWindow(nullptr);
    std::list<long long> devices{1, 2, 3};
    CEventBean started(72, 7, reinterpret_cast<long long>(&devices), 2);
    TestEvents::Raise(EVENT_GROUP_TASK, started);
    CNewSubRecplanBean ok;
    ok.nBatchId = 7;
    ok.lDevId = devices.front();
    CEventBean result(72, 7, reinterpret_cast<long long>(&ok), 3);
    TestEvents::Raise(EVENT_GROUP_TASK, result);
    Gallery::Settle(50);
    tasks->ShowTab(2);
    tasks->move(260, 170);
    return GalleryShot(tasks);
}

// The multi-channel download window after a search of two cameras over a morning hour of yesterday.
GALLERY_SCREEN(multi_download_window)
{
    auto* window = new MultiDownloadWindow(nullptr);
    const QDate day = QDate::currentDate().addDays(-1);
    window->StartEdit()->setDateTime(QDateTime(day, QTime(9, 0)));
    window->EndEdit()->setDateTime(QDateTime(day, QTime(9, 40)));
    CSearchRecordInfo info;
    info.listChnId = {static_cast<CHN_ID>((1LL << 32) | 1), static_cast<CHN_ID>((1LL << 32) | 2)};
    info.nRecordSrc = 2;
    info.nBeginTime = static_cast<N_TIME_T>(QDateTime(day, QTime(9, 0)).toSecsSinceEpoch());
    info.nEndTime = static_cast<N_TIME_T>(QDateTime(day, QTime(9, 40)).toSecsSinceEpoch());
    window->StartSearch(info);
    Gallery::SettleUntil([window] { return !window->IsSearching(); });
    window->move(60, 40);
    return GalleryShot(window);
}

// The playback page's download dialog over a day of three recordings.
GALLERY_SCREEN(record_download)
{
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 1);
    const N_TIME_T morning = static_cast<N_TIME_T>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)).toSecsSinceEpoch());
    DownloadRecordMap records;
    for (int i = 0; i < 3; ++i) {
        CRecordBean r;
        r.lChnId = camera;
        r.nBeginTime = morning + i * 5400;
        r.nEndTime = r.nBeginTime + 3600;
        r.nRecordSrc = RECORD_SRC_DEVICE;
        r.nRecordType = i == 1 ? 2 : 0;
        records[camera][RECORD_SRC_DEVICE].push_back(r);
    }
    CRecordBean pane;
    pane.lChnId = camera;
    pane.nBeginTime = morning - 9 * 3600;
    pane.nEndTime = pane.nBeginTime + 86399;
    auto* dialog = new RecordDownload(records, pane, {}, {}, 0, Gallery::Host());
    dialog->SetRowChecked(RecordDownload::PAGE_FILE, 0, true);
    return GalleryShot(dialog);
}

GALLERY_SCREEN(record_clip)
{
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 3);
    // 18 May 2024, 09:00 to 09:05 UTC.
    return GalleryShot(new RecordCut(camera, 1716022800, 1716023100, 1, 0, Gallery::Host()));
}
