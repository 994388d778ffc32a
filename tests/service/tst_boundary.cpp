#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <functional>

typedef std::function<int(CServiceManager*)> FacadeCall;
Q_DECLARE_METATYPE(FacadeCall)

// The boundary as the client sees it before every family is built: an
// operation not simulated yet answers "not supported" and says so in the
// log; a query that answers a value answers "no" rather than a code.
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
        QTest::newRow("MyCloudLogout") << "MyCloudLogout" << Call([](CServiceManager* s) { return s->MyCloudLogout(); });
        QTest::newRow("AvStopBroadcast") << "AvStopBroadcast"
                                          << Call([](CServiceManager* s) { return s->AvStopBroadcast(); });
        QTest::newRow("NetKBRemoveCamera") << "NetKBRemoveCamera"
                                            << Call([](CServiceManager* s) { return s->NetKBRemoveCamera(7); });
        QTest::newRow("BehaviorSearchStop") << "BehaviorSearchStop" << Call([](CServiceManager* s) {
            return s->BehaviorSearchStop(ALARM_TYPE_INTRUSION, 1);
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

    void unbuiltValueOperationAnswersNo()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        QVERIFY(svc);
        // "Not held" / "not in use" / nothing: never the code 4 read as a yes.
        QCOMPARE(svc->isFaceLibMonitor(1), false);
        QCOMPARE(svc->isVehicleLibMonitor(1), 0);
        QCOMPARE(svc->IsRecoverAlarm(ALARM_TYPE_MOTION_END), 0);
        QCOMPARE(svc->GetCardVideoWallCount(), 0);
        QCOMPARE(svc->MyCloudGetAlias(1), std::string());
        CChannelBean chn;
        int stream = 1;
        QCOMPARE(svc->GetRealSupportStream(chn, stream), false);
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
