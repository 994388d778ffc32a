#pragma once
// The channel rights of media operations: the video engine asks, user
// management answers through the hook it installs. Both stand on this, so
// the engine never includes user management nor the other way round.

#include "SvcTypes.h"

#include <functional>

namespace Svc {
namespace Media {

enum Action
{
    ActLive,
    ActPlayback,
    ActSnapshot,
    ActLocalRecord,
    ActCentralRecord,
    ActAudio,
    ActIntercom,
    ActFile
};
// 0, or the code the action on that channel is refused with (2025); the
// session and the operation's own right are its row of the rights table.
int CheckRight(Action eAction, CHN_ID lChnId);
void SetRightsCheck(std::function<int(Action, CHN_ID)> check);

} // namespace Media
} // namespace Svc
