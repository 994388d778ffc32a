#pragma once
// Process-wide settings of the C library's allocator.

class QObject;

// Called before any thread starts.
// Caps the allocator's arenas: by default every thread that allocates gets
// an arena of its own, up to eight per core, and a render thread per playing
// window leaves each with free lists of its own.
// Turns its fast bins off: small blocks freed in bulk (Qt drops its style
// caches for every widget at a skin switch, hundreds of thousands of blocks)
// were otherwise left unmerged and merged in one pass at a later
// allocation, each block read a second time after it had left the cache;
// merged as they are freed, a switch with every page open takes 5 to 10 %
// less. Values set in the environment (MALLOC_ARENA_MAX, GLIBC_TUNABLES)
// are left to rule.
void SetUpAllocator();

// Once a minute, off the GUI thread, hands the pages the allocator holds free
// back to the system. The client's live heap stays flat while it plays for
// hours, but freed frame buffers stay resident in the arenas' free lists and
// the resident size crept up by several MB an hour. Stops with pOwner.
void StartAllocatorTrimming(QObject* pOwner);
