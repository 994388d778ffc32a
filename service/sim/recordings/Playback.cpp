// Playback of recordings into a window. This side decides which recorded
// spans a window may play and what happens at their ends (event 68 with the
// next recorded time, or 65 with 2078 at the end); the media engine draws the
// pictures and runs the media time at the speed asked.
#include "../archive/RecordArchive.h"
#include "../media/MediaOps.h"
#include "LocalRecords.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/OpLog.h"
#include "../media/LocalRecord.h"
#include "../media/MediaEngine.h"

#include <algorithm>
#include <map>
#include <mutex>

using namespace Svc;

namespace {

const int kEventPlayStatus = 64;
const int kEventPlayError = 65;
const int kEventContinueAt = 68;
const int kPlaybackEnded = SVC_ERR_PLAYBACK_ENDED;
const int kNoPlayer = SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;

struct Session
{
    unsigned long long generation = 0;
    CHN_ID lChnId = 0;
    int nSrc = 0;
    int nType = RECORD_TYPE_ALL;
    bool bSmart = false;
    int nSpeed = PLAYBACK_SPEED_1;
    bool bPaused = false;
    long long wndBegin = 0;
    long long wndEnd = 0;
    std::vector<Rec::Span> spans; // what may be played, in time order
    std::vector<QString> files;   // local recordings: the file of each span
    size_t current = 0;           // the span the engine plays
    bool bFollowArchive = false;  // go on into recordings after the window
    bool bPreview = false;        // the client's preview: its stop is not logged either
    Media::ChannelMedia channel;
};

struct Sessions
{
    std::mutex mutex;
    std::map<N_HWND, Session> byWindow;
    unsigned long long nextGeneration = 1;
};

Sessions& S()
{
    static Sessions* s = new Sessions;
    return *s;
}

double Rate(int nSpeed) { return CCommonUtil::GetPlaybackSpeedMagnification(nSpeed); }
bool Forward(int nSpeed) { return CCommonUtil::IsPlayForward(nSpeed) != 0; }

QString Marker(int nSpeed)
{
    const double rate = Rate(nSpeed);
    const double a = std::abs(rate);
    const QString factor = a >= 1.0 ? QString::number(static_cast<int>(a)) : QStringLiteral("1/%1").arg(static_cast<int>(1.0 / a + 0.5));
    return QStringLiteral("PLAYBACK %1x%2").arg(rate < 0 ? QStringLiteral("-") : QString(), factor);
}

bool TypeMatches(int nAsked, int nType)
{
    if (nAsked == RECORD_TYPE_ALL)
        return nType != RECORD_TYPE_SMART;
    if (nAsked == RECORD_TYPE_EVENT_1)
        return nType >= Rec::TypeAlarm && nType <= Rec::TypeAudio;
    return nType == nAsked;
}

// Joins touching or overlapping spans.
std::vector<Rec::Span> Merge(std::vector<Rec::Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Rec::Span& a, const Rec::Span& b) { return a.begin < b.begin; });
    std::vector<Rec::Span> out;
    for (const Rec::Span& s : spans) {
        if (!out.empty() && s.begin <= out.back().end + 1)
            out.back().end = std::max(out.back().end, s.end);
        else
            out.push_back(s);
    }
    return out;
}

// The spans of the request's records (or, without records, of the archive)
// inside the window: smart playback plays only the smart records.
std::vector<Rec::Span> PlayableSpans(const Rec::Archive& archive, const CVideoRecordParam& p)
{
    std::vector<Rec::Span> spans;
    auto add = [&](long long b, long long e) {
        b = std::max(b, static_cast<long long>(p.nWndBeginTime));
        e = std::min(e, static_cast<long long>(p.nWndEndTime));
        if (b <= e)
            spans.push_back({b, e});
    };
    bool any = false;
    for (const CRecordBean& r : p.listRecord) {
        if (r.lChnId != p.lChnId)
            continue;
        any = true;
        if (p.bSmart ? r.nRecordType == RECORD_TYPE_SMART : TypeMatches(p.nRecordType, r.nRecordType))
            add(r.nBeginTime, r.nEndTime);
    }
    if (!any && p.nRecordSrc == Rec::SrcLocal) {
        for (const Rec::LocalFile& f : Rec::LocalFiles(p.lChnId, p.nWndBeginTime, p.nWndEndTime))
            add(f.begin, f.end);
    } else if (!any) {
        for (const Rec::Piece& piece : Rec::Available(archive, p.lChnId, p.nRecordSrc, p.nWndBeginTime, p.nWndEndTime, p.bSmart != 0))
            if (p.bSmart || TypeMatches(p.nRecordType, piece.type))
                add(piece.begin, piece.end);
    }
    // Local files play one at a time, even when one starts as another ends.
    if (p.nRecordSrc == Rec::SrcLocal) {
        std::sort(spans.begin(), spans.end(), [](const Rec::Span& a, const Rec::Span& b) { return a.begin < b.begin; });
        return spans;
    }
    return Merge(spans);
}

// The file of each local span; false when one has none.
bool LocalFilesOf(Session& s)
{
    const std::vector<Rec::LocalFile> files = Rec::LocalFiles(s.lChnId, s.wndBegin, s.wndEnd);
    s.files.clear();
    for (const Rec::Span& span : s.spans) {
        QString path;
        for (const Rec::LocalFile& f : files)
            if (f.begin <= span.begin && span.end <= f.end)
                path = f.path;
        if (path.isEmpty())
            return false;
        s.files.push_back(path);
    }
    return true;
}

// The next recorded second after (forward) or before (backward) a time, in the
// archive, or -1.
long long ArchiveNext(const Session& s, long long t, bool forward)
{
    Rec::Archive archive;
    if (Rec::LoadArchive(archive) != 0)
        return -1;
    const long long now = Rec::DeviceNow(archive, s.lChnId);
    const long long oldest = Rec::DayStart(Rec::DayOf(now) - Rec::kRetentionDays + 1);
    const std::vector<Rec::Piece> pieces = forward ? Rec::Available(archive, s.lChnId, s.nSrc, t + 1, now)
                                                   : Rec::Available(archive, s.lChnId, s.nSrc, std::min(oldest, t - 1), t - 1);
    if (forward) {
        for (const Rec::Piece& p : pieces)
            if (TypeMatches(s.nType, p.type) && p.end > t)
                return std::max(p.begin, t + 1);
    } else {
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
            if (TypeMatches(s.nType, it->type) && it->begin < t)
                return std::min(it->end, t - 1);
    }
    return -1;
}

void OnBound(N_HWND hWnd, unsigned long long generation, long long nMediaMs);

// What the engine plays for the session's current span from a time; 0, or
// 6 when a local file cannot be read.
int SpecOf(const Session& s, long long nStart, Media::PlaySpec& spec)
{
    spec = Media::PlaySpec();
    spec.channel = s.channel;
    spec.channel.nStampSrc = s.nSrc;
    spec.nStream = 0;
    spec.nPlayType = VIDEO_PLAY_TYPE_PLAYBACK;
    spec.nRecordSrc = s.nSrc;
    spec.nSpeed = s.nSpeed;
    spec.nStartMs = nStart * 1000;
    spec.nMinMs = s.spans[s.current].begin * 1000;
    spec.nMaxMs = s.spans[s.current].end * 1000 + 999;
    spec.dRate = Rate(s.nSpeed);
    spec.bPaused = s.bPaused;
    spec.bUnlogged = s.bPreview;
    spec.strMarker = Marker(s.nSpeed);
    const unsigned long long generation = s.generation;
    spec.onBound = [generation](N_HWND h, long long ms) { OnBound(h, generation, ms); };
    if (s.nSrc == Rec::SrcLocal) {
        const std::shared_ptr<Media::LocalRecordFile> file = Rec::OpenLocalFile(s.files[s.current]);
        if (!file)
            return SVC_ERR_IO_FAILED;
        spec.frameSource = [file](long long ms) { return file->FrameAt(ms); };
        spec.fFps = file->Fps();
    }
    return 0;
}

// The span to play for a time: the one holding it, else the next one in the
// direction of play; false when there is none.
bool SpanFor(const Session& s, long long t, bool forward, size_t& index, long long& start)
{
    if (forward) {
        for (size_t i = 0; i < s.spans.size(); ++i)
            if (s.spans[i].end >= t) {
                index = i;
                start = std::max(s.spans[i].begin, t);
                return true;
            }
    } else {
        for (size_t i = s.spans.size(); i-- > 0;)
            if (s.spans[i].begin <= t) {
                index = i;
                start = std::min(s.spans[i].end, t);
                return true;
            }
    }
    return false;
}

void OnBound(N_HWND hWnd, unsigned long long generation, long long nMediaMs)
{
    Session s;
    {
        Sessions& all = S();
        std::lock_guard<std::mutex> lock(all.mutex);
        auto it = all.byWindow.find(hWnd);
        if (it == all.byWindow.end() || it->second.generation != generation)
            return; // replaced meanwhile
        s = it->second;
    }
    long long next = -1;
    const bool forward = Forward(s.nSpeed);
    const Rec::Span& cur = s.spans[s.current];
    if (forward && s.current + 1 < s.spans.size())
        next = s.spans[s.current + 1].begin;
    else if (!forward && s.current > 0)
        next = s.spans[s.current - 1].end;
    else if (s.bFollowArchive)
        next = ArchiveNext(s, forward ? cur.end : cur.begin, forward);
    // A gap: the window goes on from the next recording; nothing left: the end.
    if (next >= 0) {
        Media::RaiseWindowEvent(hWnd, kEventContinueAt, 0, 0, next);
    } else {
        // The engine holds the last frame, paused: the window reads that back,
        // so its bar offers Play instead of a Pause that does nothing.
        CPlayStatusBean status;
        if (Media::Engine::Instance().Status(hWnd, status))
            Media::RaiseWindowEvent(hWnd, kEventPlayStatus, s.lChnId, status.nPlayType, 0);
        Media::RaiseWindowEvent(hWnd, kEventPlayError, 0, kPlaybackEnded, 0);
    }
    SVC_LOG(1, QStringLiteral("Playback bound [%1] next [%2]").arg(nMediaMs / 1000).arg(next));
}

// The operation log's entry of a playback names the span asked for, from
// where it starts. A window plays its span; a whole day plays on through
// its gaps, so its entry runs on to the day's last recording (back to the
// first one backwards), on the day as the user reads it.
void NoteAskedSpan(const CVideoRecordParam& p, bool bFollow)
{
    const long long t = std::max<long long>(p.nWndBeginTime, std::min<long long>(p.nStartTime, p.nWndEndTime));
    const bool forward = Forward(p.nSpeed);
    long long begin = t;
    long long end = p.nWndEndTime;
    Rec::Archive archive;
    if (bFollow && Rec::LoadArchive(archive) == 0) {
        CVideoRecordParam day = p;
        day.nWndBeginTime = forward ? t : std::min<long long>(p.nWndBeginTime, Rec::ShownDayEdge(p.lChnId, t, p.nRecordSrc, false));
        day.nWndEndTime = forward ? std::max<long long>(p.nWndEndTime, Rec::ShownDayEdge(p.lChnId, t, p.nRecordSrc, true)) : t;
        const std::vector<Rec::Span> spans = PlayableSpans(archive, day);
        if (!spans.empty()) {
            begin = forward ? t : spans.front().begin;
            end = forward ? spans.back().end : t;
        }
    }
    Media::NotePlayback(p.lChnId, p.nRecordSrc, begin, end);
}

int StartPlayback(N_HWND hWnd, const CVideoRecordParam& p, bool bFollowArchive)
{
    if (!hWnd)
        return SVC_ERR_INVALID_PARAMETER;
    if ((!Rec::IsArchiveSource(p.nRecordSrc) && p.nRecordSrc != Rec::SrcLocal) || Rate(p.nSpeed) == 0.0 || p.nWndBeginTime > p.nWndEndTime) {
        SVC_LOG(3, QStringLiteral("Invalid playback [src %1, speed %2, %3..%4]")
                       .arg(p.nRecordSrc)
                       .arg(p.nSpeed)
                       .arg(p.nWndBeginTime)
                       .arg(p.nWndEndTime));
        return SVC_ERR_INVALID_PARAMETER;
    }
    const bool bFollow = bFollowArchive && !p.bSmart && p.nRecordSrc != Rec::SrcLocal;
    if (p.bPreview)
        OpLog::Skip(); // the client's own look ahead, not what the user plays
    else
        NoteAskedSpan(p, bFollow);
    Media::SkipWhenPlaying(hWnd, VIDEO_PLAY_TYPE_PLAYBACK, p.lChnId);
    Session s;
    if (const int rc = Media::LoadChannel(p.lChnId, s.channel))
        return rc;
    if (const int rc = Media::CheckRight(Media::ActPlayback, p.lChnId))
        return rc;
    Rec::Archive archive;
    if (const int rc = Rec::LoadArchive(archive))
        return rc;
    s.lChnId = p.lChnId;
    s.nSrc = p.nRecordSrc;
    s.nType = p.nRecordType;
    s.bSmart = p.bSmart != 0;
    s.nSpeed = p.nSpeed;
    s.wndBegin = p.nWndBeginTime;
    s.wndEnd = p.nWndEndTime;
    s.spans = PlayableSpans(archive, p);
    s.bFollowArchive = bFollow;
    s.bPreview = p.bPreview != 0;
    if (s.nSrc == Rec::SrcLocal && !LocalFilesOf(s))
        return SVC_ERR_OBJECT_NOT_FOUND; // a local recording the folder no longer holds
    const bool forward = Forward(p.nSpeed);
    const long long t = std::max<long long>(p.nWndBeginTime, std::min<long long>(p.nStartTime, p.nWndEndTime));
    long long start = 0;
    if (!SpanFor(s, t, forward, s.current, start))
        return kPlaybackEnded; // nothing recorded from there on

    int rc = 0;
    {
        Sessions& all = S();
        std::lock_guard<std::mutex> lock(all.mutex);
        s.generation = all.nextGeneration++;
        Media::PlaySpec spec;
        rc = SpecOf(s, start, spec);
        if (rc == 0) {
            // The sound listened to belonged to what the window showed before.
            Media::VoiceWindowStopped(hWnd);
            rc = Media::Engine::Instance().Play(hWnd, spec);
        }
        if (rc == 0)
            all.byWindow[hWnd] = s;
    }
    if (rc == 0)
        Media::RaiseWindowEvent(hWnd, kEventPlayStatus, p.lChnId, VIDEO_PLAY_TYPE_PLAYBACK, 0);
    return rc;
}

// The window's playback session, when the engine still plays it; forgets a
// session the engine no longer runs (stopped, or live since).
bool FindSession(N_HWND hWnd, Session& out)
{
    Media::PlaySpec spec;
    const bool playing = Media::Engine::Instance().Spec(hWnd, spec);
    Sessions& all = S();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto it = all.byWindow.find(hWnd);
    if (it == all.byWindow.end())
        return false;
    if (!playing || spec.nPlayType != VIDEO_PLAY_TYPE_PLAYBACK || spec.channel.lChnId != it->second.lChnId) {
        all.byWindow.erase(it);
        return false;
    }
    out = it->second;
    return true;
}

void Update(N_HWND hWnd, const Session& s)
{
    Sessions& all = S();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto it = all.byWindow.find(hWnd);
    if (it != all.byWindow.end() && it->second.generation == s.generation)
        it->second = s;
}

// Play types of the engine whose timeline these operations move.
bool IsPlayback(N_HWND hWnd, Media::PlaySpec& spec)
{
    return Media::Engine::Instance().Spec(hWnd, spec)
           && (spec.nPlayType == VIDEO_PLAY_TYPE_PLAYBACK || spec.nPlayType == VIDEO_PLAY_TYPE_FILE);
}

int CheckHandle(N_HWND hWnd)
{
    return hWnd ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// 0 with the window's playback in spec; otherwise why there is none: no
// window, 4 for a window playing live, kNoPlayer for one playing nothing.
// The paused flag the window's status reads (a recording held at its end reads paused too).
bool ReportsPaused(N_HWND hWnd)
{
    CPlayStatusBean status;
    return Media::Engine::Instance().Status(hWnd, status) && status.bPaused != 0;
}

int PlaybackOf(N_HWND hWnd, Media::PlaySpec& spec)
{
    if (const int rc = CheckHandle(hWnd))
        return rc;
    if (!IsPlayback(hWnd, spec))
        return Media::Engine::Instance().IsPlaying(hWnd) ? 4 : kNoPlayer;
    return 0;
}

} // namespace

int CServiceManager::AvRecordPlay(N_HWND hWnd, CVideoRecordParam& oParam)
{
    return Run("AvRecordPlay", [&]() -> int {
        // Whole-day playback goes on into the next recordings; a single record does not.
        const bool follow = oParam.nRecordType == RECORD_TYPE_ALL && oParam.listRecord.size() != 1;
        return StartPlayback(hWnd, oParam, follow);
    });
}

int CServiceManager::AvPlayTransByTime(N_HWND hWnd, CHN_ID lChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                       unsigned int nRecordSrc, unsigned int nSession)
{
    return Run("AvPlayTransByTime", [&]() -> int {
        CVideoRecordParam param;
        param.lChnId = lChnId;
        param.nWndBeginTime = nBeginTime;
        param.nWndEndTime = nEndTime;
        param.nStartTime = nBeginTime;
        param.nRecordSrc = static_cast<int>(nRecordSrc);
        param.nRecordType = RECORD_TYPE_ALL;
        param.nSpeed = PLAYBACK_SPEED_1;
        (void)nSession; // one simulated server: every session is this one
        return StartPlayback(hWnd, param, false);
    });
}

int CServiceManager::AvSpeedPlay(N_HWND hWnd, PLAYBACK_SPEED_E eSpeed)
{
    return Run("AvSpeedPlay", [&]() -> int {
        if (const int rc = CheckHandle(hWnd))
            return rc;
        if (Rate(eSpeed) == 0.0)
            return SVC_ERR_INVALID_PARAMETER;
        Media::PlaySpec spec;
        if (const int rc = PlaybackOf(hWnd, spec))
            return rc;
        Session s;
        if (FindSession(hWnd, s)) {
            s.nSpeed = eSpeed;
            Update(hWnd, s);
        }
        return Media::Engine::Instance().SetRate(hWnd, Rate(eSpeed), eSpeed, Marker(eSpeed));
    });
}

int CServiceManager::AvPausePlay(N_HWND hWnd, int nPause)
{
    return Run("AvPausePlay", [&]() -> int {
        Media::PlaySpec spec;
        if (const int rc = PlaybackOf(hWnd, spec))
            return rc;
        Session s;
        if (FindSession(hWnd, s)) {
            s.bPaused = nPause != 0;
            Update(hWnd, s);
        }
        const bool wasPaused = ReportsPaused(hWnd);
        if (const int rc = Media::Engine::Instance().SetPaused(hWnd, nPause != 0))
            return rc;
        // Paused or playing again is a new play status: the window reads it
        // back, so what it shows follows what plays.
        if (wasPaused != (nPause != 0))
            Media::RaiseWindowEvent(hWnd, kEventPlayStatus, spec.channel.lChnId, spec.nPlayType, 0);
        return 0;
    });
}

namespace {

// A frame step leaves the window paused on the frame.
int StepFrames(N_HWND hWnd, int nFrames)
{
    Media::PlaySpec spec;
    if (const int rc = PlaybackOf(hWnd, spec))
        return rc;
    const bool wasPaused = ReportsPaused(hWnd);
    if (const int rc = Media::Engine::Instance().Step(hWnd, nFrames))
        return rc;
    if (!wasPaused)
        Media::RaiseWindowEvent(hWnd, kEventPlayStatus, spec.channel.lChnId, spec.nPlayType, 0);
    return 0;
}

} // namespace

int CServiceManager::AvStepForward(N_HWND hWnd)
{
    return Run("AvStepForward", [&]() -> int { return StepFrames(hWnd, 1); });
}

int CServiceManager::AvStepBack(N_HWND hWnd)
{
    return Run("AvStepBack", [&]() -> int { return StepFrames(hWnd, -1); });
}

int CServiceManager::AvSetPlayTime(N_HWND hWnd, N_TIME_T nTime)
{
    return Run("AvSetPlayTime", [&]() -> int {
        Media::PlaySpec spec;
        if (const int rc = PlaybackOf(hWnd, spec))
            return rc;
        Session s;
        if (!FindSession(hWnd, s))
            return Media::Engine::Instance().Seek(hWnd, static_cast<long long>(nTime) * 1000); // a file dropped on the window
        if (nTime < s.wndBegin || nTime > s.wndEnd)
            return SVC_ERR_RANGE_EXCEEDED;
        size_t index = 0;
        long long start = 0;
        if (!SpanFor(s, nTime, Forward(s.nSpeed), index, start))
            return kPlaybackEnded;
        if (index == s.current)
            return Media::Engine::Instance().Seek(hWnd, start * 1000);
        // Another recorded span: the engine plays within one span at a time.
        Sessions& all = S();
        std::lock_guard<std::mutex> lock(all.mutex);
        s.current = index;
        s.generation = all.nextGeneration++;
        Media::PlaySpec next;
        int rc = SpecOf(s, start, next);
        if (rc == 0)
            rc = Media::Engine::Instance().Play(hWnd, next);
        if (rc == 0)
            all.byWindow[hWnd] = s;
        return rc;
    });
}

int CServiceManager::AvGetPlayTime(N_HWND hWnd, N_TIME_T& nTime)
{
    return Run("AvGetPlayTime", [&]() -> int {
        if (const int rc = CheckHandle(hWnd))
            return rc;
        const long long ms = Media::Engine::Instance().MediaTimeMs(hWnd);
        if (ms < 0)
            return kNoPlayer;
        nTime = static_cast<N_TIME_T>(ms / 1000);
        return 0;
    });
}

int CServiceManager::AvGetPlaySpeed(N_HWND hWnd, PLAYBACK_SPEED_E& eSpeed)
{
    return Run("AvGetPlaySpeed", [&]() -> int {
        Media::PlaySpec spec;
        if (const int rc = PlaybackOf(hWnd, spec))
            return rc;
        Session s;
        eSpeed = static_cast<PLAYBACK_SPEED_E>(FindSession(hWnd, s) ? s.nSpeed : spec.nSpeed);
        return 0;
    });
}

int CServiceManager::AvGetPlaySrc(N_HWND hWnd, tagRecordSrc& eSrc)
{
    return Run("AvGetPlaySrc", [&]() -> int {
        Media::PlaySpec spec;
        if (const int rc = PlaybackOf(hWnd, spec))
            return rc;
        eSrc = static_cast<tagRecordSrc>(spec.nPlayType == VIDEO_PLAY_TYPE_FILE ? Rec::SrcLocal : spec.nRecordSrc);
        return 0;
    });
}
