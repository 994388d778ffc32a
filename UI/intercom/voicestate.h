#pragma once
// What every part of the audio page reads from the service's voice state:
// whether a talk or a broadcast runs, the note about the sound card, and the
// rule by which the broadcast list grows.

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CChannelBean;
class CVoiceStateInfo;

namespace VoiceState {

// A talk runs with a channel id above 0 and a talk handle.
bool TalkRunning(const CVoiceStateInfo& v);
// A broadcast runs with a handle and at least one channel.
bool BroadcastRunning(const CVoiceStateInfo& v);

// "No audio device", "No microphone", "No speaker" or nothing: what the
// service could not find when it wanted the sound card.
QString DeviceNote(const CVoiceStateInfo& v);

// A channel's name (stored as UTF-8).
QString ChannelName(const CChannelBean& oChn);

// At most this many channels in one broadcast.
constexpr int kMaxBroadcastChannels = 128;

// The list with the checked channels appended in order, each at most once,
// while it has room; bOverflow tells that some did not fit.
QList<CHN_ID> AddChannels(const QList<CHN_ID>& listCurrent, const QList<CHN_ID>& listChecked, bool& bOverflow);

} // namespace VoiceState
