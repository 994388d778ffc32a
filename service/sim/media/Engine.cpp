// Play sessions per window handle and the media threads that deliver their
// frames: one scheduler thread hands due frames to a small pool of drawing
// threads; a session never has more than one frame in flight, so a slow
// machine drops frames (counted as lost) instead of queueing them.
#include "MediaEngine.h"
#include "FrameGenerator.h"
#include "LocalRecord.h"
#include "RenderHost.h"
#include "MediaOps.h"
#include "SvcResult.h"

#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/MediaHooks.h"
#include "../core/Service.h"
#include "../core/TaskPool.h"

#include "beans/Av.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Svc {
namespace Media {
namespace {

// Milliseconds on the monotonic clock, so setting the system time does not disturb pacing or
// positions. Loop turns the value back into a time point of the same clock.
double SteadyMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One playback in one window. Once it is in Engine::Impl::sessions, its changing fields are read
// and written under the Impl mutex, also by the drawing threads; a new Play makes a new Session
// instead of reusing this one.
struct Session
{
    N_HWND hWnd = nullptr;
    PlaySpec spec;
    unsigned long long nGeneration = 0;
    double fPeriodMs = 40;
    double fNextDue = 0;
    // Set by Loop when it hands the session out and cleared by Draw on its way out; while it is
    // set, a due frame is counted as dropped.
    bool bInFlight = false;
    // Timeline of recorded media (live follows the service clock).
    long long nAnchorMedia = 0;
    // Belongs to nAnchorMedia: at this steady time the media stood at that position. Changing one
    // without the other makes the position jump.
    double fAnchorSteady = 0;
    double dRate = 1;
    bool bPaused = false;
    bool bWaiting = false;
    // Keeps the end of the span from being reported with each further frame. Seek, SetRate and
    // resuming clear it.
    bool bBoundHit = false;
    long long nSeq = 0;
    std::shared_ptr<SessionStats> stats = std::make_shared<SessionStats>();
    std::shared_ptr<LocalRecordWriter> recorder;
    // Zero means no central recording; any other value is passed to the centralEnd handler when
    // the session ends.
    long long nCentralMark = 0;

    bool Bounded() const { return spec.nMinMs != 0 || spec.nMaxMs != 0; }

    // Computed on demand instead of counted per frame, so dropped frames do not slow playback.
    // With anchor 10000, rate 2 and 500 ms elapsed it gives 11000; a negative rate runs backwards.
    long long MediaTime(double now) const
    {
        if (spec.nPlayType == 2)
            return Clock::NowMs();
        long long t = nAnchorMedia;
        if (!bPaused && !bWaiting)
            t += static_cast<long long>(std::llround(dRate * (now - fAnchorSteady)));
        // The inner qMax keeps the range valid when the end lies before the start: 5000 to 0
        // collapses to 5000.
        if (Bounded())
            t = qBound(spec.nMinMs, t, qMax(spec.nMinMs, spec.nMaxMs));
        return t;
    }

    // Has to run before dRate, bPaused or bWaiting change, as MediaTime works out the position so
    // far from their old values.
    void Reanchor(double now)
    {
        // Must come before the next line, because MediaTime still needs the old fAnchorSteady.
        nAnchorMedia = MediaTime(now);
        fAnchorSteady = now;
    }

    // A rate in the spec beats the stream's; 25 stands in when the stream is not found. Callers
    // clamp the result to at least 1 before dividing by it.
    double Fps() const
    {
        if (spec.fFps > 0)
            return spec.fFps;
        const StreamSpec* s = spec.channel.Stream(spec.nStream);
        return s ? s->nFps : 25;
    }

    // The size of an encoded frame of the stream: a key frame every second,
    // the bit rate of the stream on average.
    int FrameBytes()
    {
        const StreamSpec* s = spec.channel.Stream(spec.nStream);
        const int fps = qMax(1, static_cast<int>(std::lround(Fps())));
        const long long perSecond = (s ? s->nKbps : 1024) * 1000LL / 8;
        // A key frame weighs three others, so a second holds fps + 2 shares. At 25 fps and 1024
        // kbps, 128000 bytes give p = 4740, with one frame of 14220 and 24 of 4740.
        const long long p = perSecond / (fps + 2);
        return static_cast<int>((nSeq++ % fps) == 0 ? 3 * p : p);
    }
};

} // namespace

// The mutex is not recursive, and RenderHost's Begin and End are called with it held in places, so
// they must not call back into the Engine on the same thread. Handlers and file work run with it
// released.
struct Engine::Impl
{
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::map<N_HWND, std::shared_ptr<Session>> sessions;
    // Atomic because drawing threads read it without the mutex; zero or less means no limit.
    std::atomic<long long> nFileLimit{0};
    std::function<void(N_HWND)> onFileFull;
    std::thread scheduler;
    bool bStopping = false;
    // Two to four drawing threads, by the cores there are.
    TaskPool pool{std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4)};
    // Starts at 1, leaving 0 free to mean no session in Generation and no condition in
    // PlayIfCurrent.
    std::atomic<unsigned long long> nextGeneration{1};
    std::function<void(N_HWND, long long)> centralEnd;

    void EnsureScheduler()
    {
        // Called with the mutex held.
        if (scheduler.joinable())
            return;
        // Shutdown leaves this true; without the reset a scheduler started by a later Play would
        // end at once.
        bStopping = false;
        scheduler = std::thread([this] { Loop(); });
    }

    // Holds the mutex except while it posts work or sleeps. The list of due sessions holds shared
    // pointers, so a session stopped in between lives on until its Draw has looked at it.
    void Loop()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!bStopping) {
            const double now = SteadyMs();
            // Sleeps at most 200 ms, even with no session due.
            double earliest = now + 200;
            std::vector<std::shared_ptr<Session>> due;
            for (auto& kv : sessions) {
                Session& s = *kv.second;
                if (s.bWaiting)
                    continue;
                if (s.fNextDue <= now) {
                    if (s.bInFlight) {
                        s.stats->Dropped();
                    } else {
                        s.bInFlight = true;
                        due.push_back(kv.second);
                    }
                    // Adding the period to the due time, not to now, keeps the rhythm. With a
                    // period of 40 and a due time of 1000, now 1010 gives 1040; now 1100 would
                    // give 1040, already past, so the rhythm restarts at 1140.
                    s.fNextDue += s.fPeriodMs;
                    if (s.fNextDue < now)
                        s.fNextDue = now + s.fPeriodMs;
                }
                earliest = qMin(earliest, s.fNextDue);
            }
            if (!due.empty()) {
                // Draw takes the same mutex, so work is posted with it released. Afterwards the
                // loop starts over, as time has passed and sessions or bStopping may have changed.
                lock.unlock();
                for (auto& s : due)
                    pool.Post([this, s] { Draw(s); });
                lock.lock();
                continue;
            }
            const auto wake = std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double, std::milli>(earliest)));
            // Play, SetWaiting and Shutdown notify to cut the sleep short. An early or spurious
            // wake does no harm, since everything is worked out again.
            cv.wait_until(lock, wake);
        }
    }

    // Works in three steps: copy what the frame needs under the mutex, render, record and deliver
    // without it, then take it again to clear bInFlight. Slow rendering thus holds up neither the
    // scheduler nor callers.
    void Draw(const std::shared_ptr<Session>& s)
    {
        PlaySpec spec;
        long long t = 0;
        unsigned long long generation = 0;
        int bytes = 0;
        bool bound = false;
        std::shared_ptr<LocalRecordWriter> recorder;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = sessions.find(s->hWnd);
            // The window was stopped or got a new session after this frame was posted; the old
            // session draws nothing more.
            if (it == sessions.end() || it->second != s) {
                s->bInFlight = false;
                return;
            }
            const double now = SteadyMs();
            t = s->MediaTime(now);
            // MediaTime clamps to the span, so playing forwards t stops exactly at nMaxMs and
            // meets this test. The session then pauses itself there, and onBound is called once,
            // after the frame.
            if (s->Bounded() && !s->bBoundHit && !s->bPaused
                && ((s->dRate > 0 && t >= s->spec.nMaxMs) || (s->dRate < 0 && t <= s->spec.nMinMs))) {
                s->bBoundHit = true;
                s->nAnchorMedia = t;
                s->fAnchorSteady = now;
                s->bPaused = true;
                bound = true;
            }
            spec = s->spec;
            generation = s->nGeneration;
            bytes = s->FrameBytes();
            // This copy keeps the writer object alive for the frame even if the session lets go of
            // it meanwhile.
            recorder = s->recorder;
        }
        std::shared_ptr<const Frame> frame;
        // A frame source renders by itself, past SharedFrame. With neither a source nor a matching
        // stream, frame stays null and nothing is recorded or delivered, but bInFlight is still
        // cleared.
        if (spec.frameSource) {
            auto own = std::make_shared<Frame>();
            own->image = spec.frameSource(t);
            own->lChnId = spec.channel.lChnId;
            own->nStream = spec.nStream;
            own->nMediaMs = t;
            own->strMarker = spec.strMarker;
            own->strName = spec.channel.strName;
            frame = own;
        } else if (const StreamSpec* stream = spec.channel.Stream(spec.nStream)) {
            const QSize size = RenderSize(*stream, RenderHost::Instance().TargetSize(s->hWnd));
            frame = SharedFrame(spec.channel, stream->nType, stream->nFps, t, size, spec.strMarker);
        }
        if (frame && !frame->image.isNull()) {
            if (recorder
                && !recorder->Append(frame->nMediaMs,
                                     WithFileOsd(*frame, recorder->Width(), recorder->Height(), recorder->Fps(), recorder->Codec())))
                EndFailedRecording(s, recorder, spec.channel.lChnId);
            else if (recorder && FileFull(*recorder))
                OnFileFull(s->hWnd);
            RenderHost::Instance().Deliver(s->hWnd, generation, frame, bytes);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Cleared only after delivery; left set, the session would never be handed out again
            // and would count nothing but dropped frames.
            s->bInFlight = false;
        }
        // Called from the spec copy with the mutex released, so the handler may use the Engine. It
        // runs on a drawing thread.
        if (bound && spec.onBound)
            spec.onBound(s->hWnd, t);
    }

    bool FileFull(const LocalRecordWriter& recorder)
    {
        const long long limit = nFileLimit.load();
        return limit > 0 && recorder.BytesWritten() >= limit;
    }

    // The handler is copied under the mutex and called without it. It comes again with each
    // further frame while the full recorder stays in the session.
    void OnFileFull(N_HWND hWnd)
    {
        std::function<void(N_HWND)> handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            handler = onFileFull;
        }
        if (handler)
            handler(hWnd);
    }

    // A recording that can no longer be written ends at once, and the window
    // is told why instead of the file silently stopping to grow.
    void EndFailedRecording(const std::shared_ptr<Session>& s, const std::shared_ptr<LocalRecordWriter>& recorder, long long lChnId)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The recording was stopped or replaced meanwhile, and whoever took the writer out of
            // the session closes it.
            if (s->recorder != recorder)
                return;
            s->recorder.reset();
        }
        SVC_LOG(4, QStringLiteral("Local recording write failed [%1]").arg(recorder->Path()));
        const QString path = recorder->Close();
        RaiseWindowEvent(s->hWnd, 126, lChnId, 0, 8010);
        if (!path.isEmpty())
            RaiseRecordFinished(s->hWnd, path);
    }

    // Needs the mutex held by the caller. The shared pointer returned stays valid after the
    // session leaves the map.
    std::shared_ptr<Session> Find(N_HWND h) const
    {
        auto it = sessions.find(h);
        return it == sessions.end() ? nullptr : it->second;
    }
};

// Never deleted, so no destructor runs at exit while threads may still use it; Shutdown ends the
// scheduler and the sessions.
Engine& Engine::Instance()
{
    static Engine* s = new Engine;
    return *s;
}

Engine::Engine() : d(new Impl) {}

namespace {
// Runs without the mutex and after the session has left the map, because closing a file takes time
// and the handlers may call the Engine.
void FinishSession(const std::shared_ptr<Session>& old, const std::function<void(N_HWND, long long)>& centralEnd, bool bKeepRecorder)
{
    if (!old)
        return;
    // With bKeepRecorder the new session shares this writer, and closing it here would end the
    // recording that was meant to go on.
    if (old->recorder && !bKeepRecorder) {
        const QString path = old->recorder->Close();
        if (!path.isEmpty())
            RaiseRecordFinished(old->hWnd, path);
    }
    if (old->nCentralMark != 0 && centralEnd)
        centralEnd(old->hWnd, old->nCentralMark);
}
} // namespace

// Generation 0 sets no condition: whatever the window shows is replaced.
int Engine::Play(N_HWND hWnd, const PlaySpec& spec)
{
    return PlayIfCurrent(hWnd, 0, spec);
}

// Meant to be read first and handed to PlayIfCurrent later. Play and SetWaiting both change it, so
// either one in between makes that later call fail.
unsigned long long Engine::Generation(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    return s ? s->nGeneration : 0;
}

// Builds the new session outside the mutex, then checks the generation and swaps the session in
// under one lock, so no other Play or Stop can slip between the two.
int Engine::PlayIfCurrent(N_HWND hWnd, unsigned long long nGeneration, const PlaySpec& spec)
{
    if (!hWnd)
        return SVC_ERR_INVALID_PARAMETER;
    auto s = std::make_shared<Session>();
    s->hWnd = hWnd;
    s->spec = spec;
    s->spec.nUserSession = Service::Instance().OpenSession();
    const double now = SteadyMs();
    s->fPeriodMs = 1000.0 / qMax(1.0, s->Fps());
    // Due at once, so the first picture does not wait for a full period.
    s->fNextDue = now;
    s->nAnchorMedia = spec.nStartMs;
    s->fAnchorSteady = now;
    s->dRate = spec.dRate;
    s->bPaused = spec.bPaused;
    s->bWaiting = spec.bWaiting;
    std::shared_ptr<Session> old;
    bool keep = false;
    std::function<void(N_HWND, long long)> centralEnd;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        old = d->Find(hWnd);
        if (nGeneration != 0 && (!old || old->nGeneration != nGeneration))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        s->nGeneration = d->nextGeneration++;
        // The recorder carries on only for the same channel; another channel's pictures do not go
        // into the file.
        if (old && spec.bKeepRecording && old->recorder && old->spec.channel.lChnId == spec.channel.lChnId) {
            s->recorder = old->recorder;
            keep = true;
        }
        // Central recording belongs to the channel: a new stream or a
        // reconnect of the same channel carries it on instead of ending it.
        if (old && spec.bKeepRecording && old->nCentralMark != 0 && old->spec.channel.lChnId == spec.channel.lChnId) {
            s->nCentralMark = old->nCentralMark;
            // Cleared in the old session, or FinishSession would report the end of a recording
            // that continues in the new one.
            old->nCentralMark = 0;
        }
        d->sessions[hWnd] = s;
        centralEnd = d->centralEnd;
        // A source that shows nothing yet must not leave the old picture up.
        if (spec.bWaiting)
            RenderHost::Instance().End(hWnd);
        // Begin stays under the mutex so that two Plays on one window reach RenderHost in the
        // order of their generations.
        RenderHost::Instance().Begin(hWnd, s->nGeneration, s->stats);
        d->EnsureScheduler();
    }
    // The scheduler may be asleep for up to 200 ms; this has it see the new session now.
    d->cv.notify_all();
    FinishSession(old, centralEnd, keep);
    return 0;
}

void Engine::Stop(N_HWND hWnd)
{
    std::shared_ptr<Session> old;
    std::function<void(N_HWND, long long)> centralEnd;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        old = d->Find(hWnd);
        d->sessions.erase(hWnd);
        centralEnd = d->centralEnd;
    }
    RenderHost::Instance().End(hWnd);
    FinishSession(old, centralEnd, false);
}

// Tells only whether the window has a session: a paused or waiting one counts as well, whereas
// Status gives bPlaying 0 while waiting.
bool Engine::IsPlaying(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->Find(hWnd) != nullptr;
}

int Engine::SetRate(N_HWND hWnd, double dRate, int nSpeed, const QString& strMarker)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    // Settles the position at the old rate first. After 10 s at rate 1, a switch to 4 goes on from
    // 10000; without this it would jump to 40000.
    s->Reanchor(SteadyMs());
    s->dRate = dRate;
    s->spec.dRate = dRate;
    s->spec.nSpeed = nSpeed;
    s->spec.strMarker = strMarker;
    s->bBoundHit = false;
    return 0;
}

int Engine::SetPaused(N_HWND hWnd, bool bPaused)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    // On pausing this fixes the position reached; on resuming it drops the time spent paused,
    // which would otherwise be added in one leap.
    s->Reanchor(SteadyMs());
    s->bPaused = bPaused;
    s->spec.bPaused = bPaused;
    // Resuming at the end of the span lets the next Draw meet the bound again, pause again and
    // call onBound once more.
    if (!bPaused)
        s->bBoundHit = false;
    return 0;
}

int Engine::Seek(N_HWND hWnd, long long nMediaMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    if (s->Bounded())
        nMediaMs = qBound(s->spec.nMinMs, nMediaMs, qMax(s->spec.nMinMs, s->spec.nMaxMs));
    // Both anchors are set directly, as the old position no longer matters. Paused sessions are
    // still drawn each period, so the new position shows without resuming.
    s->nAnchorMedia = nMediaMs;
    s->fAnchorSteady = SteadyMs();
    s->bBoundHit = false;
    return 0;
}

int Engine::Step(N_HWND hWnd, int nFrames)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    const double now = SteadyMs();
    s->Reanchor(now);
    s->bPaused = true;
    s->spec.bPaused = true;
    // One step at 25 fps is 40 ms, and a negative nFrames goes back. The session stays paused
    // until SetPaused is called.
    long long t = s->nAnchorMedia + static_cast<long long>(std::llround(nFrames * 1000.0 / qMax(1.0, s->Fps())));
    if (s->Bounded())
        t = qBound(s->spec.nMinMs, t, qMax(s->spec.nMinMs, s->spec.nMaxMs));
    s->nAnchorMedia = t;
    return 0;
}

int Engine::SetWaiting(N_HWND hWnd, bool bWaiting)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    // No change leaves the generation alone, so repeated calls do not tear down the surface.
    if (s->bWaiting == bWaiting)
        return 0;
    const double now = SteadyMs();
    s->Reanchor(now);
    s->bWaiting = bWaiting;
    s->spec.bWaiting = bWaiting;
    // A fresh generation: the surface goes while nothing comes, and comes back with the first frame.
    s->nGeneration = d->nextGeneration++;
    s->stats = std::make_shared<SessionStats>();
    // Loop passes over waiting sessions, so the due time is stale by the time they resume; this
    // makes the first frame due at once.
    s->fNextDue = now;
    RenderHost::Instance().End(hWnd);
    RenderHost::Instance().Begin(hWnd, s->nGeneration, s->stats);
    d->cv.notify_all();
    return 0;
}

// Gives -1 without a session, since 0 can be a real position.
long long Engine::MediaTimeMs(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    return s ? s->MediaTime(SteadyMs()) : -1;
}

bool Engine::Spec(N_HWND hWnd, PlaySpec& out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return false;
    out = s->spec;
    return true;
}

// A device id of 0 selects the windows of every device.
std::vector<N_HWND> Engine::HandlesOfDevice(long long lDevId) const
{
    std::vector<N_HWND> out;
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const auto& kv : d->sessions)
        if (lDevId == 0 || kv.second->spec.channel.lDevId == lDevId)
            out.push_back(kv.first);
    return out;
}

bool Engine::Status(N_HWND hWnd, CPlayStatusBean& out) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return false;
    out = CPlayStatusBean();
    out.nPlayType = s->spec.nPlayType;
    out.bPlaying = s->bWaiting ? 0 : 1;
    out.bPaused = s->bPaused ? 1 : 0;
    out.lChnId = s->spec.channel.lChnId;
    out.nSpeed = s->spec.nSpeed;
    out.strDevCode = s->spec.channel.strDevCode;
    out.nStream = s->spec.nStream;
    out.bLocalRecord = s->recorder ? 1 : 0;
    out.bCentralRecord = s->nCentralMark != 0 ? 1 : 0;
    out.nRecordSrc = s->spec.nRecordSrc;
    // The recorded span being played: a synchronous tick inside it realigns
    // the window instead of opening the recording again.
    if (s->Bounded()) {
        // Whole seconds, cut off rather than rounded: 1999 ms becomes 1.
        out.nBeginTime = static_cast<N_TIME_T>(s->spec.nMinMs / 1000);
        out.nEndTime = static_cast<N_TIME_T>(s->spec.nMaxMs / 1000);
    }
    return true;
}

int Engine::Statistics(N_HWND hWnd, CStreamStatBean& out) const
{
    std::shared_ptr<SessionStats> stats;
    StreamSpec stream;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        auto s = d->Find(hWnd);
        if (!s)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // The shared pointer keeps these figures valid after the mutex is released, even if
        // SetWaiting gives the session new ones.
        stats = s->stats;
        if (const StreamSpec* p = s->spec.channel.Stream(s->spec.nStream))
            stream = *p;
    }
    unsigned fps = 0;
    unsigned bitRate = 0;
    int lost = 0;
    stats->Figures(fps, bitRate, lost);
    out = CStreamStatBean();
    out.nFrameRate = fps;
    out.nBitRate = bitRate;
    out.nLostPacketRate = lost;
    out.nWidth = static_cast<unsigned>(stream.nWidth);
    out.nHeight = static_cast<unsigned>(stream.nHeight);
    return 0;
}

int Engine::ResetLostPackets(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s)
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    s->stats->Reset();
    return 0;
}

// Counts since the present stats began: each Play and each change of waiting starts again from new
// ones.
long long Engine::DeliveredFrames(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    return s ? s->stats->DeliveredCount() : 0;
}

// Copies the spec under the mutex, opens the file without it, then locks again and looks the
// window up afresh, since it may have been stopped or begun recording meanwhile.
int Engine::StartLocalRecord(N_HWND hWnd, const QString& strPath)
{
    PlaySpec spec;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        auto s = d->Find(hWnd);
        if (!s)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // Already recording counts as success: the running file goes on and strPath is not used.
        if (s->recorder)
            return 0;
        spec = s->spec;
    }
    const StreamSpec* stream = spec.channel.Stream(spec.nStream);
    QJsonObject header{{QStringLiteral("channel"), QString::number(spec.channel.lChnId)},
                       {QStringLiteral("name"), spec.channel.strName},
                       {QStringLiteral("stream"), stream ? stream->nType : 0},
                       {QStringLiteral("width"), stream ? stream->nWidth : 0},
                       {QStringLiteral("height"), stream ? stream->nHeight : 0},
                       {QStringLiteral("fps"), stream ? stream->nFps : 25},
                       {QStringLiteral("kbps"), stream ? stream->nKbps : 0},
                       {QStringLiteral("codec"), stream ? stream->strCodec : QString()},
                       {QStringLiteral("start"), QString::number(Clock::NowMs())}};
    auto writer = std::make_shared<LocalRecordWriter>();
    if (const int rc = writer->Open(strPath, header))
        return rc;
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    if (!s || s->recorder) {
        // Stopped or started meanwhile: nothing to keep.
        writer->Abort();
        // Another call began a recording in the meantime, which is success for this caller too;
        // only a stopped window is an error.
        return s ? 0 : SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    }
    s->recorder = writer;
    return 0;
}

// Takes the writer out under the mutex and closes it without. The path goes to the caller only,
// with no RaiseRecordFinished as when a session ends; it is empty when nothing was recording.
QString Engine::StopLocalRecord(N_HWND hWnd)
{
    std::shared_ptr<LocalRecordWriter> writer;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        auto s = d->Find(hWnd);
        if (!s || !s->recorder)
            return QString();
        writer = std::move(s->recorder);
        s->recorder.reset();
    }
    return writer->Close();
}

std::vector<QString> Engine::LocalRecordPaths() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::vector<QString> paths;
    for (const auto& s : d->sessions)
        if (s.second->recorder)
            paths.push_back(s.second->recorder->Path());
    return paths;
}

// The handler is called on a drawing thread, after a frame brings the file to nBytes or beyond.
void Engine::SetLocalFileLimit(long long nBytes, std::function<void(N_HWND)> onFull)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->nFileLimit = nBytes;
    d->onFileFull = std::move(onFull);
}

bool Engine::IsLocalRecording(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    return s && s->recorder;
}

long long Engine::CentralMark(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    auto s = d->Find(hWnd);
    return s ? s->nCentralMark : 0;
}

// Without a session the mark is dropped silently. Setting 0 clears it without calling the end
// handler.
void Engine::SetCentralMark(N_HWND hWnd, long long nMarkId)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (auto s = d->Find(hWnd))
        s->nCentralMark = nMarkId;
}

void Engine::SetCentralEndHandler(std::function<void(N_HWND, long long)> handler)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->centralEnd = std::move(handler);
}

// The order matters: stop and join the scheduler so that nothing new is posted, wait for the
// drawing threads, then end surfaces and recordings, and empty the frame cache last, when no Draw
// can fill it again.
void Engine::Shutdown()
{
    std::thread scheduler;
    std::map<N_HWND, std::shared_ptr<Session>> sessions;
    std::function<void(N_HWND, long long)> centralEnd;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->bStopping = true;
        scheduler = std::move(d->scheduler);
        // With the map empty, frames already posted find no session in Draw and return at once.
        sessions.swap(d->sessions);
        centralEnd = d->centralEnd;
    }
    d->cv.notify_all();
    // Joined with the mutex released, because Loop needs it to wake up and see bStopping.
    if (scheduler.joinable())
        scheduler.join();
    d->pool.WaitIdle();
    for (auto& kv : sessions) {
        RenderHost::Instance().End(kv.first);
        FinishSession(kv.second, centralEnd, false);
    }
    ClearFrameCache();
}

namespace {
// The modules below the engine tell it and ask it through the core's hooks.
const bool g_hooked = (MediaHooks::Install({&ChannelStreamsChanged, &NoteDevicePicture, &BroadcastAudioOn}), true);
} // namespace

} // namespace Media
} // namespace Svc
