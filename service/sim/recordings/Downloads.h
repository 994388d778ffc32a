#pragma once
// Recording downloads: each request becomes a task that one worker thread
// writes, in order, into a video file (MP4, or MPEG-TS when record 3 asks
// for it) that any player opens and the client plays like a window's local
// recording. A task writes into "<file>.part" and names it when complete: a
// failed download leaves no half file; one its user stopped keeps what it
// wrote as a finished file, and a restart goes on from there into another. Tasks are reported by
// event 72, kind 1, with a copy of the task; a failed one ends in state 5
// with its code in nReserved1 (2075 a full disk, 8010 another write failure).

namespace Svc {
namespace Downloads {

// Frames per second of recording written into a downloaded file.
const int kFramesPerSecond = 10;
// Widest frame of a downloaded file.
const int kMaxFrameWidth = 352;

// Stops the worker; running and waiting tasks end as stopped (the service
// is cleaned up).
void Shutdown();

// Removes the part files of downloads a kill cut off (nothing else: a
// download folder may be shared with other programs' part files), and those
// of client packages. Called when the service starts, before any download.
void RemoveLeftovers();

// Takes back the downloads a killed run left queued or running: they stand
// as stopped, and can be started again. Called when the service starts.
void RestoreInterrupted();
// Reports the session user's interrupted downloads once per session (a task
// window attached to the task events: waiting, then stopped).
void ReportInterrupted();

} // namespace Downloads
} // namespace Svc
