/*
 * Keeps one set of callbacks behind a mutex and forwards notifications and one question to it;
 * with a callback left empty a notification does nothing and the question answers false.
 */
#include "MediaHooks.h"

#include <mutex>

namespace Svc {
namespace MediaHooks {
namespace {
std::mutex g_mutex;
Answers& Installed()
{
    static Answers s;
    return s;
}
Answers Current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return Installed();
}
} // namespace

void Install(Answers answers)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Installed() = std::move(answers);
}

void ChannelStreamsChanged(CHN_ID lChnId)
{
    // Called through a copy once the mutex is free, so a callback may itself use Install.
    const Answers answers = Current();
    if (answers.streamsChanged)
        answers.streamsChanged(lChnId);
}

void DevicePictureChanged(CHN_ID lChnId, const CImageBean& oImage)
{
    const Answers answers = Current();
    if (answers.pictureChanged)
        answers.pictureChanged(lChnId, oImage);
}

bool BroadcastAudioOn(long long lChnId)
{
    const Answers answers = Current();
    return answers.broadcastAudioOn && answers.broadcastAudioOn(lChnId);
}

} // namespace MediaHooks
} // namespace Svc
