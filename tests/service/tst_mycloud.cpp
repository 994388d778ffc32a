#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include "core/Store.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// The cloud account of device management: logging in, the account's own and
// shared devices, adding by register code, managing (the site gains and loses
// the device), sharing between accounts and the limits.
class TestMyCloud : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    std::list<CDeviceBean> List(tagDevCloudType eKind)
    {
        std::list<CDeviceBean> list;
        SVC_EXPECT(svc()->DevGetCloudDeviceList(eKind, list));
        return list;
    }
    static QStringList Names(const std::list<CDeviceBean>& list)
    {
        QStringList names;
        for (const CDeviceBean& d : list)
            names << QString::fromStdString(d.strName);
        return names;
    }
    DEV_ID IdOf(tagDevCloudType eKind, const char* szName)
    {
        for (const CDeviceBean& d : List(eKind))
            if (d.strName == szName)
                return d.lDevId;
        return -1;
    }
    int AddByCode(const char* szCode, const char* szName, DEV_ID* pId = nullptr)
    {
        CDeviceBean dev;
        dev.nDevType = 36867;
        dev.strName = szName;
        dev.strRegCode = szCode;
        const int rc = svc()->DevAddElement(dev, -1);
        if (pId)
            *pId = dev.lDevId;
        return rc;
    }
    int Manage(std::list<long long> ids, int nManage) { return svc()->DevUpdateManageState(ids, nManage); }
    CLogBean NewestLog()
    {
        unsigned int count = 0;
        std::list<CLogBean> logs;
        SVC_EXPECT(svc()->LogQueryElement("", count));
        SVC_EXPECT(svc()->LogGetElement(0, 1, logs));
        return logs.empty() ? CLogBean() : logs.front();
    }
    CShareDevInfo Share(const char* szTo, const char* szRights = "Live view", long long nSecondsAhead = 86400)
    {
        CShareDevInfo info;
        info.strShareTo = szTo;
        info.strUserRights = szRights;
        info.nValidUntil = static_cast<int>(QDateTime::currentSecsSinceEpoch() + nSecondsAhead);
        info.strDesc = "night shift";
        return info;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Wrong passwords leave no account; the right one opens the seeded
    // account; a remembered token logs in again, for its account only.
    void loginByPasswordAndToken()
    {
        std::string user;
        QCOMPARE(svc()->MyCloudLogin("demo", "wrong"), 5013);
        QCOMPARE(svc()->MyCloudGetLoginUser(user), 5010);
        QCOMPARE(svc()->MyCloudLogin("nobody", "Cloud#2026"), 5013);
        std::list<CDeviceBean> none;
        QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, none), 5010);

        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(svc()->MyCloudGetLoginUser(user), 0);
        QCOMPARE(user, std::string("demo"));
        QCOMPARE(Names(List(DEV_CLOUD_MINE)), QStringList({"Shop Front", "Shop Recorder", "Garage Camera"}));
        const std::list<CDeviceBean> shared = List(DEV_CLOUD_SHARED);
        QCOMPARE(Names(shared), QStringList({"Partner Gate", "Partner Hall"}));
        QCOMPARE(shared.front().strOwner, std::string("partner"));
        QVERIFY(shared.front().nValidUntil > QDateTime::currentSecsSinceEpoch());
        QVERIFY(List(DEV_CLOUD_MINE_MANAGED).empty());
        // The off-line camera reads off line with the cloud's word for it.
        const CDeviceBean garage = List(DEV_CLOUD_MINE).back();
        QCOMPARE(garage.nCloudOnline, 0);
        QCOMPARE(garage.nStatus, 2005);

        std::string token;
        QCOMPARE(svc()->MyCloudGetLoginToken(token), 0);
        QVERIFY(token.find("Cloud#2026") == std::string::npos);
        QCOMPARE(svc()->MyCloudLogout(), 0);
        QCOMPARE(svc()->MyCloudGetLoginUser(user), 5010);
        QCOMPARE(svc()->MyCloudLogin("partner", token.c_str()), 5013);
        QCOMPARE(svc()->MyCloudLogin("demo", (token + "x").c_str()), 5013);
        QCOMPARE(svc()->MyCloudLogin("demo", token.c_str()), 0);
        QCOMPARE(svc()->MyCloudGetLoginUser(user), 0);
        // A failed login (switching accounts) leaves no account logged in.
        QCOMPARE(svc()->MyCloudLogin("partner", "wrong"), 5013);
        QCOMPARE(svc()->MyCloudGetLoginUser(user), 5010);
    }

    // The cloud account belongs to the service user who opened it: the
    // service's logout ends it, the next user neither sees it nor reads its
    // token, and a token another user replays is refused.
    void cloudSessionBelongsToItsUser()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        std::string token;
        QCOMPARE(svc()->MyCloudGetLoginToken(token), 0);
        QVERIFY(!token.empty());
        QCOMPARE(svc()->SessionLogout(), 0);

        for (const char* user : {"operator", "manager"}) {
            QCOMPARE(TestEnv::Login(user), 0);
            std::string name;
            QCOMPARE(svc()->MyCloudGetLoginUser(name), 5010);
            std::list<CDeviceBean> devices;
            QCOMPARE(svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, devices), 5010);
            QVERIFY(devices.empty());
            std::string read = "unchanged";
            QVERIFY(svc()->MyCloudGetLoginToken(read) != 0);
            QVERIFY(read.empty());
            QCOMPARE(svc()->SessionLogout(), 0);
        }
        QCOMPARE(TestEnv::Login("manager"), 0);
        QCOMPARE(svc()->MyCloudLogin("demo", token.c_str()), 5013);
        std::string name;
        QCOMPARE(svc()->MyCloudGetLoginUser(name), 5010);
        // The manager's own login with the password gives the manager's token.
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(svc()->SessionLogout(), 0);

        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->MyCloudLogin("demo", token.c_str()), 0);
        QCOMPARE(svc()->MyCloudGetLoginUser(name), 0);
        QCOMPARE(name, std::string("demo"));
    }

    // A device added by its register code joins the account; managed, it is
    // a device of the site whose channels play; released, it leaves the site.
    void addManagePlayAndRelease()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DEV_ID id = -1;
        QCOMPARE(AddByCode("XX-NONE", "Nothing"), 2036);
        QCOMPARE(AddByCode("CV8B30E1A2", "Taken"), 2037); // partner's
        QCOMPARE(AddByCode("cv9c44d7q6", "Warehouse", &id), 0);
        QVERIFY(id > 0);
        QCOMPARE(AddByCode("CV9C44D7Q6", "Again"), 2037);
        QVERIFY(Names(List(DEV_CLOUD_MINE)).contains("Warehouse"));

        Recorder events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_DEVICE), 0);
        QCOMPARE(Manage({id}, 1), 0);
        Recorder::Event added{};
        QVERIFY(events.Wait(34, &added, 0));
        QCOMPARE(added.p1, static_cast<long long>(id));
        QCOMPARE(added.p3, 36869LL);
        QCOMPARE(Names(List(DEV_CLOUD_MINE_MANAGED)), QStringList({"Warehouse"}));
        QCOMPARE(List(DEV_CLOUD_MINE_MANAGED).front().nManaged, 1);

        CDeviceBean site;
        QCOMPARE(svc()->DevGetElement(id, site), 0);
        QCOMPARE(site.strName, std::string("Warehouse"));
        std::list<CDeviceBean> inOrg;
        QCOMPARE(svc()->OrgGetDevList(site.lOrgId, inOrg), 0);
        QVERIFY(std::any_of(inOrg.begin(), inOrg.end(), [&](const CDeviceBean& d) { return d.lDevId == id; }));
        std::list<CChannelBean> channels;
        QCOMPARE(svc()->DevGetChannelList(id, CHN_TYPE_VIDEO, 0, channels), 0);
        QCOMPARE(channels.size(), size_t(4));

        QWidget window;
        window.resize(320, 180);
        window.show();
        Recorder play;
        QCOMPARE(svc()->AttachVideoPlayEvent(&play, Handle(window)), 0);
        QCOMPARE(svc()->AvPlayLive(channels.front().lChnId, Handle(window), 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(play.Wait(64, nullptr, 2));
        QCOMPARE(svc()->AvStopPlay(Handle(window)), 0);
        QCOMPARE(svc()->DetachVideoPlayEvent(Handle(window)), 0);

        // Released: gone from the site, still the account's.
        events.Clear();
        QCOMPARE(Manage({id}, 0), 0);
        QVERIFY(events.Wait(34, nullptr, 1));
        QCOMPARE(svc()->DevGetElement(id, site), 8);
        QVERIFY(List(DEV_CLOUD_MINE_MANAGED).empty());
        QVERIFY(Names(List(DEV_CLOUD_MINE)).contains("Warehouse"));
        QCOMPARE(svc()->DetachServiceEvent(&events, EVENT_GROUP_DEVICE), 0);

        // Devices out of the account's reach are refused, and nothing changes.
        QCOMPARE(Manage({id, 999999}, 1), 8);
        QCOMPARE(svc()->DevGetElement(id, site), 8);
    }

    // The site's cloud devices are reached through the account: logging it
    // out (or another account taking its place) takes them off line, and a
    // live window of one waits; the account's next login brings them back
    // and the window plays again. They stay the site's devices throughout.
    void logoutCutsWhatTheAccountReaches()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        const DEV_ID own = IdOf(DEV_CLOUD_MINE, "Shop Front");
        const DEV_ID shared = IdOf(DEV_CLOUD_SHARED, "Partner Gate");
        const DEV_ID recorder = IdOf(DEV_CLOUD_MINE, "Shop Recorder");
        const DEV_ID offline = IdOf(DEV_CLOUD_MINE, "Garage Camera");
        QCOMPARE(Manage({own, recorder, offline}, 1), 0);
        QCOMPARE(Manage({shared}, 1), 0);
        std::list<CChannelBean> channels;
        QCOMPARE(svc()->DevGetChannelList(own, CHN_TYPE_VIDEO, 0, channels), 0);
        QVERIFY(!channels.empty());

        QWidget window;
        window.resize(320, 180);
        window.show();
        Recorder play;
        QCOMPARE(svc()->AttachVideoPlayEvent(&play, Handle(window)), 0);
        QCOMPARE(svc()->AvPlayLive(channels.front().lChnId, Handle(window), 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(play.Wait(64, nullptr, 2));
        auto status = [&](DEV_ID id) {
            CDeviceBean dev;
            return svc()->DevGetElement(id, dev) == 0 ? dev.nStatus : -1;
        };
        QCOMPARE(status(own), 0);
        QCOMPARE(status(offline), 2005);

        play.Clear();
        QCOMPARE(svc()->MyCloudLogout(), 0);
        QVERIFY(play.Wait(65, nullptr, 2019));
        QCOMPARE(status(own), 5010);
        QCOMPARE(status(shared), 5010);
        QCOMPARE(status(offline), 2005);

        play.Clear();
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QVERIFY(play.Wait(64, nullptr, 2));
        QCOMPARE(status(own), 0);
        QCOMPARE(status(shared), 0);
        QCOMPARE(status(offline), 2005);

        // Another account in its place reaches what it owns or was shared
        // ("Shop Front" is shared with partner), and nothing else.
        QCOMPARE(svc()->MyCloudLogin("partner", "Partner#2026"), 0);
        QCOMPARE(status(recorder), 5010);
        QCOMPARE(status(own), 0);
        QCOMPARE(status(shared), 0);
        QCOMPARE(svc()->AvStopPlay(Handle(window)), 0);
        QCOMPARE(svc()->DetachVideoPlayEvent(Handle(window)), 0);
    }

    // Deleting an own device returns it to the cloud's pool (it may be added
    // again by its code) and takes it out of the site.
    void deleteOwnDevice()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        const DEV_ID front = IdOf(DEV_CLOUD_MINE, "Shop Front");
        QCOMPARE(Manage({front}, 1), 0);
        std::list<long long> ids{front};
        QCOMPARE(svc()->DevDelElements(ids), 0);
        CDeviceBean site;
        QCOMPARE(svc()->DevGetElement(front, site), 8);
        QVERIFY(!Names(List(DEV_CLOUD_MINE)).contains("Shop Front"));
        std::list<CShareDevInfo> shares;
        QCOMPARE(svc()->MyCloudGetShareList(shares), 0);
        QVERIFY(shares.empty()); // its sharing with partner ended with it
        QCOMPARE(AddByCode("CV7A21F3K9", "Shop Front again"), 0);
    }

    // Sharing to another account shows the device in that account's shared
    // list; giving it up or cancelling it ends it.
    void shareToAnotherAccount_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<int>("code");
        QTest::newRow("another account") << "lab"
                                         << "Live view" << 86400 << 0;
        QTest::newRow("oneself") << "demo"
                                 << "Live view" << 86400 << 2051;
        QTest::newRow("unknown account") << "nobody"
                                         << "Live view" << 86400 << 5012;
        QTest::newRow("rights not offered") << "lab"
                                            << "Everything" << 86400 << 2;
        QTest::newRow("already ended") << "lab"
                                       << "Live view" << -60 << 2;
    }
    void shareToAnotherAccount()
    {
        QFETCH(QString, to);
        QFETCH(QString, rights);
        QFETCH(int, ahead);
        QFETCH(int, code);
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        const DEV_ID recorder = IdOf(DEV_CLOUD_MINE, "Shop Recorder");
        const std::string rightsText = rights.toStdString();
        QCOMPARE(svc()->MyCloudShareDevice(recorder, Share(to.toUtf8().constData(), rightsText.c_str(), ahead)), code);
        // Done or refused, the log names what was shared with whom.
        const CLogBean log = NewestLog();
        QCOMPARE(log.nResult, code);
        QCOMPARE(QString::fromStdString(log.strParam1), QStringLiteral("share a cloud device: Shop Recorder -> ") + to);
        QCOMPARE(log.strDevName, std::string("Shop Recorder"));
        std::list<CShareDevInfo> shares;
        QCOMPARE(svc()->MyCloudGetShareList(shares), 0);
        QCOMPARE(int(shares.size()), code == 0 ? 2 : 1); // the seeded sharing of Shop Front
        if (code != 0)
            return;
        QCOMPARE(shares.back().strShareTo, std::string("lab"));
        QCOMPARE(shares.back().strDevName, std::string("Shop Recorder"));
        QCOMPARE(shares.back().strDesc, std::string("night shift"));

        // The other account sees it, manages it, and gives it up: its site
        // stops managing what it can no longer reach.
        QCOMPARE(svc()->MyCloudLogin("lab", "Lab#2026"), 0);
        QCOMPARE(Names(List(DEV_CLOUD_SHARED)), QStringList({"Shop Recorder"}));
        QCOMPARE(List(DEV_CLOUD_SHARED).front().strOwner, std::string("demo"));
        QCOMPARE(svc()->MyCloudShareDevice(recorder, Share("partner")), 2025); // not its own to share
        QCOMPARE(Manage({recorder}, 1), 0);
        QCOMPARE(Names(List(DEV_CLOUD_SHARED_MANAGED)), QStringList({"Shop Recorder"}));
        QCOMPARE(svc()->MyCloudUnShareDevice(recorder), 0);
        QVERIFY(List(DEV_CLOUD_SHARED).empty());
        CDeviceBean site;
        QCOMPARE(svc()->DevGetElement(recorder, site), 8);
        QCOMPARE(svc()->MyCloudUnShareDevice(recorder), 8);

        // The owner cancels a sharing from its records.
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(svc()->MyCloudShareDevice(recorder, Share("lab")), 0);
        QCOMPARE(svc()->MyCloudGetShareList(shares), 0);
        QCOMPARE(svc()->MyCloudUnShareDevice(shares.back()), 0);
        QCOMPARE(svc()->MyCloudGetShareList(shares), 0);
        QCOMPARE(int(shares.size()), 1);
        QCOMPARE(svc()->MyCloudLogin("lab", "Lab#2026"), 0);
        QVERIFY(List(DEV_CLOUD_SHARED).empty());
    }

    // A local name for any device the account reaches; the cloud name
    // changes only for the owner, and a managed device is renamed in the site.
    void renameLocallyAndInTheCloud()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        const DEV_ID gate = IdOf(DEV_CLOUD_SHARED, "Partner Gate");
        const DEV_ID front = IdOf(DEV_CLOUD_MINE, "Shop Front");
        QCOMPARE(svc()->MyCloudGetAlias(front), std::string("Shop Front"));
        QCOMPARE(Manage({gate}, 1), 0);
        QCOMPARE(svc()->MyCloudRenameDevice(gate, "Our gate", 1), 0);
        QCOMPARE(svc()->MyCloudGetAlias(gate), std::string("Our gate"));
        QCOMPARE(IdOf(DEV_CLOUD_SHARED, "Partner Gate"), gate);
        CDeviceBean site;
        QCOMPARE(svc()->DevGetElement(gate, site), 0);
        QCOMPARE(site.strName, std::string("Our gate"));
        QCOMPARE(svc()->MyCloudRenameDevice(front, "Front", 0), 0);
        QCOMPARE(IdOf(DEV_CLOUD_MINE, "Shop Front"), front);
        QCOMPARE(svc()->MyCloudRenameDevice(front, "Front", 1), 0);
        QCOMPARE(IdOf(DEV_CLOUD_MINE, "Front"), front);
        QCOMPARE(svc()->MyCloudRenameDevice(front, "", 1), 2);
        QCOMPARE(svc()->MyCloudRenameDevice(IdOf(DEV_CLOUD_MINE, "Garage Camera") + 1000, "X", 0), 8);
    }

    // A local name is a name like any other: what would break a line, a
    // table or the order of the text is refused, and nothing changes.
    void localNamesAreChecked_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("line feed") << QByteArray("Shop\nFront") << 2;
        QTest::newRow("escape") << QByteArray("Shop\x1B[31m") << 2;
        QTest::newRow("nul") << QByteArray("Shop\0Front", 10) << 2;
        QTest::newRow("invalid UTF-8") << QByteArray("Shop\xC3\x28") << 2;
        QTest::newRow("right-to-left override") << QByteArray("Shop\xE2\x80\xAE"
                                                              "tnorF")
                                                << 2;
        QTest::newRow("blank") << QByteArray("  \xE3\x80\x80 ") << 2;
        QTest::newRow("too long") << QByteArray(64, 'x') << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("markup kept as text") << QByteArray("<b>Front</b>") << 0;
    }
    void localNamesAreChecked()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, code);
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        const DEV_ID front = IdOf(DEV_CLOUD_MINE, "Shop Front");
        QCOMPARE(svc()->MyCloudRenameDevice(front, name.toStdString(), 1), code);
        QCOMPARE(svc()->MyCloudGetAlias(front), code == 0 ? name.toStdString() : std::string("Shop Front"));
        CDeviceBean dev;
        dev.nDevType = DEVICE_TYPE_CLOUD_FIRST;
        dev.strName = name.toStdString();
        dev.strRegCode = "NO-SUCH-CODE";
        // Checked before the code is looked up.
        QCOMPARE(svc()->DevAddElement(dev), code == 0 ? int(SVC_ERR_REGISTER_CODE_NOT_FOUND) : code);
    }

    // The site manages at most 64 cloud devices, each counted once; an
    // account owns at most 1,024.
    void limits()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(SimControl::AddCloudDevices("demo", "LIM", 62), 62);
        std::list<long long> all;
        for (const CDeviceBean& d : List(DEV_CLOUD_MINE))
            all.push_back(d.lDevId);
        QCOMPARE(all.size(), size_t(65));
        std::list<long long> first64(all.begin(), std::next(all.begin(), 64));
        QCOMPARE(Manage(first64, 1), 0);
        QCOMPARE(Manage(first64, 1), 0); // already managed: counted once
        QCOMPARE(Manage({all.back()}, 1), 19);
        QCOMPARE(List(DEV_CLOUD_MINE_MANAGED).size(), size_t(64));
        CDeviceBean site;
        QCOMPARE(svc()->DevGetElement(all.back(), site), 8);

        QCOMPARE(SimControl::AddCloudDevices("demo", "OWN", 1024 - 65), 1024 - 65);
        QCOMPARE(AddByCode("CV9C44D7P5", "One too many"), 19);
        QCOMPARE(SimControl::AddCloudDevices("", "POOL", 1), 1);
        std::list<long long> one{all.front()};
        QCOMPARE(svc()->DevDelElements(one), 0);
        QCOMPARE(AddByCode("POOL1", "Fits again"), 0);
    }

    // A failed read is an error, never an empty list.
    void failedReadIsNotEmpty()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        Svc::Store::FailReads("mycloud_devices");
        std::list<CDeviceBean> a, b, c, d;
        QCOMPARE(svc()->DevGetCloudDeviceList(a, b, c, d), 1001);
        Svc::Store::FailReads(std::string());
        QCOMPARE(svc()->DevGetCloudDeviceList(a, b, c, d), 0);
        QCOMPARE(a.size(), size_t(3));
        QCOMPARE(b.size(), size_t(2));
    }

    // The cloud's pages are not opened by this build, and it says so.
    void webPagesOpenNothing()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(svc()->MyCloudGotoWebUrl(0), 4);
        QCOMPARE(svc()->MyCloudGotoWebUrl(7), 2);
        const DEV_ID front = IdOf(DEV_CLOUD_MINE, "Shop Front");
        QCOMPARE(Manage({front}, 1), 0);
        QCOMPARE(svc()->DevGotoRemoteConfig(front, 0), 4);
        QVERIFY(TestEnv::ReadServiceLog().contains("https://cloud.corvane.invalid/devices/"));
    }
};

CORVANE_TEST(TestMyCloud)
#include "tst_mycloud.moc"
