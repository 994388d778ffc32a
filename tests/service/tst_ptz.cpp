/*
 * Reads the stored presets of the simulated site's cameras through PtzGetPresetList and checks
 * their numbers, names and order, and the code for channels that can't be asked. Each test starts
 * on a fresh service from init and logs in itself. Presets turns the returned list into pairs that
 * compare in one step.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/SiteKeys.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

namespace {

// Device numbers of the default site: 1 the first recorder, 3 the PTZ dome.
CHN_ID Video(long long nDevice, int nIndex = 1)
{
    return Svc::SiteKeys::ChannelId(nDevice, 0, nIndex);
}

std::vector<std::pair<long long, std::string>> Presets(CHN_ID lChnId, int* pCode = nullptr)
{
    // Starts with an entry that doesn't belong, so a call that adds to the list or leaves it
    // untouched is noticed: the dome would show nine presets and a refusal one.
    std::list<CResourceBean> list{CResourceBean(99, "stale")};
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(lChnId, list);
    if (pCode)
        *pCode = rc;
    std::vector<std::pair<long long, std::string>> out;
    for (const CResourceBean& p : list)
        out.emplace_back(p.lId, p.strName);
    return out;
}

} // namespace

// Stored presets of the simulated site's PTZ cameras.
class TestPtz : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row too, which is why the "not logged in" row has no session.
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

    void domePresetsInOrderWithUtf8Names()
    {
        QCOMPARE(TestEnv::Login("operator"), 0);
        int rc = -1;
        const auto presets = Presets(Video(3), &rc);
        QCOMPARE(rc, 0);
        const std::vector<std::pair<long long, std::string>> expected{
            // clang-format off
            {1, "Main Entrance"}, {2, "Reception Desk"}, {3, "Lift Lobby"}, {4, "Stairwell"},
            {5, u8"Café Corner"}, {6, "Atrium Overview"}, {7, "Loading Door"}, {8, u8"大堂全景"}};
        // clang-format on
        QVERIFY(presets == expected);

        // The same site again gives the same presets.
        QCOMPARE(TestEnv::FreshService(), 0);
        // The fresh service needs a new login before it can be asked again.
        QCOMPARE(TestEnv::Login("operator"), 0);
        QVERIFY(Presets(Video(3)) == expected);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<qlonglong>("channel");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");

        QTest::newRow("not logged in") << false << qlonglong(Video(3)) << 2022 << 0;
        QTest::newRow("unknown channel") << true << qlonglong(Video(3, 2)) << 2018 << 0;
        QTest::newRow("unknown device") << true << qlonglong(Video(999)) << 2018 << 0;
        QTest::newRow("alarm input of the dome") << true << qlonglong(Svc::SiteKeys::ChannelId(3, 2, 1)) << 2018 << 0;
        // A known camera without PTZ is no error: the call gives 0 and an empty list.
        QTest::newRow("camera without PTZ") << true << qlonglong(Video(1, 2)) << 0 << 0;
    }

    void refusals()
    {
        QFETCH(bool, loggedIn);
        QFETCH(qlonglong, channel);
        if (loggedIn)
            QCOMPARE(TestEnv::Login("admin"), 0);
        int rc = -1;
        const auto presets = Presets(channel, &rc);
        QTEST(rc, "code");
        QTEST(int(presets.size()), "count");
    }
};

CORVANE_TEST(TestPtz)
#include "tst_ptz.moc"
