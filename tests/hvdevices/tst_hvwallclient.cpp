#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "hvdevices/hvsysconfigdlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

CServiceManager* wallSvc()
{
    return CServiceManager::GetInstance();
}

void StoreStream(int nStream)
{
    CVideoParam video;
    QCOMPARE(wallSvc()->GetSysConfig(SYS_CFG_VIDEO, &video), 0);
    video.nDefaultStream = nStream;
    QCOMPARE(wallSvc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
}

int StoredStream()
{
    CVideoParam video;
    if (const int rc = wallSvc()->GetSysConfig(SYS_CFG_VIDEO, &video); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
    return video.nDefaultStream;
}

} // namespace

// The wall client's settings: automatic logins, the window kept on top and
// the default stream, read from records 100, 1000 and 0 and written in that
// order; the operating system's password never shown back.
class TestHvWallClient : public QObject
{
    Q_OBJECT
    QStringList m_pops;
    QWidget m_host;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.clear();
    }
    void cleanup() { SimControl::ClearFaults(); }

    void streamOpensAsStoredAndIsWrittenBack_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("adapt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("adapt to the layout") << 255 << true << "Main";
        QTest::newRow("third") << 2 << false << "Third";
        QTest::newRow("sub") << 1 << false << "Sub";
    }
    void streamOpensAsStoredAndIsWrittenBack()
    {
        QFETCH(int, stored);
        QFETCH(bool, adapt);
        QFETCH(QString, shown);
        StoreStream(stored);
        HVSysConfigDlg dlg(&m_host);
        QCOMPARE(dlg.AdaptStream()->isChecked(), adapt);
        QCOMPARE(dlg.DefaultStream()->isChecked(), !adapt);
        QCOMPARE(dlg.StreamList()->isEnabled(), !adapt);
        QCOMPARE(dlg.StreamList()->currentText(), shown);
        QVERIFY(dlg.SaveConfig());
        QCOMPARE(StoredStream(), stored);
        dlg.DefaultStream()->click();
        QVERIFY(dlg.StreamList()->isEnabled());
        dlg.StreamList()->setCurrentIndex(0);
        QVERIFY(dlg.SaveConfig());
        QCOMPARE(StoredStream(), 0);
    }

    // The operating system's login: a password is needed once, then an
    // empty field keeps it; the stored one is never shown.
    void osLoginPasswordIsNeverShownBack()
    {
        {
            HVSysConfigDlg dlg(&m_host);
            dlg.AutoLoginWindows()->SetChecked(true);
            dlg.UserEdit()->setText(QStringLiteral("kiosk"));
            QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
            QTRY_COMPARE(m_pops, QStringList({"Please enter the password.", "Save config failed."}));
            CStartupParam unchanged;
            QCOMPARE(SimControl::ReadStartupRecord(unchanged), 0);
            QCOMPARE(unchanged.nOsAutoLogin, 0);
            dlg.PasswordEdit()->setText(QStringLiteral("Os-Pass-1"));
            dlg.WindowOnTop()->SetChecked(true);
            QVERIFY(dlg.SaveConfig());
        }
        CStartupParam stored;
        QCOMPARE(SimControl::ReadStartupRecord(stored), 0);
        QCOMPARE(stored.strOsUser, std::string("kiosk"));
        QCOMPARE(stored.strOsPassword, std::string("Os-Pass-1"));
        CWallParam wall;
        QCOMPARE(wallSvc()->GetSysConfig(SYS_CFG_WALL, &wall), 0);
        QCOMPARE(wall.nWndOnTop, 1);

        HVSysConfigDlg again(&m_host);
        QVERIFY(again.AutoLoginWindows()->IsChecked());
        QCOMPARE(again.UserEdit()->text(), QStringLiteral("kiosk"));
        QVERIFY(again.PasswordEdit()->text().isEmpty());
        QVERIFY(!again.PasswordEdit()->placeholderText().isEmpty());
        QVERIFY(again.SaveConfig());
        QCOMPARE(SimControl::ReadStartupRecord(stored), 0);
        QCOMPARE(stored.strOsPassword, std::string("Os-Pass-1"));
        // Off: the edits are left alone and what is stored stays.
        again.AutoLoginWindows()->SetChecked(false);
        again.UserEdit()->clear();
        QVERIFY(again.SaveConfig());
        QCOMPARE(SimControl::ReadStartupRecord(stored), 0);
        QCOMPARE(stored.nOsAutoLogin, 0);
        QCOMPARE(stored.strOsUser, std::string("kiosk"));
    }

    // Records that could not be read are not written over with defaults:
    // OK is off, a save writes nothing, and the reason is shown.
    void unreadRecordsAreNotWrittenOver()
    {
        StoreStream(1);
        CWallParam wall;
        QCOMPARE(wallSvc()->GetSysConfig(SYS_CFG_WALL, &wall), 0);
        wall.nWndOnTop = 1;
        QCOMPARE(wallSvc()->SetSysConfig(SYS_CFG_WALL, &wall), 0);
        SimControl::FailNext("GetSysConfig", SVC_ERR_SERVER_BUSY);
        HVSysConfigDlg dlg(&m_host);
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
        dlg.AutoLoginClient()->SetChecked(true);
        SimControl::ClearCallLog();
        QVERIFY(!dlg.SaveConfig());
        for (const auto& call : SimControl::CallLog())
            QVERIFY(call.strOp != "SetSysConfig");
        QCOMPARE(StoredStream(), 1);
        QCOMPARE(wallSvc()->GetSysConfig(SYS_CFG_WALL, &wall), 0);
        QCOMPARE(wall.nWndOnTop, 1);
        QTRY_COMPARE(m_pops, QStringList{"Server busy."});
    }

    void failedFirstWriteStopsTheOthers()
    {
        StoreStream(1);
        HVSysConfigDlg dlg(&m_host);
        dlg.WindowOnTop()->SetChecked(true);
        dlg.AdaptStream()->click();
        SimControl::FailNext("SetSysConfig", SVC_ERR_DB_OPERATION_FAILED);
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QTRY_COMPARE(m_pops, QStringList{"Save config failed."});
        QVERIFY(dlg.result() != QDialog::Accepted);
        CWallParam wall;
        QCOMPARE(wallSvc()->GetSysConfig(SYS_CFG_WALL, &wall), 0);
        QCOMPARE(wall.nWndOnTop, 0);
        QCOMPARE(StoredStream(), 1);
    }
};

CORVANE_TEST(TestHvWallClient)
#include "tst_hvwallclient.moc"
