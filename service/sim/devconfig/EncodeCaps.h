#pragma once
// What the simulated cameras can encode, by model: codecs, frame structures,
// the highest frame rate, and per stream the resolutions, the MJPEG frame
// rate and Smart Codec. Also the settings a channel starts with and the check
// a stream list must pass before a camera takes it.

#include "beans/Device.h"

#include <string>
#include <vector>

namespace Svc {
namespace DevConfig {

struct StreamCaps
{
    int nType = 0; // 0 main, 1 sub, 2 third
    std::vector<std::pair<int, int>> resolutions;
    int nMjpegMaxFps = 0;  // 0: not given (the client assumes 5)
    int nSmartSupport = 0; // 0 none, 1 off only, 2 off / basic / advanced
};

struct ModelCaps
{
    std::vector<int> codecs; // 0 MJPEG, 1 H.264, 2 H.265, in the order offered
    std::vector<int> gops;   // 0 IP, 1 IBP, 2 IBBP, 3 I; empty: IP only
    int nMaxFps = 30;        // H.264 / H.265
    StreamCaps streams[3];
};

// The capabilities of a camera model; unknown models (devices added by hand)
// get those of an ordinary 2 MP camera.
const ModelCaps& CapsOfModel(const std::string& strModel);

// The boundary records.
void FillCapability(const ModelCaps& caps, tagVideoCapabilityInfo& out);
void FillMode(const ModelCaps& caps, tagVideoModeInfo& out);

// The frame-rate ceiling of a stream under a codec.
int MaxFps(const ModelCaps& caps, int nStreamType, int nCodec);

// The settings a channel starts with, from the streams it was set up with.
tagVideoStreamInfoList DefaultStreams(const CChannelBean& oChn);
CImageBean DefaultImage();

// 0 when the camera takes the list; 2 with the reason otherwise.
int CheckStreams(const ModelCaps& caps, const tagVideoStreamInfoList& list, std::string* pWhy = nullptr);
int CheckImage(const CImageBean& img);

// Codec names as the channel's stream list carries them, and back.
const char* CodecName(unsigned int nCodec);
int CodecOfName(const std::string& strName);

} // namespace DevConfig
} // namespace Svc
