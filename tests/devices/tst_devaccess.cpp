#include "devtestsupport.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "devices/devaccess.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodemanageeditdlg.h"
#include "devices/devencodethreads.h"
#include "devices/devlogin.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace DevTest;

namespace {

int AccessCount()
{
    return DeviceCount(DEVICE_TYPE_ACCESS);
}

CDeviceBean AccessDevice(const QString& address)
{
    CDeviceBean dev;
    dev.strAddress = address.toStdString();
    dev.strName = ("Door " + address).toStdString();
    dev.strUser = "admin";
    dev.nDevType = DEVICE_TYPE_ACCESS;
    dev.nPort = 80;
    return dev;
}

void FillAccessTo(int nCount)
{
    FillTo(DEVICE_TYPE_ACCESS, nCount, [](int i) { return AccessDevice(QStringLiteral("10.4.0.%1").arg(i + 1)); });
}

} // namespace

// Device management's access-control devices: the list within its limit of
// 32, its operations, and the question about a device other clients hold.
class TestDevAccess : public PageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { CatchPops(); }
    void cleanupTestCase() { ReleasePops(); }
    void init() { QVERIFY(StartFresh()); }
    void cleanup() { ClearTestState(); }

    void aListThatCannotBeReadSaysWhy()
    {
        FillAccessTo(2);
        SimControl::FailNext("DevGetDeviceList", SVC_ERR_DB_OPERATION_FAILED);
        DevAccess page;
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QVERIFY(page.Devices().isEmpty());
        // Read again once the service answers.
        page.slotRefreshAllDelay();
        QCOMPARE(page.Devices().size(), 2);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(2)"));
    }

    void theListHoldsAtMost32Devices()
    {
        FillAccessTo(31);
        DevAccess page;
        QCOMPARE(page.Devices().size(), 31);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(31)"));
        bool opened = false;
        AnswerModal<DevEncodeInfo>([&opened](DevEncodeInfo* dlg) {
            opened = true;
            dlg->reject();
        });
        page.slotAddAccessDev();
        QVERIFY(opened);

        // Found devices: the room left is said, nothing is added past it.
        QList<CDeviceBean> found{AccessDevice(QStringLiteral("192.168.50.20")), AccessDevice(QStringLiteral("192.168.50.21"))};
        page.slotAddToGroup(-1, found);
        QTRY_VERIFY(Popped(QStringLiteral("Up to 32 devices are allowed and 1 more can be added. Please set the IP segment again.")));
        QCOMPARE(AccessCount(), 31);
        found.removeLast();
        page.slotAddToGroup(-1, found);
        QTRY_COMPARE(AccessCount(), 32);
        QTRY_VERIFY(!page.IsTaskRunning());
        QTRY_COMPARE(page.Devices().size(), 32);

        m_popTexts.clear();
        opened = false;
        AnswerModal<DevEncodeInfo>([&opened](DevEncodeInfo* dlg) {
            opened = true;
            dlg->reject();
        });
        page.slotAddAccessDev();
        QTRY_VERIFY(Popped(QStringLiteral("The number of devices reached the upper limit.")));
        QVERIFY(TestWait::TimersArmedBefore(10)); // the dialog answerer has looked
        QVERIFY(!opened);
        page.slotAddToGroup(-1, found);
        QCOMPARE(AccessCount(), 32);
    }

    // The limit is judged on the count the service gives: a count it could
    // not give lets nothing in, neither by the add dialog nor from a search.
    void aCountThatCannotBeReadAddsNothing()
    {
        FillAccessTo(31);
        DevAccess page;
        const QString busy = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY);
        bool opened = false;
        AnswerModal<DevEncodeInfo>([&opened](DevEncodeInfo* dlg) {
            opened = true;
            dlg->reject();
        });
        SimControl::FailNext("DevGetDeviceList", SVC_ERR_SERVER_BUSY);
        page.slotAddAccessDev();
        QTRY_VERIFY(Popped(busy));
        QVERIFY(TestWait::TimersArmedBefore(10)); // the dialog answerer has looked
        QVERIFY(!opened);

        m_popTexts.clear();
        QList<CDeviceBean> found{AccessDevice(QStringLiteral("192.168.50.30")), AccessDevice(QStringLiteral("192.168.50.31"))};
        SimControl::FailNext("DevGetDeviceList", SVC_ERR_SERVER_BUSY);
        page.slotAddToGroup(-1, found);
        QTRY_VERIFY(Popped(busy));
        QVERIFY(!page.IsTaskRunning());
        QCOMPARE(AccessCount(), 31);
    }

    void editDeleteAndTimeSyncWorkOnTheChecks()
    {
        FillAccessTo(3);
        DevAccess page;
        for (auto op : {&DevAccess::slotModifyAccessDev, &DevAccess::slotDelAccessDev, &DevAccess::slotTimeSyncAccessDev}) {
            m_popTexts.clear();
            (page.*op)();
            QTRY_VERIFY(Popped(QStringLiteral("Please select at least one device.")));
        }
        // Several checked: the login of each, and only the login, changes.
        QVERIFY(DevLogin::Save(8, QStringLiteral("doorman"), QString(), false));
        page.Model()->ClearChecked();
        page.Model()->Check(page.Devices().at(0).lDevId);
        page.Model()->Check(page.Devices().at(2).lDevId);
        AnswerModal<DevEncodeManageEditDlg>([](DevEncodeManageEditDlg* dlg) {
            QVERIFY(dlg->NameEdit()->isHidden());
            QCOMPARE(dlg->UserEdit()->text(), QStringLiteral("doorman"));
            dlg->UserEdit()->setText(QStringLiteral("keeper"));
            QMetaObject::invokeMethod(dlg, "on_okBtn_clicked");
        });
        page.slotModifyAccessDev();
        for (int row : {0, 1, 2}) {
            CDeviceBean dev;
            QCOMPARE(svc()->DevGetElement(page.Devices().at(row).lDevId, dev), 0);
            QCOMPARE(dev.strUser, std::string(row == 1 ? "admin" : "keeper"));
            QCOMPARE(dev.strName, page.Devices().at(row).strName);
        }
        m_popTexts.clear();
        page.slotCfgAccessDev();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a device.")));
        QCOMPARE(page.Model()->Checked().size(), 2);

        // Time sync: only online devices are offered; the checks go either way.
        QCOMPARE(SimControl::SetDeviceStatus(page.Devices().at(1).lDevId, 0), 0); // nothing answers at 10.4.0.x
        QCOMPARE(SimControl::SetDeviceStatus(page.Devices().at(0).lDevId, 2005), 0);
        QCOMPARE(SimControl::SetDeviceStatus(page.Devices().at(2).lDevId, 2005), 0);
        int asked = 0;
        MyMessagBox::SetTestResponder([&asked](MyMessagBox*) { return ++asked, 1; });
        page.slotTimeSyncAccessDev();
        QCOMPARE(asked, 0);
        QVERIFY(page.Model()->Checked().isEmpty());
        QVERIFY(!page.TimeSync()->isRunning());
        page.Model()->ClearChecked();
        page.Model()->Check(page.Devices().at(1).lDevId);
        m_popTexts.clear();
        page.slotTimeSyncAccessDev();
        QCOMPARE(asked, 1);
        QTRY_VERIFY(Popped(QStringLiteral("Time sync completed.")));

        // Delete: "No" keeps the checks, "Yes" clears them before the list follows.
        page.Model()->ClearChecked();
        page.Model()->Check(page.Devices().at(1).lDevId);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        page.slotDelAccessDev();
        QCOMPARE(page.Model()->Checked().size(), 1);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        page.slotDelAccessDev();
        QVERIFY(page.Model()->Checked().isEmpty());
        QTRY_COMPARE(AccessCount(), 2);
        QTRY_COMPARE(page.Devices().size(), 2);
    }

    // A device other clients also hold: only an explicit "No" gives it up.
    void aDeviceHeldElsewhereIsKeptUnlessTheUserSaysNo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("yes") << 1 << true;
        QTest::newRow("no") << 0 << false;
        QTest::newRow("closed") << 2 << true;
    }
    void aDeviceHeldElsewhereIsKeptUnlessTheUserSaysNo()
    {
        QFETCH(int, answer);
        QFETCH(bool, kept);
        FillAccessTo(1);
        DevAccess page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        const DEV_ID id = page.Devices().at(0).lDevId;
        QCOMPARE(SimControl::SetDeviceStatus(id, 5116), 0);
        int asked = 0;
        MyMessagBox::SetTestResponder([&asked, answer](MyMessagBox*) { return ++asked, answer; });
        SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_ACCESS_DEVICE_ELSEWHERE, id, 5116, 0));
        QTRY_COMPARE(asked, 1);
        QTRY_COMPARE(AccessCount(), kept ? 1 : 0);
        QCOMPARE(page.SubscribeTimer()->isActive(), kept);
        if (!kept)
            return;
        QCOMPARE(page.SubscribeTimer()->interval(), DevAccess::SUBSCRIBE_RETRY_MS);
        // The retry subscribes the device again; it then reads on line.
        QTRY_COMPARE(page.Devices().at(0).nStatus, 5116);
        page.slotSubscribeAlarm();
        QTRY_COMPARE(page.Devices().at(0).nStatus, 0);
    }

    void rightsCloseAddDeleteAndConfiguration()
    {
        FillAccessTo(1);
        DevAccess page;
        SimControl::SetPermissionOverride(31, false);
        page.InitPage();
        for (CustomIconBtn* b : {page.AddButton(), page.DeleteButton(), page.ConfigButton()}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
        }
        QVERIFY(page.EditButton()->isEnabled());
        QVERIFY(page.TimeSyncButton()->isEnabled());
        // The service holds to the right as well.
        QVERIFY(svc()->DevBindPersonCheckNotify(page.Devices().at(0).lDevId) != 0);
        SimControl::ClearPermissionOverrides();
        page.InitPage();
        QVERIFY(page.AddButton()->isEnabled());
    }
};

CORVANE_TEST(TestDevAccess)
#include "tst_devaccess.moc"
