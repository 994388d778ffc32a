#pragma once
// Frames of the simulated scene, shared between windows that show the same
// channel, stream, size and frame time.

#include "MediaEngine.h"

#include <QtCore/QRect>

#include <limits>
#include <memory>
#include <mutex>

class QPainter;

namespace Svc {
namespace Media {

// The text laid over a generated picture: channel, stream, a dome's pose,
// the frame's time and a marker.
struct OsdText
{
    QString strName;
    QString strStream; // empty when the channel has no such stream
    QString strPose;   // domes only
    QString strTime;
    QString strMarker;
};

// The OSD's text size for a picture drawn this high.
int OsdPixelSize(int nPictureHeight);
// Draws the OSD inside the picture rectangle. A window's own strips may
// cover parts of it: the box at the top right and everything from the line
// nCoveredFrom down; the OSD keeps clear of both (the time rises above the
// bottom strip, the marker drops below the box, top lines end before it).
void DrawOsd(QPainter& p, const OsdText& osd, const QRect& rcPicture, int nPixelSize, const QRect& rcTopRight = QRect(),
             int nCoveredFrom = std::numeric_limits<int>::max());

struct Frame
{
    // Frames drawn for windows leave the OSD to the renderer (bOsdApart), so
    // that it can keep the text clear of the window's strips.
    QImage image;
    OsdText osd;
    bool bOsdApart = false;
    // The picture with its OSD, drawn once when first asked for.
    mutable std::once_flag withOsdOnce;
    mutable QImage withOsd;
    CHN_ID lChnId = 0;
    int nStream = 0;
    long long nMediaMs = 0; // the frame's own media time
    QString strMarker;
    QString strName;
    bool bGenerated = false; // drawn by the generator (can be drawn again at any size)
};

// The picture with its OSD, as recordings, snapshots and pulled frames carry it.
QImage WithOsd(const Frame& frame);
// The same for a file of its own: the stream line names the file's size,
// frame rate and codec (one truth with the file), not the camera's stream.
QImage WithFileOsd(const Frame& frame, int nWidth, int nHeight, int nFps, const QString& strCodec);

// The frame of that media time, drawn once per frame period and shared.
std::shared_ptr<const Frame> SharedFrame(const ChannelMedia& chn, int nStream, int nFps, long long nMediaMs, const QSize& size,
                                         const QString& strMarker);
void ClearFrameCache();
// The size frames are drawn at for a surface of the target size.
QSize RenderSize(const StreamSpec& stream, const QSize& target);

} // namespace Media
} // namespace Svc
