#pragma once
// Face libraries, their members and the face monitoring tasks of channels.
//
// A library belongs to one device: its id carries the device id in its upper
// 32 bits and a number of its own below. A device takes part when the site
// made it face-capable (face_devices); its face channels are listed in
// face_channels. Members are stored once and joined to any number of
// libraries. A task belongs to one channel and names the libraries it
// compares against; a library named by a task cannot be deleted, emptied or
// have members removed.

#include <QtCore/QByteArray>

#include <list>
#include <string>

class CFaceLibInfo;
class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Faces {

const int kMaxLibName = 20;
const int kMaxTaskName = 63;
const int kMaxRemarks = 63;
const int kMaxTasksPerChannel = 16;
const int kPropertySlots = 5;
// Smart function 0 is face detection; others the device may run instead.
const int kSmartFace = 0;
const int kSmartStructured = 1;

inline long long DeviceOfLibrary(long long lLibId)
{
    return lLibId >> 32;
}
inline long long LibraryId(long long lDevId, int nNumber)
{
    return static_cast<long long>((static_cast<unsigned long long>(lDevId) << 32) | static_cast<unsigned int>(nNumber));
}

// Whether a task names the library: 1 yes, 0 no, or a store code (negated).
int LibraryMonitored(sqlite3* db, long long lLibId, bool& bMonitored);

// One library with its member count and in-use mark: 0, 8, or a store code.
int LoadLib(sqlite3* db, long long lLibId, CFaceLibInfo& lib);

// A member photo drawn from the seed and the member's number: a distinct
// face, 400 x 500, JPEG between 10 and 512 KiB.
QByteArray DrawPhoto(unsigned long long nSeed, int nIndex);

// Site build (inside its transaction): face-capable devices and channels,
// libraries with members, monitoring tasks and the custom attributes, from
// the description's "face" entry. 0, or 2 for a description naming what the
// site does not have, or 1001.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root);

} // namespace Faces
} // namespace Svc
