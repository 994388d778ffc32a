#pragma once
// The media engine: play sessions per window handle, simulated frames drawn on
// media threads, delivered to the render host (a child surface of the window,
// or pull mode for self-painted surfaces).
//
// This is also the internal API the playback side builds on: to show
// recordings in a window, load the channel, fill a PlaySpec with the media
// time to start at, the rate and the bounds, and Engine::Play it; move it
// with SetRate / SetPaused / Seek / Step; read MediaTimeMs for the play
// position; Stop it. Frames are a function of (channel, stream, media time),
// so seeking and stepping are exact and a paused window shows a still frame.
//
//   Media::ChannelMedia chn;
//   if (int rc = Media::LoadChannel(lChnId, chn)) return rc;          // 2018
//   Media::PlaySpec spec;
//   spec.channel = chn; spec.nPlayType = 4; spec.nRecordSrc = src;
//   spec.nStartMs = start * 1000LL; spec.nMinMs = begin * 1000LL; spec.nMaxMs = end * 1000LL;
//   spec.dRate = 2.0; spec.strMarker = "PLAYBACK x2";
//   spec.onBound = [](N_HWND h, long long ms) { /* next segment, or 65 / 2078 */ };
//   Media::Engine::Instance().Play(hWnd, spec);                       // raises nothing itself
//   Media::RaiseWindowEvent(hWnd, 64, lChnId, 4, 0);
//
// Every call is thread-safe; none blocks on the GUI thread.

#include "SvcTypes.h"
#include "../core/MediaRights.h"
#include "beans/Device.h"

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CImageBean;
class CImageEnhanceInfo;
class CPlayStatusBean;
class CStreamStatBean;

namespace Svc {
namespace Media {

// One stream of a channel, from the channel's "streams" flags:
// [type, width, height, fps, kbps, codec].
struct StreamSpec
{
    int nType = 0; // 0 main, 1 sub, 2 third
    int nWidth = 0;
    int nHeight = 0;
    int nFps = 25;
    int nKbps = 0;
    QString strCodec;
    // The codec as AvVideoGetEncodeType reports it: 0 MJPEG, 1 H.264, 2 H.265.
    int EncodeType() const;
};

struct ChannelMedia
{
    CHN_ID lChnId = 0;
    long long lDevId = 0;
    QString strName;
    std::string strDevCode; // the device key the play status carries
    int nStatus = 0;        // channel status (0, 5095, 5116 online)
    int nDevStatus = 0;
    bool bAudio = false;
    bool bPtz = false;
    bool bDoor = false; // a door lock the camera can open
    bool bFisheye = false;
    bool bAlarmOut = false; // the device has alarm outputs
    std::vector<StreamSpec> streams;
    uint64_t nSiteSeed = 0; // the site's seed: objects passing through the picture
    // The time the picture shows is read in the base configuration 201
    // names; media times are instants (live), or stamps of a source (playback).
    CDevTimeCfg oClock;
    int bDevClock = 0;
    int nStampSrc = RECORD_SRC_LOCAL;

    bool Online() const;
    // The stream of that type, else the nearest lower one, else the first.
    const StreamSpec* Stream(int nStream) const;
};

// Reads a video channel from the store: 0, 2018 (no such video channel) or 1001.
int LoadChannel(CHN_ID lChnId, ChannelMedia& out);
bool IsOnlineStatus(int nStatus);

// Draws one frame of a channel's scene at a media time (milliseconds since
// 1970, device time): the same arguments always give the same picture.
QImage RenderFrame(const ChannelMedia& chn, int nStream, long long nMediaMs, const QSize& size, const QString& strMarker);

// The channel's picture settings; false when they leave the picture as drawn.
bool ImageAdjustment(CHN_ID lChnId, CImageEnhanceInfo& out);
void ApplyImageAdjustment(QImage& img, const CImageEnhanceInfo& v);
// Forgets the settings read so far (the store was reset).
void ResetImageAdjust();

// The camera's own picture settings (remote configuration); false when they
// leave the picture as drawn.
bool DevicePicture(CHN_ID lChnId, CImageBean& out);
void ApplyDevicePicture(QImage& img, const CImageBean& v);
// A stored change, for the frames drawn from now on.
void NoteDevicePicture(CHN_ID lChnId, const CImageBean& v);
void ResetDevicePicture();
// The channel's streams changed: live windows of it go on with the new
// size, rate and bit rate.
void ChannelStreamsChanged(CHN_ID lChnId);

// What a window shows and how its media time runs.
struct PlaySpec
{
    ChannelMedia channel;
    int nStream = 0;
    int nPlayType = 4;      // VIDEO_PLAY_TYPE_E: 2 live, 4 recordings, 5 local file
    int nWndPlayType = 0;   // tagWndPlayType of the request
    int nRecordSrc = 0;     // RECORD_SRC_E
    int nSpeed = 3;         // PLAYBACK_SPEED_E, reported in the play status
    long long nStartMs = 0; // first media time (live ignores it: live shows the service clock)
    long long nMinMs = 0;   // bounds of the media time; both 0: unbounded
    long long nMaxMs = 0;
    double dRate = 1.0; // media seconds per second; negative plays backward
    bool bPaused = false;
    bool bWaiting = false; // holds its source but shows nothing yet (device offline)
    QString strMarker;     // OSD marker: "LIVE", "PLAYBACK x2", ...
    // A local recording of the same channel carries over to this session
    // (otherwise the recording of the replaced session ends, event 69).
    bool bKeepRecording = false;
    // A client's preview: its stop writes no entry of the operation log.
    bool bUnlogged = false;
    // Called once on a media thread when the media time reaches a bound; the
    // time then stands at the bound until the session is moved or replaced.
    std::function<void(N_HWND, long long nMediaMs)> onBound;
    // Pictures from elsewhere than the generator (local files); frame rate is fFps.
    std::function<QImage(long long nMediaMs)> frameSource;
    double fFps = 0; // 0: the stream's rate
    // The user's session the play began under (0: none): its stop is that
    // session's to log, not the next user's.
    unsigned long long nUserSession = 0;
};

class Engine
{
public:
    static Engine& Instance();

    // Starts what the handle plays, replacing what it played (a local
    // recording of the old source ends unless bKeepRecording). 0 or 2.
    int Play(N_HWND hWnd, const PlaySpec& spec);
    // Play, but only while the window still shows the session of that
    // generation (8002 otherwise): a resume decided on another thread must
    // not bring back what the user stopped or replaced meanwhile.
    int PlayIfCurrent(N_HWND hWnd, unsigned long long nGeneration, const PlaySpec& spec);
    // The generation of the window's session; 0 when it shows none.
    unsigned long long Generation(N_HWND hWnd) const;
    // Stops and forgets the session: local recording ends (event 69), the surface goes.
    void Stop(N_HWND hWnd);
    bool IsPlaying(N_HWND hWnd) const;

    // Timeline of a session; 8002 when the handle plays nothing.
    int SetRate(N_HWND hWnd, double dRate, int nSpeed, const QString& strMarker);
    int SetPaused(N_HWND hWnd, bool bPaused);
    int Seek(N_HWND hWnd, long long nMediaMs);
    int Step(N_HWND hWnd, int nFrames);
    int SetWaiting(N_HWND hWnd, bool bWaiting);
    // Media time now, or -1 when nothing plays.
    long long MediaTimeMs(N_HWND hWnd) const;
    // The play settings the session runs with (timeline fields as started); false when idle.
    bool Spec(N_HWND hWnd, PlaySpec& out) const;
    // Every handle playing a channel of the device (all when lDevId is 0).
    std::vector<N_HWND> HandlesOfDevice(long long lDevId) const;

    // Status and figures.
    bool Status(N_HWND hWnd, CPlayStatusBean& out) const;
    int Statistics(N_HWND hWnd, CStreamStatBean& out) const;
    int ResetLostPackets(N_HWND hWnd);

    // Local recording (own frame-index format, see LocalRecord.h).
    int StartLocalRecord(N_HWND hWnd, const QString& strPath);
    // Ends it; the path of the written file, empty when none ran.
    QString StopLocalRecord(N_HWND hWnd);
    bool IsLocalRecording(N_HWND hWnd) const;
    // Files being written now (never removed to make room).
    std::vector<QString> LocalRecordPaths() const;
    // A recording file that reaches nBytes (0: no limit) is handed to the
    // handler, which ends it and goes on in a new file; called on the media
    // thread that drew the frame, outside the engine's lock.
    void SetLocalFileLimit(long long nBytes, std::function<void(N_HWND)> onFull);
    // Central recording mark id of the session, 0 when none.
    long long CentralMark(N_HWND hWnd) const;
    void SetCentralMark(N_HWND hWnd, long long nMarkId);

    // Stops every session and the media threads (service shut down).
    void Shutdown();
    // Told when a session with a central recording mark ends (the mark's owner closes it).
    void SetCentralEndHandler(std::function<void(N_HWND, long long nMarkId)> handler);
    // Frames delivered to the handle so far (benchmarks, tests).
    long long DeliveredFrames(N_HWND hWnd) const;

private:
    Engine();
    struct Impl;
    Impl* d;
};

// Per-window events (type 64...126) to the observers of that handle.
void RaiseWindowEvent(N_HWND hWnd, int nType, long long p1 = 0, long long p2 = 0, long long p3 = 0);
// Event 69: local recording finished, with the file's path.
void RaiseRecordFinished(N_HWND hWnd, const QString& strPath);

// The last frame shown in (or pulled from) a handle, and its media time.
bool LastFrame(N_HWND hWnd, QImage& image, long long* pMediaMs = nullptr);

// The service started (GUI thread): render host, device-status listener.
void OnServiceStarted();

// The channel rights of each action: core/MediaRights.h, whose check user
// management installs.

// The part of a window's picture that digital zoom shows, as fractions of
// the picture (0..1); the whole picture when the window is not zoomed.
QRectF ZoomedPart(N_HWND hWnd);

} // namespace Media
} // namespace Svc
