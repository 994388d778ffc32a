#pragma once
// Test control of the simulated service. For tests only: every call is a
// no-op unless the control is enabled, either by Enable() from a test or by
// CORVANE_SIM_CONTROL=1 in the environment of the process.
//
// With the environment switch, these variables are read when the library
// loads, so a test can steer a client it starts as a separate process:
//   CORVANE_SIM_FAIL     "Op:code[:count];..."  fail the next call(s) of Op with code
//                                                ("Op#key" only those of that key, below)
//   CORVANE_SIM_DELAY    "Op:ms;..."             add latency to every call of Op
//   CORVANE_SIM_NO_FACADE=1                      GetInstance answers null
//   CORVANE_SIM_CALLLOG  file                    append "Op<TAB>code<TAB>args" per call
//                                                (args "not built" for an operation not built yet)
//   CORVANE_SIM_FAST_HASH=1                      cheapest password hashing
//   CORVANE_SIM_INIT_MS  ms                      duration of SwitchUserInitialize

#include "SvcTypes.h"
#include <map>
#include <string>

class CAlarmQueryCond;
class CStartupParam;
class QImage;
class QObject;
#include <vector>

class CORVANE_SVC_EXPORT SimControl
{
public:
    struct CallRecord
    {
        std::string strOp;
        std::string strArgs;
        long long nThread = 0;
        int nCode = 0;
        long long nMicroseconds = 0;
        // Answered by the generated default: the operation is not built yet.
        bool bNotBuilt = false;
    };

    static void Enable();
    static bool IsEnabled();

    // Fresh simulated site from res/site/<fixture>.json in the current data
    // folder: stops the service, removes the store and everything beside it.
    // The next StartupService builds the site again; without the operator's
    // setup, it holds no sequences, plans, LED windows, patrols or tasks of
    // the description, as before anyone has set them up.
    static void Reset(const std::string& strFixture = "default", bool bOperatorSetup = true);
    // The fixture the next site is built from.
    static std::string Fixture();

    // Faults. strOp "Op#key" fails only the calls of Op whose key is key:
    // the first integer argument of an operation with keyed rights rows,
    // the record id of GetSysConfig and SetSysConfig ("GetSysConfig#901").
    // Those come before the faults of the whole operation.
    static void FailNext(const std::string& strOp, int nCode, int nCount = 1);
    // Latency added to every call of Op from now on; 0 takes it away, and a
    // call waiting in it then goes on at once (ClearFaults does the same):
    // a long latency holds a call until the test lets it go.
    static void Delay(const std::string& strOp, int nMilliseconds);
    // Waits until nCount calls of Op are inside the latency Delay gave it
    // (begun, not yet answered): false when that did not happen in time.
    static bool WaitDelayed(const std::string& strOp, int nCount, int nTimeoutMs);
    static void ClearFaults();
    static void SetFacadeAvailable(bool bAvailable);
    static void SetFastPasswordHashing(bool bFast);
    // What takes a recorder's or the network's time on purpose (the NAT
    // probe, the progress of behaviour and people-counting searches) takes
    // it (the default), or answers as soon as it can.
    static void SetSimulatedPacing(bool bPaced);
    // A fresh site of the same description, key and clock that this process
    // built moments before is copied instead of built again (about a second
    // each); off by default.
    static void SetSiteReuse(bool bReuse);
    // With site reuse on, the first site this process starts may also be
    // copied from one another process built moments before and kept in
    // this folder (the processes of a test run share one), and a site
    // built here is kept there for them. The folder holds the run's key:
    // it is made readable by its owner only. Empty: nothing is shared.
    static void SetSiteShare(const std::string& strFolder);

    // Events: delivered like the library's own, on its dispatcher thread.
    static void RaiseEvent(int nGroup, const CEventBean& oEvent);
    // Waits until every queued event (devices found by a discovery too) has
    // been delivered.
    static bool WaitIdle(int nTimeoutMs);
    // Waits until every worker that acts on the service clock (wall timers
    // and plans, view plans, the site's alarms, analysis records, door and
    // access passes, device restarts) has looked at the clock after this
    // call: what a moved clock was due to do is done, then WaitIdle
    // delivers its events. The proof that a moved clock changed nothing.
    static bool WaitClockWork(int nTimeoutMs);

    // Devices: stores a device's status (0, 5095, 5116 online; any other
    // code off line) and raises events 0, 34 and 35. Its channels read off
    // line with it; back on line, those that were off line with it come back
    // and those with a failure of their own keep it. 0, 8 for an unknown
    // device, or the store's code.
    static int SetDeviceStatus(long long lDevId, int nStatus);
    // Stores a channel's rights word (CChannelBean::nRights; 0x2 and 0x4 are
    // the playback rights). 0, 8 for an unknown channel, or the store's code.
    static int SetChannelRights(long long lChnId, unsigned int nRights);
    // Stores a channel's own status (a door or a camera that fails while its
    // device answers) and raises event 35. 0, 8 for an unknown channel, or
    // the store's code.
    static int SetChannelStatus(long long lChnId, int nStatus);
    // Puts a device's clock in another time zone (minutes east of UTC, no
    // summer time) and raises event 34 for it. 0, 8 for an unknown device,
    // or the store's code.
    static int SetDeviceTimeZone(long long lDevId, int nMinutes);
    // The start-up record (100) as the site's own set-up writes it, with no
    // session and no check of whose server or user it names; and read back
    // with its passwords, which GetSysConfig never hands out.
    static int StoreStartupRecord(const CStartupParam& oRecord);
    static int ReadStartupRecord(CStartupParam& oRecord);
    // Adds a cloud group device (type 36865) at an address, with that many
    // sub-devices (36871) of one camera each, numbered "#1", "#2" ... and
    // named "<address>_001_Camera 1" ...; raises events 34 and 35. The new
    // device's id, or -1.
    static long long AddCloudGroupDevice(const std::string& strName, const std::string& strAddress, int nSubDevices);
    // Adds nCount cameras to the simulated cloud, register codes
    // "<prefix><n>" and names "<prefix> <n>" (n from 1), owned by the
    // account (none: waiting to be added by their code); every third off
    // line. The number added, or -1.
    static int AddCloudDevices(const std::string& strOwner, const std::string& strPrefix, int nCount);

    // Alarms. The site's background alarm activity is off while the control
    // is enabled, until a test turns it on; storms and injected alarms come
    // whether it is on or not.
    // Stores and reports one alarm as the site would (observers, linkage
    // events): its id, or -1 when refused (unknown type, level or source).
    static long long InjectAlarm(int nType, long long lSourceId, int nLevel = 1, int nSubType = 0);
    static void SetAlarmActivity(bool bOn);
    // Alarms per hour of the background activity; negative: the site's rate.
    static void SetAlarmRate(double dPerHour);
    // dPerSecond alarms a second from the sources of the site for the next
    // nSeconds of the service clock.
    static void AlarmStorm(double dPerSecond, int nSeconds);
    // Since the last storm began: the sources the site picked to raise an
    // alarm (background activity included), and of them those whose device
    // was off line, which raise nothing.
    static void AlarmStormCounts(long long& nPicked, long long& nOffline);
    // Waits until the site has raised its alarms up to the clock's present
    // and every alarm reached its observers.
    static bool WaitAlarms(int nTimeoutMs);
    // Stores nCount behaviour events (904 intrusion, 905 cross line) of a
    // channel, the first at nFirstTime and each nStep seconds after the one
    // before: the number stored, or -1 when refused.
    static int InjectBehaviorEvents(int nType, long long lChnId, long long nFirstTime, int nCount = 1, int nStep = 1);
    // Face access terminals. Their background passes are off while the
    // control is enabled, until a test turns them on. A pass of a person of
    // the terminal (lPersonId; 0 a stranger) with a temperature in Celsius
    // (0 not measured) and a mask state (0 unknown, 1 none, 2 worn), stored
    // and raised as event 86: its id, or -1 when refused.
    static long long InjectPassRecord(long long lDevId, long long lPersonId, float fTemperature, int nMask);
    static void SetPassActivity(bool bOn);
    // A visitor (lPersonId) presents themselves at a door channel now: 0 when
    // the door lets them through, else the refusal's code; a refusal raises
    // "Access Denied" on the door.
    static int DoorPass(long long lDoorChnId, long long lPersonId);
    // Departments and their entry and exit passes. A department under
    // lParentId (0: under the root), raising event 36: its id, or -1. A
    // person of a department with a person ID of its own: its id, or -1.
    static long long AddDepartment(long long lParentId, const std::string& strName);
    static int RenameDepartment(long long lDeptId, const std::string& strName);
    static long long AddAccessPerson(long long lDeptId, const std::string& strName, const std::string& strPersonNo);
    // A pass at a door: of a person (lPersonId), or with nPersonType 0 / 2
    // and lPersonId 0 of a visitor (strName) or somebody unidentified; the
    // attendance of its days follows. Its id, or -1 when refused. The passes
    // the site makes by itself are off while the control is enabled, until
    // a test turns them on.
    static long long InjectInoutPass(long long lPersonId, const std::string& strDoor, int nDirection, long long nTime,
                                     int nPersonType = 1, const std::string& strName = std::string());
    static void SetInoutActivity(bool bOn);
    // Adds nDepartments (a tree ten wide) with nPersons and nPasses over the
    // last nDays, in one transaction (benchmarks): 0 or a code.
    static int BuildAccessScale(int nDepartments, int nPersons, int nPasses, int nDays);
    // Live face records of the face channels. The background records of
    // subscribed windows are off while the control is enabled, until a test
    // turns them on (SetSmartActivity). A face of a member (lFaceId; 0 a
    // stranger) seen by a face channel, with a similarity (-1: the
    // comparison's own), a temperature in Celsius (0 not measured) and a
    // mask state (0 unknown, 1 none, 2 worn): stored and raised as event 97;
    // its id, or -1 when refused.
    static long long InjectFaceRecord(long long lChnId, long long lFaceId, int nSimilarity, float fTemperature, int nMask);
    // nCount strangers at once, in turn on the channels subscribed to face
    // analysis; every fifth without a mask at 38.2 degrees: how many were
    // made (0 with no subscription).
    static int FaceStorm(int nCount);
    // A vehicle read by an LPR channel now: stored, matched against the
    // monitoring tasks (their alarms raised) and delivered as event 99. The
    // record id, or -1.
    static long long InjectVehicleRecord(long long lChnId, const std::string& strPlate, int nPlateColor = 4,
                                         int nVehicleType = 9, int nVehicleColor = 1, float fSpeed = 40.0f);
    // The same as a camera reads it: handed to the store's writer without
    // waiting for the commit (the record keeps the time it was read). 0, or
    // -1 for an empty plate or without the test control.
    static int QueueVehicleRecord(long long lChnId, const std::string& strPlate);
    // The live records' commits since the last call with bReset: how many,
    // the records they held, the longest in milliseconds.
    static void VehicleLiveCommits(long long* pCommits, long long* pRecords, double* pWorstMs, bool bReset);
    // nCount stored records of a channel, nStep seconds apart from
    // nFirstTime, no events; every nAlarmEvery-th an alarm (match and
    // not-match in turn; 0 none). nCount, or -1.
    static long long StoreVehicleRecords(long long lChnId, long long nFirstTime, int nStep, long long nCount, int nAlarmEvery);
    // SQLite's plan for a vehicle record search (nKind 0 pass-through, 1
    // alarms): the count's steps after "count:", the page's after "page:",
    // one a line; empty for a refused condition.
    static std::string ExplainVehicleSearch(const CAlarmQueryCond& oCond, int nKind);
    // Analysis subscriptions: background records on or off, and the windows
    // subscribed for a kind (0 face, 1 vehicle, 3 mixed).
    static void SetSmartActivity(bool bOn);
    static int SmartWindowCount(int nKind);
    // Structured records. One object (nKind 0 person, 1 face, 2 non-motor
    // vehicle, 3 motor vehicle) seen by a structured-analysis channel at
    // nTime (0: now), stored and raised as event 104; its attribute codes by
    // search condition key (17 gender, 41 age ... 24 vehicle colour, as
    // decimal text), the plate under 20 and the make code under 53, 0 the
    // number of riders (0 or 1); codes not given are 0. Its id, or -1 when
    // refused.
    static long long InjectStructRecord(int nKind, long long lChnId, long long nTime,
                                        const std::map<int, std::string>& mapAttr);
    // nCount records of mixed kinds spread over [nFrom, nTo) on the
    // structured channels, in one transaction: 0 or the store's code.
    static int FillStructRecords(long long nCount, long long nFrom, long long nTo);
    // The letters SendMail wrote into the outbox, oldest first.
    static std::vector<std::string> Outbox();

    // Site and session.
    // Switches a module (tagUiCapability 0..24) of the simulated server on or
    // off; stored with the site, so it lasts until the next Reset.
    static void SetCapability(int nCapability, bool bOn);
    // Grants or withdraws one permission id (0..41) whatever the session
    // user's level says, until ClearPermissionOverrides or the next Reset.
    static void SetPermissionOverride(int nPermission, bool bOn);
    static void ClearPermissionOverrides();
    // Takes the storage disks out of the site's recorders (event 101).
    static void RemoveDisk();
    // Every video file written from now on (downloads, local recordings) in
    // the folder (every folder when empty) fails as on a full disk once it
    // passes this many bytes; negative lifts the limit (so do ClearFaults
    // and Reset).
    static void SetDiskWriteLimit(const std::string& strFolder, long long nBytes);
    // The free and total space (whole GB) GetCruDiskFreeSpace and
    // GetCruDiskTotalSpace answer for every folder; negative gives the
    // disk's own figures back (so do ClearFaults and Reset).
    static void SetDiskSpace(long long nFreeGB, long long nTotalGB);

    // Session.
    // The server ends the session: the service logs it out and raises event
    // 53 with the reason (0..8 known to the client).
    static void ForceLogout(int nReason);
    // The server loses the session's push subscription: pushed information
    // (alarms, disk removal, errors) stops until SubscribePushInfo, and
    // event 105 tells the client so.
    static void DropPushSubscription();
    // How long the per-user initialisation after a login runs (1500 ms by
    // default; a negative value restores it). Its progress steps are spread
    // over this time.
    static void SetSwitchUserInitializeMs(int nMilliseconds);
    static int SwitchUserInitializeMs();

    // Client update: the version the update look-up finds from now on (an
    // empty text: none), instead of the one of res/update/update.json.
    static void SetUpgradeAvailable(const std::string& strVersion);

    // How long applying a vehicle task change to the cameras takes on the
    // service clock (FaceGetTaskProgress counts it up to 100); 0 at once,
    // negative the site's own time. A run under way is shortened to it.
    static void SetVehicleTaskApplyMs(int nMilliseconds);

    // Observation.
    static std::vector<CallRecord> CallLog();
    static void ClearCallLog();
    // Heap the store's database engine holds now, in bytes, and the
    // connections open to it (one per thread that has used the store).
    static long long StoreMemoryBytes(int* pConnections = nullptr);

    // Clock: fixed at a time (0 goes back to real time), or moved.
    static void SetClock(long long nEpochSeconds);
    static void AdvanceClock(long long nSeconds);

    // Media: the frame last shown in (or pulled from) a window and its media
    // time; frames delivered to a window; the child surface the video is
    // painted on; a generated frame; per-window events all delivered.
    static bool SurfaceFrame(N_HWND hWnd, QImage& image, long long* pMediaMs = nullptr);
    static long long FramesDelivered(N_HWND hWnd);
    static QObject* VideoSurface(N_HWND hWnd);
    static QImage RenderChannelFrame(CHN_ID lChnId, int nStream, long long nMediaMs, int nWidth, int nHeight, const std::string& strMarker);
    static bool WaitWindowEvents(int nTimeoutMs);

    // Layouts: stores a custom layout slot exactly as given, without the
    // checks of CustomLayoutSetElement (records no editor could produce).
    static int StoreCustomLayout(int nId, int nRows, int nColumns, int nWndCount, const std::vector<int>& vecCells);
};
