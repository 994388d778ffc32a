#pragma once
// Helpers shared by the media operations of several files.

#include "MediaEngine.h"

namespace Svc {
namespace Media {

// Starts local recording of what the window plays and reports event 126.
int StartLocalRecording(N_HWND hWnd);
// At the start: local recordings a kill cut off are cut to what plays and
// named with the time they hold, for the start-up report.
void FinishCutRecordings();
// Before a new recording file in the folder: frees the recording space the
// recording engine was given (SaveCruRecordInfo) by removing the oldest
// finished recordings when it overwrites, or answers 23 when it stops.
int MakeRoomForRecording(const QString& strFolder);
// Test control: the free and total space the disk figures answer, in whole
// GB, whatever disk the folder is on; negative gives the disk's own back.
void SetDiskFigures(long long nFreeGB, long long nTotalGB);
// A window stopped playing: its listening audio ends.
void VoiceWindowStopped(N_HWND hWnd);
// A file name from a name that came from outside: no separators, "..",
// control characters or characters not allowed in file names.
QString SafeFileName(const QString& strName);
// An absolute folder without "..": created when it is the default one,
// else it must exist. Its canonical path with a trailing "/", or empty.
QString CheckedFolder(const QString& strConfigured, const QString& strDefault);
// A file of that name in the folder that does not exist yet (adds _1, _2...).
QString UniqueFile(const QString& strFolder, const QString& strBase, const QString& strSuffix);
bool WaitWindowEventsIdle(int nTimeoutMs);
// Whether two-way audio and listening audio run through the window.
void VoiceFlagsOfWindow(N_HWND hWnd, int& bTalk, int& bSound);
// Whether a running broadcast reaches the channel with its audio on.
bool BroadcastAudioOn(long long lChnId);
// The session ended: talk, listening and broadcast stop.
void VoiceSessionEnded();
// Service shutdown: everything stops and the sound card is let go.
void VoiceShutdown();
bool WaitVoiceIdle(int nTimeoutMs);

// The operation log's entry of the running call: the channel (and device)
// a window starts to play live, or plays back over a span of stamps of a
// record source (written in the shown time base).
void NoteLive(CHN_ID lChnId);
void NotePlayback(CHN_ID lChnId, int nSrc, long long nBegin, long long nEnd);
// A download of a span of stamps of a record source: the channel and the
// span as the user read it, in one parameter.
void NoteDownload(CHN_ID lChnId, int nSrc, long long nBegin, long long nEnd);
// What the window plays stops: the entry's text follows what it played;
// false, and no entry, when it played nothing.
bool NoteStopped(N_HWND hWnd);
// No entry when the window already plays that channel so (nPlayType of
// PlaySpec): a stream change, a seek or a repeated request starts nothing.
void SkipWhenPlaying(N_HWND hWnd, int nPlayType, CHN_ID lChnId);

} // namespace Media
} // namespace Svc
