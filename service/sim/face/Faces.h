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

#include "../core/FacePhotos.h"

#include <QtCore/QByteArray>

#include <list>
#include <string>

class CFaceInfo;
class CFaceLibInfo;
class CFaceRecordLogInfo;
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

// One member with its photo and libraries (lLibId as the record names it):
// 0, 8 or a store code.
// bPhoto false leaves the photo's bytes out (its name stays).
int LoadMember(sqlite3* db, long long lFaceId, long long lLibId, CFaceInfo& face, bool bPhoto = true);

// Live face records, made for channels whose windows subscribed to face
// analysis (smart subscriptions of kind 0). A face seen by a channel is
// compared with the libraries of the channel's monitoring tasks, or, on a
// channel without tasks, with every library of its device. It is stored
// (face_records) and delivered on group 20 as event 97: first the snapshot
// (bSnapshot set, nRecordType 0 matched or 1 stranger), then, when a task
// of the channel alarms on that result (every result on a channel without
// tasks), the comparison of the same id. Each observer owns the record it
// gets. Pictures are drawn from the record id: same id, same JPEG.
const long long kFirstRecordId = 17179869185LL; // 2^34 + 1

// lFaceId a member (0 a stranger); nSimilarity -1 lets the comparison
// choose; fTemperature Celsius (0 not measured); nMask 0 unknown, 1 none,
// 2 worn. The record id, or a negative code.
long long RecordLiveFace(long long lChnId, long long lFaceId, int nSimilarity, float fTemperature, int nMask);
// A stored record with its face snapshot (not the scene): 0, 8 or 1001.
// bPictures false leaves out the bytes of the face and of the person's
// photo, which may have to be drawn first.
int LoadRecord(long long lRecordId, CFaceRecordLogInfo& oRecord, bool bPictures = true);
// The scene picture of a record, with the person of its face picture
// (baFace, may be empty) where the record's box says.
QByteArray DrawRecordScene(unsigned long long nSeed, long long lRecordId, const QByteArray& baFace);
// The face box of a record's scene, in 1/10000 of its size (left, top,
// right, bottom).
void RecordFaceBox(unsigned long long nSeed, long long lRecordId, unsigned int nBox[4]);
// The week of face records before now on the face channels of devices that
// run face detection, nRecords of them, drawn from the seed (inside the
// site build's transaction): 0 or a store code.
int SeedRecordHistory(sqlite3* db, unsigned long long nSeed, int nRecords);
// Installs the producer of face analysis records.
void InstallLiveProducer();

// Site build (inside its transaction): face-capable devices and channels,
// libraries with members, monitoring tasks and the custom attributes, from
// the description's "face" entry. 0, or 2 for a description naming what the
// site does not have, or 1001.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root);

} // namespace Faces
} // namespace Svc
