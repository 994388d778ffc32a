/*
 * Holds a fixed table of what each camera model can encode, and uses it both to describe a camera
 * to clients and to judge the settings they send. CapsOfModel hands out a reference to a table
 * entry; the fill functions, MaxFps and CheckStreams take that entry as an argument, so what is
 * offered and what is accepted come from the same data. The functions that build starting settings
 * need no model, and their fixed values lie within the ranges the checks accept. The model table
 * is built on first use and not changed afterwards.
 */
#include "EncodeCaps.h"

#include "SvcResult.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Svc {
namespace DevConfig {
namespace {

using Sizes = std::vector<std::pair<int, int>>;

// Each pair is width then height, largest first. FillCapability keeps this order, and CheckStreams
// accepts a size only as an exact pair, so 1280x1080 is refused although both numbers occur in
// kMain2M.
const Sizes kMain2M{{1920, 1080}, {1280, 960}, {1280, 720}};
const Sizes kMain4M{{2592, 1520}, {1920, 1080}, {1280, 720}};
const Sizes kMain4K{{3840, 2160}, {2592, 1520}, {1920, 1080}, {1280, 720}};
const Sizes kMain12M{{4000, 3000}, {3840, 2160}, {2592, 2048}, {1920, 1080}};
const Sizes kSub{{704, 576}, {640, 360}, {352, 288}};
const Sizes kSubHd{{1280, 720}, {704, 576}, {352, 288}};
const Sizes kThird{{352, 288}, {176, 144}};
const Sizes kThirdD1{{704, 576}, {352, 288}};

// The position in streams must equal the stream type, since MaxFps and CheckStreams index the
// array by type. There is no parameter for an MJPEG rate of the main stream; it is stored as 0,
// which MaxFps turns into 5.
ModelCaps Make(std::vector<int> codecs, std::vector<int> gops, int nMaxFps, const Sizes& main, int nMainSmart, const Sizes& sub,
               int nSubMjpeg, int nSubSmart, const Sizes& third, int nThirdMjpeg, int nThirdSmart)
{
    ModelCaps c;
    c.codecs = std::move(codecs);
    c.gops = std::move(gops);
    c.nMaxFps = nMaxFps;
    c.streams[0] = StreamCaps{0, main, 0, nMainSmart};
    c.streams[1] = StreamCaps{1, sub, nSubMjpeg, nSubSmart};
    c.streams[2] = StreamCaps{2, third, nThirdMjpeg, nThirdSmart};
    return c;
}

const ModelCaps& Ordinary2M()
{
    static const ModelCaps c = Make({2, 1, 0}, {0, 1}, 30, kMain2M, 2, kSub, 15, 1, kThird, 10, 0);
    return c;
}

const std::map<std::string, ModelCaps>& Models()
{
    // Cameras behind the recorders are reached through them: no MJPEG, no
    // B frames, PAL rates.
    static const ModelCaps recorder = Make({2, 1}, {}, 25, kMain2M, 2, kSub, 0, 1, kThird, 0, 0);
    static const std::map<std::string, ModelCaps> models{
        {"NVR-3216", recorder},
        {"NVR-3208", recorder},
        {"IPC-PTZ-4K", Make({2, 1, 0}, {0, 1, 2}, 30, kMain4K, 2, kSubHd, 15, 2, kThirdD1, 10, 1)},
        {"IPC-FE-12M", Make({2, 1, 0}, {0, 1}, 60, kMain12M, 2, kSubHd, 15, 1, kThirdD1, 10, 0)},
        {"IPC-FD-4M", Make({2, 1, 0}, {0, 1, 2}, 30, kMain4M, 2, kSub, 15, 1, kThird, 10, 0)},
        {"IPC-SA-4M", Make({2, 1, 0}, {0, 1, 2}, 30, kMain4M, 2, kSub, 15, 1, kThird, 10, 0)},
        {"IPC-PC-2M", Ordinary2M()},
        {"IPC-LPR-2M", Ordinary2M()},
        {"IPC-AU-2M", Ordinary2M()},
        {"IPC-B-2M", Ordinary2M()},
    };
    return models;
}

bool Contains(const std::vector<int>& v, int n)
{
    return std::find(v.begin(), v.end(), n) != v.end();
}

int Refuse(std::string* pWhy, const std::string& why)
{
    if (pWhy)
        *pWhy = why;
    return SVC_ERR_INVALID_PARAMETER;
}

} // namespace

// The match is exact and case-sensitive, so a name written differently gets the fallback, not an
// error. The reference stays valid until the program ends, because it points into a local static.
const ModelCaps& CapsOfModel(const std::string& strModel)
{
    const auto& models = Models();
    auto it = models.find(strModel);
    return it == models.end() ? Ordinary2M() : it->second;
}

void FillCapability(const ModelCaps& caps, tagVideoCapabilityInfo& out)
{
    // Resetting the record first clears entries of an earlier call that would otherwise remain
    // behind the new counts.
    out = tagVideoCapabilityInfo();
    // The counts are cut to 5 codecs, 4 frame structures and 32 sizes before the loops run on
    // them, so a longer table entry loses its tail instead of being written past those bounds.
    out.nEncodeFmtNum = static_cast<unsigned>(std::min<size_t>(caps.codecs.size(), 5));
    for (unsigned i = 0; i < out.nEncodeFmtNum; ++i)
        out.nEncodeFmt[i] = static_cast<unsigned>(caps.codecs[i]);
    out.nGopNum = static_cast<unsigned>(std::min<size_t>(caps.gops.size(), 4));
    for (unsigned i = 0; i < out.nGopNum; ++i)
        out.nGop[i] = static_cast<unsigned>(caps.gops[i]);
    out.nStreamCapNum = 3;
    for (int s = 0; s < 3; ++s) {
        const StreamCaps& in = caps.streams[s];
        tagVideoStreamCap& cap = out.stStreamCap[s];
        cap.nStreamType = static_cast<unsigned>(in.nType);
        cap.nResolutionNum = static_cast<unsigned>(std::min<size_t>(in.resolutions.size(), 32));
        for (unsigned r = 0; r < cap.nResolutionNum; ++r) {
            cap.stResolution[r].nWidth = static_cast<unsigned>(in.resolutions[r].first);
            cap.stResolution[r].nHeight = static_cast<unsigned>(in.resolutions[r].second);
            cap.stResolution[r].nMaxFrameRate = static_cast<unsigned>(caps.nMaxFps);
        }
        cap.nMjpegMaxFrameRate = static_cast<unsigned>(in.nMjpegMaxFps);
        cap.nSmartCodecSupport = static_cast<unsigned>(in.nSmartSupport);
    }
}

void FillMode(const ModelCaps& caps, tagVideoModeInfo& out)
{
    out = tagVideoModeInfo();
    out.nMode = caps.nMaxFps == 25 ? 0 : 1; // PAL or NTSC rates
    out.nMaxFrameRate = static_cast<unsigned>(caps.nMaxFps);
}

// The stream type matters only for MJPEG. For IPC-PTZ-4K, MJPEG gives 15 on the sub stream, 10 on
// the third and 5 on the main stream, while H.265 gives 30 on each. A type outside 0 to 2 gets 5
// without the array being read.
int MaxFps(const ModelCaps& caps, int nStreamType, int nCodec)
{
    if (nCodec == 0) {
        const int mjpeg = nStreamType >= 0 && nStreamType < 3 ? caps.streams[nStreamType].nMjpegMaxFps : 0;
        return mjpeg > 0 ? mjpeg : 5;
    }
    return caps.nMaxFps > 0 ? caps.nMaxFps : 30;
}

const char* CodecName(unsigned int nCodec)
{
    switch (nCodec) {
    case 0:
        return "MJPEG";
    case 2:
        return "H.265";
    default:
        return "H.264";
    }
}

// Names match by exact case; other text, an empty name included, counts as H.264, just as
// CodecName treats unknown numbers.
int CodecOfName(const std::string& strName)
{
    if (strName == "MJPEG")
        return 0;
    return strName == "H.265" ? 2 : 1;
}

tagVideoStreamInfoList DefaultStreams(const CChannelBean& oChn)
{
    tagVideoStreamInfoList list;
    for (const CVideoStreamDetailInfo& s : oChn.oVideoChn.listStream) {
        // Tested before a slot is taken, so skipped entries leave no gap and at most three slots
        // are filled.
        if (s.nStreamType < 0 || s.nStreamType > 2 || list.nStreamNum >= 3)
            continue;
        tagVideoStreamInfo& r = list.stStream[list.nStreamNum++];
        r.bEnable = 1;
        r.nStreamType = static_cast<unsigned>(s.nStreamType);
        r.nEncodeFmt = static_cast<unsigned>(CodecOfName(s.strCodec));
        r.nWidth = static_cast<unsigned>(s.nWidth);
        r.nHeight = static_cast<unsigned>(s.nHeight);
        r.nFrameRate = static_cast<unsigned>(s.nFrameRate);
        r.nBitRate = static_cast<unsigned>(s.nBitRate);
        r.nBitRateType = s.nStreamType == 0 ? 0 : 1;
        // 0 is the one frame structure that all models accept, also those with an empty gops list.
        r.nGop = 0;
        // Two seconds of frames, held within the 5 to 250 that CheckStreams accepts: 25 fps gives
        // 50, 1 fps gives 5 instead of 2.
        r.nIFrameInterval = static_cast<unsigned>(std::max(5, std::min(250, 2 * s.nFrameRate)));
        r.nQuality = 6;
        r.nSmoothing = 5;
        r.nSmartCodec = 0;
    }
    return list;
}

CImageBean DefaultImage()
{
    CImageBean img;
    img.nBright = 128;
    img.nSaturation = 128;
    img.nContrast = 128;
    img.nSharp = 128;
    img.nDenoise2D = 64;
    img.nDenoise3D = 64;
    img.nMirror = 0;
    return img;
}

int CheckImage(const CImageBean& img)
{
    for (int v : {img.nBright, img.nSaturation, img.nContrast, img.nSharp, img.nDenoise2D, img.nDenoise3D})
        if (v < 0 || v > 255)
            return SVC_ERR_INVALID_PARAMETER;
    return img.nMirror >= 0 && img.nMirror <= 5 ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// Stops at the first broken rule, so pWhy names one reason only. A stream that is switched off
// must still pass the checks on its own settings.
int CheckStreams(const ModelCaps& caps, const tagVideoStreamInfoList& list, std::string* pWhy)
{
    // Bounds the index before stStream is read. Lists of 4 to 16 entries get past this line but
    // fail below, since three types cannot cover four entries without a repeat.
    if (list.nStreamNum == 0 || list.nStreamNum > 16)
        return Refuse(pWhy, "stream count");
    const tagVideoStreamInfo* byType[3] = {nullptr, nullptr, nullptr};
    for (unsigned i = 0; i < list.nStreamNum; ++i) {
        const tagVideoStreamInfo& r = list.stStream[i];
        if (r.nStreamType > 2 || byType[r.nStreamType])
            return Refuse(pWhy, "stream type " + std::to_string(r.nStreamType));
        byType[r.nStreamType] = &r;
        const StreamCaps& sc = caps.streams[r.nStreamType];
        const std::string which = "stream " + std::to_string(r.nStreamType) + ": ";
        if (r.bEnable > 1)
            return Refuse(pWhy, which + "enable flag");
        if (!Contains(caps.codecs, static_cast<int>(r.nEncodeFmt)))
            return Refuse(pWhy, which + "codec");
        const std::pair<int, int> size(static_cast<int>(r.nWidth), static_cast<int>(r.nHeight));
        if (std::find(sc.resolutions.begin(), sc.resolutions.end(), size) == sc.resolutions.end())
            return Refuse(pWhy, which + "resolution");
        // The ceiling depends on the codec: on the sub stream of IPC-FD-4M, 20 fps passes with
        // H.265 and is refused with MJPEG, whose limit there is 15.
        if (r.nFrameRate < 1 || static_cast<int>(r.nFrameRate) > MaxFps(caps, static_cast<int>(r.nStreamType), static_cast<int>(r.nEncodeFmt)))
            return Refuse(pWhy, which + "frame rate");
        if (r.nBitRate < 128 || r.nBitRate > 16384)
            return Refuse(pWhy, which + "bit rate");
        if (r.nBitRateType > 1)
            return Refuse(pWhy, which + "bit rate type");
        if (caps.gops.empty() ? r.nGop != 0 : !Contains(caps.gops, static_cast<int>(r.nGop)))
            return Refuse(pWhy, which + "frame structure");
        if (r.nIFrameInterval < 5 || r.nIFrameInterval > 250)
            return Refuse(pWhy, which + "I-frame interval");
        if (r.nQuality < 1 || r.nQuality > 9 || r.nSmoothing < 1 || r.nSmoothing > 9)
            return Refuse(pWhy, which + "quality or smoothing");
        // Support 1 still means level 0 only, the same as no support; with 2 the levels 0 to 2
        // pass.
        const unsigned smartMax = sc.nSmartSupport == 0 || sc.nSmartSupport == 1 ? 0 : 2;
        if (r.nSmartCodec > smartMax)
            return Refuse(pWhy, which + "Smart Codec");
    }
    // The rules between streams wait until the loop is done, because the list may name the streams
    // in any order. A sub stream missing from the list does not block the third one; only a sub
    // stream listed as switched off does.
    if (!byType[0] || byType[0]->bEnable != 1)
        return Refuse(pWhy, "the main stream cannot be switched off");
    if (byType[2] && byType[2]->bEnable && byType[1] && !byType[1]->bEnable)
        return Refuse(pWhy, "the third stream needs the sub stream");
    return 0;
}

} // namespace DevConfig
} // namespace Svc
