#include "voicestate.h"

#include "Beans.h"

#include <QtCore/QCoreApplication>

namespace VoiceState {

bool TalkRunning(const CVoiceStateInfo& v) { return v.lTalkChnId > 0 && v.hTalk != 0; }

bool BroadcastRunning(const CVoiceStateInfo& v) { return v.hBroadcast != 0 && !v.lstBroadcastChn.empty(); }

QString DeviceNote(const CVoiceStateInfo& v)
{
    const bool noOutput = v.nAudioOutput == 0;
    const bool noInput = v.nAudioInput == 0;
    if (noOutput && noInput)
        return QCoreApplication::translate("VoiceState", "No audio device");
    if (noInput)
        return QCoreApplication::translate("VoiceState", "No microphone");
    if (noOutput)
        return QCoreApplication::translate("VoiceState", "No speaker");
    return QString();
}

QString ChannelName(const CChannelBean& oChn) { return QString::fromUtf8(oChn.strChnName.c_str()); }

QList<CHN_ID> AddChannels(const QList<CHN_ID>& listCurrent, const QList<CHN_ID>& listChecked, bool& bOverflow)
{
    bOverflow = false;
    QList<CHN_ID> out = listCurrent;
    for (CHN_ID id : listChecked) {
        if (out.contains(id))
            continue;
        if (out.size() >= kMaxBroadcastChannels) {
            bOverflow = true;
            break;
        }
        out.append(id);
    }
    return out;
}

} // namespace VoiceState
