// The operation log as an audit trail: every change a user makes through
// the service leaves one entry with its result, and the entry's text, in the
// log page's table and in its export, has something in every place.
#include "mediatest.h"
#include "operation_probes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "admin/log_logic.h"
#include "core/txt_rc.h"
#include "core/txtlogstr.h"
#include "core/Rights.h"
#include "core/Store.h"
#include "core/OpLog.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <functional>
#include <time.h>
#include <map>
#include <set>
#include <string>

#include <sqlite3.h>

namespace OplogTests {

CServiceManager* OplogApi()
{
    return CServiceManager::GetInstance();
}

// Operations named as changes that change nothing another user or a later
// session would find: what a caller's own windows show and play, its own
// lists, the moment-to-moment steering of a dome, a file written for the
// caller, and what the start-up applies before anybody logged in.
const std::set<std::string> kNotChanges = {
    // The caller's own windows, sound and broadcast, and the position a map is browsed at.
    "AvModifyBroadcast",
    "AvSetCtrlPanel",
    "AvSetDigitalZoom",
    "AvSetFishEyePtzFixMode",
    "AvSetLayout",
    "AvSetMicVolume",
    "AvSetPlayAreaRect",
    "AvSetPlayTime",
    "AvSetPlayWndType",
    "AvSetRenderScale",
    "AvSetScreenWnd",
    "AvSetSmartArea",
    "AvSetSmartAreaStatus",
    "AvSetSmartPaneStatus",
    "AvSetSpeakerVolume",
    "AvSetVideoAreaStatus",
    "AvVideoResetLostPacketRate",
    "SetLastScreenState",
    "EmapModifyMapPos",
    // The session's own history, downloads list and subscriptions.
    "HisAddHistoryItems",
    "HisDelHistoryAllItems",
    "HisDelHistoryItem",
    "AvRecordDownloadTaskClear",
    "SmartSubscribeClear",
    "SessionSetCallBack",
    // Steering: every press of a direction, the speed a panel steers at,
    // the picture values a slider sends while it moves.
    "PtzSetCommand",
    "PtzSetSpeed",
    "SetImageEnhanceInfo",
    // A read named like a change; a snapshot file for the caller; the
    // recording engine's limits taken from the client's own settings; the
    // import applied at start-up.
    "UpdateCruiseStatus",
    "AlarmSaveSnapshotFile",
    "SaveCruRecordInfo",
    "TakeImportCfgEffect",
};

// The words of an operation's name.
QStringList Words(const QString& strOp)
{
    static const QRegularExpression word(QStringLiteral("[A-Z]?[a-z0-9]+|[A-Z]+(?![a-z])"));
    QStringList words;
    QRegularExpressionMatchIterator it = word.globalMatch(strOp);
    while (it.hasNext())
        words << it.next().captured(0);
    return words;
}

// A change by its name: a verb that changes, and none that reads.
bool NamedAsChange(const std::string& strOp)
{
    static const QSet<QString> changes = {"Add", "Modify", "Edit", "Del", "Delete", "Remove", "Set", "Save",
                                          "Copy", "Import", "Reset", "Enable", "Rename", "Share", "Wipe",
                                          "Update", "Bind", "Clear", "Sync", "Reboot", "Trigger"};
    static const QSet<QString> reads = {"Get", "Query", "Search", "Check", "Is", "is", "Find"};
    bool change = false;
    for (const QString& w : Words(QString::fromStdString(strOp))) {
        if (reads.contains(w))
            return false;
        change = change || changes.contains(w);
    }
    return change;
}

// The change operations of the rights table, each with the key its row is
// called with.
std::map<std::string, long long> ChangeOperations()
{
    std::map<std::string, long long> ops;
    size_t count = 0;
    const Svc::RightRow* rows = Svc::RightsTable(count);
    for (size_t i = 0; i < count; ++i)
        if (NamedAsChange(rows[i].szOp) && !kNotChanges.count(rows[i].szOp) && !ops.count(rows[i].szOp))
            ops[rows[i].szOp] = rows[i].nKey == Svc::kAnyKey ? 0 : rows[i].nKey;
    return ops;
}

std::vector<const OperationProbe*> ProbesOf(const std::string& strOp)
{
    std::vector<const OperationProbe*> found;
    for (const OperationProbe& probe : OperationProbes())
        if (strOp == probe.szOp)
            found.push_back(&probe);
    return found;
}

unsigned int EntryCount()
{
    unsigned int count = 0;
    SVC_EXPECT(OplogApi()->LogQueryElement("", count));
    return count;
}

CLogBean Newest()
{
    unsigned int count = 0;
    std::list<CLogBean> logs;
    if (OplogApi()->LogQueryElement("", count) == 0)
        SVC_EXPECT(OplogApi()->LogGetElement(0, 1, logs));
    return logs.empty() ? CLogBean() : logs.front();
}

// A place left empty: a marker never filled, or brackets with nothing in them.
bool HasEmptyPlace(const QString& strText)
{
    static const QRegularExpression empty(QStringLiteral("%[1-9]|\\(\\s*\\)|\\[\\s*\\]"));
    return strText.contains(empty);
}

// The newest entry: written for the user with the result, and its texts
// complete. An empty text says nothing either.
QString CheckNewest(const std::string& strUser, int nCode)
{
    const CLogBean log = Newest();
    const QString table = LogText::TableDescription(log);
    const QString csv = LogText::ExportDescription(log);
    if (log.strUserName != strUser)
        return QStringLiteral("written for [%1]").arg(QString::fromStdString(log.strUserName));
    if (log.nResult != nCode)
        return QStringLiteral("result %1, the call answered %2").arg(log.nResult).arg(nCode);
    if (csv.trimmed().isEmpty() || HasEmptyPlace(table) || HasEmptyPlace(csv))
        return QStringLiteral("text [%1] / [%2]").arg(table, csv);
    return QString();
}

} // namespace OplogTests

using namespace OplogTests;

class TestOpLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::SetSwitchUserInitializeMs(0);
    }
    void cleanupTestCase() { SimControl::SetSwitchUserInitializeMs(-1); }

    // Every operation the log knows is one of the rights table's, and its
    // changes are what the log writes: a new change operation needs its row
    // of the log as much as its row of rights.
    void theLogKnowsEveryChange()
    {
        QStringList missing;
        for (const auto& op : ChangeOperations())
            if (!Svc::OpLog::Logs(op.first.c_str()))
                missing << QString::fromStdString(op.first);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("changes the log does not write: ") + missing.join(QStringLiteral(", "))));
        for (const std::string& op : kNotChanges)
            QVERIFY2(NamedAsChange(op) && Svc::FindRight(op.c_str(), Svc::kAnyKey),
                     qPrintable(QString::fromStdString(op) + QStringLiteral(" is listed for nothing")));
    }

    // Each change, called as an administrator with arguments the service
    // mostly refuses, leaves exactly one entry: its result and a text with
    // every place filled, in the table and in the export.
    void everyChangeLeavesOneCompleteEntry_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<qlonglong>("key");
        for (const auto& op : ChangeOperations())
            QTest::newRow(op.first.c_str()) << QString::fromStdString(op.first) << qlonglong(op.second);
    }
    void everyChangeLeavesOneCompleteEntry()
    {
        QFETCH(QString, op);
        QFETCH(qlonglong, key);
        if (OplogApi()->SessionGetLoginStatus() != 1)
            QCOMPARE(TestEnv::Login("admin"), 0);
        const std::vector<const OperationProbe*> probes = ProbesOf(op.toStdString());
        QVERIFY(!probes.empty());
        for (const OperationProbe* probe : probes) {
            const unsigned int before = EntryCount();
            const int code = probe->fn(key);
            if (op == QLatin1String("SessionLogout") || OplogApi()->SessionGetLoginStatus() != 1) {
                // Logging out ends the session the entry names.
                QCOMPARE(TestEnv::Login("admin"), 0);
                continue;
            }
            QCOMPARE(EntryCount(), before + 1);
            const QString fault = CheckNewest("admin", code);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // A change the user has no right to is refused and logged as his.
    void refusalsAreLoggedForWhoTried()
    {
        SVC_VERIFY(OplogApi()->SessionLogout());
        QCOMPARE(TestEnv::Login("operator"), 0);
        CLocalRecordPlanBean plan;
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        QCOMPARE(OplogApi()->CameraGetLocalRecordPlan(camera, plan), 0);
        plan.nEnable = 1;
        const unsigned int before = EntryCount();
        QCOMPARE(OplogApi()->CameraSetLocalRecordPlan(camera, plan), 2025);
        QCOMPARE(EntryCount(), before + 1);
        const QString fault = CheckNewest("operator", 2025);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // Logging in keeps the login's choices (server, user, password) in the
    // start-up record: that is no change of the system configuration and
    // writes no entry, whoever logs in. A changed start-up setting does.
    void loginChoicesAreNoConfigurationChange()
    {
        QCOMPARE(TestEnv::Login("operator"), 0);
        CStartupParam startup;
        QCOMPARE(OplogApi()->GetSysConfig(100, &startup), 0);
        startup.strServer = "127.0.0.1";
        startup.nPort = 9000;
        startup.strUser = "operator";
        startup.nSavePassword = 1;
        startup.strPassword = TestEnv::PasswordOf("operator");
        unsigned int before = EntryCount();
        QCOMPARE(OplogApi()->SetSysConfig(100, &startup), 0);
        QCOMPARE(OplogApi()->SetSysConfig(100, &startup), 0);
        QCOMPARE(EntryCount(), before);
        startup.nScreenRestore = startup.nScreenRestore ? 0 : 1;
        QCOMPARE(OplogApi()->SetSysConfig(100, &startup), 0);
        QCOMPARE(EntryCount(), before + 1);
        QCOMPARE(Newest().nLogTextCode, 106);
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // What the pages change names what it changed.
    void changesNameWhatTheyChanged()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        // A camera's image settings, saved as they are.
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        CImageBean image;
        QCOMPARE(OplogApi()->DevGetImageInfo(camera, image), 0);
        QCOMPARE(OplogApi()->DevSetImageInfo(camera, image), 0);
        CLogBean log = Newest();
        QCOMPARE(log.nResult, 0);
        QVERIFY2(LogText::ExportDescription(log).contains(QLatin1String("image settings of a device: ")),
                 qPrintable(LogText::ExportDescription(log)));
        QCOMPARE(log.strDevName, std::string("Lobby PTZ Dome"));

        // A cloud device added by its register code: "add device(name)(code)".
        QCOMPARE(OplogApi()->MyCloudLogin("demo", "Cloud#2026"), 0);
        CDeviceBean cloud;
        cloud.nDevType = 36867; // a cloud device, as the cloud page adds one
        cloud.strName = "Back Door";
        cloud.strRegCode = "CV9C44D7P5";
        QCOMPARE(OplogApi()->DevAddElement(cloud, -1), 0);
        log = Newest();
        QCOMPARE(log.nResult, 0);
        QCOMPARE(log.nLogTextCode, 3);
        QCOMPARE(LogText::ExportDescription(log), QStringLiteral("add device(Back Door)(CV9C44D7P5)"));
        QCOMPARE(OplogApi()->MyCloudLogout(), 0);
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // What a user watched and listened to is an audit trail: a live view,
    // a playback, a played file and two-way audio leave one entry when they
    // start and one when they stop, in the log's video operation, named by
    // channel and device. A call that starts or stops nothing writes none.
    void videoLeavesAnEntryWhenItStartsAndStops()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        using namespace MediaTest;
        const CHN_ID camera = Channel(kCounterCam);
        const CHN_ID other = Channel(kPtzDome);
        const CHN_ID talk = TestEnv::ChannelId(kAudioCam, 5, 1);
        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = Handle(window);

        const long long now = QDateTime::currentSecsSinceEpoch();
        RECORD_LIST records;
        QCOMPARE(OplogApi()->AvSearchRecord(camera, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(now - 2 * 86400),
                                            N_TIME_T(now - 86400), records),
                 0);
        QVERIFY(!records.empty());
        CVideoRecordParam playback;
        playback.lChnId = camera;
        playback.nWndBeginTime = records.front().nBeginTime;
        playback.nWndEndTime = records.back().nEndTime;
        playback.nStartTime = records.front().nBeginTime;
        playback.nRecordSrc = RECORD_SRC_DEVICE;
        playback.nRecordType = RECORD_TYPE_ALL;
        playback.nSpeed = PLAYBACK_SPEED_1;
        playback.listRecord = records;
        CVideoRecordParam seek = playback;
        seek.nStartTime = records.front().nBeginTime + 60;

        struct Step
        {
            const char* szWhat;
            std::function<int()> fn;
            int nText; // the entry's text, -1 for no entry
        };
        const std::vector<Step> steps = {
            {"live", [&] { return OplogApi()->AvPlayLive(camera, h, 0, 0, 0, WND_PLAY_TYPE_LIVE); }, 42},
            {"the same live again", [&] { return OplogApi()->AvPlayLive(camera, h, 0, 0, 0, WND_PLAY_TYPE_LIVE); }, -1},
            {"a stream change", [&] { return OplogApi()->AvRealPlayChangeStream(h, 1); }, -1},
            {"another camera", [&] { return OplogApi()->AvPlayLive(other, h, 0, 0, 0, WND_PLAY_TYPE_LIVE); }, 42},
            {"stop", [&] { return OplogApi()->AvStopPlay(h); }, 91},
            {"stop of an empty window", [&] { return OplogApi()->AvStopPlay(h); }, -1},
            {"playback", [&] { return OplogApi()->AvRecordPlay(h, playback); }, 45},
            {"a seek", [&] { return OplogApi()->AvRecordPlay(h, seek); }, -1},
            {"a speed", [&] { return OplogApi()->AvSpeedPlay(h, PLAYBACK_SPEED_2); }, -1},
            {"its window closed", [&] { return OplogApi()->DetachPlayCtrl(h); }, 46},
            {"a download", [&] {
                 return OplogApi()->AvRecordStartDownload(camera, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, playback.nStartTime,
                                                          playback.nStartTime + 20, DOWNLOAD_SPEED_TOP);
             },
             50},
            {"talk", [&] { return OplogApi()->AvStartIntercom(static_cast<long long>(talk)); }, 59},
            {"the same talk again", [&] { return OplogApi()->AvStartIntercom(static_cast<long long>(talk)); }, -1},
            {"talk stopped", [&] { return OplogApi()->AvStopIntercom(); }, 60},
            {"no talk to stop", [&] { return OplogApi()->AvStopIntercom(); }, -1},
        };
        for (const Step& step : steps) {
            const unsigned int before = EntryCount();
            const int code = step.fn();
            QVERIFY2(code == 0, step.szWhat);
            if (step.nText < 0) {
                QVERIFY2(EntryCount() == before, step.szWhat);
                continue;
            }
            QVERIFY2(EntryCount() == before + 1, step.szWhat);
            const CLogBean log = Newest();
            QVERIFY2(log.nLogTextCode == step.nText, step.szWhat);
            QCOMPARE(log.nLogType, 2);
            QCOMPARE(log.nModule, 0);
            QVERIFY2(!log.strDevName.empty(), step.szWhat);
            const QString fault = CheckNewest("admin", 0);
            QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(step.szWhat) + QStringLiteral(": ") + fault));
        }

        // The playback entry names the channel and the span asked for, in
        // the times the user read (the camera's clock is not this machine's).
        unsigned int count = 0;
        QCOMPARE(OplogApi()->LogQueryElement("fl_log_module= 0 AND fl_log_user = 'admin'", count), 0);
        std::list<CLogBean> logs;
        QCOMPARE(OplogApi()->LogGetElement(0, 0, logs), 0);
        const auto started = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nLogTextCode == 45; });
        QVERIFY(started != logs.end());
        CChannelBean chn;
        QCOMPARE(OplogApi()->GetChnInfo(camera, chn), 0);
        const qint64 from = TxtRc::ShownTime(camera, playback.nStartTime, RECORD_SRC_DEVICE).toSecsSinceEpoch();
        const qint64 to = TxtRc::ShownTime(camera, playback.nWndEndTime, RECORD_SRC_DEVICE).toSecsSinceEpoch();
        QVERIFY(from != playback.nStartTime);
        QCOMPARE(QString::fromStdString(started->strParam1),
                 QStringLiteral("%1/s%2/e%3").arg(QString::fromStdString(chn.strChnName)).arg(from).arg(to));
        QVERIFY(LogText::ExportDescription(*started).startsWith(QStringLiteral("start playback(%1)(start time:").arg(QString::fromStdString(chn.strChnName))));

        // A live view's stop names its channel; a download its channel and
        // the span as the user read it.
        const auto stopped = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nLogTextCode == 91; });
        QVERIFY(stopped != logs.end());
        CChannelBean otherChn;
        QCOMPARE(OplogApi()->GetChnInfo(other, otherChn), 0);
        QCOMPARE(LogText::ExportDescription(*stopped), QStringLiteral("stop live view(%1)").arg(QString::fromStdString(otherChn.strChnName)));
        const auto download = std::find_if(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nLogTextCode == 50; });
        QVERIFY(download != logs.end());
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        const QString span = TxtRc::ShownTime(camera, playback.nStartTime, RECORD_SRC_DEVICE).toString(format) + QStringLiteral(" - ")
                             + TxtRc::ShownTime(camera, playback.nStartTime + 20, RECORD_SRC_DEVICE).toString(format);
        QCOMPARE(LogText::ExportDescription(*download),
                 QStringLiteral("start downloading recording(%1, %2)").arg(QString::fromStdString(chn.strChnName), span));
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // A click on a hot spot in editing mode stores its place as it was: no
    // entry (and no reload of the map); a move is one "modify hot spot".
    void aMapElementStoredAsItWasIsNoChange()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        std::list<CEmapPointBean> maps;
        QCOMPARE(OplogApi()->EmapGetHotZone(0, maps), 0);
        QVERIFY(!maps.empty());
        CEmapBean map;
        QCOMPARE(OplogApi()->EmapGetElement(maps.front().lId, map), 0);
        const auto spot = std::find_if(map.lstPoints.begin(), map.lstPoints.end(),
                                       [](const CEmapPointBean& p) { return p.nPointType == 0; });
        QVERIFY(spot != map.lstPoints.end());
        CEmapPointBean point = *spot;
        const unsigned int before = EntryCount();
        QCOMPARE(OplogApi()->EmapModifyElement(point), 0);
        QCOMPARE(EntryCount(), before);
        point.nPosX += 5;
        QCOMPARE(OplogApi()->EmapModifyElement(point), 0);
        QCOMPARE(EntryCount(), before + 1);
        QCOMPARE(Newest().nLogTextCode, 97);
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // Leaving the client ends the session with the logout's entry.
    void cleanupLogsTheSessionOut()
    {
        QCOMPARE(TestEnv::Login("manager"), 0);
        QCOMPARE(OplogApi()->CleanupService(), 0);
        QCOMPARE(OplogApi()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        unsigned int count = 0;
        QCOMPARE(OplogApi()->LogQueryElement("fl_log_user = 'manager' AND fl_log_type = 0", count), 0);
        std::list<CLogBean> logs;
        QCOMPARE(OplogApi()->LogGetElement(0, 1, logs), 0);
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(logs.front().nLogTextCode, 2);
        QCOMPARE(LogText::TableDescription(logs.front()), QStringLiteral("User manager logout, result: succeeded"));
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // Over everything the tests above wrote: a text with a place for what
    // was acted on has it filled, and a call that succeeded named it (a
    // refused one may have failed before it knew the object: "-", or the
    // kind of change alone). A change that succeeded is written with the
    // log's own text for it where there is one.
    void noEntryLacksItsObject()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        unsigned int count = 0;
        QCOMPARE(OplogApi()->LogQueryElement("", count), 0);
        std::list<CLogBean> logs;
        QCOMPARE(OplogApi()->LogGetElement(0, 0, logs), 0);
        QVERIFY(logs.size() > 50);
        const QSet<QString> ownTexts = {QStringLiteral("start downloading recording"), QStringLiteral("stop video"),
                                        QStringLiteral("start live view"), QStringLiteral("start playback")};
        QStringList faults;
        for (const CLogBean& log : logs) {
            const QString text = TxtLogStr::GetInstance()->GetLogText(log.nLogTextCode);
            const QString p1 = QString::fromStdString(log.strParam1);
            const QString p2 = QString::fromStdString(log.strParam2);
            const QString entry = QStringLiteral("%1 [%2|%3] result %4").arg(log.nLogTextCode).arg(p1, p2).arg(log.nResult);
            if (text.isEmpty())
                faults << QStringLiteral("no text: ") + entry;
            if ((text.contains(QLatin1String("%1")) && p1.isEmpty()) || HasEmptyPlace(LogText::TableDescription(log))
                || HasEmptyPlace(LogText::ExportDescription(log)))
                faults << QStringLiteral("unfilled: ") + entry;
            // The playback text's later places come from its first parameter.
            const bool usesP2 = text.contains(QLatin1String("%2")) && log.nLogTextCode != 45;
            if (log.nResult == 0 && ((text.contains(QLatin1String("%1")) && p1 == QLatin1String("-")) || (usesP2 && p2 == QLatin1String("-"))))
                faults << QStringLiteral("no object: ") + entry;
            if (log.nResult == 0 && log.nLogTextCode == 125 && ownTexts.contains(p1.section(QLatin1Char(':'), 0, 0)))
                faults << QStringLiteral("not its own text: ") + entry;
            if (log.nLogTextCode == 44)
                faults << QStringLiteral("live view stopped without its channel: ") + entry;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        SVC_VERIFY(OplogApi()->SessionLogout());
    }

    // Totals add up the entries counted by day and hour with those read at
    // the two ends of a range: whatever the range's edges, the filters, the
    // user's sight and the entries deleted or changed since, a total is the
    // count of the entries, and so on a store kept before the counts.
    void totalsFollowTheEntries_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("filter"); // of the search, before its time range
        QTest::newRow("every entry") << "admin"
                                     << "";
        QTest::newRow("user and result") << "admin"
                                         << "fl_log_user = 'operator' AND fl_log_result = 0 AND ";
        QTest::newRow("subjects and module") << "admin"
                                             << "fl_log_type IN (0, 2) AND fl_log_module != 3 AND ";
        QTest::newRow("a name like") << "admin"
                                     << "fl_log_user LIKE 'op%' AND ";
        QTest::newRow("a device (not counted)") << "admin"
                                                << "fl_log_devname = 'Gate' AND ";
        QTest::newRow("an administrator's sight") << "manager"
                                                  << "fl_log_type = 1 AND ";
        QTest::newRow("an operator's sight") << "operator"
                                             << "";
    }
    void totalsFollowTheEntries()
    {
        QFETCH(QString, user);
        QFETCH(QString, filter);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        // Four days of entries at uneven moments, and some on the first and
        // last second of a day and of an hour.
        const QDateTime day(QDate(2031, 5, 11), QTime(0, 0), Qt::UTC);
        const long long base = day.toSecsSinceEpoch() - 86400 + 1234;
        const long long edges[] = {-1, 0, 3599, 3600, 7199, 7200, 86399, 86400};
        const char* users[] = {"admin", "manager", "operator", "opal"};
        auto text = [](long long t) {
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
        };
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                             " VALUES(?1, ?2, ?3, ?4, ?5, 0, '', '', ?6)");
            for (int i = 0; i < 424; ++i) {
                const long long t = i < 400 ? base + i * 877 + (i * i) % 600 : day.toSecsSinceEpoch() + edges[i % 8];
                st.Reset();
                // clang-format off
                st.Bind(1, text(t)).Bind(2, std::string(users[i % 4])).Bind(3, i % 3).Bind(4, i % 5).Bind(5, i % 7 ? 0 : 4)
                    .Bind(6, std::string(i % 2 ? "Gate" : "Lobby"));
                // clang-format on
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        const long long d = day.toSecsSinceEpoch();
        const QList<QPair<long long, long long>> ranges{
            {base - 10, base + 4 * 86400},           // all of them
            {base + 999, d + 86400 + 777},           // uneven at both ends
            {d, d + 86399},                          // one whole day
            {d + 3600, d + 7199},                    // one whole hour
            {d - 1, d + 3600},                       // a second either side of the whole ones
            {d + 5 * 3600 + 10, d + 5 * 3600 + 900}, // inside one hour
            {d + 3599, d + 3599}};                   // one second
        // The same search through the log's own expression, counted plainly.
        auto plain = [&](const std::string& strCondition) {
            Svc::OpLog::Query q;
            if (Svc::OpLog::ParseCondition(strCondition, q) != 0)
                return -1LL;
            std::string where = q.strWhere;
            if (user == QLatin1String("manager"))
                where += " AND (user = 'manager' OR user IN (SELECT name FROM users WHERE level=2))";
            else if (user == QLatin1String("operator"))
                where += " AND user = 'operator'";
            Svc::Stmt st(Svc::Store::Instance().Db(), ("SELECT COUNT(*) FROM oplog WHERE " + where).c_str());
            for (size_t i = 0; i < q.values.size(); ++i)
                q.values[i].bInt ? st.Bind(int(i + 1), q.values[i].nInt) : st.Bind(int(i + 1), q.values[i].strText);
            return st.Step() ? st.Int64(0) : -1LL;
        };
        auto check = [&](const char* szWhen) {
            for (const auto& r : ranges) {
                const std::string cond = filter.toStdString() + "fl_log_time BETWEEN '" + text(r.first) + "' AND '" + text(r.second) + "'";
                unsigned int total = 0;
                QCOMPARE(OplogApi()->LogQueryElement(cond.c_str(), total), 0);
                const long long expected = plain(cond);
                QVERIFY2(total == expected, qPrintable(QStringLiteral("%1, %2: %3 against %4")
                                                           .arg(QLatin1String(szWhen), QString::fromStdString(cond))
                                                           .arg(total)
                                                           .arg(expected)));
            }
        };
        check("stored");
        const std::string hours = "time >= '" + text(d) + "' AND time < '" + text(d + 7200) + "'";
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            return Svc::Store::Exec(db, ("DELETE FROM oplog WHERE " + hours + " AND id % 2 = 0").c_str())
                           && Svc::Store::Exec(db, ("UPDATE oplog SET user='operator', result=0, subject=1, time='" + text(d + 90000)
                                                    + "' WHERE time >= '" + text(d + 30000) + "' AND time < '" + text(d + 40000) + "'")
                                                       .c_str())
                       ? 0
                       : 1;
        }),
                 0);
        check("after deletes and changes");
        // A store from before the counts gets them on its first start.
        QVERIFY(Svc::Store::Exec(Svc::Store::Instance().Db(),
                                 "BEGIN IMMEDIATE; DROP TRIGGER oplog_counted; DROP TRIGGER oplog_uncounted;"
                                 " DROP TRIGGER oplog_recounted; DROP TABLE oplog_counts;"
                                 " DELETE FROM schema_migrations WHERE module='oplog' AND step=2; COMMIT;"));
        SVC_VERIFY(OplogApi()->CleanupService());
        QCOMPARE(OplogApi()->StartupService(), 0);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        check("on a store from before the counts");
    }

    // Stored UTC times come back as the machine's local time, entry by
    // entry: several in one hour each keep their own minutes and seconds,
    // an hour across a change to summer time and zones a half or three
    // quarters of an hour off UTC read right, and a time that is no time
    // gives an empty text, also inside an hour read before.
    void logTimesAreLocalEntryByEntry_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("Kolkata, +5:30") << QByteArray("Asia/Kolkata");
        QTest::newRow("Eucla, +8:45") << QByteArray("Australia/Eucla");
        QTest::newRow("UTC") << QByteArray("UTC0");
    }
    void logTimesAreLocalEntryByEntry()
    {
        QFETCH(QByteArray, zone);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login(), 0);
        const char* const stored[] = {
            "2031-03-29 23:59:59", "2031-03-30 00:00:00", "2031-03-30 00:07:05", "2031-03-30 00:59:59", // Berlin: winter
            "2031-03-30 01:00:00", "2031-03-30 01:30:17", "2031-03-30 01:30:17", "2031-03-30 01:45:09", // summer
            "2031-03-30 01:6x:00", "2031-03-30 01:50:60", "2031-03-30 01:55:00", "2031-12-31 23:40:00",
            "2031-12-31 23:59:59", "2032-01-01 00:00:01"};
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                             " VALUES(?1, 'admin', 0, 0, 0, 0, 'zone', '', '')");
            for (const char* t : stored) {
                st.Reset();
                st.Bind(1, t);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        const QByteArray was = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        unsigned int total = 0;
        std::list<CLogBean> logs;
        const bool read = OplogApi()->LogQueryElement("fl_log_type = 0", total) == 0 && OplogApi()->LogGetElement(0, 0, logs) == 0;
        QStringList got, expected;
        for (auto it = logs.rbegin(); it != logs.rend(); ++it)
            if (it->strParam1 == "zone")
                got << QString::fromStdString(it->strLogTime);
        for (const char* t : stored) {
            QDateTime utc = QDateTime::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            utc.setTimeSpec(Qt::UTC);
            expected << utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        }
        if (was.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", was);
        tzset();
        QVERIFY(read);
        QCOMPARE(got, expected);
        QVERIFY(expected.at(8).isEmpty() && expected.at(9).isEmpty());
    }

    // An export reads its pages in turn, each below the last one read, and
    // gets what one read of the whole search gets: every entry once, none
    // stored since, whatever page it starts again from.
    void pagesInTurnReadEveryEntryOnce()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login(), 0);
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                             " VALUES('2031-05-11 10:00:00', 'admin', ?1, 0, 0, 0, '', '', '')");
            for (int i = 0; i < 1000; ++i) {
                st.Reset();
                st.Bind(1, i % 3);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        const char* cond = "fl_log_type IN (0, 2)";
        unsigned int total = 0;
        QCOMPARE(OplogApi()->LogQueryElement(cond, total), 0);
        std::list<CLogBean> all;
        QCOMPARE(OplogApi()->LogGetElement(0, 0, all), 0);
        QCOMPARE(all.size(), size_t(total));
        QVERIFY(total > 600);
        auto ids = [](const std::list<CLogBean>& logs) {
            QList<long long> out;
            for (const CLogBean& l : logs)
                out << l.lLogId;
            return out;
        };
        QList<long long> paged;
        for (unsigned int start = 0; start < total; start += 64) {
            std::list<CLogBean> page;
            QCOMPARE(OplogApi()->LogGetElement(int(start), 64, page), 0);
            paged << ids(page);
            if (start == 128) // entries stored meanwhile are not the search's
                QCOMPARE(Svc::Store::Instance().Write([](sqlite3* db) {
                    return Svc::Store::Exec(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                                                " VALUES('2031-05-11 09:00:00', 'admin', 0, 0, 0, 0, '', '', '')")
                               ? 0
                               : 1;
                }),
                         0);
        }
        QCOMPARE(paged, ids(all));
        // A jump back and a page again: each where its start says.
        for (int start : {320, 0, 64, 64, 999}) {
            std::list<CLogBean> page;
            QCOMPARE(OplogApi()->LogGetElement(start, 64, page), 0);
            QCOMPARE(ids(page), ids(all).mid(start, 64));
        }
    }
};

CORVANE_TEST(TestOpLog)
#include "tst_oplog.moc"
