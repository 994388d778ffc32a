#pragma once
// What the playback page's sources share; one definition for the folder,
// whose sources may share a translation unit (unity build).

#include "SvcTypes.h"

const char* const kPbFormSource = "UI/playback_form";
const int kPbPaneCount = 16;
const int kPbRecordTypeAll = 21;
const uint kPbMaskRemote = RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP;
// Play types of a window that plays recordings (recorded video, a file).
const int kPbPlayTypeRecord = VIDEO_PLAY_TYPE_PLAYBACK;
const int kPbPlayTypeFile = VIDEO_PLAY_TYPE_FILE;
