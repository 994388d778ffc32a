#pragma once
// The render host: lives on the GUI thread and puts the frames the media
// threads deliver into the windows the client gave us by native handle. Per
// handle it keeps one child surface (below the client's own overlays) that
// paints the last frame; a handle that pulls frames (AvGetVideoData) gets no
// surface and reads the latest frame as YUV instead.
//
// The GUI thread only swaps the frame and updates the surface: drawing
// happens on the media threads, and frames that arrive faster than the GUI
// thread shows them replace each other instead of queueing.

#include "SvcTypes.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

class CVideoData;

namespace Svc {
namespace Media {

struct Frame;

// Figures of one play session: what was really shown, for the statistics.
class SessionStats
{
public:
    void Delivered(int nBytes);
    void Dropped();
    void Reset();
    // Frames and bits per second over the last two seconds; lost rate in hundredths of a percent.
    void Figures(unsigned& nFps, unsigned& nBitRate, int& nLostRate) const;
    long long DeliveredCount() const;

private:
    mutable std::mutex m_mutex;
    std::deque<std::pair<long long, int>> m_recent; // steady ms, bytes
    long long m_startMs = -1;
    long long m_delivered = 0;
    long long m_dropped = 0;
};

class RenderHost : public QObject
{
    Q_OBJECT
public:
    // Created on the GUI thread by StartupService (moved there when made elsewhere).
    static RenderHost& Instance();

    // A new session starts for the handle; frames of older sessions are dropped.
    void Begin(N_HWND hWnd, unsigned long long nGeneration, std::shared_ptr<SessionStats> stats);
    // Any thread: the latest frame of the session.
    void Deliver(N_HWND hWnd, unsigned long long nGeneration, std::shared_ptr<const Frame> frame, int nBytes);
    // The session ended: the surface goes, the settings stay.
    void End(N_HWND hWnd);
    // The window goes: everything about the handle is forgotten.
    void Forget(N_HWND hWnd);

    int SetPlayArea(N_HWND hWnd, const QRect& rcArea);
    int SetScale(N_HWND hWnd, int nKeepRatio);
    // 1 keeps the aspect ratio (the default), 0 stretches.
    int Scale(N_HWND hWnd) const;
    int SetDisplaySize(N_HWND hWnd, const QSize& size);
    // The window's own strips over the picture (its tool bar at the bottom,
    // its status strip at the top right), in the window's pixels; the OSD
    // keeps clear of them.
    int SetCtrlPanel(N_HWND hWnd, float fBottom, float fHeight1, float fWidth, float fHeight2);
    struct CtrlPanel
    {
        float fBottom = 0;
        float fHeight = 0;
        float fWidth = 0;
    };
    CtrlPanel CtrlPanelOf(N_HWND hWnd) const;

    // The size frames for this handle should be drawn at.
    QSize TargetSize(N_HWND hWnd) const;
    // Pull mode: the latest frame as planar YUV 4:2:0 (nFrame 0 when nothing new).
    int Pull(N_HWND hWnd, CVideoData& out);
    // The frame shown last (for snapshots and tests).
    std::shared_ptr<const Frame> Last(N_HWND hWnd) const;
    bool IsPullMode(N_HWND hWnd) const;
    // The surface widget of a handle (GUI thread; tests).
    QObject* Surface(N_HWND hWnd) const;

private:
    RenderHost();
    ~RenderHost() override;
    struct Slot;
    Slot& SlotOf(N_HWND hWnd);
    void Apply(N_HWND hWnd);
    void Relayout(N_HWND hWnd);
    void DropSurface(Slot& slot);
    void OnGui(std::function<void()> fn);

    mutable std::mutex m_mutex;
    std::map<N_HWND, std::unique_ptr<Slot>> m_slots;
    bool m_gui = false;
};

} // namespace Media
} // namespace Svc
