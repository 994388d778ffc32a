// Gallery screens of recording download and the task window.

#include "gallery.h"

#include "download/recordcut.h"
#include "download/recorddownload.h"
#include "download/taskwindow.h"

#include <QtCore/QDateTime>

GALLERY_SCREEN(task_window)
{
    auto* tasks = new TaskWindow(nullptr);
    // One download being written, one finished.
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 1);
    const N_TIME_T morning = static_cast<N_TIME_T>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)).toSecsSinceEpoch());
    for (int i = 0; i < 2; ++i) {
        auto* task = new CDownloadTaskBean;
        task->nTaskId = i + 1;
        task->lChnId = camera;
        task->nStartTime = morning + i * 3600;
        task->nEndTime = task->nStartTime + 600;
        task->nState = i == 0 ? 1 : 0;
        task->nProgress = i == 0 ? 100 : 40;
        if (i == 0) {
            task->strFolder = QStringLiteral("/home/operator/Download");
            task->strFileName = QStringLiteral("A-Cam 01_20261214090000_20261214091000.mp4");
        }
        emit tasks->download_reported(task);
    }
    tasks->move(260, 170);
    return GalleryShot(tasks);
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
