#pragma once
// Who went through which door, and when: the departments of the site (a
// tree), the persons of each department, their passes at the doors of the
// door controllers and at the face terminals, and the attendance computed
// from those passes.
//
// Departments raise event 36 (group 0) after each committed change, so the
// attendance page reloads its tree only then. A pass is stored with what the
// door knew at the time (name, phone, department); its pictures are drawn
// from the person or the pass id. The attendance of a person and a day is
// materialised (acs_attendance) and kept right by every pass that is
// written: the days a pass can change are recomputed in the pass's own
// transaction, so a search reads rows, it never pairs passes.
//
// Attendance rules (Compute): a pass in opens a stay, the next pass out
// within kMaxStaySeconds closes it. A stay belongs to the day it began, also
// when it ends after midnight. A day's row has its first entry, the last
// exit of its stays (or of an exit without an entry that day), and the time
// spent in its closed stays; a stay nobody closed counts nothing and leaves
// the exit empty.

#include "beans/Device.h"

#include <QtCore/QByteArray>

#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace Svc {
namespace Inout {

const int kDirectionIn = 0;
const int kDirectionOut = 1;
const int kPersonVisitor = 0;
const int kPersonEmployee = 1;
const int kPersonUnidentified = 2;
// Longest stay that one exit closes; a stay longer than that lost its exit.
// At most one day, so the days a pass can change are its own and the two
// beside it.
const long long kMaxStaySeconds = 20 * 3600;
const int kDepartmentOrgType = 6;
const int kMaxDepartmentName = 64;

struct Pass
{
    long long nTime = 0;
    int nDirection = kDirectionIn;
    std::string strDoor;
};

struct DayRow
{
    long long nDay = 0;      // local midnight, seconds since 1970
    long long nFirstIn = 0;  // 0: no entry that day
    long long nLastOut = 0;  // 0: no exit
    long long nDuration = 0; // seconds in closed stays
    std::string strDoor;     // the door of the first entry (of the first exit without one)
};

// Local midnight of the day of a time.
long long DayOf(long long nTime);

// The day a pass counts under is the date the user reads it on: with device
// times asked for (configuration 201) the date on the clock of the pass's
// door, otherwise (or for a door gone or without settings) on this
// machine's; as the local midnight of that date.
class ShownDays
{
public:
    explicit ShownDays(sqlite3* db);
    long long DayOf(long long nTime, const std::string& strDoor);
    bool DeviceClocks() const { return m_bDevClock; }

private:
    sqlite3* m_db;
    bool m_bDevClock = false;
    std::map<std::string, CDevTimeCfg> m_doors; // not valid: this machine's clock
};

// The rows of one person from the person's passes in time order, on the
// days pDays names (this machine's when none).
std::vector<DayRow> Compute(const std::vector<Pass>& vecPass, ShownDays* pDays = nullptr);

// One pass to store. nPersonId a person of a department (0 for a visitor or
// somebody unidentified, who then has no attendance).
struct NewPass
{
    long long nTime = 0;
    int nDirection = kDirectionIn;
    int nPersonType = kPersonEmployee;
    long long nPersonId = 0;
    std::string strDoor;
    bool bCamera = false; // the pass point took a picture
    std::string strName;  // for a pass without a person
    std::string strPhone;
};
// Inside a write transaction: stores the pass and brings the attendance of
// its days up to date. The pass id, or a negative code.
long long WritePass(sqlite3* db, const NewPass& pass);
// Stores one pass in its own transaction: its id, or a negative code.
long long AddPass(const NewPass& pass);
// Recomputes every attendance row from the passes (site build, scale tests).
int RebuildAttendance(sqlite3* db);

// Department changes (test control and site build): 0 or a code; event 36
// after commit.
int AddDepartment(long long lParentId, const std::string& strName, long long& lId);
int RenameDepartment(long long lId, const std::string& strName);
int AddPerson(long long lDeptId, const std::string& strName, const std::string& strPersonNo, const std::string& strPhone,
              long long& lId);

// Site build, inside its transaction: departments, their persons and two
// weeks of passes at the site's doors and terminals, with their attendance.
int SeedSite(sqlite3* db, unsigned long long nSeed);
// A large site for benchmarks, in one transaction: nDepartments in a tree,
// nPersons spread over them, nPasses over the last nDays; the attendance is
// rebuilt. 0 or a code.
int BuildScale(int nDepartments, int nPersons, int nPasses, int nDays);

// Pictures: a person's registered photo (also what a camera captures of
// them) and the capture of a pass without a person.
QByteArray PersonPhoto(unsigned long long nSeed, long long lPersonId);
QByteArray PassCapture(unsigned long long nSeed, long long lPassId);

// The engine that makes passes at the site's pace while a session is
// logged in.
void StartEngine();
void StopEngine();
void SetActivity(bool bOn);

} // namespace Inout
} // namespace Svc
