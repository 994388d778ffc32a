#include "operation_probes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Rights.h"

#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

#include <set>
#include <string>
#include <vector>

namespace {

// Who calls: logged out, or logged in as a site user of that level.
struct Caller
{
    const char* szName;
    const char* szUser; // null: logged out
    int nLevel;
};
const Caller kCallers[] = {
    {"logged out", nullptr, -1},
    {"admin", "admin", USER_LEVEL_SUPER_ADMIN},
    {"manager", "manager", USER_LEVEL_ADMIN},
    {"operator", "operator", USER_LEVEL_OPERATOR},
};

// Operations that answer a value rather than a code have no generated call;
// their rows are checked through the code the call log records.
int LoggedCode(const char* szOp)
{
    int code = -1;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        if (call.strOp == szOp)
            code = call.nCode;
    return code;
}
int WallAudioName(long long nKey)
{
    CServiceManager::GetInstance()->GetHvAudioChnName(nKey, 1);
    return LoggedCode("GetHvAudioChnName");
}
int LinkChannel(long long nKey)
{
    long long chn = nKey;
    CServiceManager::GetInstance()->ViewCheckLinkChannel(false, std::string(), chn);
    return LoggedCode("ViewCheckLinkChannel");
}
int WallsOfDevice(long long nKey)
{
    CServiceManager::GetInstance()->VideoWallGetDevWallNum(nKey);
    return LoggedCode("VideoWallGetDevWallNum");
}
int DeviceWallExists(long long nKey)
{
    CServiceManager::GetInstance()->CheckDecDevWallExist(nKey, 2);
    return LoggedCode("CheckDecDevWallExist");
}
int CardWallCount(long long)
{
    CServiceManager::GetInstance()->GetCardVideoWallCount();
    return LoggedCode("GetCardVideoWallCount");
}
int DeviceCard(long long nKey)
{
    CServiceManager::GetInstance()->DevCheckDevCard(nKey);
    return LoggedCode("DevCheckDevCard");
}
int UserPermission(long long nKey)
{
    CServiceManager::GetInstance()->SessionQueryUserPermission(static_cast<int>(nKey));
    return LoggedCode("SessionQueryUserPermission");
}
int UiCapability(long long nKey)
{
    CServiceManager::GetInstance()->GetUiCapability(static_cast<int>(nKey));
    return LoggedCode("GetUiCapability");
}
int UsableStream(long long nKey)
{
    CChannelBean chn;
    chn.lChnId = nKey;
    int stream = 0;
    CServiceManager::GetInstance()->GetRealSupportStream(chn, stream);
    return LoggedCode("GetRealSupportStream");
}
int CruiseCap(long long nKey)
{
    CServiceManager::GetInstance()->PtzGetPresetCruiseCap(nKey);
    return LoggedCode("PtzGetPresetCruiseCap");
}
int DeviceAlarm(long long nKey)
{
    CServiceManager::GetInstance()->IsDeviceAlarm(ALARM_TYPE_DISK_OFFLINE, nKey);
    return LoggedCode("IsDeviceAlarm");
}
int RecoverAlarm(long long)
{
    CServiceManager::GetInstance()->IsRecoverAlarm(ALARM_TYPE_DISK_OFFLINE);
    return LoggedCode("IsRecoverAlarm");
}
int NameToAdd(long long nKey)
{
    CServiceManager::GetInstance()->MakeupDevCamName(static_cast<int>(nKey), "IPC", "10.0.0.1");
    return LoggedCode("MakeupDevCamName");
}
int FolderSize(long long)
{
    CServiceManager::GetInstance()->GetDirFileSize(QStringLiteral("/tmp"));
    return LoggedCode("GetDirFileSize");
}
int RecordingWindows(long long)
{
    CServiceManager::GetInstance()->GetWndRecordMapSize();
    return LoggedCode("GetWndRecordMapSize");
}
int MapLinkChannel(long long nKey)
{
    CEmapPointBean point;
    point.lLinkId = nKey;
    CServiceManager::GetInstance()->EmapCheckLinkChannel(point);
    return LoggedCode("EmapCheckLinkChannel");
}
int CloudAlias(long long nKey)
{
    CServiceManager::GetInstance()->MyCloudGetAlias(nKey);
    return LoggedCode("MyCloudGetAlias");
}
int LibraryInUse(long long nKey)
{
    CServiceManager::GetInstance()->isFaceLibMonitor(nKey);
    return LoggedCode("isFaceLibMonitor");
}
int VehicleLibraryInUse(long long nKey)
{
    CServiceManager::GetInstance()->isVehicleLibMonitor(nKey);
    return LoggedCode("isVehicleLibMonitor");
}
int Subscribe(long long nKey)
{
    CServiceManager::GetInstance()->SmartSubscribe(SMART_SUBSCRIBE_FACE, nKey, reinterpret_cast<N_HWND>(1));
    return LoggedCode("SmartSubscribe");
}
int Unsubscribe(long long)
{
    CServiceManager::GetInstance()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, reinterpret_cast<N_HWND>(1));
    return LoggedCode("SmartUnsubscribe");
}
const OperationProbe kValueProbes[] = {
    {"SmartSubscribe", Subscribe},
    {"SmartUnsubscribe", Unsubscribe},
    {"MyCloudGetAlias", CloudAlias},
    {"GetDirFileSize", FolderSize},
    {"GetWndRecordMapSize", RecordingWindows},
    {"SessionQueryUserPermission", UserPermission},
    {"GetUiCapability", UiCapability},
    {"GetRealSupportStream", UsableStream},
    {"PtzGetPresetCruiseCap", CruiseCap},
    {"IsDeviceAlarm", DeviceAlarm},
    {"IsRecoverAlarm", RecoverAlarm},
    {"MakeupDevCamName", NameToAdd},
    {"GetHvAudioChnName", WallAudioName},
    {"VideoWallGetDevWallNum", WallsOfDevice},
    {"CheckDecDevWallExist", DeviceWallExists},
    {"GetCardVideoWallCount", CardWallCount},
    {"DevCheckDevCard", DeviceCard},
    {"ViewCheckLinkChannel", LinkChannel},
    {"EmapCheckLinkChannel", MapLinkChannel},
    {"isFaceLibMonitor", LibraryInUse},
    {"isVehicleLibMonitor", VehicleLibraryInUse},
};

// A shared channel group of the site by name, 0 when there is none; nCode
// is the last refused read's code (0 when none was refused).
long long FindSharedGroup(const std::string& strName, int& nCode)
{
    std::list<COrgBean> roots;
    nCode = CServiceManager::GetInstance()->OrgGetSubOrgList(0, roots, 2);
    for (const COrgBean& root : roots) {
        std::list<COrgBean> groups;
        if (const int rc = CServiceManager::GetInstance()->OrgGetSubOrgList(root.lOrgId, groups))
            nCode = rc;
        for (const COrgBean& group : groups)
            if (group.strOrgName == strName)
                return group.lOrgId;
    }
    return 0;
}

long long SharedGroup(const std::string& strName)
{
    int rc = 0;
    const long long id = FindSharedGroup(strName, rc);
    SVC_EXPECT(rc);
    return id;
}

// The organisation operations' key is the kind of the organisation they
// address: 2 a shared channel group, anything else the caller's own
// favourites. Each probe changes nothing even when let through (an empty
// name, no channels, a list the delete refuses whole).
long long OrgOfKind(long long nKey)
{
    // The reads are refused to a caller without the right, whose probe is
    // then refused too: what they answer is not what the row checks.
    int refused = 0;
    if (nKey == 2) {
        const long long group = FindSharedGroup("Entrances", refused);
        CodeNotChecked(refused);
        return group;
    }
    long long root = 0;
    CodeNotChecked(CServiceManager::GetInstance()->GetCollectRoot(root));
    return root;
}
int AddOrg(long long nKey)
{
    COrgBean org;
    org.nOrgType = nKey == 2 ? 2 : 3;
    org.lParentId = nKey == 2 ? 0 : OrgOfKind(nKey);
    return CServiceManager::GetInstance()->AddOrgInfo(org);
}
int RenameOrg(long long nKey)
{
    COrgBean org;
    org.lOrgId = OrgOfKind(nKey);
    return CServiceManager::GetInstance()->ModifyOrgInfo(org);
}
int DeleteOrgs(long long nKey)
{
    return CServiceManager::GetInstance()->BatchDeleteOrgInfo({OrgOfKind(nKey), -1});
}
int AddToOrg(long long nKey)
{
    return CServiceManager::GetInstance()->AvAddChnsByOrg(OrgOfKind(nKey), {});
}
int RemoveFromOrg(long long nKey)
{
    return CServiceManager::GetInstance()->AvDelChnsByOrg(OrgOfKind(nKey), {});
}
int AlarmLetter(long long)
{
    CEmailLetter letter;
    letter.strContent = "Motion";
    return CServiceManager::GetInstance()->SendMail(letter);
}
// Operations whose key is not their first integer argument, or whose
// overloads differ beside their row: these probes stand in for the
// generated ones. A letter through settings of the caller's choosing (the
// other SendMail) is the system configuration's test mail, checked inside
// the operation (tst_sitesettings.cpp).
const OperationProbe kKeyedProbes[] = {
    {"SendMail", AlarmLetter},
    {"AddOrgInfo", AddOrg},
    {"ModifyOrgInfo", RenameOrg},
    {"BatchDeleteOrgInfo", DeleteOrgs},
    {"AvAddChnsByOrg", AddToOrg},
    {"AvDelChnsByOrg", RemoveFromOrg},
};

std::vector<const OperationProbe*> ProbesOf(const std::string& strOp)
{
    std::vector<const OperationProbe*> found;
    for (const OperationProbe& probe : kKeyedProbes)
        if (strOp == probe.szOp)
            found.push_back(&probe);
    if (!found.empty())
        return found;
    for (const OperationProbe& probe : OperationProbes())
        if (strOp == probe.szOp)
            found.push_back(&probe);
    for (const OperationProbe& probe : kValueProbes)
        if (strOp == probe.szOp)
            found.push_back(&probe);
    return found;
}

// The key a row is called with: its own, or for the operation's row without
// a key one value no keyed row of the operation claims.
long long ProbeKey(const Svc::RightRow& row)
{
    if (row.nKey != Svc::kAnyKey)
        return row.nKey;
    size_t count = 0;
    const Svc::RightRow* rows = Svc::RightsTable(count);
    std::set<long long> keyed;
    for (size_t i = 0; i < count; ++i)
        if (std::string(rows[i].szOp) == row.szOp && rows[i].nKey != Svc::kAnyKey)
            keyed.insert(rows[i].nKey);
    long long key = 0;
    while (keyed.count(key))
        ++key;
    return key;
}

// Facade operations that need no row: the service's own lifetime, its log,
// the login state itself, attaching and detaching observers (what they hear
// is limited by the session where the events are raised), and the cloud
// devices, which need the cloud account's session, checked by each of them.
const char* const kWithoutRow[] = {
    "CServiceManager",
    "GetInstance",
    "DelInstance",
    "StartupService",
    "CleanupService",
    "SysLog",
    "SessionGetLoginStatus",
    "AttachServiceEvent",
    "DetachServiceEvent",
    "AttachVideoPlayEvent",
    "DetachVideoPlayEvent",
    "AlarmAttachEvent",
    "AlarmDetachEvent",
    "AlarmSoundAttachEvent",
    "AlarmSoundDetachEvent",
    "DevOnvifAttachEvent",
    "DevOnvifDetachEvent",
    "SessionLoginCloudDev",
    "SessiongGetCloudDeviceInfo",
    "NetKBAttachDeviceUpdateEvent",
    "NetKBDetachDeviceUpdateEvent",
    // A thread of an ended session gives its claim up through it.
    "SessionClaimThread",
};

// Every facade operation the service's sources define, and every name they
// run an operation's body under, with the file that names it first.
QMap<QString, QString> OperationsInSources()
{
    static const QRegularExpression definition(QStringLiteral("\\bCServiceManager::(\\w+)\\s*\\("));
    static const QRegularExpression run(QStringLiteral("\\bRun(?:Keyed|Reporting)?\\s*\\(\\s*\"(\\w+)\""));
    QMap<QString, QString> found;
    const QString root = QStringLiteral(CORVANE_SOURCE_DIR "/service/sim");
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* re : {&definition, &run}) {
            QRegularExpressionMatchIterator m = re->globalMatch(text);
            while (m.hasNext()) {
                const QString op = m.next().captured(1);
                if (!found.contains(op))
                    found.insert(op, path.mid(root.size() + 1));
            }
        }
    }
    return found;
}

bool NotBuilt(const std::string& strOp)
{
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        if (call.strOp == strOp && call.bNotBuilt)
            return true;
    return false;
}

} // namespace

// The rights table: every row's operation, called as each user level and
// logged out, is refused or let through exactly as its row says.
class TestRights : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    void LogInAs(const Caller& caller)
    {
        SVC_VERIFY(svc()->SessionLogout());
        if (caller.szUser)
            QCOMPARE(TestEnv::Login(caller.szUser), 0);
    }

    // What the row lets this caller do; permissions as the service grants
    // them to the caller's level.
    bool Allowed(const Svc::Need& need, const Caller& caller)
    {
        switch (need.eKind) {
        case Svc::Need::Open: return true;
        case Svc::Need::Session: return caller.szUser != nullptr;
        case Svc::Need::Permission:
            return caller.szUser
                   && (svc()->SessionQueryUserPermission(need.nValue) != 0
                       || (need.nOther >= 0 && svc()->SessionQueryUserPermission(need.nOther) != 0));
        case Svc::Need::Permissions:
            return caller.szUser && svc()->SessionQueryUserPermission(need.nValue) != 0
                   && svc()->SessionQueryUserPermission(need.nOther) != 0;
        case Svc::Need::Level: return caller.szUser && caller.nLevel <= need.nValue;
        // The site's users hold their camera rights on every camera.
        case Svc::Need::Channel: return caller.szUser != nullptr;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::SetSwitchUserInitializeMs(0);
    }
    void cleanupTestCase()
    {
        CodeNotChecked(svc()->SessionLogout());
        SimControl::SetSwitchUserInitializeMs(-1);
    }

    void rowsAreWellFormed()
    {
        size_t count = 0;
        const Svc::RightRow* rows = Svc::RightsTable(count);
        QVERIFY(count > 0);
        std::set<std::pair<std::string, long long>> seen;
        for (size_t i = 0; i < count; ++i) {
            const QString row = QStringLiteral("%1 [%2]").arg(QLatin1String(rows[i].szOp)).arg(rows[i].nKey);
            QVERIFY2(seen.insert({rows[i].szOp, rows[i].nKey}).second, qPrintable(row + QStringLiteral(" twice")));
            QVERIFY2(!ProbesOf(rows[i].szOp).empty(), qPrintable(row + QStringLiteral(": no such operation")));
            if (rows[i].need.eKind == Svc::Need::Permission || rows[i].need.eKind == Svc::Need::Permissions)
                QVERIFY2(rows[i].need.nValue >= 0 && rows[i].need.nValue <= USER_PERM_ACCESS_CONTROL_LAST, qPrintable(row));
            if (rows[i].need.eKind == Svc::Need::Permissions)
                QVERIFY2(rows[i].need.nOther >= 0 && rows[i].need.nOther <= USER_PERM_ACCESS_CONTROL_LAST, qPrintable(row));
        }
    }

    // A new operation has a row before it can be built: one without would
    // run for anybody, logged in or not.
    void everyOperationHasARow()
    {
        const QMap<QString, QString> ops = OperationsInSources();
        QVERIFY2(ops.contains(QStringLiteral("SetSysConfig")) && ops.contains(QStringLiteral("VideoWallAddLED")),
                 "the service's sources were not found");
        std::set<std::string> exempt(std::begin(kWithoutRow), std::end(kWithoutRow));
        QStringList missing;
        for (auto it = ops.cbegin(); it != ops.cend(); ++it) {
            const std::string op = it.key().toStdString();
            const bool row = Svc::FindRight(op.c_str(), Svc::kAnyKey) != nullptr;
            if (exempt.count(op))
                QVERIFY2(!row, qPrintable(it.key() + QStringLiteral(" has a row and is listed as needing none")));
            else if (!row)
                missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without a row: ") + missing.join(QStringLiteral(", "))));
    }

    void everyRowAsEveryCaller_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("caller");
        size_t count = 0;
        const Svc::RightRow* rows = Svc::RightsTable(count);
        for (size_t i = 0; i < count; ++i)
            for (size_t c = 0; c < sizeof(kCallers) / sizeof(kCallers[0]); ++c) {
                // An open row is the same for everybody; called logged out only,
                // so that logging out does not end the test's own session.
                if (rows[i].need.eKind == Svc::Need::Open && kCallers[c].szUser)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 as %3")
                                             .arg(QLatin1String(rows[i].szOp))
                                             .arg(rows[i].nKey == Svc::kAnyKey ? QStringLiteral("*") : QString::number(rows[i].nKey))
                                             .arg(QLatin1String(kCallers[c].szName))))
                    << int(i) << int(c);
            }
    }
    void everyRowAsEveryCaller()
    {
        QFETCH(int, row);
        QFETCH(int, caller);
        size_t count = 0;
        const Svc::RightRow& r = Svc::RightsTable(count)[row];
        const Caller& who = kCallers[caller];
        LogInAs(who);
        const bool allowed = Allowed(r.need, who);
        // Overloads not built yet answer 4 whoever calls; the row needs one built.
        int built = 0;
        for (const OperationProbe* probe : ProbesOf(r.szOp)) {
            SimControl::ClearCallLog();
            const int code = probe->fn(ProbeKey(r));
            if (NotBuilt(r.szOp))
                continue;
            ++built;
            if (allowed)
                QVERIFY2(code != 2022 && code != 2025, qPrintable(QStringLiteral("refused with %1").arg(code)));
            else
                QCOMPARE(code, who.szUser ? 2025 : 2022);
        }
        QVERIFY2(built > 0, "a row for an operation that is not built");
    }

    // The rights the service had left unchecked, stated per row.
    void rightsOnceLeftOpen_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("code");
        QTest::newRow("operator writes the shared alarm settings") << "operator" << 200 << 2025;
        QTest::newRow("manager writes the shared alarm settings") << "manager" << 200 << 2;
        QTest::newRow("operator writes the video record") << "operator" << 0 << 2025;
        QTest::newRow("manager writes the video record") << "manager" << 0 << 2;
        QTest::newRow("logged out writes the language") << "" << 901 << 2;
        QTest::newRow("logged out writes the start-up record") << "" << 100 << 2022;
        QTest::newRow("operator writes the start-up record") << "operator" << 100 << 2;
        QTest::newRow("logged out writes the mail record") << "" << 202 << 2022;
        // Reading: the login dialog's records are open, the mail account's
        // password is not.
        QTest::newRow("logged out reads the mail record") << "-" << 202 << 2022;
        QTest::newRow("operator reads the mail record") << "operator-" << 202 << 2025;
        QTest::newRow("admin reads the mail record") << "admin-" << 202 << 2;
        QTest::newRow("logged out reads the start-up record") << "-" << 100 << 2;
        QTest::newRow("logged out reads the theme") << "-" << 1101 << 2;
    }
    void rightsOnceLeftOpen()
    {
        QFETCH(QString, user);
        QFETCH(int, record);
        // A trailing "-" reads the record instead of writing it.
        const bool read = user.endsWith(QLatin1Char('-'));
        if (read)
            user.chop(1);
        SVC_VERIFY(svc()->SessionLogout());
        if (!user.isEmpty())
            QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        // A null record: a call let through stops at the argument check (2).
        QTEST(read ? svc()->GetSysConfig(record, nullptr) : svc()->SetSysConfig(record, nullptr), "code");
    }

    // The site's shared channel groups are changed only with the right the
    // device tree's groups need; a user's own favourites stay theirs.
    void sharedGroupsNeedTheRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("code");
        QTest::newRow("operator") << "operator" << 2025;
        QTest::newRow("admin") << "admin" << 0;
    }
    void sharedGroupsNeedTheRight()
    {
        QFETCH(QString, user);
        QFETCH(int, code);
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::SetSwitchUserInitializeMs(0);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        const long long entrances = SharedGroup("Entrances");
        const long long perimeter = SharedGroup("Perimeter");
        QVERIFY(entrances > 0 && perimeter > 0);
        std::list<CChannelBean> before;
        QCOMPARE(svc()->OrgGetLogicChnList(entrances, CHN_TYPE_VIDEO, 0, before), 0);
        QVERIFY(!before.empty());
        QSet<long long> channels;
        for (const CChannelBean& chn : before)
            channels.insert(chn.lChnId);

        COrgBean renamed;
        renamed.lOrgId = entrances;
        renamed.strOrgName = "Renamed";
        QCOMPARE(svc()->ModifyOrgInfo(renamed), code);
        QCOMPARE(svc()->AvDelChnsByOrg(entrances, channels), code);
        QCOMPARE(svc()->AvAddChnsByOrg(entrances, channels), code);
        COrgBean added;
        added.nOrgType = 2;
        added.strOrgName = "Added";
        QCOMPARE(svc()->AddOrgInfo(added), code);
        QCOMPARE(svc()->BatchDeleteOrgInfo({perimeter}), code);
        if (code != 0) {
            // Nothing changed.
            COrgBean still;
            QCOMPARE(svc()->OrgGetLogicOrgBean(entrances, still), 0);
            QCOMPARE(still.strOrgName, std::string("Entrances"));
            std::list<CChannelBean> after;
            QCOMPARE(svc()->OrgGetLogicChnList(entrances, CHN_TYPE_VIDEO, 0, after), 0);
            QCOMPARE(after.size(), before.size());
            QCOMPARE(SharedGroup("Perimeter"), perimeter);
            QCOMPARE(SharedGroup("Added"), 0LL);
        }

        // The user's own favourites: a folder made, filled, renamed, emptied
        // and deleted whatever the user's rights.
        long long root = 0;
        QCOMPARE(svc()->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.nOrgType = 3;
        folder.lParentId = root;
        folder.strOrgName = "Mine";
        QCOMPARE(svc()->AddOrgInfo(folder), 0);
        QCOMPARE(svc()->AvAddChnsByOrg(folder.lOrgId, channels), 0);
        folder.strOrgName = "Still mine";
        QCOMPARE(svc()->ModifyOrgInfo(folder), 0);
        QCOMPARE(svc()->AvDelChnsByOrg(folder.lOrgId, channels), 0);
        QCOMPARE(svc()->BatchDeleteOrgInfo({folder.lOrgId}), 0);
    }

    void operatorIsRefusedTalkAndSequenceEditing()
    {
        LogInAs(kCallers[3]);
        QCOMPARE(svc()->SessionQueryUserPermission(USER_PERM_TWO_WAY_AUDIO), 0);
        QCOMPARE(svc()->AvStartIntercom(N_HWND(nullptr)), 2025);
        QCOMPARE(svc()->AvStartIntercom(1LL), 2025);
        CPatrolBean patrol;
        patrol.strName = "Night";
        QCOMPARE(svc()->PatrolAddElement(patrol), 2025);
        // A permission granted to this operator lets the same calls through.
        SimControl::SetPermissionOverride(USER_PERM_EDIT_SEQUENCE, true);
        QVERIFY(svc()->PatrolAddElement(patrol) != 2025);
        SimControl::ClearPermissionOverrides();
    }
};

CORVANE_TEST(TestRights)
#include "tst_rights.moc"
