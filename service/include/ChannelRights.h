#pragma once
// Bits of a channel's rights word (CChannelBean::nRights). A device's own
// record (GetChnInfo with a device id) carries the device bits.

enum tagChannelRight : unsigned int
{
    CHN_RIGHT_LIVE = 0x1,
    CHN_RIGHT_PLAYBACK = 0x2,
    CHN_RIGHT_DOWNLOAD = 0x4,
    CHN_RIGHT_CAMERA_ALARM_CONFIG = 0x2000,
    CHN_RIGHT_DEVICE_ALARM_CONFIG = 0x4000,
    CHN_RIGHT_DEVICE_CONFIG = 0x8000,
    CHN_RIGHT_TIME_SYNC = 0x10000
};
