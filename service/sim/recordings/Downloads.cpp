// Recording downloads (see Downloads.h). Requests are checked and queued on
// the caller's thread; the frames are drawn and written on the worker.
#include "Downloads.h"
#include "../archive/RecordArchive.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../config/ConfigCodec.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/OpLog.h"
#include "../core/Paths.h"
#include "../core/Store.h"
#include "../media/CutFile.h"
#include "../media/LocalRecord.h"
#include "../media/MediaEngine.h"
#include "../media/MediaOps.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace Svc {
namespace Downloads {
namespace {

const int kStateRunning = 0;
const int kStateDone = 1;
const int kStateStopped = 2;
const int kStateWaiting = 3;
const int kStateNoRecording = 4;
const int kStateFailed = 5;
const int kKindDownload = 1;
const int kMaxKeptTasks = 5000;
const int kFrameStepMs = 1000 / kFramesPerSecond;

// Frames written per second of wall time at the normal and high speeds; the
// top speed is not held back.
int FramesPerWallSecond(int nSpeed)
{
    switch (nSpeed) {
    case DOWNLOAD_SPEED_NORMAL: return 200;
    case DOWNLOAD_SPEED_HIGH: return 800;
    default: return 0;
    }
}

struct DownloadTask
{
    // Its user is bean.lUserId: only that user's sessions hear of it or act on it.
    CDownloadTaskBean bean;
    // Taken back from an earlier run of the service (and not started again since).
    bool bInterrupted = false;
    // Listed again to each task window of its user once per session
    // (generation, and the windows told).
    unsigned long long nReportedGeneration = 0;
    std::set<const void*> reportedTo;
    int nSrc = 0;
    int nType = 0;
    int nSpeed = 0;
    unsigned long long nSession = 0;
    bool bStop = false;
    // Where and as what the file is written: the settings when it was asked for.
    QString strFolderSetting;
    int nFormat = 0;
    long long nBytes = 0;
    int nBitsPerSecond = 0; // what the speed query answers
    // Where a stopped download goes on when restarted (seconds; 0: from its
    // start): what it wrote before is kept as a file named by what it holds.
    long long nResumeFrom = 0;
    // The part file being written, while it runs.
    QString strPart;
};

struct DownloadQueue
{
    std::mutex mutex;
    std::condition_variable wake;
    std::map<int, std::shared_ptr<DownloadTask>> tasks;
    std::deque<int> waiting;
    std::thread worker;
    bool bStopping = false;
    int nNextId = 1;
};

DownloadQueue& Q()
{
    static auto* q = new DownloadQueue;
    return *q;
}

// Tasks whose entry a full disk kept from going: they go with the next
// write of the queue that finds room, so that a later run does not list a
// failed or completed download as stopped. The mutex is held across those
// writes, so that a pending removal never takes the entry of a task kept
// again meanwhile (a failed one started again).
struct PendingRemovals
{
    std::mutex mutex;
    std::set<int> ids;
};

PendingRemovals& Pending()
{
    static auto* p = new PendingRemovals;
    return *p;
}

// In the open transaction.
bool RemoveEntries(sqlite3* db, const std::set<int>& ids)
{
    for (int id : ids) {
        Stmt st(db, "DELETE FROM download_queue WHERE id=?1");
        st.Bind(1, static_cast<long long>(id));
        if (!st.Exec())
            return false;
    }
    return true;
}

// A task is kept in the store from its request until it completes, fails or
// is cleared: a stopped one stays listed (stopped, with its progress) across
// runs, and one that a killed run left queued or running comes back stopped
// with what it had written. Called without the queue's lock.
void KeepQueued(const DownloadTask& task)
{
    const QString file = task.bean.strFileName.isEmpty() ? QString() : task.bean.strFolder + QLatin1Char('/') + task.bean.strFileName;
    PendingRemovals& pending = Pending();
    std::lock_guard<std::mutex> lock(pending.mutex);
    pending.ids.erase(task.bean.nTaskId);
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "INSERT OR REPLACE INTO download_queue(id, user_id, chn_id, src, type, speed, begin_time, end_time, folder,"
                    " format, state, progress, resume_from, part, file) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13,"
                    " ?14, ?15)");
        // clang-format off
        st.Bind(1, static_cast<long long>(task.bean.nTaskId)).Bind(2, task.bean.lUserId).Bind(3, static_cast<long long>(task.bean.lChnId))
            .Bind(4, task.nSrc).Bind(5, task.nType).Bind(6, task.nSpeed).Bind(7, static_cast<long long>(task.bean.nStartTime))
            .Bind(8, static_cast<long long>(task.bean.nEndTime)).Bind(9, task.strFolderSetting).Bind(10, task.nFormat)
            .Bind(11, task.bean.nState).Bind(12, task.bean.nProgress).Bind(13, task.nResumeFrom).Bind(14, task.strPart).Bind(15, file);
        // clang-format on
        return st.Exec() && RemoveEntries(db, pending.ids) ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == 0)
        pending.ids.clear();
}

// The part file a running task writes, so that a kill leaves it findable.
void KeepPart(int nTaskId, const QString& strPart)
{
    Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "UPDATE download_queue SET state=0, part=?2 WHERE id=?1");
        st.Bind(1, static_cast<long long>(nTaskId)).Bind(2, strPart);
        return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    });
}

// Removes the task's entry (none: only those pending).
void ForgetQueued(int nTaskId = 0)
{
    PendingRemovals& pending = Pending();
    std::lock_guard<std::mutex> lock(pending.mutex);
    if (nTaskId > 0)
        pending.ids.insert(nTaskId);
    if (pending.ids.empty())
        return;
    if (Store::Instance().Write([&](sqlite3* db) -> int { return RemoveEntries(db, pending.ids) ? 0 : int(SVC_ERR_DB_OPERATION_FAILED); }) == 0)
        pending.ids.clear();
    else
        SVC_LOG(3, QStringLiteral("Ended downloads kept in the store until there is room [%1]").arg(pending.ids.size()));
}

// Whether the session open now is one of the task's user: another user's
// session neither hears of the task nor acts on it.
bool OwnedBySession(const DownloadTask& task)
{
    return Service::Instance().LoggedIn() && Service::Instance().User().lUserId == task.bean.lUserId;
}

// 0 for a task of the session's user, 2025 for another user's.
int CheckOwner(const DownloadTask& task)
{
    if (OwnedBySession(task))
        return 0;
    SVC_LOG(3, QStringLiteral("Download [%1] is another user's").arg(task.bean.nTaskId));
    return SVC_ERR_NO_DEVICE_PERMISSION;
}

// Reports the task as it stands (to one observer when given) while a
// session of its user is open; the copy lives until the last observer returned.
void ReportTask(const DownloadTask& task, IObserver<CEventBean>* pOnly = nullptr)
{
    if (!OwnedBySession(task))
        return;
    auto payload = std::make_shared<CDownloadTaskBean>(task.bean);
    const CEventBean event(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(payload.get()), kKindDownload);
    if (pOnly)
        Service::Instance().Events().PostTo(EVENT_GROUP_TASK, pOnly, event, {}, payload);
    else
        Service::Instance().Events().Post(EVENT_GROUP_TASK, event, {}, payload);
}

// What the worker tells of a run. A run whose session has ended is told
// of only when its user is back, as a task listed again (the task window
// of that session lists it so), never as if the new session had started it.
void ReportRun(DownloadTask task)
{
    if (Service::Instance().SessionGeneration() != task.nSession && task.bean.nReserved8 == 0)
        task.bean.nReserved8 = DOWNLOAD_TASK_LISTED_AGAIN;
    ReportTask(task);
}

// Under the queue's lock: sets the state and returns a copy to report.
DownloadTask SetState(DownloadTask& task, int nState, int nCode = 0)
{
    task.bean.nState = nState;
    task.bean.nReserved1 = nCode;
    if (nState == kStateDone)
        task.bean.nProgress = 100;
    return task;
}

bool DownloadTypeMatches(int nAsked, int nType)
{
    switch (nAsked) {
    case RECORD_TYPE_ALL: return nType != Rec::TypeSmart;
    case RECORD_TYPE_EVENT_1: return nType >= Rec::TypeAlarm && nType <= Rec::TypeAudio;
    default: return nType == nAsked;
    }
}

bool IsDownloadType(int nType)
{
    return (nType >= 0 && nType <= RECORD_TYPE_SMART) || (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ALL);
}

// The recorded seconds of the request, as spans in time order that do not
// touch; the archive's failure in pRc.
std::vector<Rec::Span> RecordedSpans(long long nChnId, int nSrc, int nType, long long nBegin, long long nEnd, int* pRc)
{
    Rec::Archive archive;
    if (const int rc = Rec::LoadArchive(archive)) {
        *pRc = rc;
        return {};
    }
    std::vector<Rec::Piece> pieces;
    if (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ANALYTICS_LAST) {
        for (const Rec::Piece& p : Rec::AnalyticsOfDay(archive, nChnId, nSrc, nBegin, nEnd))
            if (nType == RECORD_TYPE_ANALYTICS_FIRST || p.type == nType)
                pieces.push_back(p);
    } else {
        const bool smart = nType == RECORD_TYPE_SMART;
        for (const Rec::Piece& p : Rec::Available(archive, nChnId, nSrc, nBegin, nEnd, smart))
            if (smart || DownloadTypeMatches(nType, p.type))
                pieces.push_back(p);
    }
    *pRc = archive.nFailed;
    std::vector<Rec::Span> spans;
    for (const Rec::Piece& p : pieces) {
        const long long b = std::max(p.begin, nBegin);
        const long long e = std::min(p.end, nEnd);
        if (b <= e)
            spans.push_back({b, e});
    }
    std::sort(spans.begin(), spans.end(), [](const Rec::Span& a, const Rec::Span& b) { return a.begin < b.begin; });
    std::vector<Rec::Span> merged;
    for (const Rec::Span& s : spans) {
        if (!merged.empty() && s.begin <= merged.back().end + 1)
            merged.back().end = std::max(merged.back().end, s.end);
        else
            merged.push_back(s);
    }
    return merged;
}

// Whether the task is to stop; waits out the pacing of its speed meanwhile.
bool ShouldStop(const std::shared_ptr<DownloadTask>& task, std::chrono::steady_clock::time_point until)
{
    DownloadQueue& q = Q();
    std::unique_lock<std::mutex> lock(q.mutex);
    auto stop = [&] {
        return q.bStopping || task->bStop || Service::Instance().SessionGeneration() != task->nSession;
    };
    q.wake.wait_until(lock, until, stop);
    return stop();
}

// Frames written for the spans.
long long FramesOf(const std::vector<Rec::Span>& spans)
{
    long long n = 0;
    for (const Rec::Span& s : spans)
        n += (s.end - s.begin + 1) * kFramesPerSecond;
    return n;
}

// The spans from nFrom on.
std::vector<Rec::Span> SpansFrom(const std::vector<Rec::Span>& all, long long nFrom)
{
    std::vector<Rec::Span> out;
    for (const Rec::Span& s : all)
        if (s.end >= nFrom)
            out.push_back({std::max(s.begin, nFrom), s.end});
    return out;
}

// The recording second of the frame with that index in the spans' file
// (past the last one: the second after the spans).
long long SecondOfFrame(const std::vector<Rec::Span>& spans, long long nFrame)
{
    for (const Rec::Span& s : spans) {
        const long long frames = (s.end - s.begin + 1) * kFramesPerSecond;
        if (nFrame < frames)
            return s.begin + nFrame / kFramesPerSecond;
        nFrame -= frames;
    }
    return spans.empty() ? 0 : spans.back().end + 1;
}

// "<channel>_<from>_<to>": the recording a file holds, in the times the user reads.
QString FileBase(long long lChnId, const QString& strChnName, int nSrc, long long nFrom, long long nTo)
{
    const QString format = QStringLiteral("yyyyMMddHHmmss");
    return Media::SafeFileName(strChnName) + QLatin1Char('_') + Rec::ShownTime(lChnId, nFrom, nSrc).toString(format) + QLatin1Char('_')
           + Rec::ShownTime(lChnId, nTo, nSrc).toString(format);
}

QString Suffix(int nFormat) { return nFormat == 1 ? QStringLiteral(".ts") : QStringLiteral(".mp4"); }

int Percent(long long nDone, long long nTotal)
{
    // 100 only once the file is in place.
    return static_cast<int>(std::min<long long>(99, nDone * 100 / std::max<long long>(1, nTotal)));
}

class TaskWriter
{
public:
    // nFrom: the first second asked for (later than the task's start when it
    // goes on after a stop); nBefore and nTotal: the frames of the task
    // written before nFrom, and in all.
    TaskWriter(std::shared_ptr<DownloadTask> task, long long nFrom, long long nBefore, long long nTotal, int nProgress)
        : m_task(std::move(task)), m_nFrom(nFrom), m_nBefore(nBefore), m_nTotal(nTotal), m_nFloor(nProgress)
    {
    }

    // 0 when the file is complete and in place under strFinal; -1 when the
    // task was stopped (what it wrote is then under strFinal, named by the
    // span it holds, and the task goes on from where it stopped); otherwise
    // the failure's code. Nothing is left under a final name unless it is 0 or -1.
    int Run(const std::vector<Rec::Span>& spans, QString& strFinal);

private:
    int Prepare(QString& strFinal, Media::ChannelMedia& chn, const Media::StreamSpec*& stream);
    void Progress(long long nDone, int& nLastPercent);

    std::shared_ptr<DownloadTask> m_task;
    Media::LocalRecordWriter m_writer;
    long long m_nFirstMs = 0;
    long long m_nFrom = 0;
    long long m_nBefore = 0;
    long long m_nTotal = 0;
    // The progress it had: a restart writes the stop's last second again,
    // and the row does not step back for it.
    int m_nFloor = 0;
};

int TaskWriter::Prepare(QString& strFinal, Media::ChannelMedia& chn, const Media::StreamSpec*& stream)
{
    if (const int rc = Media::LoadChannel(m_task->bean.lChnId, chn))
        return rc;
    chn.nStampSrc = m_task->nSrc; // the pictures show the recorded time
    stream = chn.Stream(0);       // the stream playback shows the recording as
    const QString folder = Media::CheckedFolder(m_task->strFolderSetting, DataDir() + QStringLiteral("Download/"));
    if (folder.isEmpty()) {
        SVC_LOG(4, QStringLiteral("Download folder unusable [%1]").arg(m_task->strFolderSetting));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    strFinal = Media::UniqueFile(folder, FileBase(chn.lChnId, chn.strName, m_task->nSrc, m_nFrom, m_task->bean.nEndTime),
                                 Suffix(m_task->nFormat));
    if (strFinal.isEmpty())
        return SVC_ERR_FILE_WRITE_FAILED;
    {
        // The row shows where the file goes while it is written.
        const QFileInfo info(strFinal);
        std::lock_guard<std::mutex> lock(Q().mutex);
        m_task->bean.strFolder = info.absolutePath();
        m_task->bean.strFileName = info.fileName();
        m_task->strPart = strFinal + QStringLiteral(".part");
    }
    KeepPart(m_task->bean.nTaskId, strFinal + QStringLiteral(".part"));
    const int width = std::min(stream && stream->nWidth > 0 ? stream->nWidth : 704, kMaxFrameWidth);
    const int height = stream && stream->nWidth > 0 ? stream->nHeight * width / stream->nWidth : 576 * width / 704;
    // The picture's caption tells what the file holds (one truth with the
    // file's size and rate), not the camera's full stream.
    for (Media::StreamSpec& s : chn.streams)
        if (stream && s.nType == stream->nType) {
            s.nWidth = width;
            s.nHeight = height;
            s.nFps = kFramesPerSecond;
        }
    const QJsonObject header{{QStringLiteral("channel"), QString::number(chn.lChnId)},
                             {QStringLiteral("name"), chn.strName},
                             {QStringLiteral("stream"), stream ? stream->nType : 0},
                             {QStringLiteral("width"), width},
                             {QStringLiteral("height"), height},
                             {QStringLiteral("fps"), kFramesPerSecond},
                             {QStringLiteral("kbps"), stream ? stream->nKbps : 0},
                             {QStringLiteral("start"), QString::number(m_nFirstMs)}};
    if (const int rc = m_writer.Open(strFinal, header))
        return rc;
    // The codec is the file's, whatever the camera streams in.
    for (Media::StreamSpec& s : chn.streams)
        if (stream && s.nType == stream->nType)
            s.strCodec = m_writer.Codec();
    return 0;
}

void TaskWriter::Progress(long long nDone, int& nLastPercent)
{
    const int percent = std::max(m_nFloor, Percent(m_nBefore + nDone, m_nTotal));
    if (percent == nLastPercent)
        return;
    nLastPercent = percent;
    DownloadTask copy;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        m_task->bean.nProgress = percent;
        m_task->nBytes = m_writer.BytesWritten();
        copy = *m_task;
    }
    ReportRun(copy);
}

int TaskWriter::Run(const std::vector<Rec::Span>& spans, QString& strFinal)
{
    Media::ChannelMedia chn;
    const Media::StreamSpec* stream = nullptr;
    m_nFirstMs = spans.empty() ? m_nFrom * 1000LL : spans.front().begin * 1000;
    if (const int rc = Prepare(strFinal, chn, stream)) {
        m_writer.Abort();
        return rc;
    }
    const QSize size(m_writer.Width(), m_writer.Height());
    const int nStream = stream ? stream->nType : 0;
    const int perSecond = FramesPerWallSecond(m_task->nSpeed);
    const auto started = std::chrono::steady_clock::now();
    long long done = 0;
    int lastPercent = -1;
    int rc = 0;
    long long stoppedAt = 0;
    // Spans follow each other in the file: a gap in the recordings is not
    // played as a still picture.
    long long fileMs = spans.empty() ? 0 : spans.front().begin * 1000;
    for (const Rec::Span& s : spans) {
        for (long long ms = s.begin * 1000; ms <= s.end * 1000 + 999 && rc == 0; ms += kFrameStepMs, fileMs += kFrameStepMs) {
            auto due = started;
            if (perSecond > 0)
                due += std::chrono::milliseconds(done * 1000 / perSecond);
            if (ShouldStop(m_task, due)) {
                // Stopped by its user, the end of the session or of the
                // service: the same, what was written is kept.
                rc = -1;
                stoppedAt = ms / 1000;
            } else if (!m_writer.Append(fileMs, Media::RenderFrame(chn, nStream, ms, size, QStringLiteral("PLAYBACK"))))
                rc = m_writer.Error() ? m_writer.Error() : SVC_ERR_FILE_WRITE_FAILED;
            else
                Progress(++done, lastPercent);
            const long long elapsedMs = std::max<long long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                   std::chrono::steady_clock::now() - started)
                                                                   .count());
            std::lock_guard<std::mutex> lock(Q().mutex);
            m_task->nBitsPerSecond = static_cast<int>(std::min<long long>(INT_MAX, m_writer.BytesWritten() * 8 * 1000 / elapsedMs));
        }
        if (rc)
            break;
    }
    if (rc == -1 && done > 0 && stoppedAt > m_nFrom) {
        // The file is named by the span it holds, never by the whole request;
        // a restart goes on from where it stopped into another file.
        const QString folder = QFileInfo(strFinal).absolutePath() + QLatin1Char('/');
        const QString held = Media::UniqueFile(folder, FileBase(chn.lChnId, chn.strName, m_task->nSrc, m_nFrom, stoppedAt),
                                               Suffix(m_task->nFormat));
        strFinal = held.isEmpty() ? QString() : m_writer.CloseAs(held);
        std::lock_guard<std::mutex> lock(Q().mutex);
        // When it cannot be finished, a restart writes that span again.
        m_task->nResumeFrom = strFinal.isEmpty() ? m_nFrom : stoppedAt;
        m_task->strPart.clear();
        return rc;
    }
    if (rc) {
        m_writer.Abort();
        strFinal.clear();
        std::lock_guard<std::mutex> lock(Q().mutex);
        m_task->strPart.clear();
        return rc;
    }
    strFinal = m_writer.Close();
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        m_task->strPart.clear();
    }
    if (strFinal.isEmpty())
        return m_writer.Error() ? m_writer.Error() : SVC_ERR_FILE_WRITE_FAILED;
    return 0;
}

void RunTask(const std::shared_ptr<DownloadTask>& task)
{
    DownloadTask copy;
    bool sessionOver = false;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        // Still waiting when its session ended: it never runs in the next one.
        sessionOver = Service::Instance().SessionGeneration() != task->nSession;
        copy = SetState(*task, sessionOver ? kStateStopped : kStateRunning);
    }
    if (sessionOver) {
        KeepQueued(copy);
        ReportRun(copy);
        return;
    }
    ReportRun(copy);
    int rc = 0;
    long long from = task->bean.nStartTime;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        from = std::max(from, task->nResumeFrom);
    }
    // The asked end is where the file ends: its last whole second is the one before.
    const std::vector<Rec::Span> all = RecordedSpans(task->bean.lChnId, task->nSrc, task->nType, task->bean.nStartTime,
                                                     task->bean.nEndTime - 1LL, &rc);
    const std::vector<Rec::Span> spans = SpansFrom(all, from);
    const long long total = FramesOf(all);
    const long long before = total - FramesOf(spans);
    bool ended = false;
    if (rc == 0 && all.empty()) {
        std::lock_guard<std::mutex> lock(Q().mutex);
        copy = SetState(*task, kStateNoRecording);
        ended = true;
    } else if (rc == 0 && spans.empty()) {
        // Everything was written before it stopped: the files are there.
        std::lock_guard<std::mutex> lock(Q().mutex);
        copy = SetState(*task, kStateDone);
        ended = true;
    } else {
        QString path;
        if (rc == 0)
            rc = TaskWriter(task, from, before, total, from > task->bean.nStartTime ? copy.bean.nProgress : 0).Run(spans, path);
        std::lock_guard<std::mutex> lock(Q().mutex);
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            task->bean.strFolder = info.absolutePath();
            task->bean.strFileName = info.fileName();
        }
        if (rc == 0) {
            copy = SetState(*task, kStateDone);
            ended = true;
        } else {
            copy = SetState(*task, rc < 0 ? kStateStopped : kStateFailed, rc < 0 ? 0 : rc);
            ended = rc > 0;
        }
    }
    SVC_LOG(2, QStringLiteral("Download [%1] of [%2] %3..%4 ended in state [%5] [%6]")
                   .arg(copy.bean.nTaskId)
                   .arg(copy.bean.lChnId)
                   .arg(copy.bean.nStartTime)
                   .arg(copy.bean.nEndTime)
                   .arg(copy.bean.nState)
                   .arg(copy.bean.nReserved1));
    // A stopped one stays in the store, to be listed and resumed after a restart too.
    if (ended)
        ForgetQueued(copy.bean.nTaskId);
    else
        KeepQueued(copy);
    ReportRun(copy);
}

void WorkerLoop()
{
    DownloadQueue& q = Q();
    for (;;) {
        std::shared_ptr<DownloadTask> task;
        {
            std::unique_lock<std::mutex> lock(q.mutex);
            q.wake.wait(lock, [&] { return q.bStopping || !q.waiting.empty(); });
            if (q.bStopping)
                return;
            const int id = q.waiting.front();
            q.waiting.pop_front();
            auto it = q.tasks.find(id);
            if (it == q.tasks.end())
                continue;
            task = it->second;
        }
        RunTask(task);
    }
}

// Under the queue's lock.
void StartWorker(DownloadQueue& q)
{
    if (q.worker.joinable())
        return;
    q.bStopping = false;
    q.worker = std::thread(WorkerLoop);
}

// Under the queue's lock: ended tasks nobody cleared are forgotten, oldest
// first, so that a long-running service does not keep every download ever made.
std::vector<int> ForgetOldestEnded(DownloadQueue& q)
{
    std::vector<int> forgotten;
    for (auto it = q.tasks.begin(); q.tasks.size() >= static_cast<size_t>(kMaxKeptTasks) && it != q.tasks.end();) {
        const int state = it->second->bean.nState;
        if (state != kStateRunning && state != kStateWaiting) {
            forgotten.push_back(it->first);
            it = q.tasks.erase(it);
        } else {
            ++it;
        }
    }
    return forgotten;
}

int CheckDownloadSource(int nSrc)
{
    if (nSrc == Rec::SrcLocal)
        return SVC_ERR_NOT_SUPPORTED; // local recordings are files here already
    return Rec::IsArchiveSource(nSrc) ? 0 : SVC_ERR_INVALID_PARAMETER;
}

} // namespace

void Shutdown()
{
    DownloadQueue& q = Q();
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.bStopping = true;
        q.waiting.clear();
        q.tasks.clear();
        worker = std::move(q.worker);
    }
    q.wake.notify_all();
    // The running one stops as on a user's stop (what it wrote is kept as a
    // file) and stays in the store with the waiting ones: the next run lists
    // them all as stopped.
    if (worker.joinable())
        worker.join();
    ForgetQueued(); // ended ones a full disk kept, if there is room now
}

namespace {

// A part file a killed run was writing: cut to what plays, named by the
// span it holds, and the task goes on after it.
void FinishCutDownload(DownloadTask& task, const QString& strPart)
{
    int rc = 0;
    const std::vector<Rec::Span> all = RecordedSpans(task.bean.lChnId, task.nSrc, task.nType, task.bean.nStartTime,
                                                     task.bean.nEndTime - 1LL, &rc);
    const long long from = std::max<long long>(task.bean.nStartTime, task.nResumeFrom);
    const std::vector<Rec::Span> spans = SpansFrom(all, from);
    Media::ChannelMedia chn;
    if (rc != 0 || spans.empty() || Media::LoadChannel(task.bean.lChnId, chn) != 0) {
        SVC_LOG(4, QStringLiteral("Cut-off download cannot be finished [%1] [%2]").arg(strPart).arg(rc));
        return;
    }
    long long to = from;
    QString path;
    const Media::CutFileResult result = Media::FinishCutFile(
        strPart, [&](const Media::CutFileScan& held) {
            // The frames in the file give the recording second where it stopped.
            to = SecondOfFrame(spans, held.nFrames);
            const QFileInfo info(strPart);
            return info.absolutePath() + QLatin1Char('/') + FileBase(chn.lChnId, chn.strName, task.nSrc, from, to) + Suffix(task.nFormat);
        },
        path);
    if (result != Media::CutFileRecovered)
        return;
    const QFileInfo info(path);
    task.bean.strFolder = info.absolutePath();
    task.bean.strFileName = info.fileName();
    task.nResumeFrom = to;
    const long long total = FramesOf(all);
    task.bean.nProgress = Percent(total - FramesOf(SpansFrom(all, to)), total);
    SVC_LOG(2, QStringLiteral("Cut-off download [%1] finished as [%2]").arg(task.bean.nTaskId).arg(info.fileName()));
}

} // namespace

void RestoreInterrupted()
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return;
    std::vector<std::shared_ptr<DownloadTask>> restored;
    std::vector<QString> parts;
    {
        Stmt st(db, "SELECT id, user_id, chn_id, src, type, speed, begin_time, end_time, folder, format, state, progress,"
                    " resume_from, part, file FROM download_queue ORDER BY id");
        while (st.Step()) {
            auto task = std::make_shared<DownloadTask>();
            task->bean.nTaskId = st.Int(0);
            task->bean.hDownload = reinterpret_cast<void*>(static_cast<intptr_t>(task->bean.nTaskId));
            task->bean.lUserId = st.Int64(1);
            task->bean.lChnId = st.Int64(2);
            task->nSrc = st.Int(3);
            task->nType = st.Int(4);
            task->nSpeed = st.Int(5);
            task->bean.nStartTime = static_cast<int>(st.Int64(6));
            task->bean.nEndTime = static_cast<int>(st.Int64(7));
            task->strFolderSetting = st.QText(8);
            task->nFormat = st.Int(9);
            task->bean.nProgress = std::max(0, std::min(99, st.Int(11)));
            task->nResumeFrom = st.Int64(12);
            const QFileInfo file(st.QText(14));
            if (!st.QText(14).isEmpty()) {
                task->bean.strFolder = file.absolutePath();
                task->bean.strFileName = file.fileName();
            }
            parts.push_back(st.QText(13));
            task->bean.nState = kStateStopped;
            task->bInterrupted = true;
            restored.push_back(task);
        }
        st.Reset();
    }
    for (size_t i = 0; i < restored.size(); ++i) {
        DownloadTask& task = *restored[i];
        if (!parts[i].isEmpty() && QFileInfo::exists(parts[i]))
            FinishCutDownload(task, parts[i]);
        // From now on a stopped task of this run, with what it had done.
        KeepQueued(task);
    }
    DownloadQueue& q = Q();
    std::lock_guard<std::mutex> lock(q.mutex);
    for (const auto& task : restored) {
        q.tasks[task->bean.nTaskId] = task;
        q.nNextId = std::max(q.nNextId, task->bean.nTaskId + 1);
    }
    if (!restored.empty())
        SVC_LOG(2, QStringLiteral("Downloads of the last run taken back as stopped [%1]").arg(restored.size()));
}

void ReportUserTasks(IObserver<CEventBean>* pObserver)
{
    // Told once per session to each task window of the user that hears it.
    if (!Service::Instance().LoggedIn())
        return;
    std::vector<IObserver<CEventBean>*> targets;
    if (pObserver)
        targets.push_back(pObserver);
    else
        targets = Service::Instance().Events().Observers(EVENT_GROUP_TASK);
    if (targets.empty())
        return;
    const long long user = Service::Instance().User().lUserId;
    const unsigned long long generation = Service::Instance().SessionGeneration();
    std::vector<std::pair<IObserver<CEventBean>*, DownloadTask>> shown;
    {
        DownloadQueue& q = Q();
        std::lock_guard<std::mutex> lock(q.mutex);
        for (auto& entry : q.tasks) {
            DownloadTask& task = *entry.second;
            if (task.bean.lUserId != user)
                continue;
            if (task.nReportedGeneration != generation) {
                task.nReportedGeneration = generation;
                task.reportedTo.clear();
            }
            for (IObserver<CEventBean>* target : targets)
                if (task.reportedTo.insert(target).second)
                    shown.emplace_back(target, task);
        }
    }
    // A task window takes a task it has not seen when it is reported
    // waiting; then it learns where the task stands.
    for (auto& entry : shown) {
        entry.second.bean.nReserved8 = entry.second.bInterrupted ? DOWNLOAD_TASK_TAKEN_BACK : DOWNLOAD_TASK_LISTED_AGAIN;
        DownloadTask waiting = entry.second;
        waiting.bean.nState = kStateWaiting;
        waiting.bean.nReserved1 = 0;
        ReportTask(waiting, entry.first);
        if (entry.second.bean.nState != kStateWaiting)
            ReportTask(entry.second, entry.first);
    }
}

void RemoveLeftovers()
{
    // Only the names a download gives: <channel>_<start>_<end>[_n].<mp4|ts>.part;
    // those of tasks taken back were finished before (RestoreInterrupted).
    const QRegularExpression ours(QStringLiteral("^.+_\\d{14}_\\d{14}(_\\d+)?\\.(mp4|ts)\\.part$"));
    QStringList folders{DataDir() + QStringLiteral("Download/")};
    CRecordParam param;
    if (ReadConfig(SYS_CFG_RECORD, &param) == 0) {
        const QString chosen = Media::CheckedFolder(param.strDownloadPath, folders.front());
        if (!chosen.isEmpty() && !folders.contains(chosen))
            folders << chosen;
    }
    auto sweep = [](const QString& folder, const QRegularExpression* pNames) {
        const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& part : parts) {
            if (pNames && !pNames->match(part.fileName()).hasMatch())
                continue;
            if (QFile::remove(part.absoluteFilePath()))
                SVC_LOG(2, QStringLiteral("Left-over part file removed [%1]").arg(part.fileName()));
        }
    };
    for (const QString& folder : folders)
        sweep(folder, &ours);
    sweep(DataDir() + QStringLiteral("UpgradeBag/"), nullptr);
}

} // namespace Downloads
} // namespace Svc

using namespace Svc;

int CServiceManager::AvRecordStartDownload(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, int nBeginTime, int nEndTime,
                                           tagDownloadSpeed eSpeed)
{
    return Run("AvRecordStartDownload", [&]() -> int {
        const int nSrc = RawEnum(eSrc);
        const int nType = RawEnum(eType);
        const int nSpeed = RawEnum(eSpeed);
        if (const int rc = Downloads::CheckDownloadSource(nSrc))
            return rc;
        if (!Downloads::IsDownloadType(nType) || nSpeed < DOWNLOAD_SPEED_NORMAL || nSpeed > DOWNLOAD_SPEED_TOP || nBeginTime <= 0
            || nBeginTime >= nEndTime) {
            SVC_LOG(3, QStringLiteral("Invalid download [type %1, speed %2, %3..%4]").arg(nType).arg(nSpeed).arg(nBeginTime).arg(nEndTime));
            return SVC_ERR_INVALID_PARAMETER;
        }
        Media::NoteDownload(lChnId, nSrc, nBeginTime, nEndTime);
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Rec::CheckDownloadRight(lChnId))
            return rc;
        CRecordParam param;
        if (const int rc = ReadConfig(SYS_CFG_RECORD, &param))
            return rc;
        auto task = std::make_shared<Downloads::DownloadTask>();
        task->strFolderSetting = param.strDownloadPath;
        task->nFormat = param.nDownloadFormat;
        task->nSrc = nSrc;
        task->nType = nType;
        task->nSpeed = nSpeed;
        task->nSession = Service::Instance().SessionGeneration();
        task->bean.lUserId = Service::Instance().User().lUserId;
        task->bean.lChnId = lChnId;
        task->bean.nStartTime = nBeginTime;
        task->bean.nEndTime = nEndTime;
        task->bean.nState = Downloads::kStateWaiting;
        Downloads::DownloadTask copy;
        std::vector<int> forgotten;
        {
            Downloads::DownloadQueue& q = Downloads::Q();
            std::lock_guard<std::mutex> lock(q.mutex);
            forgotten = Downloads::ForgetOldestEnded(q);
            task->bean.nTaskId = q.nNextId++;
            task->bean.hDownload = reinterpret_cast<void*>(static_cast<intptr_t>(task->bean.nTaskId));
            q.tasks[task->bean.nTaskId] = task;
            copy = *task;
        }
        for (int id : forgotten)
            Downloads::ForgetQueued(id);
        // Kept and reported before the worker can take it, so that its end
        // and its running reports always come after.
        Downloads::KeepQueued(copy);
        Downloads::ReportTask(copy);
        {
            Downloads::DownloadQueue& q = Downloads::Q();
            std::lock_guard<std::mutex> lock(q.mutex);
            q.waiting.push_back(copy.bean.nTaskId);
            Downloads::StartWorker(q);
        }
        Downloads::Q().wake.notify_all();
        return 0;
    });
}

int CServiceManager::AvRecordReDownload(CDownloadTaskBean& oTask)
{
    return Run("AvRecordReDownload", [&]() -> int {
        Downloads::DownloadQueue& q = Downloads::Q();
        long long lChnId = 0;
        int nSrc = 0;
        long long nBegin = 0;
        long long nEnd = 0;
        int owner = 0;
        int state = Downloads::kStateStopped;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            auto it = q.tasks.find(oTask.nTaskId);
            if (it == q.tasks.end())
                return SVC_ERR_OBJECT_NOT_FOUND;
            owner = Downloads::CheckOwner(*it->second);
            state = it->second->bean.nState;
            lChnId = it->second->bean.lChnId;
            nSrc = it->second->nSrc;
            nBegin = it->second->bean.nStartTime;
            nEnd = it->second->bean.nEndTime;
        }
        // Named before the checks: a refused resume is logged for whoever tried it.
        Media::NoteDownload(lChnId, nSrc, nBegin, nEnd);
        if (owner != 0)
            return owner;
        if (state != Downloads::kStateStopped && state != Downloads::kStateFailed)
            return SVC_ERR_TASK_BEING_PROCESSED; // waiting, running or already complete
        // The right may have been taken away since the task was made.
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Rec::CheckDownloadRight(lChnId))
            return rc;
        CRecordParam param;
        if (const int rc = ReadConfig(SYS_CFG_RECORD, &param))
            return rc;
        Downloads::DownloadTask copy;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            auto it = q.tasks.find(oTask.nTaskId);
            if (it == q.tasks.end())
                return SVC_ERR_OBJECT_NOT_FOUND;
            if (const int rc = Downloads::CheckOwner(*it->second))
                return rc;
            Downloads::DownloadTask& task = *it->second;
            if (task.bean.nState != Downloads::kStateStopped && task.bean.nState != Downloads::kStateFailed)
                return SVC_ERR_TASK_BEING_PROCESSED;
            // Span, source, type and speed stay the task's own; the file is named afresh when it runs.
            task.bStop = false;
            task.nSession = Service::Instance().SessionGeneration();
            // One that goes on from where it stopped keeps what it had done.
            if (task.nResumeFrom <= task.bean.nStartTime)
                task.bean.nProgress = 0;
            task.bean.nResetField1 = 0;
            task.bean.nResetField2 = 0;
            task.nBitsPerSecond = 0;
            task.bean.strFileName.clear();
            task.strFolderSetting = param.strDownloadPath;
            task.nFormat = param.nDownloadFormat;
            task.bInterrupted = false;
            copy = Downloads::SetState(task, Downloads::kStateWaiting);
        }
        Downloads::KeepQueued(copy);
        Downloads::ReportTask(copy);
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            // Queued only now that it is kept and reported as waiting: the
            // worker may run or end it at once.
            auto it = q.tasks.find(copy.bean.nTaskId);
            if (it != q.tasks.end() && it->second->bean.nState == Downloads::kStateWaiting)
                q.waiting.push_back(copy.bean.nTaskId);
            Downloads::StartWorker(q);
        }
        q.wake.notify_all();
        oTask = copy.bean;
        return 0;
    });
}

int CServiceManager::BatchTaskStop(unsigned int nTaskId)
{
    return Run("BatchTaskStop", [&]() -> int {
        Downloads::DownloadQueue& q = Downloads::Q();
        Downloads::DownloadTask copy;
        {
            std::lock_guard<std::mutex> lock(q.mutex);
            auto it = q.tasks.find(static_cast<int>(nTaskId));
            if (it == q.tasks.end())
                return SVC_ERR_OBJECT_NOT_FOUND;
            if (const int rc = Downloads::CheckOwner(*it->second))
                return rc;
            Downloads::DownloadTask& task = *it->second;
            if (task.bean.nState == Downloads::kStateRunning) {
                // The worker ends it, keeps what it wrote as a file and reports.
                task.bStop = true;
                q.wake.notify_all();
                return 0;
            }
            if (task.bean.nState != Downloads::kStateWaiting) {
                OpLog::Skip(); // already over: nothing stops
                return 0;
            }
            q.waiting.erase(std::remove(q.waiting.begin(), q.waiting.end(), task.bean.nTaskId), q.waiting.end());
            copy = Downloads::SetState(task, Downloads::kStateStopped);
        }
        Downloads::KeepQueued(copy);
        Downloads::ReportTask(copy);
        return 0;
    });
}

int CServiceManager::AvRecordDownloadTaskClear(unsigned int nTaskId)
{
    return Run("AvRecordDownloadTaskClear", [&]() -> int {
        Downloads::DownloadQueue& q = Downloads::Q();
        std::unique_lock<std::mutex> lock(q.mutex);
        auto it = q.tasks.find(static_cast<int>(nTaskId));
        if (it == q.tasks.end())
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int rc = Downloads::CheckOwner(*it->second))
            return rc;
        const int state = it->second->bean.nState;
        if (state == Downloads::kStateRunning || state == Downloads::kStateWaiting)
            return SVC_ERR_INVALID_PARAMETER; // stop it first
        q.tasks.erase(it);
        lock.unlock();
        Downloads::ForgetQueued(static_cast<int>(nTaskId));
        return 0;
    });
}

int CServiceManager::AvGetRecordDownloadSpeed(void* hDownload, int& nSpeed)
{
    return Run("AvGetRecordDownloadSpeed", [&]() -> int {
        Downloads::DownloadQueue& q = Downloads::Q();
        std::lock_guard<std::mutex> lock(q.mutex);
        auto it = q.tasks.find(static_cast<int>(reinterpret_cast<intptr_t>(hDownload)));
        if (it == q.tasks.end())
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int rc = Downloads::CheckOwner(*it->second))
            return rc;
        nSpeed = it->second->bean.nState == Downloads::kStateRunning ? it->second->nBitsPerSecond : 0;
        return 0;
    });
}

namespace Svc {
// Downloads from their request until they complete, fail or are cleared.
SVC_MIGRATION("downloads", 1,
              "CREATE TABLE download_queue(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, chn_id INTEGER NOT NULL,"
              " src INTEGER NOT NULL, type INTEGER NOT NULL, speed INTEGER NOT NULL, begin_time INTEGER NOT NULL,"
              " end_time INTEGER NOT NULL, folder TEXT NOT NULL, format INTEGER NOT NULL);");
// What a stopped task had done, and the part file a running one writes.
SVC_MIGRATION("downloads", 2,
              "ALTER TABLE download_queue ADD COLUMN state INTEGER NOT NULL DEFAULT 3;"
              "ALTER TABLE download_queue ADD COLUMN progress INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE download_queue ADD COLUMN resume_from INTEGER NOT NULL DEFAULT 0;"
              "ALTER TABLE download_queue ADD COLUMN part TEXT NOT NULL DEFAULT '';"
              "ALTER TABLE download_queue ADD COLUMN file TEXT NOT NULL DEFAULT '';");
} // namespace Svc
