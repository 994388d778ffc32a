/*
 * Runs the service's read operations on a built default site, first with the store intact and then
 * once for each store table with that table renamed away. Reads() returns a list of named
 * closures, and each closure turns a service call into an Answer of code and text. initTestCase
 * adds the data the closures look for, gathers the ids in a ReadSite and records every answer as
 * the baseline, so it has to come before the other tests. The table test then accepts a read when
 * it fails with 1001 or 1000, or when it repeats its baseline answer. The clock stays at m_now for
 * the whole run, so time spans do not move between the two passes. A separate test compares the
 * names in the list with the service's rights table, so a new read has to be listed or exempted.
 */
#include "ptzroutes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Rights.h"
#include "core/Store.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <functional>
#include <map>
#include <sqlite3.h>

namespace {

// Asks for the instance at each use, so no helper or closure here holds a service pointer taken
// before initTestCase has set the service up.
CServiceManager* svc() { return CServiceManager::GetInstance(); }

// The default site's ids.
CHN_ID ReadChn(long long dev, int idx = 1) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }
// Plain device id. Face library ids are built from it further down with the device in the upper 32
// bits, which is the opposite of what ReadChn does for channels.
const long long kReadNvrA = 1;
// ReadChn puts the channel index above bit 32 and the device id below it, so channel 1 of device 1
// is 4294967297. The index is widened to 64 bits before the shift because shifting a 32-bit int by
// 32 is undefined, and a device id has to fit in the lower 32 bits to leave the index intact.
const CHN_ID kReadCamA1 = ReadChn(1, 1); // recorded at the centre, with tags and locks
// Channel 1 of device 3 by the default index, which is 4294967299.
const CHN_ID kReadDome = ReadChn(3);
const long long kReadGate = 14; // the face terminals
const long long kReadLobby = 15;

// A structured-record search of the day before nNow, first page of five.
CAlarmQueryCond StructCond(long long nNow)
{
    // Both ends of the span travel as decimal text in the condition items. With nNow = 1700000000
    // the first item carries "1699913600" and the second "1700000000". The span depends on the
    // argument alone, so two calls with the same nNow ask for the same records.
    CAlarmQueryCond c;
    c.nPageSize = 5;
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(nNow - 86400)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(nNow)));
    return c;
}

// What a read answered: its code and a text that tells two answers apart.
struct Answer
{
    // The defaults make an empty Answer look like a success with no text. Answer stays an
    // aggregate, so the closures can write Answer{rc, text}; adding a constructor could break
    // those returns.
    int nCode = 0;
    QString strText;
};

// Writes the item count and then the texts in list order: two items A and B give "2[A,B]". The
// count keeps an empty list, "0[]", apart from a list holding one empty text, "1[]". Order is part
// of the result, so the same items in another order count as a different answer.
template <class List, class F>
QString Describe(const List& list, F text)
{
    QStringList parts;
    // Only what the text function picks out of an item can show a difference later, because the
    // table test compares this string and nothing else.
    for (const auto& item : list)
        parts << text(item);
    // The joined text goes in with the last arg() call. Text put in earlier would be searched for
    // place markers by the next call, so an item holding "%2" would be altered.
    return QStringLiteral("%1[%2]").arg(parts.size()).arg(parts.join(QLatin1Char(',')));
}

// QString::fromStdString reads the bytes as UTF-8, so names outside ASCII come through whole in
// answers and failure messages.
QString Name(const std::string& s) { return QString::fromStdString(s); }

// What the reads of walls and plans find on the default site, looked up
// once it is built.
struct ReadSite
{
    // Zero means not found yet. initTestCase relies on this when it goes through the walls: it
    // takes a decoder wall only while this is still zero, so the first match is kept.
    WALL_ID lDecoderWall = 0;
    WALL_ID lControllerWall = 0;
    // The decoder wall is picked by type 0, so this is 0 after the search as well as before it.
    // Test lDecoderWall, not this field, to learn whether a wall was found.
    int nDecoderWallType = 0;
    DEV_ID lDecoderDev = 0;
    DEV_ID lControllerDev = 0;
    long long lScene = 0;
    // Holds the window's nWndId, not its nWndNo. The window bean carries both, and the window
    // reads are called with the id.
    int nWnd = 0;
    long long lView = 0;
    // Stays 0 when the controller wall lists no audio output. The set-up goes on in that case, and
    // GetHvAudioChnName is then asked about output 0.
    long long lAudioOut = 0;
    // Output channel of the decoder wall's first binding, for the DevGetChannelStatus read. It
    // stays 0 when that wall has no bindings.
    CHN_ID lWallOutput = 0;
    long long lMap = 0; // the root map
    // Taken from the lLinkId of the root map's entry, while lMap is the lId of the same entry.
    // Mixing the two up would ask for a picture by a map's id.
    long long lMapPicture = 0;
    long long lMapDome = 0;     // the dome's hot spot on it
    long long lAlarm = 0;       // an open alarm of the dome
    long long lCloudDev = 0;    // an own device of the logged-in cloud account, managed
    long long lFaceRecord = 0;  // a live face record of a recorder's face camera
    long long lFaceChannel = 0; // that camera
};

// The code a value operation's call ended with, from the call log: its
// value cannot tell a failure from an answer.
int CodeOfValueCall(const char* szOp, const std::function<void()>& call)
{
    // Emptying the log first matters: a record left by an earlier call of the same operation would
    // otherwise be taken for this one's code. It also discards whatever else the log held, so
    // nobody may rely on older records across this call.
    SimControl::ClearCallLog();
    call();
    // Stays -1 when the log has no record under szOp, for instance after a misspelt name. That
    // value is neither 0 nor one of the accepted failure codes, so the baseline pass rejects it
    // and so does the table test.
    int code = -1;
    // The loop runs to the end instead of stopping at the first match, so when several records
    // carry the name the code of the last one is returned.
    for (const SimControl::CallRecord& record : SimControl::CallLog())
        if (record.strOp == szOp)
            code = record.nCode;
    return code;
}

// One row of the table. The whole name is the key of the baseline, so two rows must not share it:
// the second would overwrite the first one's answer. The part before the first space has to be the
// operation's name, since that is what gets matched with the rights table. That is why variants
// read like "DevGetElement by key".
struct Read
{
    const char* szName;
    std::function<Answer()> fn;
};

// The behaviour events of the site's analysing camera over the day before now.
Answer BehaviorRead(N_TIME_T now)
{
    // Goes through a full search: start, read one page, stop. Two rows of the table call it, one
    // under the name of the start operation and one under that of the page read, so each of them
    // exercises all three steps.
    CBehaviorStartCond cond;
    // Channel 5 of device 1, which ReadChn makes 21474836481. CountingRead uses ReadChn(5), which
    // is channel 1 of device 5.
    cond.listChnId = {ReadChn(1, 5)};
    cond.nChnCount = 1;
    // The condition takes its times as unsigned seconds, hence the casts. Both ends derive from
    // the now handed in, not from a fresh look at the clock.
    cond.nStartTime = static_cast<unsigned>(now - 86400);
    cond.nEndTime = static_cast<unsigned>(now);
    unsigned int id = 0;
    // The search id comes back through the last argument. When the start fails the function
    // returns its code at once, and there is no search to read or stop.
    int rc = svc()->BehaviorSearchStart(ALARM_TYPE_CROSS_LINE, cond, id);
    if (rc != 0)
        return Answer{rc, QString()};
    CBehaviorSearchInfo page;
    // The page asks for up to 12 events of the search that was just started.
    page.nSearchId = id;
    page.nCount = 12;
    CBehaviorSearchResult result;
    // rc is reused for the page read, so from here on the answer's code is that of
    // BehaviorGetSearchData.
    rc = svc()->BehaviorGetSearchData(ALARM_TYPE_CROSS_LINE, page, result);
    // Stops the search whether or not the page could be read, because this function runs again for
    // each table and would otherwise leave a search open every time. The code of the stop does not
    // replace rc.
    CodeNotChecked(svc()->BehaviorSearchStop(ALARM_TYPE_CROSS_LINE, id));
    // The total stands before the page, as in "3 3[t1,t2,t3]", so a change in the number of hits
    // shows even when it lies beyond the 12 events read.
    return Answer{rc, QStringLiteral("%1 ").arg(result.nTotal)
                          + Describe(result.listItem, [](const CBehaviorSearchItem& i) { return QString::number(i.nAlarmTime); })};
}

// The people counted by the counting camera per hour of the day before now.
Answer CountingRead(N_TIME_T now)
{
    // The people count is an asynchronous search: start it, poll its progress, fetch the data,
    // release it. As in BehaviorRead, two rows share the function, under the names of the start
    // and of the fetch.
    CTrafficStatisticsCond cond;
    // Channel 1 of device 5, since the single argument of ReadChn is the device and the index
    // defaults to 1.
    cond.lstChnId = {ReadChn(5)};
    cond.nReportType = 1;
    cond.tStart = now - 86400;
    cond.tEnd = now;
    long long id = 0;
    int rc = svc()->AvSearchPassengerFlow(cond, id);
    if (rc != 0)
        return Answer{rc, QString()};
    // Starts at zero so that the first poll cannot look finished before the service has written a
    // value.
    unsigned int percent = 0;
    // A search that never ends answers with what it holds by then.
    (void)QTest::qWaitFor([&] {
        // Polls until the call fails or reports 100 percent, for at most 30 seconds, while
        // qWaitFor keeps the event loop running. The result of qWaitFor is dropped because rc
        // already holds the code of the last poll: after a failure it skips the fetch below, after
        // a timeout it is still 0 and the fetch goes ahead.
        rc = svc()->AvGetTreafficSearchPro(id, percent);
        return rc != 0 || percent == 100;
    },
                          30000);
    // If polling failed, the list stays empty and the answer pairs the poll's code with "0[]".
    std::list<CTrafficStatisticsData> data;
    if (rc == 0)
        rc = svc()->AvGetTrafficData(id, data);
    // Released only after the data has been fetched into the local list, and also after a failed
    // poll, so repeated runs do not pile up searches.
    CodeNotChecked(svc()->AvStopTrafficSearch(id));
    // Each data set becomes its enter and leave pairs joined by blanks. Counts of 3 in and 1 out,
    // then 0 in and 2 out, give "3/1 0/2", and Describe wraps the sets of all channels.
    return Answer{rc, Describe(data, [](const CTrafficStatisticsData& d) {
                      QStringList units;
                      // nCount limits how far the two arrays are read. Entries past it are not
                      // part of the result and must stay out of the text.
                      for (unsigned i = 0; i < d.nCount; ++i)
                          units << QStringLiteral("%1/%2").arg(d.arrEnter[i]).arg(d.arrLeft[i]);
                      return units.join(QLatin1Char(' '));
                  })};
}

// Every read of the built service, with arguments that find something on the
// default site. A value operation answers its "none" value on failure; its
// row reports that as code 1001. Searches end at now, the time the service's
// clock stands at, so that every call of a read asks for the same span.
std::vector<Read> Reads(long long lLogicGroup, long long lPatrol, N_TIME_T now, const ReadSite& site)
{
    // Seconds in a day. The record, tag, lock and snapshot rows use the span from nine days before
    // now to one day after it, ten days in all.
    const long long day = 86400;
    const N_TIME_T from = now - 9 * day;
    const N_TIME_T to = now + day;
    // The closures run after this function has returned, so they capture ids, times and the site
    // by value; capturing a parameter by reference would leave it dangling. The [&] captures
    // inside some rows are fine because CodeOfValueCall runs them before it returns. Rows whose
    // call returns a plain yes or no turn zero into 1001. DevCheckExist does the reverse and turns
    // 7 into 0, keeping the raw code in its text.
    return {
        {"DevGetDeviceList", [] { std::list<long long> l; int rc = svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, l); return Answer{rc, Describe(l, [](long long id) { return QString::number(id); })}; }},
        {"DevGetElement", [] { CDeviceBean d; int rc = svc()->DevGetElement(kReadNvrA, d); return Answer{rc, Name(d.strName)}; }},
        {"DevGetElement by key", [] { CDeviceBean d; int rc = svc()->DevGetElement(std::string("1"), d); return Answer{rc, Name(d.strName)}; }},
        {"DevGetChannelList", [] { std::list<CChannelBean> l; int rc = svc()->DevGetChannelList(kReadNvrA, CHN_TYPE_VIDEO, 1, l); return Answer{rc, Describe(l, [](const CChannelBean& c) { return Name(c.strChnName); })}; }},
        {"DevGetChannelList of devices", [] {
             // The result is an ordered map, so the text follows the device ids even though the
             // QSet handed in has no fixed order. Without that the same answer could read
             // differently from one call to the next.
             std::map<long long, std::list<CChannelBean>> m;
             int rc = svc()->DevGetChannelList(QSet<long long>{1, 3}, CHN_TYPE_VIDEO, 1, m);
             // The element type is spelt with a const key because that is the map's own value
             // type. Without the const, each element would be converted into a temporary pair and
             // its whole channel list copied. Only the list sizes enter the text.
             return Answer{rc, Describe(m, [](const std::pair<const long long, std::list<CChannelBean>>& e) { return QString::number(e.second.size()); })};
         }},
        {"DevQueryListByType", [] { QList<CDeviceBean> l; int rc = svc()->DevQueryListByType({}, {}, l); return Answer{rc, Describe(l, [](const CDeviceBean& d) { return Name(d.strName); })}; }},
        {"DevGetAllDevAndCameraMap", [] {
             // Reports the number of cameras per device in the order of the device ids. A device
             // without cameras still adds an entry of 0, so it differs from a device that is
             // absent.
             std::map<DEV_ID, std::list<CCameraInfo>> m;
             int rc = svc()->DevGetAllDevAndCameraMap(m, true);
             return Answer{rc, Describe(m, [](const std::pair<const DEV_ID, std::list<CCameraInfo>>& e) { return QString::number(e.second.size()); })};
         }},
        {"DevCheckExist", [] { CDeviceBean probe; probe.strAddress = "192.168.10.20"; int rc = svc()->DevCheckExist(probe); return Answer{rc == 7 ? 0 : rc, QString::number(rc)}; }},
        {"DevGetTimeCfg", [] { CDevTimeCfg c; int rc = svc()->DevGetTimeCfg(kReadDome, c); return Answer{rc, QString::number(c.nTimeZoneMinutes)}; }},
        {"DevGetCurrentTime", [] { N_TIME_T t = 0; int rc = svc()->DevGetCurrentTime(kReadDome, t); return Answer{rc, QString::number(t / 3600)}; }},
        {"GetChnInfo", [] { CChannelBean c; int rc = svc()->GetChnInfo(kReadDome, c); return Answer{rc, Name(c.strChnName)}; }},
        {"DecGetEncodeCapability", [] { tagVideoCapabilityInfo c; int rc = svc()->DecGetEncodeCapability(kReadDome, c); return Answer{rc, QString::number(c.stStreamCap[0].nResolutionNum)}; }},
        {"DevGetEncodeInfo", [] { tagVideoStreamInfoList l; int rc = svc()->DevGetEncodeInfo(kReadDome, l); return Answer{rc, QStringLiteral("%1 %2").arg(l.nStreamNum).arg(l.stStream[0].nWidth)}; }},
        {"DevGetEncodeModeInfo", [] { tagVideoModeInfo m; int rc = svc()->DevGetEncodeModeInfo(kReadDome, m); return Answer{rc, QString::number(m.nMaxFrameRate)}; }},
        {"DevGetImageInfo", [] { CImageBean i; int rc = svc()->DevGetImageInfo(kReadDome, i); return Answer{rc, QString::number(i.nBright)}; }},
        {"ReserveSupportStream", [] { CChannelBean c; c.lChnId = kReadDome; int rc = svc()->ReserveSupportStream(c); return Answer{rc, QString::number(c.oVideoChn.listStream.size())}; }},
        {"GetSubDevList", [] { std::list<CDeviceBean> l; int rc = svc()->GetSubDevList(kReadNvrA, l); return Answer{rc, QString::number(l.size())}; }},
        {"OrgGetOrgList", [] { std::list<COrgBean> l; int rc = svc()->OrgGetOrgList(1, l); return Answer{rc, Describe(l, [](const COrgBean& o) { return Name(o.strOrgName); })}; }},
        {"OrgGetDevList", [] { std::list<CDeviceBean> l; int rc = svc()->OrgGetDevList((1LL << 32) + 1, l); return Answer{rc, Describe(l, [](const CDeviceBean& d) { return Name(d.strName); })}; }},
        {"OrgGetOrgBean", [] { COrgBean o; int rc = svc()->OrgGetOrgBean(1, o); return Answer{rc, Name(o.strOrgName)}; }},
        {"OrgGetRootOrgList", [] { std::list<long long> l; int rc = svc()->OrgGetRootOrgList(l); return Answer{rc, Describe(l, [](long long id) { return QString::number(id); })}; }},
        {"OrgGetSubOrgList", [lLogicGroup] {
             // The group is looked up only to learn its parent, whose children are then listed, so
             // the group itself should be among the names.
             COrgBean group;
             // A failed lookup ends the row with its own code. Going on with a default group would
             // list the children of whatever parent id it holds and could hide the failure behind
             // a success.
             if (const int rc = svc()->OrgGetLogicOrgBean(lLogicGroup, group))
                 return Answer{rc, QString()};
             std::list<COrgBean> l;
             int rc = svc()->OrgGetSubOrgList(group.lParentId, l);
             return Answer{rc, Describe(l, [](const COrgBean& o) { return Name(o.strOrgName); })};
         }},
        {"OrgGetLogicOrgBean", [lLogicGroup] { COrgBean o; int rc = svc()->OrgGetLogicOrgBean(lLogicGroup, o); return Answer{rc, Name(o.strOrgName)}; }},
        {"OrgGetLogicTree", [lLogicGroup] {
             // Fills two results, the groups and the channels of each group by group id, and both
             // go into the text so that losing either one shows.
             std::list<COrgBean> groups;
             std::map<long long, std::list<CChannelBean>> chns;
             int rc = svc()->OrgGetLogicTree(lLogicGroup, CHN_TYPE_VIDEO, 1, groups, chns);
             QString d = Describe(groups, [](const COrgBean& o) { return Name(o.strOrgName); });
             // Each group with channels adds its id and names after the list of groups, for
             // example "2[A,B] 7:1[Cam]". The map keeps the ids in ascending order.
             for (const auto& g : chns)
                 d += QStringLiteral(" %1:").arg(g.first) + Describe(g.second, [](const CChannelBean& c) { return Name(c.strChnName); });
             return Answer{rc, d};
         }},
        {"OrgGetLogicChnList", [lLogicGroup] { std::list<CChannelBean> l; int rc = svc()->OrgGetLogicChnList(lLogicGroup, CHN_TYPE_VIDEO, 1, l); return Answer{rc, Describe(l, [](const CChannelBean& c) { return Name(c.strChnName); })}; }},
        {"GroupQueryElement", [] { std::list<CGroupBean> l; int rc = svc()->GroupQueryElement(l, 1); return Answer{rc, Describe(l, [](const CGroupBean& g) { return QStringLiteral("%1/%2").arg(Name(g.strName)).arg(g.lstCamera.size()); })}; }},
        {"GroupGetElement", [] { CGroupBean g; int rc = svc()->GroupGetElement(1, g); return Answer{rc, QStringLiteral("%1/%2").arg(Name(g.strName)).arg(g.lstCamera.size())}; }},
        {"ViewQueryElement", [] { std::list<CViewBean> l; int rc = svc()->ViewQueryElement(l, 1); return Answer{rc, Describe(l, [](const CViewBean& v) { return QStringLiteral("%1/%2").arg(Name(v.strName)).arg(v.mapRes.size()); })}; }},
        {"ViewCheckLinkChannel", [] { long long chn = kReadDome; int linked = svc()->ViewCheckLinkChannel(false, "3", chn); return Answer{linked ? 0 : 1001, QString::number(chn)}; }},
        {"PatrolGetElement", [lPatrol] { CPatrolBean p; int rc = svc()->PatrolGetElement(lPatrol, p); return Answer{rc, Name(p.strName)}; }},
        {"HisGetHistoryList", [] { std::list<long long> l; int rc = svc()->HisGetHistoryList(l); return Answer{rc, QString::number(l.size())}; }},
        {"GetLastScreenState", [] { tagVideoLayout layout = VIDEO_LAYOUT_4; long long view = 0; int rc = svc()->GetLastScreenState(1, layout, view); return Answer{rc, QString::number(layout)}; }},
        {"CustomLayoutGetElement", [] { QList<CCustomLayout> l; int rc = svc()->CustomLayoutGetElement(l); return Answer{rc, Describe(l, [](const CCustomLayout& c) { return QString::number(c.nWndCount); })}; }},
        {"CustomLayoutGetById", [] { CCustomLayout c; int rc = svc()->CustomLayoutGetById(22, c); return Answer{rc, QString::number(c.nWndCount)}; }},
        {"GetCollectRoot", [] { long long root = -1; int rc = svc()->GetCollectRoot(root); return Answer{rc, QString::number(root)}; }},
        {"GetAlarmType", [] { std::list<long long> l; int rc = svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, l); return Answer{rc, QString::number(l.size())}; }},
        {"GetSysConfig video", [] { CVideoParam r; int rc = svc()->GetSysConfig(0, &r); return Answer{rc, QString::number(r.nDefaultStream)}; }},
        {"GetSysConfig snapshot", [] { CSnapshotParam r; int rc = svc()->GetSysConfig(2, &r); return Answer{rc, QString::number(r.nSnapCount)}; }},
        {"GetSysConfig start-up", [] { CStartupParam r; int rc = SimControl::ReadStartupRecord(r); return Answer{rc, Name(r.strUser)}; }},
        {"GetSysConfig alarm", [] { CAlarmParam r; int rc = svc()->GetSysConfig(200, &r); return Answer{rc, QString::number(r.nSoundOn)}; }},
        {"GetSysConfig language", [] { std::string r; int rc = svc()->GetSysConfig(901, &r); return Answer{rc, Name(r)}; }},
        {"GetSysConfig theme colours", [] { CCustomMainColor r; int rc = svc()->GetSysConfig(1101, &r); return Answer{rc, Name(r.strSkinName)}; }},
        {"GetDiskMode", [] { int mode = 0; int rc = svc()->GetDiskMode(false, mode); return Answer{rc, QString::number(mode)}; }},
        {"GetUiCapability", [] { int on = svc()->GetUiCapability(1); return Answer{on ? 0 : 1001, QString::number(on)}; }},
        {"GetDevVersion", [] { CDeviceVerInfo v; int rc = svc()->GetDevVersion(v); return Answer{rc, QStringLiteral("%1/%2").arg(v.nCustomerService).arg(v.listKind.size())}; }},
        {"SessionQueryUserInfo", [] { CUserBean u; int rc = svc()->SessionQueryUserInfo(u); return Answer{rc, Name(u.strUserName)}; }},
        {"SessionGetLockEnd", [] { long long until = -1; int rc = svc()->SessionGetLockEnd("manager", until); return Answer{rc, QString::number(until)}; }},
        {"IsDeviceAlarm", [] { int device = svc()->IsDeviceAlarm(ALARM_TYPE_ALARM_INPUT_START, kReadNvrA); return Answer{device ? 0 : 1001, QString::number(device)}; }},
        {"PtzGetPresetList", [] { std::list<CResourceBean> l; int rc = svc()->PtzGetPresetList(kReadDome, l); return Answer{rc, QString::number(l.size())}; }},
        {"GetNatType", [] { int nat = -1; int rc = svc()->GetNatType(1, nat); return Answer{rc, QString::number(nat)}; }},
        {"AvSearchRecord", [from, to] { std::list<CRecordBean> l; int rc = svc()->AvSearchRecord(kReadCamA1, RECORD_SRC_CENTER, RECORD_TYPE_ALL, from, to, l); return Answer{rc, QString::number(l.size())}; }},
        {"AvSearchRecordTags", [from, to] { RECORDTAG_LIST l; int rc = svc()->AvSearchRecordTags(kReadCamA1, 1, from, to, "", l); return Answer{rc, QString::number(l.size())}; }},
        {"AvSearchChnsRecTags", [from, to] {
             // The text is the number of channels in the map, not the number of tags, so a channel
             // that drops out is noticed while a change within a channel's tag list is not.
             std::map<CHN_ID, RECORDTAG_LIST> m;
             int rc = svc()->AvSearchChnsRecTags({kReadCamA1, kReadDome, ReadChn(1, 2)}, 1, from, to, "", m);
             return Answer{rc, QString::number(m.size())};
         }},
        {"AvSearchLockedRecord", [from, to] { RECORDLOCK_LIST l; int rc = svc()->AvSearchLockedRecord(ReadChn(1, 2), from, to, 1, l); return Answer{rc, QString::number(l.size())}; }},
        {"AvSearchLockedRecord of channels", [from, to] {
             // Takes a set of channels and a map where the row above takes one channel and a list;
             // the argument types choose the overload. Again only the number of channels is
             // reported.
             std::map<CHN_ID, RECORDLOCK_LIST> m;
             int rc = svc()->AvSearchLockedRecord({kReadCamA1, kReadDome, ReadChn(1, 2)}, from, to, 1, m);
             return Answer{rc, QString::number(m.size())};
         }},
        {"AvSearchSnap", [from, to] { std::map<CHN_ID, SNAP_LIST> m; int rc = svc()->AvSearchSnap({kReadCamA1, kReadDome}, from, to, m); return Answer{rc, QString::number(m.size())}; }},
        {"AvQureryRecordMonthStatus", [now] {
             CRecMonthInfo info;
             info.listChnId = {kReadCamA1};
             info.nRecordSrc = 1;
             // QDateTime works in local time here, so the month asked for is the local one. Close
             // to midnight at the turn of a month it can differ from the month in UTC.
             const QDate d = QDateTime::fromSecsSinceEpoch(now).date();
             info.nYear = d.year();
             info.nMonth = d.month();
             CRecMonthResult result;
             int rc = svc()->AvQureryRecordMonthStatus(info, result);
             return Answer{rc, QString::number(result.nResult)};
         }},
        {"DevGetSwitchInList", [] { std::list<CResourceBean> l; int rc = svc()->DevGetSwitchInList(kReadNvrA, l); return Answer{rc, Describe(l, [](const CResourceBean& r) { return Name(r.strName); })}; }},
        {"DevGetSwitchOutList", [] { std::list<CResourceBean> l; int rc = svc()->DevGetSwitchOutList(kReadDome, l); return Answer{rc, Describe(l, [](const CResourceBean& r) { return Name(r.strName); })}; }},
        {"DevGetAlarmInputConfig", [] { std::list<tagAlarmInputParam> l; int rc = svc()->DevGetAlarmInputConfig(kReadNvrA, l); return Answer{rc, Describe(l, [](const tagAlarmInputParam& p) { return Name(p.strAlarmName + p.strAlarmId); })}; }},
        {"AlarmGetLink", [] { CAlarmLinkActCfg c; int rc = svc()->AlarmGetLink(kReadCamA1, ALARM_TYPE_MOTION_START, "", c); return Answer{rc, QString::number(c.mapLinkAct.size())}; }},
        {"AlarmGetAllPlans", [] { std::list<CAlarmPlanInfo> l; int rc = svc()->AlarmGetAllPlans(l); return Answer{rc, Describe(l, [](const CAlarmPlanInfo& p) { return Name(p.strPlanName); })}; }},
        {"AlarmGetPlan", [] { CAlarmPlanBean p; int rc = svc()->AlarmGetPlan((1LL << 32) + 1, p); return Answer{rc, Name(p.strPlanName) + QString::number(p.listRule.size())}; }},
        {"AlarmGetAllTasks", [] { std::list<CVideoWallSceneInfo> l; int rc = svc()->AlarmGetAllTasks(l); return Answer{rc, Describe(l, [](const CVideoWallSceneInfo& t) { return Name(t.strName); })}; }},
        {"AlarmGetTask", [] { CVideoWallScene t; int rc = svc()->AlarmGetTask(1, t); return Answer{rc, Name(t.strName) + QString::number(t.listWnd.size())}; }},
        {"TemplateGetAll", [] { std::list<CPlanTemplateInfo> l; int rc = svc()->TemplateGetAll(l); return Answer{rc, Describe(l, [](const CPlanTemplateInfo& t) { return Name(t.strName); })}; }},
        {"TempGetInfo", [] { CPlanTemplateInfo t; int rc = svc()->TempGetInfo(2, t); return Answer{rc, Name(t.strName)}; }},
        {"TempQueryElement", [] { std::list<long long> l; int rc = svc()->TempQueryElement(l); return Answer{rc, Describe(l, [](long long id) { return QString::number(id); })}; }},
        {"TempGetElement", [] { CPlanTemplateBean t; int rc = svc()->TempGetElement(3, t); return Answer{rc, Name(t.strName + t.oPlan.oDays[1].oSections[1].strStartTime)}; }},
        {"CameraGetLocalRecordPlan", [] { CLocalRecordPlanBean p; int rc = svc()->CameraGetLocalRecordPlan(kReadCamA1, p); return Answer{rc, QStringLiteral("%1/%2").arg(p.nEnable).arg(Name(p.oPlan.oDays[1].oSections[0].strEndTime))}; }},
        {"CameraGetDefaultLocalRecordPlan", [] { CLocalRecordPlanBean p; int rc = svc()->CameraGetDefaultLocalRecordPlan(kReadDome, p); return Answer{rc, QStringLiteral("%1/%2").arg(p.nHolidaySupport).arg(Name(p.oPlan.oDays[1].oSections[0].strEndTime))}; }},
        {"VideoWallGetList", [] { std::list<CVideoWallInfo> l; int rc = svc()->VideoWallGetList(l); return Answer{rc, Describe(l, [](const CVideoWallInfo& w) { return Name(w.strName); })}; }},
        {"VideoWallGetWall", [site] { CVideoWallInfo w; int rc = svc()->VideoWallGetWall(site.lDecoderWall, w); return Answer{rc, QStringLiteral("%1/%2x%3").arg(Name(w.strName)).arg(w.nColumns).arg(w.nRows)}; }},
        {"VideoWallGetCap", [site] {
             // The wall description is filled in by hand with its id, type and device. Type 1
             // repeats the test by which initTestCase picked the controller wall, so the two have
             // to stay in step.
             CVideoWallInfo w;
             w.lWallId = site.lControllerWall;
             w.nWallType = 1;
             w.lDevId = site.lControllerDev;
             CADUCapability cap;
             int rc = svc()->VideoWallGetCap(w, cap);
             return Answer{rc, QStringLiteral("%1/%2").arg(cap.nMaxLed).arg(cap.listLayout.size())};
         }},
        {"VideoWallGetListOfDev", [site] { std::list<CVideoWallInfo> l; int rc = svc()->VideoWallGetListOfDev(site.lDecoderDev, l); return Answer{rc, Describe(l, [](const CVideoWallInfo& w) { return Name(w.strName); })}; }},
        {"DevGetMaxStreamNum", [] { int n = 0; int rc = svc()->DevGetMaxStreamNum(3, &n); return Answer{rc, QString::number(n)}; }},
        {"NetKBGetCamera", [] { std::list<CNetKBCameraInfo> l; int rc = svc()->NetKBGetCamera(l); return Answer{rc, Describe(l, [](const CNetKBCameraInfo& m) { return QStringLiteral("%1:%2").arg(m.nKeyboardNo).arg(m.lChnId); })}; }},
        {"NetKBGetHVWall", [] { std::list<CNetKBHVWallInfo> l; int rc = svc()->NetKBGetHVWall(l); return Answer{rc, Describe(l, [](const CNetKBHVWallInfo& m) { return QStringLiteral("%1:%2").arg(m.nKeyboardNo).arg(m.lWallId); })}; }},
        {"NetKBGetSeqRes", [] { std::list<CNetKBSeqResInfo> l; int rc = svc()->NetKBGetSeqRes(l); return Answer{rc, Describe(l, [](const CNetKBSeqResInfo& m) { return QStringLiteral("%1:%2").arg(m.nKeyboardNo).arg(m.lSeqResId); })}; }},
        {"JnDevGetCap", [site] { CADUCapability cap; int rc = svc()->JnDevGetCap(site.lControllerDev, cap); return Answer{rc, QStringLiteral("%1/%2").arg(cap.nMaxLed).arg(cap.nMaxWnd)}; }},
        {"AduGetLayoutItems", [site] { std::list<tagVideoLayout> l; int rc = svc()->AduGetLayoutItems(site.lDecoderDev, l); return Answer{rc, QString::number(l.size())}; }},
        {"VideoWallGetCurScene", [site] {
             CVideoWallScene scene;
             int rc = svc()->VideoWallGetCurScene(site.lDecoderWall, site.nDecoderWallType, scene);
             return Answer{rc, QStringLiteral("%1/%2").arg(Name(scene.strName)).arg(scene.listWnd.size())};
         }},
        {"VideoWallGetCurSceneInfo", [site] { CVideoWallSceneInfo i; int rc = svc()->VideoWallGetCurSceneInfo(site.lDecoderWall, i); return Answer{rc, Name(i.strName)}; }},
        {"VideoWallGetSceneList", [site] { std::list<CVideoWallSceneInfo> l; int rc = svc()->VideoWallGetSceneList(site.lDecoderWall, l); return Answer{rc, Describe(l, [](const CVideoWallSceneInfo& i) { return Name(i.strName); })}; }},
        {"VideoWallGetSceneInfo", [site] { CVideoWallSceneInfo i; int rc = svc()->VideoWallGetSceneInfo(site.lDecoderWall, site.lScene, i); return Answer{rc, Name(i.strName)}; }},
        {"VideoWallGetSceneWndList", [site] {
             // Each window is reported by its number and how many sub-windows it has, so a table
             // that loses only the sub-windows still changes the text.
             std::list<CVideoWallSceneWndBean> l;
             int rc = svc()->VideoWallGetSceneWndList(site.lDecoderWall, l);
             return Answer{rc, Describe(l, [](const CVideoWallSceneWndBean& w) { return QStringLiteral("%1/%2").arg(w.nWndNo).arg(w.mapSubWnd.size()); })};
         }},
        {"VideoWallGetSceneWnd", [site] { CVideoWallSceneWndBean w; int rc = svc()->VideoWallGetSceneWnd(site.lDecoderWall, site.nWnd, w); return Answer{rc, QStringLiteral("%1/%2").arg(w.nWndNo).arg(w.mapSubWnd.size())}; }},
        {"VideoWallGetWndDecodeInfo", [site] {
             CVideoWallWndDeCodeInfo i;
             int rc = svc()->VideoWallGetWndDecodeInfo(site.lDecoderWall, site.nWnd, 0, i);
             // Joins device and channel with a slash. If one of the two names could not be
             // resolved, the text differs from the baseline even with a code of 0.
             return Answer{rc, Name(i.strEncodeDevice + "/" + i.strEncodeChannel)};
         }},
        {"VideoWallGetLEDList", [site] { std::list<CVideoWallLEDBean> l; int rc = svc()->VideoWallGetLEDList(site.lControllerWall, l); return Answer{rc, Describe(l, [](const CVideoWallLEDBean& led) { return Name(led.strText); })}; }},
        {"VideoWallGetAudioOutChnlList", [site] { std::list<long long> l; int rc = svc()->VideoWallGetAudioOutChnlList(site.lControllerWall, l); return Answer{rc, QString::number(l.size())}; }},
        {"VideoWallGetAudioOutInfoList", [] { std::map<WALL_ID, std::list<CVideoWallAudioOut>> m; int rc = svc()->VideoWallGetAudioOutInfoList(m); return Answer{rc, QString::number(m.size())}; }},
        {"GetHvAudioChnName", [site] {
             // The name comes back as the return value and is carried out through the reference
             // capture, while rc comes from the call log. The string given to CodeOfValueCall has
             // to match the logged operation name exactly.
             QString name;
             int rc = CodeOfValueCall("GetHvAudioChnName", [&] { name = svc()->GetHvAudioChnName(site.lControllerWall, site.lAudioOut); });
             return Answer{rc, name};
         }},
        {"VideoWallGetComInfoList", [site] { std::list<CVideoWallComCfgInfo> l; int rc = svc()->VideoWallGetComInfoList(site.lControllerDev, l); return Answer{rc, Describe(l, [](const CVideoWallComCfgInfo& c) { return Name(c.strName); })}; }},
        {"VideoWallGetScreenCtrlInfo", [site] { CVideoWallScreenCtrlInfo i; int rc = svc()->VideoWallGetScreenCtrlInfo(site.lControllerWall, i); return Answer{rc, QString::number(i.nProtocol)}; }},
        {"VideoWallGetTimingSwitchInfo", [site] { CVideoWallTimingSwitchInfo i; int rc = svc()->VideoWallGetTimingSwitchInfo(site.lControllerWall, i); return Answer{rc, Name(i.strOnTime + "/" + i.strOffTime)}; }},
        {"VideoWallCheckWallExist", [site] {
             CVideoWallInfo w;
             w.lWallId = site.lDecoderWall;
             // The code is the whole answer. The baseline pass demands 0, so the text compared
             // later is "0".
             int rc = svc()->VideoWallCheckWallExist(w);
             return Answer{rc, QString::number(rc)};
         }},
        {"VideoWallGetDevWallNum", [site] {
             // Zero walls is a possible answer here, so n alone proves nothing and the logged code
             // decides whether the read failed.
             int n = 0;
             int rc = CodeOfValueCall("VideoWallGetDevWallNum", [&] { n = svc()->VideoWallGetDevWallNum(site.lDecoderDev); });
             return Answer{rc, QString::number(n)};
         }},
        {"CheckDecDevWallExist", [site] {
             int n = 0;
             // Asks with the type stored for the same wall the device was taken from, so device
             // and type belong together.
             int rc = CodeOfValueCall("CheckDecDevWallExist", [&] { n = svc()->CheckDecDevWallExist(site.lDecoderDev, site.nDecoderWallType); });
             return Answer{rc, QString::number(n)};
         }},
        {"GetCardVideoWallCount", [] {
             int n = 0;
             int rc = CodeOfValueCall("GetCardVideoWallCount", [&] { n = svc()->GetCardVideoWallCount(); });
             return Answer{rc, QString::number(n)};
         }},
        {"DevCheckDevCard", [site] {
             int n = 0;
             int rc = CodeOfValueCall("DevCheckDevCard", [&] { n = svc()->DevCheckDevCard(site.lDecoderDev); });
             return Answer{rc, QString::number(n)};
         }},
        {"GetPatrolStatus", [site] {
             // running starts at -1 and status is value-initialised, so the text is defined even
             // if the call fails before writing either of them.
             int running = -1;
             tagPatrolStatus status{};
             int rc = svc()->GetPatrolStatus(site.lDecoderWall, running, status);
             return Answer{rc, QStringLiteral("%1/%2").arg(running).arg(int(status))};
         }},
        {"ViewPlanGetList", [] { std::list<CPatrolPlanInfo> l; int rc = svc()->ViewPlanGetList(l); return Answer{rc, Describe(l, [](const CPatrolPlanInfo& p) { return Name(p.strName); })}; }},
        {"ScenePlanGetList", [site] { std::list<CPatrolPlanInfo> l; int rc = svc()->ScenePlanGetList(site.lDecoderWall, l); return Answer{rc, Describe(l, [](const CPatrolPlanInfo& p) { return Name(p.strName); })}; }},
        {"PatrolQueryElement", [] { std::list<CPatrolBean> l; int rc = svc()->PatrolQueryElement(l, 1); return Answer{rc, Describe(l, [](const CPatrolBean& p) { return Name(p.strName); })}; }},
        {"ViewGetElement", [site] { CViewBean v; int rc = svc()->ViewGetElement(site.lView, v); return Answer{rc, QStringLiteral("%1/%2").arg(Name(v.strName)).arg(v.mapRes.size())}; }},
        {"UserQueryElement", [] { std::list<CUserBean> l; int rc = svc()->UserQueryElement(l); return Answer{rc, Describe(l, [](const CUserBean& u) { return Name(u.strUserName); })}; }},
        {"UserGetElement", [] { std::list<CUserBean> l; if (const int rc = svc()->UserQueryElement(l)) return Answer{rc, QString()}; CUserBean u; int rc = svc()->UserGetElement(l.empty() ? 1 : l.front().lUserId, u); return Answer{rc, Name(u.strUserName)}; }},
        {"LogQueryElement", [] { unsigned int n = 0; int rc = svc()->LogQueryElement("fl_log_type= 0", n); return Answer{rc, QString::number(n > 0)}; }},
        {"LogGetElement", [] { unsigned int n = 0; if (const int rc = svc()->LogQueryElement("fl_log_type= 0", n)) return Answer{rc, QString()}; std::list<CLogBean> l; int rc = svc()->LogGetElement(0, 1, l); return Answer{rc, QString::number(l.size())}; }},
        {"GetAlarmOutputStatus", [] { std::list<CChannelBean> l; int rc = svc()->GetAlarmOutputStatus(l); return Answer{rc, Describe(l, [](const CChannelBean& c) { return Name(c.strChnName); })}; }},
        {"AlarmGetSubTypeList", [] { std::list<long long> l; int rc = svc()->AlarmGetSubTypeList(l); return Answer{rc, QString::number(l.size())}; }},
        {"PtzGetCruiseList", [] { std::list<CCruiseBean> l; int rc = svc()->PtzGetCruiseList(kReadDome, l); return Answer{rc, Describe(l, [](const CCruiseBean& c) { return Name(c.strName); })}; }},
        {"PtzGetGuard", [] { CWatchBean w; int rc = svc()->PtzGetGuard(kReadDome, w); return Answer{rc, QStringLiteral("%1/%2").arg(w.nEnable).arg(w.nIdleTime)}; }},
        {"GetImageEnhanceInfo", [] { CImageEnhanceInfo i; int rc = svc()->GetImageEnhanceInfo(kReadDome, i); return Answer{rc, QString::number(i.nBrightness)}; }},
        {"DevGetDiskStatus", [] { CDiskListInfo i; int rc = svc()->DevGetDiskStatus(kReadNvrA, i); return Answer{rc, QStringLiteral("%1/%2").arg(i.nStatus).arg(i.lstDisk.size())}; }},
        {"DevGetSDCardStatus", [] { CSDCardListInfo i; int rc = svc()->DevGetSDCardStatus(3, i); return Answer{rc, QString::number(i.nTotal)}; }},
        {"AlarmQueryElement", [] {
             // This overload is chosen by the unsigned int and returns only the number of matching
             // alarms. The condition names no channel and no time, leaving just the page size.
             CAlarmQueryCond cond;
             cond.nPageSize = 50;
             unsigned int count = 0;
             int rc = svc()->AlarmQueryElement(cond, count);
             return Answer{rc, QString::number(count)};
         }},
        {"AlarmQueryElement page", [] {
             CAlarmQueryCond cond;
             cond.nPageSize = 50;
             // Passing a list instead of a number selects the overload that returns the alarms
             // themselves. The row's name has "page" after a blank so that it gets a baseline of
             // its own but still counts as AlarmQueryElement.
             std::list<CAlarmBean> l;
             int rc = svc()->AlarmQueryElement(cond, l);
             return Answer{rc, QString::number(l.size())};
         }},
        {"AlarmFindAlarmSnapShotURL", [now] {
             // Asks for the same channel and alarm type that initTestCase injects, at the time the
             // clock is held at.
             std::list<CAlarmSnapshotPic> l;
             int rc = svc()->AlarmFindAlarmSnapShotURL(kReadDome, int(now), ALARM_TYPE_MOTION_START, 0, l);
             return Answer{rc, QString::number(l.size())};
         }},
        {"EmapGetHotZone", [] { std::list<CEmapPointBean> l; int rc = svc()->EmapGetHotZone(0, l); return Answer{rc, Describe(l, [](const CEmapPointBean& p) { return Name(p.strName); })}; }},
        {"EmapGetElement", [site] { CEmapPointBean p; int rc = svc()->EmapGetElement(site.lMapDome, p); return Answer{rc, QStringLiteral("%1/%2").arg(Name(p.strName)).arg(p.nPosX)}; }},
        {"EmapGetElement map", [site] {
             // CEmapBean selects the overload for a whole map, while the row before it passes a
             // CEmapPointBean for a single point. Name, zoom and number of points come from one
             // call, so a map that lost its points differs from the baseline.
             CEmapBean m;
             int rc = svc()->EmapGetElement(site.lMap, m);
             return Answer{rc, QStringLiteral("%1/%2/%3").arg(Name(m.strName)).arg(m.nZoom).arg(m.lstPoints.size())};
         }},
        {"EmapGetRelatedAlarm", [site] { std::list<long long> l; int rc = svc()->EmapGetRelatedAlarm(site.lMapDome, l); return Answer{rc, QString::number(l.size())}; }},
        {"EmapGetRelatedPoint", [] { CEmapPointBean p; int rc = svc()->EmapGetRelatedPoint(kReadDome, p); return Answer{rc, Name(p.strName)}; }},
        {"EmapCheckLinkChannel", [] {
             // Only the linked channel is set on the probe point; the other fields keep their
             // defaults.
             CEmapPointBean p;
             p.lLinkId = kReadDome;
             int shown = 0;
             int rc = CodeOfValueCall("EmapCheckLinkChannel", [&] { shown = svc()->EmapCheckLinkChannel(p); });
             return Answer{rc, QString::number(shown)};
         }},
        {"DevGetCloudDeviceList", [] {
             // The four lists are described in argument order, one after the other, as in
             // "1[x]0[]0[]2[y,z]". A device that moves from one list to another therefore changes
             // the text even though the total stays the same.
             std::list<CDeviceBean> a, b, c, d;
             int rc = svc()->DevGetCloudDeviceList(a, b, c, d);
             // The managed flag is part of the text because initTestCase sets it on one of the
             // devices. If the stored flag could not be read and came back as a default, the names
             // alone would not show it.
             auto names = [](const CDeviceBean& x) { return Name(x.strName) + Name(x.strOwner) + QString::number(x.nManaged); };
             return Answer{rc, Describe(a, names) + Describe(b, names) + Describe(c, names) + Describe(d, names)};
         }},
        {"DevGetCloudDeviceList kind", [] {
             std::list<CDeviceBean> l;
             int rc = svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, l);
             return Answer{rc, Describe(l, [](const CDeviceBean& x) { return Name(x.strName) + Name(x.strShareRef); })};
         }},
        {"MyCloudGetAlias", [site] {
             // Asks for the device that initTestCase renames, so there is a stored name to find.
             std::string alias;
             int rc = CodeOfValueCall("MyCloudGetAlias", [&] { alias = svc()->MyCloudGetAlias(site.lCloudDev); });
             return Answer{rc, Name(alias)};
         }},
        {"MyCloudGetShareList", [] {
             std::list<CShareDevInfo> l;
             int rc = svc()->MyCloudGetShareList(l);
             return Answer{rc, Describe(l, [](const CShareDevInfo& i) { return Name(i.strDevName) + Name(i.strShareTo); })};
         }},
        // Behaviour events and people counts of the last day: searched,
        // read and released.
        {"BehaviorSearchStart", [now] { return BehaviorRead(now); }},
        {"BehaviorGetSearchData", [now] { return BehaviorRead(now); }},
        {"AvSearchPassengerFlow", [now] { return CountingRead(now); }},
        {"AvGetTrafficData", [now] { return CountingRead(now); }},
        {"FaceGetBigPicSingle", [site] { CPicFile p; int rc = svc()->FaceGetBigPicSingle(site.lFaceRecord, FACE_IMAGE_SNAPSHOT, p); return Answer{rc, QString::number(p.baData.size())}; }},
        {"FaceGetRecordPictures", [site] {
             // The list works in both directions: it goes in with one element that carries a
             // record id, and the picture is expected in that same element. It is created with one
             // element because front() on an empty list is undefined.
             std::list<CFaceRecordLogInfo> l(1);
             l.front().lRecordId = site.lFaceRecord;
             int rc = svc()->FaceGetRecordPictures(l);
             return Answer{rc, QString::number(l.front().oFacePic.baData.size())};
         }},
        {"FaceAlarmGetElement", [site] {
             // Limits the search to the camera for which initTestCase injects a face record. The
             // total goes in front of the page of up to 16 ids.
             CAlarmQueryCond c;
             c.nPageSize = 16;
             c.listChnId = {site.lFaceChannel};
             std::list<CFaceRecordLogInfo> l;
             unsigned int total = 0;
             int rc = svc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, l);
             return Answer{rc, QStringLiteral("%1 ").arg(total) + Describe(l, [](const CFaceRecordLogInfo& r) { return QString::number(r.lRecordId); })};
         }},
        // Structured records of the last day, and the scene of the newest vehicle.
        {"GetFaceRecordByDetail", [now] { QList<CStructFaceRecordLogInfo> l; int t = 0; int rc = svc()->GetFaceRecordByDetail(StructCond(now), t, l); return Answer{rc, Describe(l, [](const CStructFaceRecordLogInfo& r) { return QString::number(r.lRecordId); })}; }},
        {"GetNonVehicleRecordByDetail", [now] { QList<CStructNoMotorVheicleRecordLogInfo> l; int t = 0; int rc = svc()->GetNonVehicleRecordByDetail(StructCond(now), t, l); return Answer{rc, Describe(l, [](const CStructNoMotorVheicleRecordLogInfo& r) { return QString::number(r.lRecordId); })}; }},
        {"GetVehicleRecordByDetail", [now] { QList<CStructVehicleRecordLogInfo> l; int t = 0; int rc = svc()->GetVehicleRecordByDetail(StructCond(now), t, l); return Answer{rc, Describe(l, [](const CStructVehicleRecordLogInfo& r) { return QString::fromStdString(r.strPlateNo); })}; }},
        {"GetSystemPicture", [now] {
             QList<CStructVehicleRecordLogInfo> l;
             int t = 0;
             // The picture can only be asked for through a vehicle record, so the row searches
             // first and takes the scene reference from the first hit.
             int rc = svc()->GetVehicleRecordByDetail(StructCond(now), t, l);
             CPicFile p;
             // Both tests are needed. A failed search must keep its own code, and first() must not
             // be called on an empty list. With no vehicle found the row answers 0 with the text
             // "0".
             if (rc == 0 && !l.isEmpty())
                 rc = svc()->GetSystemPicture(l.first().oSceneSnap, p);
             return Answer{rc, QString::number(p.baData.size())};
         }},
        {"FaceGetAllLib", [] { QList<CFaceLibInfo> l; int rc = svc()->FaceGetAllLib(kReadNvrA, l); return Answer{rc, Describe(l, [](const CFaceLibInfo& i) { return QStringLiteral("%1(%2)").arg(i.strName).arg(i.nCount); })}; }},
        {"FaceGetLibCap", [] { CFaceLibCapacity c; int rc = svc()->FaceGetLibCap(kReadNvrA, c); return Answer{rc, QStringLiteral("%1/%2").arg(c.nFreeLib).arg(c.nMaxLib)}; }},
        {"FaceGetLibInfo", [] { CFaceLibInfo i; int rc = svc()->FaceGetLibInfo((kReadNvrA << 32) | 1, i); return Answer{rc, i.strName}; }},
        {"isFaceLibMonitor", [] {
             bool used = false;
             // The library id has the device in the upper half and the library in the lower, so
             // library 3 of device 1 is 4294967299. That is the same number as kReadDome, which is
             // a channel id; the operation decides how the number is read.
             int rc = CodeOfValueCall("isFaceLibMonitor", [&] { used = svc()->isFaceLibMonitor((kReadNvrA << 32) | 3); });
             return Answer{rc, QString::number(used)};
         }},
        {"FaceGetDevSmartStatus", [] { CDevSmartStatus st; int rc = svc()->FaceGetDevSmartStatus(kReadNvrA, st); return Answer{rc, QString::number(st.nEnable)}; }},
        {"GetAllCustomProperty", [] { std::list<CCustomProperty> l; int rc = svc()->GetAllCustomProperty(l); return Answer{rc, Describe(l, [](const CCustomProperty& p) { return Name(p.strName); })}; }},
        {"FaceQueryLib", [] {
             // Reads one page of four while total reports the number of matches separately, so the
             // text holds both. A total of 9 with a full page begins with "94[", since the two
             // numbers are not separated.
             CAlarmQueryCond c;
             c.nPageSize = 4;
             unsigned int total = 0;
             QList<CFaceInfo> l;
             int rc = svc()->FaceQueryLib((kReadNvrA << 32) | 1, c, total, l);
             return Answer{rc, QString::number(total) + Describe(l, [](const CFaceInfo& f) { return Name(f.strName); })};
         }},
        {"FaceQueryElement", [] { CAlarmQueryCond c; unsigned int total = 0; int rc = svc()->FaceQueryElement((kReadNvrA << 32) | 1, c, total); return Answer{rc, QString::number(total)}; }},
        {"FaceGetPropertyInfo", [] { CCustomProperty p; int rc = svc()->FaceGetPropertyInfo(1, p); return Answer{rc, Name(p.strName)}; }},
        {"AccessGetDevLib", [] { QList<CFaceLibInfo> l; int rc = svc()->AccessGetDevLib(kReadGate, l); return Answer{rc, Describe(l, [](const CFaceLibInfo& i) { return QStringLiteral("%1(%2)").arg(i.strName).arg(i.nCount); })}; }},
        {"GetAccessLibCap", [] { CFaceLibCapacity c; int rc = svc()->GetAccessLibCap(kReadGate, c); return Answer{rc, QStringLiteral("%1/%2").arg(c.nFreeSpace).arg(c.nFreeLib)}; }},
        {"GetAccessLibInfo", [] { CFaceLibInfo i; int rc = svc()->GetAccessLibInfo((kReadGate << 32) | 1, i); return Answer{rc, i.strName}; }},
        {"QueryAccessRcdInfo", [] {
             CAlarmQueryCond c;
             c.listItem.push_back(CAlarmQueryCondItem(27, 0, "2"));
             unsigned int total = 0;
             int rc = svc()->QueryAccessRcdInfo(kReadGate, c, total);
             // The text is the count alone, which the call returns through its last argument.
             return Answer{rc, QString::number(total)};
         }},
        {"GetAccessRcdInfoList", [] {
             CAlarmQueryCond c;
             c.nPageSize = 5;
             QList<CFaceRecordLogInfo> l;
             int rc = svc()->GetAccessRcdInfoList(kReadGate, c, l);
             // Each record adds its person's name and the byte size of its picture, so a record
             // that loses only its picture still changes the text.
             return Answer{rc, Describe(l, [](const CFaceRecordLogInfo& r) { return Name(r.oFaceInfo.strName) + QString::number(r.oFacePic.baData.size()); })};
         }},
        {"GetAccessRcdPictures", [] {
             CAlarmQueryCond c;
             c.nPageSize = 5;
             QList<CFaceRecordLogInfo> l;
             // Passes false as the last argument, which the row above leaves at its default, and
             // then obtains the pictures with a separate call on the same list.
             int rc = svc()->GetAccessRcdInfoList(kReadGate, c, l, false);
             // The second call runs only on a list that was read successfully, and from then on
             // its code is the row's code. A failure of either step is therefore reported.
             if (rc == 0)
                 rc = svc()->GetAccessRcdPictures(kReadGate, l);
             return Answer{rc, Describe(l, [](const CFaceRecordLogInfo& r) { return Name(r.oFaceInfo.strName) + QString::number(r.oFacePic.baData.size()); })};
         }},
        {"GetAllAcsTemplate", [] { std::list<CPlanTemplateInfo> l; int rc = svc()->GetAllAcsTemplate(l); return Answer{rc, Describe(l, [](const CPlanTemplateInfo& t) { return Name(t.strName); })}; }},
        {"AcsGetPermissionGroupList", [] {
             QList<CAcsPermissionGroupInfo> l;
             int rc = svc()->AcsGetPermissionGroupList(l);
             return Answer{rc, Describe(l, [](const CAcsPermissionGroupInfo& g) { return g.strName + QString::number(g.listChnId.size()); })};
         }},
        {"AcsGetPermissionGroupInfo", [] { CAcsPermissionGroupInfo g; int rc = svc()->AcsGetPermissionGroupInfo(1, g); return Answer{rc, g.strName + QString::number(g.listChnId.size())}; }},
        {"AcsGetBlackListList", [] { QList<CAcsBlackListInfo> l; int rc = svc()->AcsGetBlackListList(l); return Answer{rc, Describe(l, [](const CAcsBlackListInfo& e) { return Name(e.strIdNo); })}; }},
        {"AcsFindPersonRegisterRecord", [] {
             // Names and total are both kept, so a lost record shows even if it lies beyond the
             // first 20.
             CAlarmQueryCond c;
             c.nPageSize = 20;
             std::list<CAcsPersonRegisterRecord> l;
             unsigned int total = 0;
             int rc = svc()->AcsFindPersonRegisterRecord(c, l, total);
             return Answer{rc, QString::number(total) + Describe(l, [](const CAcsPersonRegisterRecord& r) { return Name(r.strName); })};
         }},
        {"AcsGetPersonInfo", [] {
             CAcsPersonInfo p;
             // The bean goes in with just the person's id and is completed by the call. The
             // permission row asks about the same person.
             p.lPersonId = 1000001;
             int rc = svc()->AcsGetPersonInfo(p);
             return Answer{rc, Name(p.strName) + QString::number(p.listPic.size())};
         }},
        {"AcsGetPersonPermission", [] {
             CAcsPersonPermissionInfo p;
             int rc = svc()->AcsGetPersonPermission(1000001, p);
             // The end of validity is written directly before the number of groups. The text is
             // only compared for equality, so it needs no separator.
             return Answer{rc, QString::number(p.nValidTo) + QString::number(p.listGroup.size())};
         }},
        {"AcsFindInoutRecord", [] {
             CAlarmQueryCond c;
             c.nPageSize = 5;
             std::list<CAcsPersonInoutRrecord> l;
             unsigned int total = 0;
             int rc = svc()->AcsFindInoutRecord(c, l, total);
             // Person and department are joined for each of the first five records. A department
             // that could no longer be looked up would show here even if the record itself was
             // read.
             return Answer{rc, QString::number(total) + Describe(l, [](const CAcsPersonInoutRrecord& r) { return Name(r.strPersonName + r.strDepartment); })};
         }},
        {"AcsQueryAttendanceRecord", [] {
             CAlarmQueryCond c;
             c.nPageSize = 5;
             // The filter value travels as text, like the times in StructCond.
             c.listItem.push_back(CAlarmQueryCondItem(2, 9, "Software"));
             std::list<CAttendanceRecord> l;
             unsigned int total = 0;
             int rc = svc()->AcsQueryAttendanceRecord(c, total, l);
             // The text includes the last leaving time next to the person and department, so the
             // times worked out for a record are compared too.
             return Answer{rc, QString::number(total) + Describe(l, [](const CAttendanceRecord& r) { return Name(r.strPersonName + r.strDepartment + r.strLastOut); })};
         }},
        {"AcsFindPersonList", [] {
             CAlarmQueryCond c;
             c.nPageSize = 5;
             c.listItem.push_back(CAlarmQueryCondItem(33, 0, "1"));
             c.listItem.push_back(CAlarmQueryCondItem(34, 5, "a"));
             std::list<CAcsPersonBasicInfo> l;
             unsigned int total = 0;
             int rc = svc()->AcsFindPersonList(c, total, l);
             // Both conditions apply to one search, and the total stands in front of up to five
             // people.
             return Answer{rc, QString::number(total) + Describe(l, [](const CAcsPersonBasicInfo& p) { return Name(p.strName + p.strDepartment); })};
         }},
        {"GetDeptRoot", [] { COrgBean o; int rc = svc()->GetDeptRoot(o); return Answer{rc, Name(o.strOrgName)}; }},
        {"GetSubDeptOrgList", [] {
             COrgBean root;
             // The root's id has to be fetched first because the list below is asked for by
             // parent. A failure here is returned as it is, with no text.
             if (const int rc = svc()->GetDeptRoot(root))
                 return Answer{rc, QString()};
             std::list<COrgBean> l;
             int rc = svc()->GetSubDeptOrgList(root.lOrgId, 6, l);
             return Answer{rc, Describe(l, [](const COrgBean& o) { return Name(o.strOrgName); })};
         }},
        {"FaceQueryLib access", [] {
             CAlarmQueryCond c;
             c.nPageSize = 16;
             // The library is named in a condition item, as decimal text, while the library
             // argument itself is -1. For library 1 of device 14 the text is "60129542145".
             c.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string((kReadGate << 32) | 1)));
             unsigned int total = 0;
             QList<CFaceInfo> l;
             int rc = svc()->FaceQueryLib(-1, c, total, l);
             return Answer{rc, QString::number(total) + Describe(l, [](const CFaceInfo& f) { return Name(f.strName); })};
         }},
        {"FaceQueryElement access", [] {
             CAlarmQueryCond c;
             // Library 1 of device 15, written as "64424509441". With this row and the one above,
             // both face terminals are covered.
             c.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string((kReadLobby << 32) | 1)));
             unsigned int total = 0;
             int rc = svc()->FaceQueryElement(-1, c, total);
             return Answer{rc, QString::number(total)};
         }},
        {"GetPersonVerifyPic", [] {
             CPicFile p;
             // The picture is asked for by its path and only its size is compared, which is enough
             // to tell a missing picture from a present one.
             int rc = svc()->GetPersonVerifyPic(kReadGate, "access/scene/8589934593", p);
             return Answer{rc, QString::number(p.baData.size())};
         }},
        {"FaceGetTaskList", [] { std::list<CFaceTaskInfo> l; int rc = svc()->FaceGetTaskList(0, 25, kReadCamA1, l); return Answer{rc, Describe(l, [](const CFaceTaskInfo& t) { return Name(t.strTaskName); })}; }},
        {"FaceGetTaskInfo", [] { CFaceTaskInfo t; int rc = svc()->FaceGetTaskInfo((1LL << 32) + 1, t); return Answer{rc, Name(t.strTaskName)}; }},
        {"VehicleGetAllLib", [] { std::list<CVehicleLibInfo> l; int rc = svc()->VehicleGetAllLib(l); return Answer{rc, Describe(l, [](const CVehicleLibInfo& i) { return Name(i.strName) + QString::number(i.nMemberCount); })}; }},
        {"VehicleGetLibInfo", [] { CVehicleLibInfo i; int rc = svc()->VehicleGetLibInfo(1, i); return Answer{rc, QString::number(i.nMemberCount)}; }},
        {"VehicleQueryLib", [] {
             CAlarmQueryCond c;
             // A page size of 4 keeps the text short, and the total still counts the matches
             // outside the page.
             c.nPageSize = 4;
             int total = 0;
             std::list<CVehicleInfo> l;
             int rc = svc()->VehicleQueryLib(c, 1, total, l);
             return Answer{rc, QString::number(total) + Describe(l, [](const CVehicleInfo& v) { return Name(v.strPlateNo); })};
         }},
        {"VehicleQueryElement", [] { CAlarmQueryCond c; c.nPageSize = 1; int n = 0; int rc = svc()->VehicleQueryElement(c, 1, n); return Answer{rc, QString::number(n)}; }},
        {"VehicleGetElement", [] { std::list<CVehicleInfo> l; int rc = svc()->VehicleGetElement(0, 1, 1, l); return Answer{rc, Describe(l, [](const CVehicleInfo& v) { return Name(v.strPlateNo); })}; }},
        {"VehicleGetMemberInfo", [] { CVehicleInfo v; int rc = svc()->VehicleGetMemberInfo((1LL << 32) + 1, v); return Answer{rc, Name(v.strPlateNo)}; }},
        {"VehicleRecordGetElement", [now] {
             CAlarmQueryCond c;
             c.nPageSize = 3;
             // Sets a lower end only, seven days or 604800 seconds before now. StructCond adds an
             // upper end as well.
             c.listItem.emplace_back(5, 3, std::to_string(now - 7 * 86400));
             unsigned int total = 0;
             std::list<CVehicleRecordLogInfo> l;
             int rc = svc()->VehicleRecordGetElement(c, VEHICLE_RECORD_PASS, total, l);
             return Answer{rc, QString::number(total) + Describe(l, [](const CVehicleRecordLogInfo& r) { return Name(r.strPlateNo); })};
         }},
        {"VehicleGetRecordPicSingle", [] {
             CVehicleRecordLogInfo r;
             // Only the record id, 4294967297, is filled in; the snapshot comes back in the same
             // object.
             r.lRecordId = (1LL << 32) + 1;
             int rc = svc()->VehicleGetRecordPicSingle(r);
             return Answer{rc, QString::number(r.oSnapPic.baData.size())};
         }},
        {"VehicleGetPlateProvince", [] { std::list<std::string> l; int rc = svc()->VehicleGetPlateProvince(l); return Answer{rc, QString::number(l.size())}; }},
        {"VehicleGetTaskList", [] { std::list<CVehicleTaskInfo> l; int rc = svc()->VehicleGetTaskList(l); return Answer{rc, Describe(l, [](const CVehicleTaskInfo& t) { return Name(t.strTaskName) + QString::number(t.lLibId); })}; }},
        {"VehicleGetTaskInfo", [] { CVehicleTaskInfo t; int rc = svc()->VehicleGetTaskInfo((1LL << 32) + 1, t); return Answer{rc, Name(t.strTaskName) + QString::number(t.nVehicleCount)}; }},
        {"PicGetElement", [site] { CEmapPic p; int rc = svc()->PicGetElement(site.lMapPicture, p); return Answer{rc, p.strName}; }},
        {"PicQueryElement", [] { std::list<CEmapPic> l; int rc = svc()->PicQueryElement(l); return Answer{rc, Describe(l, [](const CEmapPic& p) { return p.strName; })}; }},
        {"AlarmGetElement", [site] { CAlarmBean a; int rc = svc()->AlarmGetElement(site.lAlarm, a); return Answer{rc, Name(a.strSourceName)}; }},
        {"AlarmGetSubTypeName", [] { std::string name; int rc = svc()->AlarmGetSubTypeName(1, name); return Answer{rc, Name(name)}; }},
        {"CheckAlarmSubType", [] { int rc = svc()->CheckAlarmSubType(1); return Answer{rc, QString::number(rc)}; }},
        {"CheckAlarmNameExit", [] {
             CAlarmPlanInfo probe;
             // The name of the plan that initTestCase adds, so the check has a stored plan to
             // meet.
             probe.strPlanName = "Lobby";
             int rc = svc()->CheckAlarmNameExit(probe);
             // 0, 7 and 2032 all count as answers and become 0, which the baseline pass requires.
             // The raw code stays in the text, so a 7 that turns into 2032, or into 0, is still
             // seen as a different answer. Any other code is passed on unchanged.
             return Answer{rc == 7 || rc == 2032 ? 0 : rc, QString::number(rc)};
         }},
        {"HVDevGetExpAlarmCapability", [site] { QList<tagAlarmType> l; int rc = svc()->HVDevGetExpAlarmCapability(site.lControllerDev, l); return Answer{rc, QString::number(l.size())}; }},
        {"AvIsRecording", [now] { int recording = -1; int rc = svc()->AvIsRecording(std::to_string(kReadCamA1), N_TIME_T(now - 3600), recording); return Answer{rc, QString::number(recording)}; }},
        {"DevGetSDCardInfo", [] { CSDCardListInfo i; int rc = svc()->DevGetSDCardInfo(3, i); return Answer{rc, QString::number(i.nTotal)}; }},
        {"DevGetChannelStatus", [site] { int status = -1; int rc = svc()->DevGetChannelStatus(site.lWallOutput, 0, status); return Answer{rc, QString::number(status)}; }},
        {"PtzGetCruise", [] { CCruiseBean c; c.nCruiseId = 1; int rc = svc()->PtzGetCruise(kReadDome, c); return Answer{rc, QStringLiteral("%1/%2").arg(Name(c.strName)).arg(c.listTrack.size())}; }},
        {"PtzGetPresetCruiseCap", [] {
             // The -1 shows in the text if the operation is not reached, while the code comes from
             // the log.
             int cap = -1;
             int rc = CodeOfValueCall("PtzGetPresetCruiseCap", [&] { cap = svc()->PtzGetPresetCruiseCap(kReadDome); });
             return Answer{rc, QString::number(cap)};
         }},
        {"SessionQueryUserPermission", [] {
             int held = -1;
             int rc = CodeOfValueCall("SessionQueryUserPermission", [&] { held = svc()->SessionQueryUserPermission(USER_PERM_LIVE); });
             return Answer{rc, QString::number(held)};
         }},
        {"AvSmartRecordSearch", [now] {
             // The grid is 22 times 18, that is 396 cells, all set to 1. Only a pointer to the
             // cells is handed over, without a length, and the vector lives until the row returns.
             // The span is the two days up to now.
             std::vector<int> cells(22 * 18, 1);
             RECORD_LIST l;
             int rc = svc()->AvSmartRecordSearch(kReadCamA1, RECORD_SRC_DEVICE, now - 2 * 86400, now, cells.data(), 4, l);
             return Answer{rc, QString::number(l.size())};
         }},
    };
}

// Tables of the store, from its schema.
QStringList Tables()
{
    // Reading the names from the schema means a table added to the store later gets its own test
    // row without a change here.
    QStringList names;
    // Leaves out SQLite's own tables, which cannot be renamed with ALTER TABLE. The sorting keeps
    // the order of the test rows the same from run to run.
    Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (st.Step())
        names << st.QText(0);
    return names;
}

// Takes a table out of reach as a damaged store would, and puts it back;
// the rows and what refers to them stay as they are.
bool Rename(const QString& from, const QString& to)
{
    sqlite3* db = Svc::Store::Instance().Db();
    // The order matters. With foreign keys off and the legacy rename on, SQLite leaves references
    // in other tables, views and triggers at the old name; otherwise they would follow the table
    // to its new name and the schema would no longer look as if the table had gone. Both settings
    // are then put back, so the reads run with the usual ones. The result is true only if all five
    // statements succeed, and the first failure ends the chain.
    return Svc::Store::Exec(db, "PRAGMA foreign_keys=OFF") && Svc::Store::Exec(db, "PRAGMA legacy_alter_table=ON")
           && Svc::Store::Exec(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(from, to).toUtf8().constData())
           && Svc::Store::Exec(db, "PRAGMA legacy_alter_table=OFF") && Svc::Store::Exec(db, "PRAGMA foreign_keys=ON");
}

} // namespace

// A read whose table fails answers 1001 (or 1000), never a different answer
// given as a success: every table in turn is taken away, every read called.
class TestReads : public QObject
{
    Q_OBJECT
private:
    // These members are filled once by initTestCase and then only read, so every pass builds its
    // rows from the same ids and the same time.
    long long m_logicGroup = 0;
    long long m_patrol = 0;
    // Used both as the service's clock and as the time given to Reads. If the two differed,
    // recordings up to now would not end where the searches end.
    N_TIME_T m_now = 0;
    ReadSite m_site;
    // The answer of each row on the intact store, keyed by the full row name including any words
    // after the blank.
    QMap<QString, Answer> m_baseline;

private slots:
    // Qt Test runs this before the other tests and runs none of them if it fails, so they can take
    // the ids and the baseline as present. A failed QCOMPARE or QVERIFY returns at once, and later
    // steps may use what earlier ones have found.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        // Reads that depend on the time (device clocks, recordings up to
        // now) answer the same for the whole run.
        m_now = static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
        // Done before any data is added, so the whole set-up already works with the fixed time.
        SimControl::SetClock(m_now);
        // The NAT probe and the counting search are read once per table:
        // their network's and recorder's pace would be most of this test.
        SimControl::SetSimulatedPacing(false);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // What the reads find: a logical group with channels, a sequence,
        // history, a screen, sub-type filters.
        std::list<long long> roots;
        QCOMPARE(svc()->OrgGetRootOrgList(roots), 0);
        // Skips root 1 and takes the first group under another root. The loop does not stop at a
        // match, so with several such roots the last one that has groups is used.
        for (long long root : roots) {
            // Declared inside the loop so that each root starts with an empty list and cannot pass
            // on the groups of the one before.
            std::list<COrgBean> groups;
            if (root != 1 && svc()->OrgGetSubOrgList(root, groups) == 0 && !groups.empty())
                m_logicGroup = groups.front().lOrgId;
        }
        // Four rows depend on this group. With 0 they would ask about no group at all and fail
        // later with a less telling message.
        QVERIFY(m_logicGroup > 0);
        CPatrolBean patrol;
        patrol.strName = "Night round";
        patrol.nInterval = 30;
        QCOMPARE(svc()->PatrolAddElement(patrol), 0);
        // The id is read from the bean after the add, because PatrolAddElement writes it there.
        m_patrol = patrol.lId;
        // The cloud account logged in, one own device managed and named.
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        std::list<CDeviceBean> own;
        QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, own), 0);
        QVERIFY(!own.empty());
        m_site.lCloudDev = own.front().lDevId;
        std::list<long long> managed{m_site.lCloudDev};
        // Sets the managed flag that the cloud list row writes into its text.
        QCOMPARE(svc()->DevUpdateManageState(managed, 1), 0);
        QCOMPARE(svc()->MyCloudRenameDevice(m_site.lCloudDev, "Till", 0), 0);
        std::list<long long> history{kReadDome, kReadCamA1};
        QCOMPARE(svc()->HisAddHistoryItems(history), 0);
        // The layout differs from the VIDEO_LAYOUT_4 with which the GetLastScreenState row
        // initialises its variable. A read that wrote nothing would show the 4 and could not pass
        // for the stored value.
        QCOMPARE(svc()->SetLastScreenState(1, VIDEO_LAYOUT_16, -1), 0);
        // Sub-type 1 has to be among these, as the rows for the sub-type's name and its check both
        // ask for it.
        std::list<long long> panel{1, 2}, door{3};
        QCOMPARE(svc()->InitAlarmSubType(panel, door), 0);
        CAlarmLinkActCfg link;
        // The first use of the key creates the entry and the second one fills in the same entry.
        // The link is stored under the camera, alarm type and empty text that the AlarmGetLink row
        // asks with.
        link.mapLinkAct[kReadDome].lResId = kReadDome;
        link.mapLinkAct[kReadDome].nLiveTime = 30;
        QCOMPARE(svc()->AlarmSetLink(kReadCamA1, ALARM_TYPE_MOTION_START, "", link), 0);
        tagAlarmInputParam input;
        input.strAlarmName = "Front Door";
        input.strAlarmId = "FD-1";
        QCOMPARE(svc()->DevSetAlarmInputConfig(kReadNvrA, input), 0);
        CAlarmPlanBean plan;
        // CheckAlarmNameExit probes with this same name, so the two strings have to be changed
        // together.
        plan.strPlanName = "Lobby";
        plan.lTemplateId = 1;
        plan.listRule.emplace_back();
        plan.listRule.front().oAlarmSrc.nAlarmType = ALARM_TYPE_MOTION_START;
        plan.listRule.front().oAlarmSrc.lSourceId = kReadDome;
        QCOMPARE(svc()->AlarmAddPlan(plan), 0);
        // The AlarmGetPlan row asks for this id as a constant, 4294967297. Checking it here makes
        // a changed id show up at once, for example when another plan is added before this one.
        QCOMPARE(plan.lPlanId, (1LL << 32) + 1);
        CVideoWallScene task;
        task.lWallId = (1LL << 32) + 1;
        task.strName = "Lobby alarm";
        // Adds one window with default values; the lines below set only the fields that matter.
        task.listWnd.emplace_back();
        task.listWnd.back().nWndId = -1;
        task.listWnd.back().nWndNo = 1;
        task.listWnd.back().nLayout = VIDEO_LAYOUT_1;
        task.listWnd.back().nRight = 10079;
        task.listWnd.back().nBottom = 10079;
        QCOMPARE(svc()->AlarmAddTask(task), 0);
        // The AlarmGetTask row asks for task 1, so this has to be the first task of the fresh
        // service.
        QCOMPARE(task.lTaskId, 1LL);
        // Walls: a decoder wall with a scene and windows, a controller wall
        // with an LED window; plans of views and scenes; a PTZ route.
        std::list<CVideoWallInfo> walls;
        QCOMPARE(svc()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& wall : walls) {
            // The test for zero keeps the first wall of type 0. Without it later walls would
            // replace the id, device and type, and the bound output could be left over from a
            // different wall.
            if (wall.nWallType == 0 && !m_site.lDecoderWall) {
                // begin() may only be dereferenced when there is a binding. An unbound wall leaves
                // the output at 0.
                if (!wall.mapBind.empty())
                    m_site.lWallOutput = wall.mapBind.begin()->second.lOutputId;
                m_site.lDecoderWall = wall.lWallId;
                m_site.lDecoderDev = wall.lDevId;
                m_site.nDecoderWallType = wall.nWallType;
            }
            // The same first-match rule for type 1. Wall and device are taken together so that
            // they belong to each other.
            if (wall.nWallType == 1 && !m_site.lControllerWall) {
                m_site.lControllerWall = wall.lWallId;
                m_site.lControllerDev = wall.lDevId;
            }
        }
        // Both kinds of wall have to exist, since the rows ask for decoder scenes on one and for
        // LED text, audio and timing on the other.
        QVERIFY(m_site.lDecoderWall > 0 && m_site.lControllerWall > 0);
        std::list<CVideoWallSceneInfo> scenes;
        QCOMPARE(svc()->VideoWallGetSceneList(m_site.lDecoderWall, scenes), 0);
        // The scene plan added further down takes every scene in this list, and a plan that
        // switches needs at least two.
        QVERIFY(scenes.size() >= 2);
        m_site.lScene = scenes.front().lId;
        std::list<CVideoWallSceneWndBean> wnds;
        QCOMPARE(svc()->VideoWallGetSceneWndList(m_site.lDecoderWall, wnds), 0);
        QVERIFY(!wnds.empty());
        // The id of the first window, used for the window read and for the read of its decoding
        // source.
        m_site.nWnd = wnds.front().nWndId;
        CVideoWallLEDBean led;
        // A QRect made from two points includes both corners: right() is 30240 and bottom() is
        // 5040, while the width is 30241.
        led.rcArea = QRect(QPoint(0, 0), QPoint(3 * 10080, 5040));
        led.oFont.nFontSize = 2;
        led.strText = "Welcome";
        QCOMPARE(svc()->VideoWallAddLED(m_site.lControllerWall, led), 0);
        std::list<long long> audioOuts;
        QCOMPARE(svc()->VideoWallGetAudioOutChnlList(m_site.lControllerWall, audioOuts), 0);
        // An empty list is accepted here, unlike the walls and scenes, and only the emptiness test
        // keeps front() from being called on it.
        if (!audioOuts.empty())
            m_site.lAudioOut = audioOuts.front();
        std::list<CViewBean> views;
        QCOMPARE(svc()->ViewQueryElement(views, 1), 0);
        QList<long long> customViews;
        // Only views of kind 1 are collected. The first of them serves both the ViewGetElement row
        // and the view plan below.
        for (const CViewBean& v : views)
            if (v.nKind == 1)
                customViews << v.lId;
        QVERIFY(!customViews.isEmpty());
        m_site.lView = customViews.front();
        CPatrolPlanInfo viewPlan;
        viewPlan.strName = "Rounds";
        viewPlan.oTimerInfo.nInterval = 45;
        viewPlan.oTimerInfo.listResId.push_back(customViews.front());
        QCOMPARE(svc()->ViewPlanAddElement(viewPlan), 0);
        CPatrolPlanInfo scenePlan;
        scenePlan.strName = "Shifts";
        scenePlan.oTimerInfo.nInterval = 60;
        // Puts all scenes into the plan in list order, so the plan refers to scenes that exist on
        // that wall.
        for (const CVideoWallSceneInfo& scene : scenes)
            scenePlan.oTimerInfo.listResId.push_back(scene.lId);
        QCOMPARE(svc()->ScenePlanAddElement(m_site.lDecoderWall, scenePlan), 0);
        CCruiseBean route = TwoStopRoute(1, "Round");
        // Stored on the dome because both cruise rows read from there, one listing the cruises and
        // one asking for cruise 1.
        QCOMPARE(svc()->PtzAddCruise(kReadDome, route), 0);
        m_site.lAlarm = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, kReadDome);
        QVERIFY(m_site.lAlarm > 0);
        // Waits up to 15 seconds for alarm handling to finish before any baseline is taken. An
        // alarm still being processed could change the counts afterwards, and later answers would
        // then differ for a reason that has nothing to do with the missing table.
        QVERIFY(SimControl::WaitAlarms(15000));
        std::list<CEmapPointBean> maps;
        QCOMPARE(svc()->EmapGetHotZone(0, maps), 0);
        QVERIFY(!maps.empty());
        // The first entry at the top level gives two ids: its own, used to read the map, and the
        // linked one, used to read the picture.
        m_site.lMap = maps.front().lId;
        m_site.lMapPicture = maps.front().lLinkId;
        CEmapPointBean dome;
        // Finds the hot spot through the channel instead of a fixed id. Its id is then used for
        // the point itself and for its related alarms.
        QCOMPARE(svc()->EmapGetRelatedPoint(kReadDome, dome), 0);
        m_site.lMapDome = dome.lId;
        const long long faceNvr = TestEnv::DeviceId("NVR Building A");
        m_site.lFaceChannel = TestEnv::ChannelId(faceNvr, CHN_TYPE_VIDEO, 1);
        // Made on the camera found just above, so that the picture rows have a record id and the
        // face search has a hit on that channel.
        m_site.lFaceRecord = SimControl::InjectFaceRecord(m_site.lFaceChannel, 0, -1, 36.5f, 1);
        QVERIFY(m_site.lFaceRecord > 0);

        // Comes last because the baseline has to include everything added above. Data added after
        // this loop would make the later answers differ from it.
        for (const Read& read : Reads(m_logicGroup, m_patrol, m_now, m_site)) {
            const Answer a = read.fn();
            // Every row has to answer 0 here. If failures were accepted, a row that fails on an
            // intact store would count as correct for every table and test nothing. The first bad
            // row ends the set-up and is named in the message.
            QVERIFY2(a.nCode == 0, qPrintable(QStringLiteral("%1 answers %2 on a sound store").arg(QLatin1String(read.szName)).arg(a.nCode)));
            m_baseline[QLatin1String(read.szName)] = a;
        }
    }

    void cleanupTestCase()
    {
        // The clock and the pacing are set in SimControl and not in this object, so they would
        // outlast the class if they were not set back here.
        SimControl::SetClock(0);
        SimControl::SetSimulatedPacing(true);
    }

    // A new read of the service joins the table above: every operation of
    // the rights table whose name reads is either in it or answers from
    // what is not in the store (a window's, a session's or a task's state in
    // memory, a fixed answer, the upgrade server).
    void everyReadIsInTheTable()
    {
        // Exemptions by exact operation name. An entry belongs here only if the operation does not
        // depend on the store or the default site has nothing for it to find, because nothing else
        // then tests how it behaves when a table fails. A name may also appear in the table of
        // reads; the check accepts it either way.
        static const QStringList notStoreReads = {
            "AvGetCurStreamID",
            "AvGetFileTime",
            "AvGetFishEyePtzFixMode",
            "AvGetPlaySpeed",
            "AvGetPlaySrc",
            "AvGetPlayTime",
            "AvGetRecordDownloadSpeed",
            "AvGetVideoAreaStatus",
            "AvGetVideoData",
            "AvGetVoiceStatus",
            "AvPlayGetCapability",
            "AvPlayGetStatus",
            "AvVideoGetEncodeType",
            "AvVideoGetPictureSize",
            "AvVideoGetStatistics",
            "QueryVoiceStatus",
            "GetCruiseStatus",
            "PtzGetCruiseStatus",
            "UpdateCruiseStatus",
            "ViewPlanGetRunningPlan",
            "GetPatrolStatus",
            "GetRealSupportStream",
            "IsRecoverAlarm",
            "GetFilePath",
            "GetCheckUpgradeInfo",
            "QueryUpgradeInfo",
            "CheckUpgradeInfo",
            "GetUiCapability",
            "DevGetCurrentTime",
            // The logged-in cloud account and its token, and the fixed rights a sharing offers.
            "MyCloudGetLoginUser",
            "MyCloudGetLoginToken",
            "GetShareDevInfoByName",
            // A store read the default site has nothing for (no shared channels).
            "OrgGetExtChnList",
            // The disk and the recording folder, and the windows recording now.
            "GetCruDiskFreeSpace",
            "GetCruDiskTotalSpace",
            "GetDirFileSize",
            "GetWndRecordMapSize",
            // The progress and the release of a search the service holds.
            "BehaviorGetSearchPro",
            "BehaviorSearchStop",
            "AvGetTreafficSearchPro",
            "AvStopTrafficSearch",
            // The progress of applying task changes, and the makes the cameras know.
            "FaceGetTaskProgress",
            "VehicleGetCarLogoIdList",
            "VehicleGetCarLogoName",
            // The configuration import staged for the next start: a file, not the store.
            "GetImportedSysConfig",
            // The session's analysis subscriptions, and the session's id.
            "SmartSubscribeGetList",
            "SessionGetId",
        };
        QSet<QString> inTable;
        // Only the names are used and no closure is called, so building the rows reads nothing
        // from the service. section() keeps the part before the first blank: "DevGetElement by
        // key" counts as "DevGetElement", and a name without a blank stays whole.
        for (const Read& read : Reads(m_logicGroup, m_patrol, m_now, m_site))
            inTable << QString::fromLatin1(read.szName).section(QLatin1Char(' '), 0, 0);
        // Case matters and, apart from ^Check, a word may stand anywhere in the name.
        // "AvIsRecording" matches through Is followed by a capital, and "DevCheckExist" matches
        // through Exist because Check is not at its start. An operation whose name matches none of
        // these is not asked about.
        static const QRegularExpression reads(QStringLiteral("Get|Query|Search|Find|^Check|Is[A-Z]|Exist|Count"));
        // RightsTable sets the count through its argument and returns the rows, so the loop below
        // must use this count as its limit.
        size_t count = 0;
        const Svc::RightRow* rows = Svc::RightsTable(count);
        QStringList missing;
        for (size_t i = 0; i < count; ++i) {
            const QString op = QString::fromLatin1(rows[i].szOp);
            // An operation can occur in more than one row of the rights table. The last test keeps
            // it from being reported twice.
            if (reads.match(op).hasMatch() && !inTable.contains(op) && !notStoreReads.contains(op) && !missing.contains(op))
                missing << op;
        }
        // Fails once with all missing names together, so that they can be added in one go.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("reads not in the table: ") + missing.join(QStringLiteral(", "))));
    }

    // Qt Test calls this for the rows of the test below, after initTestCase, so the store is open
    // when its tables are listed. Each table becomes a test row with the table's name.
    void aBrokenTableFailsEveryReadOfIt_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString& table : Tables())
            QTest::newRow(qPrintable(table)) << table;
    }
    void aBrokenTableFailsEveryReadOfIt()
    {
        QFETCH(QString, table);
        // The name the table has while it is away. It must not be the name of an existing table,
        // or the rename fails.
        const QString aside = table + QStringLiteral("_taken_away");
        QVERIFY(Rename(table, aside));
        // Wrong answers are gathered instead of checked inside the loop. A failing QVERIFY would
        // return from the function with the table still renamed, and every later row would then
        // suffer from two missing tables.
        QStringList wrong;
        for (const Read& read : Reads(m_logicGroup, m_patrol, m_now, m_site)) {
            const Answer a = read.fn();
            // The key exists for every row because initTestCase went through the same list.
            // operator[] would otherwise insert an empty Answer, which looks like a success with
            // no text.
            const Answer& sound = m_baseline[QLatin1String(read.szName)];
            const bool failed = a.nCode == 1001 || a.nCode == 1000;
            // A read that does not use the table has to match its baseline in code and text. A
            // success with other text, such as "0[]" where names are expected, is the case this
            // test is there to catch.
            const bool unaffected = a.nCode == 0 && a.strText == sound.strText;
            // Anything that is neither an accepted failure nor the baseline answer ends up here.
            // That includes other error codes and the -1 of a call that left no record in the log.
            if (!failed && !unaffected)
                wrong << QStringLiteral("%1 answered %2 \"%3\" (sound: \"%4\")").arg(QLatin1String(read.szName)).arg(a.nCode).arg(a.strText, sound.strText);
        }
        // The table is put back before the verdict, because the check that follows returns on
        // failure. The next row needs the complete store again.
        QVERIFY(Rename(aside, table));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

// The moc output is included after the class because TestReads is declared in a .cpp file with
// Q_OBJECT, and the generated code needs to see the full class.
CORVANE_TEST(TestReads)
#include "tst_reads.moc"
