#pragma once
// Face access terminals: the person libraries they hold, the persons of each
// library with their photos, and the pass-throughs their cameras report.
//
// A terminal is an access-control device (category 8, model family 12288)
// listed in access_terminals; a door controller is the same kind of device
// without that row, so it has doors but no person libraries. A library id
// carries its terminal's id in its upper 32 bits. A person belongs to one
// library: adding the same person to two libraries stores two persons, as
// a terminal keeps each library apart. Person and pass ids start above 2^32
// so that a caller narrowing them to 32 bits is caught at once.
//
// Pass-throughs are stored (access_passes) and delivered as event 86 on
// group 34, one CFaceRecordLogInfo per observer, which the observer owns.
// The pass engine makes them at the site's pace while a session is logged
// in; the test control injects them one by one.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <string>

class CAlarmQueryCond;
class CFaceInfo;
class CFaceRecordLogInfo;
class QJsonObject;
struct sqlite3;

namespace Svc {
class Stmt;
namespace FaceAccess {

const int kMaxLibName = 20;
const int kMaxName = 20;
const int kMaxNo = 15;
const int kMaxIdNo = 20;
const int kMaxIcCard = 20;
const int kMaxRemarks = 20;
const int kMinPhotoBytes = 10240;
const int kMaxPhotoBytes = 524288;
const long long kFirstPersonId = 4294967297LL; // 2^32 + 1
const long long kFirstPassId = 8589934593LL;   // 2^33 + 1

inline long long DeviceOfLibrary(long long lLibId)
{
    return lLibId >> 32;
}

// Whether the id names a library of a face access terminal (or one that
// was there): 0, or 1001 when that cannot be read.
int IsAccessLibrary(sqlite3* db, long long lLibId, bool& bAccess);

// The checks a person's data must pass before a terminal stores it: 0 or
// the code of the first failing field (name, No., ID No., IC card No.,
// remarks, photo).
int CheckPerson(const CFaceInfo& oFace);

// A face snapshot and a scene picture drawn for a pass (same id, same
// pictures). The face box of the scene is in 1/10000 of its size.
QByteArray DrawFace(unsigned long long nSeed, long long lPassId);
QByteArray DrawScene(unsigned long long nSeed, long long lPassId, int nBox[4]);

// Site build, inside its transaction: terminals and their libraries with
// persons from the description's "access" entry. 0, 2 for an entry that
// names what the site does not have, or 1001.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root);

// One pass at a terminal: stored, then raised as event 86. lPersonId 0 (or
// a person not on the terminal) is a stranger; fTemperature in Celsius, 0
// not measured; nMask 0 unknown, 1 none, 2 worn. The pass id, or a
// negative code.
long long RecordPass(long long lDevId, long long lPersonId, float fTemperature, int nMask);
// The columns of a stored pass, in the order FillPass reads them.
extern const char* const kPassColumns;
// A pass from a row of kPassColumns, with its face snapshot and the
// person's photo; the scene picture only when bScene; a stranger's face,
// which is drawn, left empty unless bDrawnFace. 0 or 1001.
int FillPass(sqlite3* db, const Stmt& st, CFaceRecordLogInfo& rec, bool bScene, bool bDrawnFace = true);
// Reads a stored pass with its pictures: 0, 8 or 1001.
int LoadPass(long long lPassId, CFaceRecordLogInfo& oRecord);

// The member query of an access library (keys 26 library, 30 person, 34
// name, 39 ID No.; a page by nPageSize / nStartIndex): 0 with the total of
// all matches and, when asked, one page; 8 for no such library, 1001.
int QueryMembers(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>* pList);
// Whether a member query names a library of an access terminal: 0, or the
// code of a store that cannot be read.
int NamesAccessLibrary(long long lLibId, const CAlarmQueryCond& oCond, bool& bAccess);

// The engine that makes passes at the site's pace.
void StartEngine();
void StopEngine();
void SetActivity(bool bOn);

} // namespace FaceAccess
} // namespace Svc
