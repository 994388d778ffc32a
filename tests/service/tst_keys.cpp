#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "StartupReport.h"
#include "SimControl.h"
#include "core/Crypto.h"
#include "core/Store.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

// The key of the stored secrets: made once, checked against the store at
// every start, and never replaced behind the user's back; sealing without it
// fails instead of storing an empty secret.
class TestKeys : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    static QString KeyFile() { return TestEnv::DataDir() + QStringLiteral("key.bin"); }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A device password sealed with the current key, so the store has secrets.
    void StoreASecret()
    {
        CStartupParam startup;
        startup.nSavePassword = 1;
        startup.strUser = "admin";
        startup.strPassword = "kept-secret";
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
    }

private slots:
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }
    // A fresh site keeps the key file; a spoilt one goes with the case.
    void cleanup()
    {
        QFile::remove(KeyFile());
        Svc::Crypto::ResetKey();
    }

    void keyIsMadeOnceWithOwnerOnlyAccess()
    {
        const QByteArray key = Read(KeyFile());
        QCOMPARE(key.size(), 32);
        QCOMPARE(QFile::permissions(KeyFile()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(Read(KeyFile()), key);
    }

    // A key that cannot be used stops the start with the key named, and is
    // never replaced: the secrets sealed with it would be lost.
    void unusableKeyStopsTheStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong size") << QByteArray(31, 'k') << false << "damaged";
        QTest::newRow("empty") << QByteArray() << false << "damaged";
        QTest::newRow("deleted") << QByteArray() << true << "missing";
        QTest::newRow("another store's key") << QByteArray(32, 'k') << false << "another store";
    }
    void unusableKeyStopsTheStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, remove);
        QFETCH(QString, reason);
        StoreASecret();
        SVC_VERIFY(svc()->CleanupService());
        Svc::Crypto::ResetKey();
        if (remove)
            QVERIFY(QFile::remove(KeyFile()));
        else
            Write(KeyFile(), content);

        QCOMPARE(svc()->StartupService(), 6);
        CStartupReport report = CStartupReport::Get();
        QCOMPARE(report.nStage, int(STARTUP_STAGE_KEY));
        QCOMPARE(QString::fromStdString(report.strPath), KeyFile());
        QVERIFY2(QString::fromStdString(report.strDetail).contains(reason), report.strDetail.c_str());
        // Left as it was: no new key behind the user's back.
        QCOMPARE(QFile::exists(KeyFile()), !remove);
        if (!remove)
            QCOMPARE(Read(KeyFile()), content);
    }

    void sealingWithoutAKeyFailsAndStoresNothing()
    {
        StoreASecret();
        Svc::Crypto::ResetKey();
        QVERIFY(QFile::remove(KeyFile()));

        CStartupParam changed;
        changed.nSavePassword = 1;
        changed.strUser = "operator";
        changed.strPassword = "new-secret";
        QCOMPARE(SimControl::StoreStartupRecord(changed), 6);
        CStartupParam stored;
        SimControl::ReadStartupRecord(stored);
        QCOMPARE(stored.strUser, std::string("admin"));
        QCOMPARE(TestEnv::Login("admin"), 0);
        CDeviceBean dev;
        dev.strAddress = "10.9.8.7";
        dev.nPort = 80;
        dev.strUser = "admin";
        dev.strPassword = "device-secret";
        QCOMPARE(svc()->DevAddElement(dev, -1), 6);
        QCOMPARE(svc()->DevCheckExist(dev), 0); // not added
        QVERIFY(CCommonUtil::ClearTextEncrypt("x").empty());
        // An empty secret needs no key.
        changed.strPassword.clear();
        changed.nSavePassword = 0;
        QCOMPARE(SimControl::StoreStartupRecord(changed), 0);
    }
};

CORVANE_TEST(TestKeys)
#include "tst_keys.moc"
