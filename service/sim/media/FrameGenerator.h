#pragma once
// Frames of the simulated scene, shared between windows that show the same
// channel, stream, size and frame time.

#include "MediaEngine.h"

#include <memory>

namespace Svc {
namespace Media {

struct Frame
{
    QImage image;
    CHN_ID lChnId = 0;
    int nStream = 0;
    long long nMediaMs = 0;          // the frame's own media time
    QString strMarker;
    QString strName;
    bool bGenerated = false;         // drawn by the generator (can be drawn again at any size)
};

// The frame of that media time, drawn once per frame period and shared.
std::shared_ptr<const Frame> SharedFrame(const ChannelMedia& chn, int nStream, int nFps, long long nMediaMs, const QSize& size,
                                         const QString& strMarker);
void ClearFrameCache();
// The size frames are drawn at for a surface of the target size.
QSize RenderSize(const StreamSpec& stream, const QSize& target);

} // namespace Media
} // namespace Svc
