#include "testcodes.h"
#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "hvdevices/batchaddinfo.h"
#include "hvdevices/devinfo.h"
#include "hvdevices/devmanagehvform.h"
#include "hvdevices/devsearchhvform.h"
#include "hvdevices/hvcommon.h"
#include "hvdevices/statuswindowhv.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <list>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QString Ini()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

int Encoders()
{
    std::list<long long> ids;
    if (const int rc = svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevGetDeviceList answered %1").arg(rc)), __FILE__, __LINE__);
    return static_cast<int>(ids.size());
}

// Adds encoders at 10.9.x.y until the site holds nCount.
void FillEncoders(int nCount)
{
    std::list<CDeviceBean> fill;
    for (int i = Encoders(); i < nCount; ++i) {
        CDeviceBean dev;
        dev.strAddress = QStringLiteral("10.9.%1.%2").arg(i / 200).arg(i % 200 + 1).toStdString();
        dev.nPort = 80;
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nDevSubType = 2;
        fill.push_back(dev);
    }
    if (!fill.empty())
        QCOMPARE(svc()->DevAddElement(fill), 0);
    QCOMPARE(Encoders(), nCount);
}

QStringList Addresses(const DevSearchHVForm& form)
{
    QStringList out;
    for (const OnLineDevItem& row : form.ShownRows())
        out << QString::fromStdString(row.oBean.strIp);
    return out;
}

int RowOf(const DevSearchHVForm& form, const char* szIp)
{
    for (int i = 0; i < form.ShownRows().size(); ++i)
        if (form.ShownRows().at(i).oBean.strIp == szIp)
            return i;
    return -1;
}

void Check(DevSearchHVForm& form, const QList<int>& rows)
{
    for (int row : rows)
        form.Model()->setData(form.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

CDiscoveryBean Found(const char* szIp, int nSubType, bool bExist)
{
    CDiscoveryBean b;
    b.strIp = szIp;
    b.nSubType = nSubType;
    b.bExist = bExist;
    return b;
}

const QStringList kEncoders{"192.168.10.20", "192.168.10.31", "192.168.10.50", "192.168.10.51",
                            "192.168.10.52", "192.168.10.60", "192.168.20.20", "192.168.20.41"};

} // namespace

// The HV encoder pages: the discovery dialog with its table and filters,
// adding one or a batch within 128 encoding devices, the encoder dialogs,
// the encoder list page and the status window.
class TestHvEncoderPages : public QObject
{
    Q_OBJECT
    QStringList m_pops;
    QWidget m_host;

    bool Popped(const QString& text) const { return m_pops.contains(text); }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg.strText; });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QFile::remove(Ini());
        m_pops.clear();
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        MyMessagBox::SetTestResponder(nullptr);
    }

    void filterKeepsOrderAndMatchesStatusAndType_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all, all") << 2 << 0 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("all, NVR") << 2 << 1 << QStringList{"a", "c"};
        QTest::newRow("not added, all") << 0 << 0 << QStringList{"b", "c", "d"};
        QTest::newRow("added, IPC") << 1 << 2 << QStringList{};
        QTest::newRow("not added, IPC") << 0 << 2 << QStringList{"b"};
        QTest::newRow("added, NVR") << 1 << 1 << QStringList{"a"};
    }
    void filterKeepsOrderAndMatchesStatusAndType()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        const std::list<CDiscoveryBean> all{Found("a", 1, true), Found("b", 2, false), Found("c", 1, false), Found("d", -1, false)};
        QStringList out;
        for (const OnLineDevItem& row : DevSearchHVForm::FilterDevices(all, status, type)) {
            out << QString::fromStdString(row.oBean.strIp);
            QCOMPARE(row.bAdded, row.oBean.bExist);
            QVERIFY(!row.bChecked);
        }
        QCOMPARE(out, shown);
    }

    void probeListsTheNetworkThenTheRange()
    {
        DevSearchHVForm form(&m_host);
        QAbstractItemModelTester tester(form.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        form.show();
        form.StartProbe();
        QTRY_COMPARE(Addresses(form), kEncoders);
        const int held = RowOf(form, "192.168.10.20");
        QCOMPARE(form.Model()->index(held, OnLineDevHVModel::ColAdded).data(ModelEx::kTextRole).toString(), QStringLiteral("Yes"));
        // An added row offers no check box; a GB28181 device shows no type.
        QVERIFY(!form.Model()->index(held, 0).data(Qt::CheckStateRole).isValid());
        const int gb = RowOf(form, "192.168.10.51");
        QCOMPARE(form.Model()->index(gb, OnLineDevHVModel::ColType).data(ModelEx::kTextRole).toString(), QString());
        QCOMPARE(form.Model()->index(gb, OnLineDevHVModel::ColDevCode).data(ModelEx::kTextRole).toString(),
                 QStringLiteral("34020000001320000051"));

        // The first three parts are shared by both ends.
        form.StartAddress()->SetText(QStringLiteral("192.168.20.1"));
        QCOMPARE(form.EndAddress()->GetText(), QStringLiteral("192.168.20.0"));
        form.EndAddress()->SetSectionText(QStringLiteral("30"), 3);
        form.SearchButton()->click();
        QTRY_COMPARE(Addresses(form), QStringList{"192.168.20.20"});

        // A reversed range is refused and the list stays.
        form.EndAddress()->SetSectionText(QStringLiteral("0"), 3);
        form.StartAddress()->SetSectionText(QStringLiteral("9"), 3);
        form.SearchButton()->click();
        QTRY_VERIFY(Popped(QStringLiteral("Start IP should be less than end IP.")));
        QCOMPARE(Addresses(form), QStringList{"192.168.20.20"});

        // A failed probe says nothing and keeps the list.
        SimControl::FailNext("DevDiscovery", SVC_ERR_DB_OPERATION_FAILED);
        form.StartAddress()->SetText(QString());
        form.EndAddress()->SetText(QString());
        m_pops.clear();
        form.SearchButton()->click();
        QTRY_VERIFY(!form.IsTaskRunning());
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QCOMPARE(Addresses(form), QStringList{"192.168.20.20"});
        QVERIFY(m_pops.isEmpty());
    }

    void filtersNarrowAndWidenAndFollowDeviceEvents()
    {
        DevSearchHVForm form(&m_host);
        form.show();
        form.StartProbe();
        QTRY_COMPARE(Addresses(form).size(), kEncoders.size());
        form.StatusFilter()->setCurrentIndex(form.StatusFilter()->findData(0)); // not added
        form.TypeFilter()->setCurrentIndex(form.TypeFilter()->findData(1));     // NVR
        QCOMPARE(Addresses(form), QStringList{"192.168.10.60"});
        // Added elsewhere: the service's event marks it, and the filter follows.
        CDeviceBean nvr;
        nvr.strAddress = "192.168.10.60";
        nvr.nPort = 80;
        nvr.nDevType = DEVICE_TYPE_ENCODER;
        QCOMPARE(svc()->DevAddElement(nvr, -1), 0);
        QTRY_VERIFY(form.ShownRows().value(0).bAdded);
        form.StatusFilter()->setCurrentIndex(form.StatusFilter()->findData(1)); // added
        QCOMPARE(Addresses(form), QStringList({"192.168.10.20", "192.168.10.60", "192.168.20.20"}));
        form.StatusFilter()->setCurrentIndex(form.StatusFilter()->findData(2));
        form.TypeFilter()->setCurrentIndex(form.TypeFilter()->findData(0));
        QCOMPARE(Addresses(form), kEncoders);
    }

    // One row of a batch is taken by someone else while the operator fills
    // in the login: the others are added and the one failure is named.
    void batchAddSummarisesTheOneFailure()
    {
        DevSearchHVForm form(&m_host);
        form.show();
        form.StartProbe();
        QTRY_COMPARE(Addresses(form).size(), kEncoders.size());
        Check(form, {RowOf(form, "192.168.10.50"), RowOf(form, "192.168.10.52"), RowOf(form, "192.168.20.41")});
        const int before = Encoders();
        AnswerModal<BatchAddInFo>([](BatchAddInFo* dlg) {
            CDeviceBean taken;
            taken.strAddress = "192.168.10.52";
            taken.nPort = 80;
            taken.nDevType = DEVICE_TYPE_ENCODER;
            QCOMPARE(svc()->DevAddElement(taken, -1), 0);
            dlg->UserEdit()->setText(QStringLiteral("operator1"));
            dlg->PasswordEdit()->setText(QStringLiteral("Pass-123"));
            dlg->TransportList()->setCurrentIndex(1);
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        form.BatchAddButton()->click();
        QTRY_VERIFY(Popped(QStringLiteral("Added 2 of 3 devices. Not added: 192.168.10.52 (The IP address already exists.)")));
        QCOMPARE(Encoders(), before + 3);
        CDeviceBean probe;
        probe.strAddress = "192.168.20.41";
        QCOMPARE(svc()->DevCheckExist(probe), int(SVC_ERR_NAME_EXISTS));
        // The user name is remembered, the password is not.
        QSettings ini(Ini(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("EncoderUserInfo/User")).toString(), QStringLiteral("operator1"));
        QVERIFY(!ini.contains(QStringLiteral("EncoderUserInfo/Password")));
        QTRY_VERIFY(form.ShownRows().at(RowOf(form, "192.168.20.41")).bAdded);
    }

    void limitOf128EncodingDevices_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("batch");
        QTest::addColumn<bool>("passes");
        QTest::newRow("127 + 1") << 127 << 1 << false;
        QTest::newRow("128 + 0") << 128 << 0 << true;
        QTest::newRow("120 + 8") << 120 << 8 << false;
        QTest::newRow("120 + 9") << 120 << 9 << true;
    }
    void limitOf128EncodingDevices()
    {
        QFETCH(int, held);
        QFETCH(int, batch);
        QFETCH(bool, passes);
        QCOMPARE(HvDev::PassesLimit(held, batch), passes);
    }

    void fullSiteRefusesAddingBeforeAnyDialog()
    {
        FillEncoders(120);
        DevSearchHVForm form(&m_host);
        form.show();
        form.StartProbe();
        QTRY_COMPARE(Addresses(form).size(), kEncoders.size());
        // 120 held: 9 more would pass the limit, the batch dialog never opens.
        QMetaObject::invokeMethod(&form, "onOnlineTableViewHeaderClicked", Q_ARG(int, 0));
        QVERIFY(std::all_of(form.ShownRows().begin(), form.ShownRows().end(), [](const OnLineDevItem& r) { return r.bChecked; }));
        std::list<CDeviceBean> checked;
        form.GetCheckedDevices(checked);
        QCOMPARE(int(checked.size()), 5); // the three held are never collected
        FillEncoders(124);
        form.BatchAddButton()->click();
        QTRY_VERIFY(Popped(QStringLiteral("The number of devices reached the upper limit.")));
        QVERIFY(!QApplication::activeModalWidget() || !qobject_cast<BatchAddInFo*>(QApplication::activeModalWidget()));
        FillEncoders(128);
        m_pops.clear();
        DevManageHVForm page;
        QMetaObject::invokeMethod(&page, "on_btnAdd_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("The number of devices reached the upper limit.")));
    }

    void handAddChecksEntriesInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no name") << ""
                                 << "10.1.1.1"
                                 << "80"
                                 << "u"
                                 << "p"
                                 << "The device name cannot be empty.";
        QTest::newRow("no address") << "Gate"
                                    << ""
                                    << "80"
                                    << "u"
                                    << "p"
                                    << "The IP is invalid.";
        QTest::newRow("no port") << "Gate"
                                 << "10.1.1.1"
                                 << ""
                                 << "u"
                                 << "p"
                                 << "The port cannot be empty.";
        QTest::newRow("no user") << "Gate"
                                 << "10.1.1.1"
                                 << "80"
                                 << ""
                                 << "p"
                                 << "Please enter the username.";
        QTest::newRow("no password") << "Gate"
                                     << "10.1.1.1"
                                     << "80"
                                     << "u"
                                     << ""
                                     << "Please enter the password.";
        QTest::newRow("all there") << " "
                                   << "255.255.255.255"
                                   << "80"
                                   << "u"
                                   << "p"
                                   << "";
    }
    void handAddChecksEntriesInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        DevInFo dlg(CDeviceBean(), &m_host);
        dlg.NameEdit()->setText(name);
        dlg.IpEdit()->SetText(ip);
        dlg.PortEdit()->setText(port);
        dlg.UserEdit()->setText(user);
        dlg.PasswordEdit()->setText(password);
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        if (refusal.isEmpty()) {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        } else {
            QTRY_VERIFY(Popped(refusal));
            QCOMPARE(m_pops.size(), 1);
            QVERIFY(dlg.result() != QDialog::Accepted);
        }
    }

    void handAddOfGb28181NeedsOnlyTheDeviceId()
    {
        QSettings(Ini(), QSettings::IniFormat).setValue(QStringLiteral("EncoderUserInfo/User"), QStringLiteral("keeper"));
        DevInFo dlg(CDeviceBean(), &m_host);
        QVERIFY(dlg.AddressRowsShown());
        QVERIFY(!dlg.IdRowShown());
        dlg.ProtocolList()->setCurrentIndex(2);
        QVERIFY(!dlg.AddressRowsShown());
        QVERIFY(dlg.IdRowShown());
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("admin"));
        QVERIFY(!dlg.UserEdit()->isEnabled());
        QCOMPARE(dlg.TypeList()->count(), 2);
        // Back to ONVIF: "NVR" goes, the remembered user comes, typed text is dropped.
        dlg.PasswordEdit()->setText(QStringLiteral("typed"));
        dlg.ProtocolList()->setCurrentIndex(0);
        QCOMPARE(dlg.TypeList()->count(), 1);
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("keeper"));
        QVERIFY(dlg.PasswordEdit()->text().isEmpty());
        dlg.ProtocolList()->setCurrentIndex(2);
        dlg.NameEdit()->setText(QStringLiteral("Gate GB"));
        dlg.DevCodeEdit()->setText(QStringLiteral("34020000001320000099"));
        dlg.PasswordEdit()->setText(QStringLiteral("Pass-1"));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CDeviceBean> devices;
        dlg.GetDevices(devices);
        QCOMPARE(int(devices.size()), 1);
        QCOMPARE(devices.front().strAddress, std::string("0.0.0.0"));
        QCOMPARE(devices.front().nProtocol, 2);
        QCOMPARE(svc()->DevAddElement(devices), 0);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(devices.front().lDevId, stored), 0);
        QCOMPARE(stored.strDevCode, std::string("34020000001320000099"));
    }

    // Editing never shows the stored password; left empty it is kept, and
    // the protocol chosen comes back.
    void editKeepsThePasswordAndChangesTheProtocol()
    {
        std::list<CDeviceBean> add(1);
        add.front().strAddress = "192.168.20.41";
        add.front().nPort = 80;
        add.front().nDevType = DEVICE_TYPE_ENCODER;
        add.front().nDevSubType = 2;
        add.front().strUser = "admin";
        add.front().strPassword = "Secret-9";
        QCOMPARE(svc()->DevAddElement(add), 0);
        CDeviceBean dev;
        QCOMPARE(svc()->DevGetElement(add.front().lDevId, dev), 0);
        dev.strDevCode.clear();
        DevAddInFo dlg(true, false, dev, &m_host);
        QVERIFY(!dlg.PtzRowShown());
        QVERIFY(dlg.PasswordEdit()->text().isEmpty());
        QCOMPARE(dlg.ProtocolList()->itemText(0), QStringLiteral("ONVIF"));
        dlg.ProtocolList()->setCurrentIndex(1); // Private
        QCOMPARE(dlg.ProtocolList()->currentIndex(), 0);
        QCOMPARE(dlg.ProtocolList()->currentText(), QStringLiteral("Private"));
        QVERIFY(!dlg.TypeRowShown());
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        dlg.GetDevice(dev);
        QCOMPARE(dev.nProtocol, 1);
        QVERIFY(dev.strPassword.empty());
        QCOMPARE(svc()->DevModifyElement(dev), 0);
        CDeviceBean changed;
        QCOMPARE(svc()->DevGetElement(dev.lDevId, changed), 0);
        QCOMPARE(changed.nProtocol, 1);
        QVERIFY(!QFile::exists(Ini()) || !QSettings(Ini(), QSettings::IniFormat).contains(QStringLiteral("EncoderUserInfo/User")));
    }

    void batchDialogFollowsTheProtocol()
    {
        QSettings(Ini(), QSettings::IniFormat).setValue(QStringLiteral("EncoderUserInfo/User"), QStringLiteral("keeper"));
        BatchAddInFo dlg(CDeviceBean(), &m_host);
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("keeper"));
        QCOMPARE(dlg.ProtocolList()->currentText(), QStringLiteral("ONVIF"));
        dlg.ProtocolList()->setCurrentIndex(2);
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("admin"));
        QVERIFY(!dlg.UserEdit()->isEnabled());
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("Please enter the password.")));
        dlg.ProtocolList()->setCurrentIndex(1);
        QVERIFY(dlg.UserEdit()->isEnabled());
        QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("keeper"));
        dlg.PasswordEdit()->setText(QStringLiteral("pw"));
        std::list<CDeviceBean> devices(2);
        devices.front().strAddress = "10.0.0.1";
        devices.back().strAddress = "10.0.0.2";
        dlg.FillDevices(devices);
        for (const CDeviceBean& dev : devices) {
            QCOMPARE(dev.nProtocol, 1);
            QCOMPARE(dev.strUser, std::string("keeper"));
            QCOMPARE(dev.strPassword, std::string("pw"));
        }
        QCOMPARE(devices.back().strAddress, std::string("10.0.0.2"));
    }

    // Every device of the list names its type, decoders and access devices too.
    void listNamesEveryDeviceType()
    {
        DevManageHVForm page;
        QMap<QString, QString> types;
        for (int i = 0; i < page.Devices().size(); ++i)
            types.insert(QString::fromStdString(page.Devices().at(i).strName),
                         page.Model()->index(i, DevManageHVModel::ColType).data(ModelEx::kTextRole).toString());
        const QList<QPair<QString, QString>> expected = {
            {"NVR Building B", "NVR"},
            {"Lobby PTZ Dome", "IPC"},
            {"Lobby Decoder", "Decoder"},
            {"Control Room Controller", "Video Wall Controller"},
            {"Perimeter Alarm Panel", "Alarm Panel"},
            {"Main Gate Face Terminal", "Face Access Terminal"},
            {"Door Controller", "Access Controller"},
        };
        for (const auto& e : expected)
            QCOMPARE(types.value(e.first, QStringLiteral("(not listed)")), e.second);
    }

    void listFollowsEventsAndRepaintsStatusOncePerBurst()
    {
        DevManageHVForm page;
        page.resize(1200, 600);
        page.show();
        std::list<long long> all;
        for (tagDeviceType type : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}) {
            std::list<long long> ids;
            SVC_VERIFY(svc()->DevGetDeviceList(type, ids));
            all.splice(all.end(), ids);
        }
        QCOMPARE(page.Devices().size(), int(all.size()));
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Added Device(%1)").arg(all.size()));
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        int row = -1;
        for (int i = 0; i < page.Devices().size(); ++i)
            if (page.Devices().at(i).lDevId == nvr)
                row = i;
        QVERIFY(row >= 0);
        QCOMPARE(page.Model()->index(row, DevManageHVModel::ColType).data(ModelEx::kTextRole).toString(), QStringLiteral("NVR"));
        QCOMPARE(page.Model()->index(row, DevManageHVModel::ColProtocol).data(ModelEx::kTextRole).toString(), QStringLiteral("ONVIF"));
        // A burst of status events, as the service hands them over: rows
        // change in place, one repaint.
        QCOMPARE(SimControl::SetDeviceStatus(nvr, 2005), 0);
        for (int i = 0; i < 6; ++i)
            emit page.dev_status_changed(nvr, 2005);
        QTRY_VERIFY(page.IsStatusRepaintPending());
        QTRY_COMPARE(page.StatusRepaints(), 1);
        QCOMPARE(page.Devices().at(row).nStatus, 2005);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(DevManageHVForm::kStatusRepaintMs));
        QVERIFY(page.StatusRepaints() <= 2); // the service's own event may come after the burst
        QVERIFY(page.Model()->StatusText(page.Devices().at(row)).startsWith("Offline("));

        // Deleting the checked devices: a task, the rows go with the service's event.
        page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        QMetaObject::invokeMethod(&page, "on_btnDel_clicked");
        QVERIFY(page.Model()->Checked().isEmpty());
        QTRY_COMPARE(page.Devices().size(), int(all.size()) - 1);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Added Device(%1)").arg(all.size() - 1));
        m_pops.clear();
        QMetaObject::invokeMethod(&page, "on_btnDel_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("Please select one or more devices.")));
        QMetaObject::invokeMethod(&page, "doRemoteConfig");
        QTRY_VERIFY(Popped(QStringLiteral("Please select a device.")));
    }

    void statusWindowExpandsCamerasAndUpdatesInPlace()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        StatusWindowHV window(&m_host);
        window.show();
        QCOMPARE(window.Loads(), 1);
        int row = -1;
        for (int i = 0; i < window.ShownCount(); ++i) {
            QVERIFY(window.ShownRow(i).nIsDev);
            QVERIFY(window.ShownRow(i).oDevice.nDevSubType == 1 || window.ShownRow(i).oDevice.nDevSubType == 2);
            if (window.ShownRow(i).oDevice.lDevId == nvr)
                row = i;
        }
        QVERIFY(row >= 0);
        const int devices = window.ShownCount();
        std::map<DEV_ID, std::list<CCameraInfo>> map;
        QCOMPARE(svc()->DevGetAllDevAndCameraMap(map, true), 0);
        const std::list<CCameraInfo>& cameras = map[nvr];
        QVERIFY(cameras.size() > 1);
        QCOMPARE(window.Model()->index(row, 0).data(DevStatusHVModel::kExpanderRole).toInt(), 1);
        // A press in the first 20 pixels of the name expands.
        const QRect cell = window.Table()->visualRect(window.Model()->index(row, 0));
        QTest::mouseClick(window.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(8, 4));
        QCOMPARE(window.ShownCount(), devices + int(cameras.size()));
        int at = row + 1;
        for (const CCameraInfo& camera : cameras) {
            QCOMPARE(window.ShownRow(at).oCamera.lChnId, camera.lChnId);
            QCOMPARE(window.Model()->index(at++, 1).data(ModelEx::kTextRole).toString(), QStringLiteral("Camera"));
        }
        // Further right the press only selects.
        QTest::mouseClick(window.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(40, 4));
        QCOMPARE(window.ShownCount(), devices + int(cameras.size()));

        // The device goes off line: its row and cameras change in place.
        QCOMPARE(SimControl::SetDeviceStatus(nvr, 2005), 0);
        QTRY_COMPARE(window.StatusRepaints(), 1);
        QVERIFY(!window.Model()->IsOnline(row));
        QVERIFY(!window.Model()->IsOnline(row + 1));
        // The service also reports the channel lists changed: one reload.
        QTRY_COMPARE(window.Loads(), 2);
        const int loads = window.Loads();

        // A burst of list changes: one reload, the device still expanded.
        CEventBean changed;
        changed.nType = SVC_EVENT_CHANNELS_CHANGED;
        for (int i = 0; i < 5; ++i)
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, changed);
        QTRY_COMPARE(window.Loads(), loads + 1);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(StatusWindowHV::kCoalesceMs));
        QCOMPARE(window.Loads(), loads + 1);
        QCOMPARE(window.ShownCount(), devices + int(cameras.size()));
        window.OnExpandRow(row);
        QCOMPARE(window.ShownCount(), devices);
    }
};

CORVANE_TEST(TestHvEncoderPages)
#include "tst_hvencoderpages.moc"
