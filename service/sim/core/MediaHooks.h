#pragma once
// What the modules below the video engine tell it or ask of it: the device
// configuration changed a channel's streams or picture settings, a channel
// record shows whether a broadcast reaches it. The engine installs the
// answers when it loads (media/Engine.cpp), so none of them includes it.

#include "SvcTypes.h"

#include <functional>

class CImageBean;

namespace Svc {
namespace MediaHooks {

struct Answers
{
    std::function<void(CHN_ID)> streamsChanged;
    std::function<void(CHN_ID, const CImageBean&)> pictureChanged;
    std::function<bool(long long)> broadcastAudioOn;
};
void Install(Answers answers);

// Live windows of the channel go on with its new size, rate and bit rate.
void ChannelStreamsChanged(CHN_ID lChnId);
// The frames drawn from now on take the channel's stored picture settings.
void DevicePictureChanged(CHN_ID lChnId, const CImageBean& oImage);
// Whether a running broadcast reaches the channel with its audio on.
bool BroadcastAudioOn(long long lChnId);

} // namespace MediaHooks
} // namespace Svc
