#include "testenv.h"
#include "testmain.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <climits>
#include <cstring>
#include <functional>

// A caller's number where an enum is taken, as a peer outside the range of
// the enum's values would pass it: the bytes, never a conversion.
template <class E>
E BoundaryRawEnum(int n)
{
    E e;
    std::memcpy(&e, &n, sizeof e);
    return e;
}

class BoundaryObserver : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean*) override {}
};

typedef std::function<int(CServiceManager*)> FacadeCall;
Q_DECLARE_METATYPE(FacadeCall)
Q_DECLARE_METATYPE(std::function<long long()>)

// The boundary as the client sees it before every family is built: an
// operation not simulated yet answers "not supported" and says so in the
// log; a query that answers a value answers its "none" value rather than a
// code.
class TestBoundary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void unbuiltOperationAnswersNotSupported_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<FacadeCall>("call");
        using Call = FacadeCall;
        QTest::newRow("SetImageMarks") << "SetImageMarks" << Call([](CServiceManager* s) {
            return s->SetImageMarks(QStringLiteral("mark.jpg"), QString());
        });
    }
    void unbuiltOperationAnswersNotSupported()
    {
        QFETCH(QString, op);
        QFETCH(FacadeCall, call);
        CServiceManager* svc = CServiceManager::GetInstance();
        QVERIFY(svc);
        QCOMPARE(call(svc), 4);
        const QString marker = QStringLiteral("Not simulated yet [%1]").arg(op);
        QTRY_VERIFY_WITH_TIMEOUT(TestEnv::ReadServiceLog().contains(marker), 5000);
    }

    // A value operation that is refused (here: an analysis subscription of a
    // kind that is no analysis, or of no window) answers the value meaning
    // "none", under which the client offers and does nothing: never a
    // plausible answer, never a code read as a value.
    void refusedValueOperationAnswersNone_data()
    {
        QTest::addColumn<std::function<long long()>>("call");
        QTest::addColumn<long long>("none");
        CServiceManager* s = CServiceManager::GetInstance();
        using Call = std::function<long long()>;
        QTest::newRow("no subscription made")
            << Call([s] { return (long long)s->SmartSubscribe(BoundaryRawEnum<tagSmartSubscribeInfo>(2), 1, reinterpret_cast<N_HWND>(1)); })
            << 0LL;
        QTest::newRow("no subscription change") << Call([s] { return (long long)s->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, 0); }) << 0LL;
    }
    void refusedValueOperationAnswersNone()
    {
        QFETCH(std::function<long long()>, call);
        QTEST(call(), "none");
    }

    // Enum arguments outside their range are refused (or answer "none")
    // without being read as the enum.
    void enumsOutsideTheirRangeAreRefused()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        BoundaryObserver observer;
        for (int group : {-1, int(EVENT_GROUP_COUNT), 1 << 20})
            QCOMPARE(svc->AttachServiceEvent(&observer, BoundaryRawEnum<tagEventGroup>(group)), 2);
        for (int kind : {-1, 2, 1 << 20})
            QCOMPARE(svc->VideoWallManualSwitchPower(TestEnv::SiteWall(2), BoundaryRawEnum<tagScreenSwitchType>(kind)), 2);
        for (int type : {-7, 1 << 20}) {
            QCOMPARE(svc->IsRecoverAlarm(BoundaryRawEnum<tagAlarmType>(type)), 0);
            QCOMPARE(svc->IsDeviceAlarm(BoundaryRawEnum<tagAlarmType>(type), 0), 0);
        }
    }

    void eventRecordIsThirtyTwoBytes() { QCOMPARE(sizeof(CEventBean), size_t(32)); }

    void recordsCopyAndCompare()
    {
        CFaceRecordLogInfo rec;
        rec.lRecordId = 42;
        rec.oFacePic.baData = QByteArray("\xff\xd8 face", 7);
        rec.oFaceInfo.strName = "Zhang";
        rec.oFaceInfo.mapProperty[1] = "v";
        CFaceRecordLogInfo copy = rec;
        QVERIFY(copy == rec);
        copy.oFaceInfo.mapProperty[1] = "w";
        QVERIFY(!(copy == rec));

        CRecordBean a;
        a.lChnId = 0x100000005LL;
        a.nBeginTime = 100;
        a.nEndTime = 200;
        QVERIFY(a.IsInRange(100) && a.IsInRange(200) && !a.IsInRange(201));
        CRecordBean b = a;
        QVERIFY(a == b);
        b.InitRecordBean();
        QVERIFY(!(a == b));
        QVERIFY(b == CRecordBean());

        CPatrolPlanInfo plan;
        plan.lPlanId = 9;
        plan.strName = "night";
        plan.oTimerInfo.listResId = {1, 2};
        plan.Clear();
        QCOMPARE(plan.lPlanId, 9LL);
        QVERIFY(plan.strName.empty() && plan.oTimerInfo.listResId.empty());

        CVideoWallSceneWndBean wnd;
        wnd.nWndId = 3;
        wnd.mapSubWnd[0].lChnId = 77;
        CVideoWallSceneWndBean wnd2 = wnd;
        QVERIFY(wnd2 == wnd);
        wnd2.mapSubWnd[0].oAudioOut.nVolume = 50;
        QVERIFY(wnd2 != wnd);

        CBatchTaskResult item(55, 0);
        QCOMPARE(item.lId, 55LL);
        QCOMPARE(item.nResult, 0);
    }

    void permissionTableIsExported()
    {
        QVERIFY(PERMISSION_CAPABILITY_COUNT > 0);
        QCOMPARE(PERMISSION_CAPABILITY_SET[0], 100);
        QCOMPARE(PERMISSION_CAPABILITY_SET[PERMISSION_CAPABILITY_COUNT - 1], 1503);
        for (int i = 1; i < PERMISSION_CAPABILITY_COUNT; ++i)
            QVERIFY(PERMISSION_CAPABILITY_SET[i - 1] < PERMISSION_CAPABILITY_SET[i]);
        QVERIFY(ALARM_CAPABILITY_COUNT > 0);
    }
};


CORVANE_TEST(TestBoundary)
#include "tst_boundary.moc"
