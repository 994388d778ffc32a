#include "RenderHost.h"
#include "FrameGenerator.h"
#include "SimSurface.h"
#include "SvcResult.h"

#include "beans/Av.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>

namespace Svc {
namespace Media {
namespace {
long long SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
const long long kWindowMs = 2000;
const QSize kDefaultTarget(352, 198);
} // namespace

// --- SessionStats ---

void SessionStats::Delivered(int nBytes)
{
    const long long now = SteadyMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_startMs < 0)
        m_startMs = now;
    m_recent.emplace_back(now, nBytes);
    while (!m_recent.empty() && m_recent.front().first < now - kWindowMs)
        m_recent.pop_front();
    ++m_delivered;
}

void SessionStats::Dropped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_dropped;
}

void SessionStats::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropped = 0;
    m_delivered = 0;
}

void SessionStats::Figures(unsigned& nFps, unsigned& nBitRate, int& nLostRate) const
{
    const long long now = SteadyMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    long long frames = 0;
    long long bytes = 0;
    for (const auto& r : m_recent) {
        if (r.first >= now - kWindowMs) {
            ++frames;
            bytes += r.second;
        }
    }
    // Until two seconds have passed, over the time played so far.
    const long long span = m_startMs < 0 ? kWindowMs : qBound(500LL, now - m_startMs, kWindowMs);
    nFps = static_cast<unsigned>((frames * 1000 + span / 2) / span);
    nBitRate = static_cast<unsigned>(bytes * 8 * 1000 / span);
    const long long total = m_delivered + m_dropped;
    nLostRate = total > 0 ? static_cast<int>(m_dropped * 10000 / total) : 0;
}

long long SessionStats::DeliveredCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delivered;
}

// --- RenderHost ---

struct RenderHost::Slot
{
    unsigned long long nGeneration = 0;
    std::shared_ptr<SessionStats> stats;
    std::shared_ptr<const Frame> latest;
    int nLatestBytes = 0;
    std::shared_ptr<const Frame> shown;
    std::shared_ptr<const Frame> pulled;
    bool bPending = false;
    bool bPull = false;
    QPointer<SimSurface> surface;
    QRect rcArea;
    int nKeepRatio = 0;
    QSize displaySize;
    QSize target = kDefaultTarget;
    float fCtrl[4] = {0, 0, 0, 0};
};

RenderHost& RenderHost::Instance()
{
    static RenderHost* s = new RenderHost;
    return *s;
}

RenderHost::RenderHost()
{
    m_gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (m_gui && thread() != qApp->thread())
        moveToThread(qApp->thread());
}

RenderHost::~RenderHost() = default;

RenderHost::Slot& RenderHost::SlotOf(N_HWND hWnd)
{
    auto& slot = m_slots[hWnd];
    if (!slot)
        slot.reset(new Slot);
    return *slot;
}

void RenderHost::OnGui(std::function<void()> fn)
{
    if (!m_gui)
        return;
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void RenderHost::Begin(N_HWND hWnd, unsigned long long nGeneration, std::shared_ptr<SessionStats> stats)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot& slot = SlotOf(hWnd);
    slot.nGeneration = nGeneration;
    slot.stats = std::move(stats);
    slot.latest.reset();
    slot.pulled.reset();
}

void RenderHost::Deliver(N_HWND hWnd, unsigned long long nGeneration, std::shared_ptr<const Frame> frame, int nBytes)
{
    std::shared_ptr<SessionStats> countNow;
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_slots.find(hWnd);
        if (it == m_slots.end() || it->second->nGeneration != nGeneration)
            return; // a late frame of a session that has ended
        Slot& slot = *it->second;
        if (slot.bPending && slot.stats)
            slot.stats->Dropped(); // replaced before the GUI thread showed it
        slot.latest = std::move(frame);
        slot.nLatestBytes = nBytes;
        if (slot.bPull || !m_gui) {
            slot.shown = slot.latest;
            countNow = slot.stats;
        } else if (!slot.bPending) {
            slot.bPending = true;
            post = true;
        }
    }
    if (countNow)
        countNow->Delivered(nBytes);
    if (post)
        QMetaObject::invokeMethod(
            this, [this, hWnd] { Apply(hWnd); }, Qt::QueuedConnection);
}

void RenderHost::Apply(N_HWND hWnd)
{
    std::shared_ptr<const Frame> frame;
    std::shared_ptr<SessionStats> stats;
    int bytes = 0;
    QPointer<SimSurface> surface;
    QRect area;
    int keep = 0;
    unsigned long long generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_slots.find(hWnd);
        if (it == m_slots.end())
            return;
        Slot& slot = *it->second;
        slot.bPending = false;
        if (slot.bPull || !slot.latest)
            return;
        generation = slot.nGeneration;
        frame = slot.latest;
        bytes = slot.nLatestBytes;
        stats = slot.stats;
        surface = slot.surface;
        area = slot.rcArea;
        keep = slot.nKeepRatio;
    }
    QWidget* target = QWidget::find(reinterpret_cast<WId>(hWnd));
    if (!target)
        return; // not a window of this process (any more)
    if (!surface || surface->parentWidget() != target) {
        if (surface)
            surface->deleteLater();
        surface = new SimSurface(target);
    }
    surface->SetArea(area);
    surface->SetKeepRatio(keep != 0);
    surface->SetFrame(frame);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_slots.find(hWnd);
        if (it == m_slots.end()) {
            surface->deleteLater();
            return;
        }
        Slot& slot = *it->second;
        // The session ended (or another began) while the surface was being
        // prepared: its picture must not stay up.
        if (slot.nGeneration != generation) {
            if (slot.surface != surface)
                surface->deleteLater();
            return;
        }
        slot.surface = surface;
        slot.shown = frame;
        if (!slot.displaySize.isValid())
            slot.target = surface->size();
    }
    if (stats)
        stats->Delivered(bytes);
}

void RenderHost::DropSurface(Slot& slot)
{
    QPointer<SimSurface> surface = slot.surface;
    slot.surface.clear();
    if (!surface)
        return;
    // A surface is only ever touched on the GUI thread.
    OnGui([surface] {
        if (surface)
            delete surface.data();
    });
}

void RenderHost::End(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    if (it == m_slots.end())
        return;
    Slot& slot = *it->second;
    slot.nGeneration = 0;
    slot.latest.reset();
    slot.shown.reset();
    slot.pulled.reset();
    slot.stats.reset();
    DropSurface(slot);
}

void RenderHost::Forget(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    if (it == m_slots.end())
        return;
    DropSurface(*it->second);
    m_slots.erase(it);
}

void RenderHost::Relayout(N_HWND hWnd)
{
    OnGui([this, hWnd] {
        QPointer<SimSurface> surface;
        QRect area;
        int keep = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_slots.find(hWnd);
            if (it == m_slots.end())
                return;
            surface = it->second->surface;
            area = it->second->rcArea;
            keep = it->second->nKeepRatio;
        }
        if (!surface)
            return;
        surface->SetArea(area);
        surface->SetKeepRatio(keep != 0);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_slots.find(hWnd);
        if (it != m_slots.end() && !it->second->displaySize.isValid())
            it->second->target = surface->size();
    });
}

int RenderHost::SetPlayArea(N_HWND hWnd, const QRect& rcArea)
{
    if (rcArea.width() < 0 || rcArea.height() < 0)
        return SVC_ERR_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SlotOf(hWnd).rcArea = rcArea;
    }
    Relayout(hWnd);
    return 0;
}

int RenderHost::SetScale(N_HWND hWnd, int nKeepRatio)
{
    if (nKeepRatio != 0 && nKeepRatio != 1)
        return SVC_ERR_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SlotOf(hWnd).nKeepRatio = nKeepRatio;
    }
    Relayout(hWnd);
    return 0;
}

int RenderHost::Scale(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    return it == m_slots.end() ? 0 : it->second->nKeepRatio;
}

int RenderHost::SetDisplaySize(N_HWND hWnd, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0 || size.width() > 8192 || size.height() > 8192)
        return SVC_ERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(m_mutex);
    Slot& slot = SlotOf(hWnd);
    slot.displaySize = size;
    slot.target = size;
    return 0;
}

int RenderHost::SetCtrlPanel(N_HWND hWnd, float fBottom, float fHeight1, float fWidth, float fHeight2)
{
    if (fBottom < 0 || fHeight1 < 0 || fWidth < 0 || fHeight2 < 0)
        return SVC_ERR_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Slot& slot = SlotOf(hWnd);
        const float values[4] = {fBottom, fHeight1, fWidth, fHeight2};
        if (std::equal(values, values + 4, slot.fCtrl))
            return 0;
        std::copy(values, values + 4, slot.fCtrl);
    }
    // The OSD moves clear of the strips at once, a paused picture too.
    OnGui([this, hWnd] {
        QPointer<SimSurface> surface;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_slots.find(hWnd);
            if (it != m_slots.end())
                surface = it->second->surface;
        }
        if (surface)
            surface->update();
    });
    return 0;
}

RenderHost::CtrlPanel RenderHost::CtrlPanelOf(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CtrlPanel panel;
    auto it = m_slots.find(hWnd);
    if (it != m_slots.end()) {
        panel.fBottom = it->second->fCtrl[0];
        panel.fHeight = it->second->fCtrl[1];
        panel.fWidth = it->second->fCtrl[2];
    }
    return panel;
}

QSize RenderHost::TargetSize(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    if (it == m_slots.end() || !it->second->target.isValid() || it->second->target.isEmpty())
        return kDefaultTarget;
    return it->second->target;
}

std::shared_ptr<const Frame> RenderHost::Last(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    return it == m_slots.end() ? nullptr : it->second->shown;
}

bool RenderHost::IsPullMode(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    return it != m_slots.end() && it->second->bPull;
}

QObject* RenderHost::Surface(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    return it == m_slots.end() ? nullptr : it->second->surface.data();
}

namespace {
// BT.601 limited range, the inverse of what self-painted surfaces apply.
inline uchar Clamp(int v) { return static_cast<uchar>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

void ToYuv420(const QImage& src, CVideoData& out)
{
    const int w = src.width() & ~1;
    const int h = src.height() & ~1;
    out.nWidth = w;
    out.nHeight = h;
    out.baY.resize(w * h);
    out.baU.resize((w / 2) * (h / 2));
    out.baV.resize((w / 2) * (h / 2));
    uchar* py = reinterpret_cast<uchar*>(out.baY.data());
    uchar* pu = reinterpret_cast<uchar*>(out.baU.data());
    uchar* pv = reinterpret_cast<uchar*>(out.baV.data());
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            py[y * w + x] = Clamp(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        }
    }
    for (int y = 0; y < h; y += 2) {
        const QRgb* l0 = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        const QRgb* l1 = reinterpret_cast<const QRgb*>(src.constScanLine(y + 1));
        for (int x = 0; x < w; x += 2) {
            const int r = (qRed(l0[x]) + qRed(l0[x + 1]) + qRed(l1[x]) + qRed(l1[x + 1])) / 4;
            const int g = (qGreen(l0[x]) + qGreen(l0[x + 1]) + qGreen(l1[x]) + qGreen(l1[x + 1])) / 4;
            const int b = (qBlue(l0[x]) + qBlue(l0[x + 1]) + qBlue(l1[x]) + qBlue(l1[x + 1])) / 4;
            const int i = (y / 2) * (w / 2) + x / 2;
            pu[i] = Clamp(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            pv[i] = Clamp(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}
} // namespace

int RenderHost::Pull(N_HWND hWnd, CVideoData& out)
{
    std::shared_ptr<const Frame> frame;
    const bool onGui = m_gui && QThread::currentThread() == thread();
    QWidget* widget = onGui ? QWidget::find(reinterpret_cast<WId>(hWnd)) : nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Slot& slot = SlotOf(hWnd);
        if (!slot.bPull) {
            slot.bPull = true;
            DropSurface(slot);
        }
        if (widget && !slot.displaySize.isValid())
            slot.target = widget->size();
        if (slot.latest && slot.latest != slot.pulled) {
            frame = slot.latest;
            slot.pulled = frame;
        }
    }
    out.nFrame = 0;
    if (!frame || frame->image.isNull())
        return 0;
    QImage img = WithOsd(*frame);
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    // Self-painted surfaces convert into a buffer of 4096 x 3072 pixels.
    if (img.width() > 4096 || img.height() > 3072)
        img = img.scaled(img.size().boundedTo(QSize(4096, 3072)), Qt::KeepAspectRatio);
    if (img.width() < 2 || img.height() < 2)
        return 0;
    ToYuv420(img, out);
    out.nFrame = 1;
    return 0;
}

} // namespace Media
} // namespace Svc
