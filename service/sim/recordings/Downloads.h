#pragma once
// Recording downloads: each request becomes a task that one worker thread
// writes, in order, into a video file (MP4, or MPEG-TS when record 3 asks
// for it) that any player opens and the client plays like a window's local
// recording. A task writes into "<file>.part" and names it when complete: a
// failed download leaves no half file; a stopped one (by its user, the end
// of its session or of the service) keeps what it wrote as a finished file
// named by the span it holds, and a restart goes on from there into another.
// A task stays in the store until it completes, fails or is cleared (one a
// full disk kept there goes with the next write that finds room), so a
// later run lists it as stopped with its progress; a part file a killed run
// was writing is finished at the next start (media/CutFile.h). Tasks are
// reported by event 72, kind 1, with a copy of the task; a failed one ends
// in state 5 with its code in nReserved1 (2075 a full disk, 8010 another
// write failure). A task is its user's (lUserId): reported only while a
// session of that user is open, and every operation on it from another
// user's session answers 2025. The running one stops at the end of its
// session; one still waiting then never runs.

#include "Observer.h"
#include "SvcTypes.h"

namespace Svc {
namespace Downloads {

// Frames per second of recording written into a downloaded file.
const int kFramesPerSecond = 10;
// Widest frame of a downloaded file.
const int kMaxFrameWidth = 352;

// Stops the worker; running and waiting tasks end as stopped (the service
// is cleaned up).
void Shutdown();

// Removes the part files of downloads a kill cut off that no task of the
// store knows (nothing else: a download folder may be shared with other
// programs' part files), and those of client packages. Called when the
// service starts, after RestoreInterrupted and before any download.
void RemoveLeftovers();

// Takes back the downloads an earlier run left: stopped ones, and those a
// kill left queued or running, stand as stopped with what they had written
// (a cut part file finished) and can be started again. Called when the
// service starts.
void RestoreInterrupted();
// Reports the session user's downloads (those of its earlier sessions, of
// an earlier run, and of this session before the window attached) once per
// session to each task window (an observer of the task events; all of them
// when null): waiting, then as they stand. Another user's are never told.
void ReportUserTasks(IObserver<CEventBean>* pObserver = nullptr);

} // namespace Downloads
} // namespace Svc
