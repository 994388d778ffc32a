#include "devtestsupport.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "devices/devdecoder.h"
#include "devices/devdecoderinfo.h"
#include "devices/devlogin.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <algorithm>

using namespace DevTest;

namespace {

const int kSeededDecoders = 2;

int DecoderCount()
{
    return DeviceCount(DEVICE_TYPE_DECODER);
}

CDeviceBean Decoder(const QString& address)
{
    CDeviceBean dev;
    dev.strAddress = address.toStdString();
    dev.strName = ("Decoder " + address).toStdString();
    dev.strUser = "admin";
    dev.nDevType = DEVICE_TYPE_DECODER;
    dev.nDevSubType = 130;
    dev.nPort = 80;
    return dev;
}

void FillDecodersTo(int nCount)
{
    FillTo(DEVICE_TYPE_DECODER, nCount, [](int i) { return Decoder(QStringLiteral("10.6.0.%1").arg(i + 1)); });
}

int CallCount(const char* op)
{
    const auto calls = SimControl::CallLog();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const SimControl::CallRecord& c) { return c.strOp == op; }));
}

int DecoderRow(const DevDecoder& page, const std::string& address)
{
    for (int i = 0; i < page.Devices().size(); ++i)
        if (page.Devices().at(i).strAddress == address)
            return i;
    return -1;
}

} // namespace

// Device management's decoding devices: the device dialog, the list within
// its limit of 32, the events it follows, and its operations.
class TestDevDecoder : public PageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { CatchPops(); }
    void cleanupTestCase() { ReleasePops(); }
    void init() { QVERIFY(StartFresh()); }
    void cleanup() { ClearTestState(); }

    void theDialogAddsADecoderAndKeepsItsLogin()
    {
        QVERIFY(DevLogin::Save(1, QStringLiteral("wall"), QStringLiteral("secret9"), true));
        DevDecoderInfo dlg(nullptr);
        dlg.SetDevice(nullptr);
        QCOMPARE(dlg.PortEdit()->text(), QStringLiteral("80"));
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("wall"));
        QCOMPARE(dlg.PasswordEdit()->text(), QStringLiteral("secret9"));
        // Name, then address, then user: the first missing one is said.
        dlg.UserEdit()->clear();
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("The device name cannot be empty.")));
        QVERIFY(!Popped(QStringLiteral("The IP/domain cannot be empty.")));
        dlg.NameEdit()->setText(QStringLiteral("Hall Decoder"));
        dlg.AddressEdit()->setText(QStringLiteral("10.5.0.9"));
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("The username cannot be empty.")));
        dlg.UserEdit()->setText(QStringLiteral("hall"));
        dlg.PortEdit()->clear();
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(DecoderCount(), kSeededDecoders + 1);
        DevDecoder page;
        const int row = DecoderRow(page, "10.5.0.9");
        QVERIFY(row >= 0);
        const CDeviceBean added = page.Devices().at(row);
        QCOMPARE(added.nDevType, int(DEVICE_TYPE_DECODER));
        QCOMPARE(added.nDevSubType, 130);
        QCOMPARE(added.nPort, 1); // an emptied port goes as 1
        QCOMPARE(DevLogin::Read(1).strUser, QStringLiteral("hall"));

        // A refused add keeps the dialog open and the last login as it was.
        DevDecoderInfo again(nullptr);
        again.SetDevice(nullptr);
        again.NameEdit()->setText(QStringLiteral("Twin"));
        again.AddressEdit()->setText(QStringLiteral("10.5.0.9"));
        again.UserEdit()->setText(QStringLiteral("other"));
        QMetaObject::invokeMethod(&again, "on_addBtn_clicked");
        QVERIFY(again.result() != int(QDialog::Accepted));
        QCOMPARE(DevLogin::Read(1).strUser, QStringLiteral("hall"));
    }

    void editingShowsTheDevicesOwnLoginAndKeepsItsPassword()
    {
        QVERIFY(DevLogin::Save(1, QStringLiteral("someoneelse"), QStringLiteral("theirs"), true));
        CDeviceBean dev = Decoder(QStringLiteral("10.5.0.20"));
        dev.strUser = "wallop";
        dev.strPassword = "kept-secret";
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(dev.lDevId, stored), 0);

        DevDecoderInfo dlg(nullptr);
        dlg.SetDevice(&stored);
        QCOMPARE(dlg.AddButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("wallop"));
        QVERIFY(dlg.PasswordEdit()->text().isEmpty());
        dlg.NameEdit()->setText(QStringLiteral("Renamed Decoder"));
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CDeviceBean after;
        QCOMPARE(svc()->DevGetElement(dev.lDevId, after), 0);
        QCOMPARE(after.strName, std::string("Renamed Decoder"));
        QCOMPARE(after.strUser, std::string("wallop"));
        QCOMPARE(after.nDevType, int(DEVICE_TYPE_DECODER));
        // The other device's login was neither shown nor written.
        QCOMPARE(DevLogin::Read(1).strUser, QStringLiteral("someoneelse"));
    }

    void theListHoldsAtMost32Decoders()
    {
        FillDecodersTo(31);
        DevDecoder page;
        QCOMPARE(page.Devices().size(), 31);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(31)"));
        bool opened = false;
        AnswerModal<DevDecoderInfo>([&opened](DevDecoderInfo* dlg) {
            opened = dlg->IsAddMode();
            dlg->reject();
        });
        page.on_btnAdd_clicked();
        QVERIFY(opened);

        FillDecodersTo(32);
        QTRY_COMPARE(page.Devices().size(), 32);
        opened = false;
        AnswerModal<DevDecoderInfo>([&opened](DevDecoderInfo* dlg) {
            opened = true;
            dlg->reject();
        });
        page.on_btnAdd_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("The number of decoding devices reached the upper limit.")));
        QVERIFY(TestWait::TimersArmedBefore(10)); // the dialog answerer has looked
        QVERIFY(!opened);
    }

    void foundDecodersAreAddedWithinTheRoomLeft()
    {
        FillDecodersTo(30);
        DevDecoder page;
        QList<CDeviceBean> found;
        for (const char* ip : {"192.168.40.40", "192.168.40.41", "192.168.40.42"})
            found << Decoder(QLatin1String(ip));
        page.addToGroup_slot(-1, found);
        QTRY_VERIFY(Popped(QStringLiteral("Up to 32 devices are allowed and 2 more can be added. Please set the IP segment again.")));
        QCOMPARE(DecoderCount(), 30);
        // One of two refused (its address is held): the other is added all the same.
        found = {Decoder(QStringLiteral("10.6.0.3")), Decoder(QStringLiteral("192.168.40.41"))};
        page.addToGroup_slot(-1, found);
        QTRY_VERIFY(!page.IsTaskRunning());
        QCOMPARE(DecoderCount(), 31);
        QTRY_VERIFY(std::any_of(m_popTexts.begin(), m_popTexts.end(),
                                [](const QString& t) { return t.startsWith(QStringLiteral("1 device(s) could not be added.")); }));

        // A count the service could not give lets none in.
        m_popTexts.clear();
        found = {Decoder(QStringLiteral("192.168.40.50"))};
        SimControl::FailNext("DevGetDeviceList", SVC_ERR_SERVER_BUSY);
        page.addToGroup_slot(-1, found);
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
        QVERIFY(!page.IsTaskRunning());
        QCOMPARE(DecoderCount(), 31);
    }

    // Only what concerns decoders moves the list, and a storm of events
    // costs a bounded number of reads.
    void theListFollowsOnlyItsOwnEventsCoalesced()
    {
        DevDecoder page;
        QAbstractItemModelTester tester(page.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(page.Devices().size(), kSeededDecoders);
        const int reloads = page.ReloadCount();

        CDeviceBean encoder;
        encoder.strAddress = "10.7.0.1";
        encoder.nDevType = DEVICE_TYPE_ENCODER;
        encoder.nPort = 80;
        QCOMPARE(svc()->DevAddElement(encoder, -1), 0);
        std::list<long long> gone{encoder.lDevId};
        QCOMPARE(svc()->DevDelElements(gone), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500)); // the page's coalescing delay
        QCOMPARE(page.ReloadCount(), reloads);

        const DEV_ID listed = page.Devices().at(0).lDevId;
        SimControl::ClearCallLog();
        for (int i = 0; i < 1000; ++i) {
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_DEVICE_STATUS, listed, 0, 0));
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_DEVICE_STATUS, 999999, 2005, 0));
        }
        for (int i = 0; i < 1000; ++i)
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_DEVICE_CHANGED, listed, 0, 130));
        QVERIFY(SimControl::WaitIdle(30000));
        QTRY_VERIFY(page.ReloadCount() > reloads);
        QVERIFY(TestWait::TimersArmedBefore(500));
        QVERIFY2(page.ReloadCount() - reloads <= 2, qPrintable(QString::number(page.ReloadCount() - reloads)));
        QVERIFY(CallCount("DevGetDeviceList") <= 2);
        QVERIFY(CallCount("DevGetElement") <= 2 * (kSeededDecoders + 1));

        // A listed decoder going off line shows, at the cost of one reload at most.
        const int before = page.ReloadCount();
        QCOMPARE(SimControl::SetDeviceStatus(listed, 2005), 0);
        QTRY_COMPARE(page.Devices().at(0).nStatus, 2005);
        QVERIFY(TestWait::TimersArmedBefore(500));
        QVERIFY(page.ReloadCount() - before <= 1);
        // A decoder deleted elsewhere leaves the list.
        std::list<long long> decoder{listed};
        QCOMPARE(svc()->DevDelElements(decoder), 0);
        QTRY_COMPARE(page.Devices().size(), kSeededDecoders - 1);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(1)"));
    }

    void operationsWorkOnTheCheckedDevices()
    {
        FillDecodersTo(4);
        DevDecoder page;
        page.on_btnEdit_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a device.")));
        page.on_btnDel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select one or more devices.")));

        // One checked: the service's refusal of its configuration pages (the
        // device is off line) is said.
        const DEV_ID one = page.Devices().at(0).lDevId;
        QCOMPARE(SimControl::SetDeviceStatus(one, 2005), 0);
        page.Model()->ClearChecked();
        page.Model()->Check(one);
        m_popTexts.clear();
        page.on_btnCfg_clicked();
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(2005)));

        page.Model()->ClearChecked();

        page.Model()->Check(page.Devices().at(2).lDevId);

        page.Model()->Check(page.Devices().at(3).lDevId);
        m_popTexts.clear();
        page.on_btnCfg_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a device.")));
        QCOMPARE(page.Model()->Checked().size(), 2);
        // Answered "No": nothing goes and the checks stay.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        page.on_btnDel_clicked();
        QCOMPARE(DecoderCount(), 4);
        QCOMPARE(page.Model()->Checked().size(), 2);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        page.on_btnDel_clicked();
        QCOMPARE(DecoderCount(), 2);
        QVERIFY(page.Model()->Checked().isEmpty());
        QTRY_COMPARE(page.Devices().size(), 2);

        // Without the device-management right the buttons are closed and a
        // double-click opens nothing.
        SimControl::SetPermissionOverride(31, false);
        page.SetRights();
        for (CustomIconBtn* b : {page.AddButton(), page.EditButton(), page.DeleteButton(), page.ConfigButton()}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
        }
        page.Model()->ClearChecked();
        page.Model()->Check(page.Devices().at(0).lDevId);
        bool opened = false;
        AnswerModal<DevDecoderInfo>([&opened](DevDecoderInfo* dlg) {
            opened = true;
            dlg->reject();
        });
        page.on_oTableView_doubleClicked(page.Model()->index(0, 1));
        QVERIFY(TestWait::TimersArmedBefore(10)); // the dialog answerer has looked
        QVERIFY(!opened);
        // The service refuses as well.
        std::list<long long> ids{page.Devices().at(0).lDevId};
        QVERIFY(svc()->DevDelElements(ids) != 0);
    }
};

CORVANE_TEST(TestDevDecoder)
#include "tst_devdecoder.moc"
