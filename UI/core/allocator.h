#pragma once
// Process-wide settings of the C library's allocator.

class QObject;

// Caps the allocator's arenas; made before any thread starts. By default
// every thread that allocates gets an arena of its own, up to eight per core,
// and a render thread per playing window leaves each with free lists of its
// own. A MALLOC_ARENA_MAX set in the environment is left to rule.
void LimitAllocatorArenas();

// Once a minute, off the GUI thread, hands the pages the allocator holds free
// back to the system. The client's live heap stays flat while it plays for
// hours, but freed frame buffers stay resident in the arenas' free lists and
// the resident size crept up by several MB an hour. Stops with pOwner.
void StartAllocatorTrimming(QObject* pOwner);
