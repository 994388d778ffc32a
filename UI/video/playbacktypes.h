#pragma once
// Playback types and the channel capabilities playback reads, shared by the
// playback page, its channel tree and the pages built on that tree.

// Playback types of the playback page.
enum : int
{
    PB_TYPE_NORMAL = 0,
    PB_TYPE_TAG = 100,
    PB_TYPE_LOCK = 200,
    PB_TYPE_SMART = 300,
    PB_TYPE_EVENT = 1000,
    PB_TYPE_LOCAL_RECORD = 2000,
    PB_TYPE_LOCAL_PICTURE = 2001,
    PB_TYPE_VCA = 3000,
    PB_TYPE_NONE = 3011,
};

// Capability bits of a video channel (CChannelBean::nCapSet) that playback reads.
enum : unsigned int
{
    PB_CHN_CAP_DOWNLOAD = 0x04,
    PB_CHN_CAP_FRAME_STEP = 0x10,
    PB_CHN_CAP_SMART_SEARCH = 0x20,
};
