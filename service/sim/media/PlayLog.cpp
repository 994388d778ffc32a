// The operation log's entries of video: what a window starts to play, what
// it stops, and two-way audio, named by channel and device. A call that
// starts or stops nothing (the same channel asked again, a seek, a stop of
// an empty window) writes no entry.
#include "MediaOps.h"

#include "../archive/RecordArchive.h"
#include "../core/Store.h"
#include "../core/OpLog.h"
#include "../core/Service.h"

#include <sqlite3.h>

namespace Svc {
namespace Media {
namespace {

// The channel's name and its device's; the id where the channel is gone.
void Names(CHN_ID lChnId, std::string& strChannel, std::string& strDevice)
{
    strChannel = std::to_string(lChnId);
    strDevice.clear();
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return;
    Stmt st(db, "SELECT c.name, d.name FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.id=?1");
    st.Bind(1, lChnId);
    if (!st.Step())
        return;
    strChannel = st.Text(0);
    strDevice = st.Text(1);
}

} // namespace

void NoteLive(CHN_ID lChnId)
{
    std::string channel, device;
    Names(lChnId, channel, device);
    OpLog::Note(channel, std::string(), device);
}

void NotePlayback(CHN_ID lChnId, int nSrc, long long nBegin, long long nEnd)
{
    std::string channel, device;
    Names(lChnId, channel, device);
    // "<channel>/s<begin>/e<end>": the log page takes the span from the end
    // and reads its seconds as local times, so they are the times the user
    // read when choosing the span, not the stamps played.
    const long long begin = Rec::ShownTime(lChnId, nBegin, nSrc).toSecsSinceEpoch();
    const long long end = Rec::ShownTime(lChnId, nEnd, nSrc).toSecsSinceEpoch();
    OpLog::Note(channel + "/s" + std::to_string(begin) + "/e" + std::to_string(end), std::string(), device);
}

void NoteDownload(CHN_ID lChnId, int nSrc, long long nBegin, long long nEnd)
{
    std::string channel, device;
    Names(lChnId, channel, device);
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const std::string span = Rec::ShownTime(lChnId, nBegin, nSrc).toString(format).toStdString() + " - "
                             + Rec::ShownTime(lChnId, nEnd, nSrc).toString(format).toStdString();
    OpLog::Note(channel + ", " + span, std::string(), device);
}

bool NoteStopped(N_HWND hWnd)
{
    PlaySpec spec;
    if (!hWnd || !Engine::Instance().Spec(hWnd, spec)) {
        OpLog::Skip();
        return false;
    }
    // What an ended session left playing stops without an entry under
    // whoever is logged in now; a preview's start had none either.
    if (spec.bUnlogged || (spec.nUserSession != 0 && spec.nUserSession != Service::Instance().OpenSession())) {
        OpLog::Skip();
        return true;
    }
    switch (spec.nPlayType) {
    case 2:
        OpLog::NoteText(OpLog::kTextStopLiveOf);
        break;
    case 5:
        OpLog::NoteText(OpLog::kTextStopFile);
        break;
    default:
        OpLog::NoteText(OpLog::kTextStopPlayback);
        break;
    }
    std::string channel, device;
    Names(spec.channel.lChnId, channel, device);
    // A live view's stop names its channel; the stops of playback and of a
    // file have no place for it, their device names it.
    OpLog::Note(spec.nPlayType == 2 ? channel : std::string(), std::string(), device);
    return true;
}

void SkipWhenPlaying(N_HWND hWnd, int nPlayType, CHN_ID lChnId)
{
    PlaySpec spec;
    if (hWnd && Engine::Instance().Spec(hWnd, spec) && spec.nPlayType == nPlayType && spec.channel.lChnId == lChnId)
        OpLog::Skip();
}

} // namespace Media
} // namespace Svc
