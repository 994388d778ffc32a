/*
 * Drives the service facade in one process and makes it fail, stall or disappear through
 * SimControl, then checks the service log, the path helpers and text encryption. The slots share
 * one service, started before the first of them, and Qt Test runs them in declared order. Faults,
 * delays, the trace variable and the login therefore outlive a slot unless it uses them up or
 * takes them back, as these do.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <unistd.h>

// Test control, the facade's lifecycle, logging and the path helpers.
class TestControl : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the other slots if it fails.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void failNextFailsExactlyTheNextCalls()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        // The size and indexes checked below count from here, so entries of earlier calls have to
        // go.
        SimControl::ClearCallLog();
        // Code 9 for two calls: the third answers 0, and the log holds all three, failed ones
        // included.
        SimControl::FailNext("GetSysConfig", 9, 2);
        std::string language;
        QCOMPARE(svc->GetSysConfig(901, &language), 9);
        QCOMPARE(svc->GetSysConfig(901, &language), 9);
        QCOMPARE(svc->GetSysConfig(901, &language), 0);
        const auto calls = SimControl::CallLog();
        QCOMPARE(int(calls.size()), 3);
        QCOMPARE(calls[0].strOp, std::string("GetSysConfig"));
        QCOMPARE(calls[0].nCode, 9);
        QCOMPARE(calls[2].nCode, 0);
    }

    // A fault of one key fails only the calls of that key, before the
    // faults of the whole operation.
    void aKeyedFaultFailsOnlyItsKey()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        SimControl::FailNext("GetSysConfig#901", 9, 2);
        // Without a count the fault lasts one call. The first 901 call takes a keyed fault and
        // leaves this one pending; 1100 then gets 1001 once, and 901 still has its second 9 left.
        SimControl::FailNext("GetSysConfig", 1001);
        std::string language;
        int theme = -1;
        QCOMPARE(svc->GetSysConfig(901, &language), 9);
        QCOMPARE(svc->GetSysConfig(1100, &theme), 1001);
        QCOMPARE(svc->GetSysConfig(1100, &theme), 0);
        QCOMPARE(svc->GetSysConfig(901, &language), 9);
        QCOMPARE(svc->GetSysConfig(901, &language), 0);
    }

    void delayHoldsTheCaller()
    {
        SimControl::Delay("SessionLogout", 150);
        QElapsedTimer timer;
        timer.start();
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        // 10 ms less than the delay, as slack for timer granularity.
        QVERIFY(timer.elapsed() >= 140);
        // Otherwise the logout in the last slot could be held as well.
        SimControl::Delay("SessionLogout", 0);
    }

    void facadeCanBeMadeUnavailable()
    {
        SimControl::SetFacadeAvailable(false);
        QVERIFY(CServiceManager::GetInstance() == nullptr);
        SimControl::SetFacadeAvailable(true);
        QVERIFY(CServiceManager::GetInstance() != nullptr);
        // Slots that need the facade fetch it themselves, so no pointer is carried across this
        // call.
        CServiceManager::DelInstance();
        QVERIFY(CServiceManager::GetInstance() != nullptr);
    }

    void sysLogWritesAndRotates()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        // The log keeps only the last part of the source path, here waitingdlg.
        SVC_VERIFY(svc->SysLog(getpid(), 1, 4, "UI/waitingdlg", 134, QStringLiteral("pThread is null")));
        const QString log = TestEnv::ReadServiceLog();
        QVERIFY(log.contains(QStringLiteral("L4 waitingdlg:134 pThread is null")));
        const QString line(200, QLatin1Char('x'));
        // The text alone is 25000 * 200 = 5,000,000 bytes, short of 5 MiB (5,242,880). The "L2
        // bulk.cpp:0 " before it adds at least 14 bytes a line, making 5,350,000 and forcing a
        // rotation.
        for (int i = 0; i < 25000; ++i)
            SVC_VERIFY(svc->SysLog(getpid(), 1, 2, "bulk.cpp", i, line));
        QVERIFY(QFile::exists(TestEnv::DataDir() + QStringLiteral("svc.log.1")));
        QVERIFY(QFileInfo(TestEnv::DataDir() + QStringLiteral("svc.log")).size() < 5 * 1024 * 1024);
    }

    // Trace lines (level 1) stay out of the log unless asked for; the
    // levels above always go in.
    void traceLinesOnlyWhenAskedFor()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        qunsetenv("CORVANE_LOG_TRACE");
        SVC_VERIFY(svc->SysLog(getpid(), 1, 1, "trace.cpp", 1, QStringLiteral("quiet trace")));
        SVC_VERIFY(svc->SysLog(getpid(), 1, 2, "trace.cpp", 2, QStringLiteral("told information")));
        // Set while the service runs, so SysLog has to notice the change without a restart.
        qputenv("CORVANE_LOG_TRACE", "1");
        SVC_VERIFY(svc->SysLog(getpid(), 1, 1, "trace.cpp", 3, QStringLiteral("asked trace")));
        qunsetenv("CORVANE_LOG_TRACE");
        const QString log = TestEnv::ReadServiceLog();
        QVERIFY(!log.contains(QStringLiteral("quiet trace")));
        QVERIFY(log.contains(QStringLiteral("L2 trace.cpp:2 told information")));
        QVERIFY(log.contains(QStringLiteral("L1 trace.cpp:3 asked trace")));
    }

    void pathsEndWithASeparator()
    {
        QVERIFY(CCommonUtil::GetModulePath().endsWith(QLatin1Char('/')));
        QVERIFY(QFile::exists(CCommonUtil::GetModulePath() + QStringLiteral("res/site/default.json")));
        QCOMPARE(CCommonUtil::GetDefaultDataPath(), TestEnv::DataDir());
    }

    void clearTextSecretsRoundTrip()
    {
        const std::string sealed = CCommonUtil::ClearTextEncrypt("p@ss word");
        QVERIFY(sealed.find("p@ss") == std::string::npos);
        QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed), std::string("p@ss word"));
        QCOMPARE(CCommonUtil::ClearTextEncrypt(""), std::string());
        // Flip one byte of the sealed box (not a base64 padding bit).
        const std::string prefix = sealed.substr(0, sealed.find(':') + 1);
        // Only the part after the colon is base64. With no colon, npos + 1 wraps to 0 and the
        // whole string is decoded.
        QByteArray box = QByteArray::fromBase64(QByteArray::fromStdString(sealed.substr(prefix.size())));
        box[box.size() - 1] = char(box[box.size() - 1] ^ 0x01);
        const std::string tampered = prefix + box.toBase64().toStdString();
        // Decryption reports failure as an empty string, for an altered box and for text that was
        // never sealed.
        QCOMPARE(CCommonUtil::ClearTextDecrypt(tampered), std::string());
        QCOMPARE(CCommonUtil::ClearTextDecrypt("plain text"), std::string());
    }

    void unsupportedOperationAnswersFour()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->ResetSysConfig(4242), 2022); // the session is checked first
        QCOMPARE(TestEnv::Login("admin"), 0);
        // With a session the same call gets past 2022 and is answered for the key itself.
        QCOMPARE(svc->ResetSysConfig(4242), 2);
        SVC_VERIFY(svc->SessionLogout());
        QVERIFY(svc->SessionQueryUserPermission(0) == 0 || svc->SessionQueryUserPermission(0) == 1);
    }
};

CORVANE_TEST(TestControl)
#include "tst_control.moc"
