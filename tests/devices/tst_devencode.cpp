/*
 * Drives the encoding-device dialogs, the list page and the status window through their slots and
 * fields, and checks the outcome mostly by asking the service that SimControl steers. init()
 * prepares the site before a test runs, so the counts build on the ten seeded encoders plus
 * whatever the test itself adds. A slot that opens a modal dialog blocks, so AnswerModal is armed
 * with the answer before that slot is invoked. Messages, background adds and event-driven reloads
 * arrive later and are polled for with the QTRY macros. Before a test claims that a second call
 * did not happen, it waits out the timers that could still cause one.
 */
#include "tablecells.h"
#include "testcodes.h"
#include "devtestsupport.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "devconfig/cdevencodecfg.h"
#include "devices/cstatuswindow.h"
#include "devices/devaddthread.h"
#include "devices/devdecoderinfo.h"
#include "devices/devencode.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodemanageeditdlg.h"
#include "devices/devencodethreads.h"
#include "devices/devlogin.h"
#include "cloud/devcloud.h"
#include "devices/devmanageform.h"
#include "devices/devsearchform.h"
#include "devices/devselectgroupdlg.h"
#include "devices/encodedevmodelex.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <QtGui/QDesktopServices>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <memory>

using namespace DevTest;

namespace {

const int kSeededEncoders = 10;

int EncoderCount()
{
    return DeviceCount(DEVICE_TYPE_ENCODER);
}

// Asks the service whether an address is taken, independently of any page or dialog. The answer 7
// counts as held; any other answer, an error included, gives false.
bool Held(const std::string& address)
{
    CDeviceBean probe;
    probe.nDevSubType = -1;
    probe.strAddress = address;
    return svc()->DevCheckExist(probe) == 7;
}

// Adds encoding devices at 10.9.x.y until the site holds nCount.
void FillEncodersTo(int nCount)
{
    FillTo(DEVICE_TYPE_ENCODER, nCount, [](int i) {
        CDeviceBean dev;
        dev.strAddress = QStringLiteral("10.9.%1.%2").arg(i / 200).arg(i % 200 + 1).toStdString();
        dev.nDevType = DEVICE_TYPE_ENCODER;
        return dev;
    });
}

// Switches the dialog to segment mode through the button's click slot, then fills both ends. The
// ends go in as text, so a test can also pass addresses the dialog must refuse.
void SetSegment(DevEncodeInfo& dlg, const QString& start, const QString& end)
{
    QMetaObject::invokeMethod(dlg.SegmentMode(), "click");
    dlg.StartIp()->SetText(start);
    dlg.EndIp()->SetText(end);
}

// Counts the logged service calls with this operation name. The log keeps growing, so a test calls
// ClearCallLog() right before the step it wants to measure.
int Count(const std::vector<SimControl::CallRecord>& calls, const char* op)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const SimControl::CallRecord& c) { return c.strOp == op; }));
}

// Finds the row a device has at this moment, or -1 when the list does not hold the address.
// Sorting and reloading move rows, so the tests look a device up again after such a step instead
// of keeping the number.
int RowOf(const DevEncode& page, const std::string& address)
{
    for (int i = 0; i < page.Devices().size(); ++i)
        if (page.Devices().at(i).strAddress == address)
            return i;
    return -1;
}

} // namespace

// Device management's encoding devices: adding them (by address, segment or
// domain, within the limits), the name and group dialogs, editing, the list
// with its events, checks and operations, the status window and the page.
class TestDevEncode : public PageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { CatchPops(); }
    void cleanupTestCase() { ReleasePops(); }
    // QtTest calls this before each data row, not just once per test function. If the check inside
    // fails, the test function is not run for that row.
    void init()
    {
        // Rows that only check a refusal or a text leave the site as it was.
        static const QSet<QByteArray> sharing = {"inputIsCheckedBeforeAnything", "everyDeviceFormRefusesImpossibleAddresses",
                                                 "operationsAskForTheRightSelection", "statusWindowStorageTexts"};
        // A function belongs in the set as long as none of its rows changes the site. A row that
        // added a device would make the following rows of the same function miss their expected
        // counts. The names are compared as text, so renaming a test means renaming it here too.
        QVERIFY(sharing.contains(QTest::currentTestFunction()) ? StartFreshPerFunction() : StartFresh());
    }
    void cleanup() { ClearTestState(); }

    // ---- Name and group dialogs

    void nameDialog()
    {
        GroupInfo dlg;
        QCOMPARE(dlg.OkButton()->text(), QStringLiteral("Add"));
        QMetaObject::invokeMethod(&dlg, "on_oOkBtn_clicked");
        // A QDialog's result is Rejected from the start, so this shows that the dialog was not
        // accepted, not that it was closed. The same holds for the other refusal checks below.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QTRY_VERIFY(Popped(QStringLiteral("The name cannot be empty.")));
        const QString seventy(70, QLatin1Char('n'));
        // Two blanks and 70 letters make 72 characters. The dialog keeps the first 64, which are
        // the two blanks and 62 letters. Setting a name also turns the button text from "Add" to
        // "OK".
        dlg.SetName(QStringLiteral("  ") + seventy);
        QCOMPARE(dlg.OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dlg.GetName().size(), 64);
        QVERIFY(dlg.GetName().startsWith(QStringLiteral("  n"))); // blanks are kept
        // The limit has to hold for typing as well as for SetName(): a further key in the full
        // field leaves the length at 64.
        QTest::keyClick(dlg.NameEdit(), Qt::Key_X, Qt::NoModifier);
        QCOMPARE(dlg.GetName().size(), 64);
        QMetaObject::invokeMethod(&dlg, "on_oOkBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        // Needs a dialog of its own, because the first one already carries Accepted as its result.
        GroupInfo escaped;
        escaped.show();
        QTest::keyClick(&escaped, Qt::Key_Escape);
        QCOMPARE(escaped.result(), int(QDialog::Rejected));
    }

    void groupChoiceCreatesGroups()
    {
        // The default group appears once a device went into it.
        CDeviceBean dev;
        dev.strAddress = "10.8.0.1";
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nPort = 80;
        // Group -1 stands for the default group. It then appears as the third row, after the two
        // groups the site already has, so the counts below start from 3.
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);

        DevSelectGroupDlg dlg;
        QCOMPARE(dlg.Model()->rowCount(), 3);
        QCOMPARE(dlg.Model()->index(2, 0).data().toString(), QStringLiteral("Default Group"));
        // A name the default group's text takes, in any case, is refused.
        AnswerModal<GroupInfo>([](GroupInfo* info) {
            info->NameEdit()->setText(QStringLiteral("default GROUP"));
            QMetaObject::invokeMethod(info, "on_oOkBtn_clicked");
        });
        // The slot blocks in the name dialog until the answer armed above confirms it, and the
        // refusal comes up afterwards. That the row count is still 3 shows that no group was
        // created.
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        QTRY_VERIFY(Popped(QStringLiteral("The name already exists.")));
        QCOMPARE(dlg.Model()->rowCount(), 3);
        AnswerModal<GroupInfo>([](GroupInfo* info) {
            info->NameEdit()->setText(QStringLiteral("Car Park"));
            QMetaObject::invokeMethod(info, "on_oOkBtn_clicked");
        });
        QMetaObject::invokeMethod(&dlg, "on_addBtn_clicked");
        // The new group is appended: the count goes from 3 to 4 and the name stands in row 3,
        // behind the default group.
        QCOMPARE(dlg.Model()->rowCount(), 4);
        QCOMPARE(dlg.Model()->index(3, 0).data().toString(), QStringLiteral("Car Park"));
        // Nothing is current after a creation.
        QMetaObject::invokeMethod(&dlg, "on_okBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QTRY_VERIFY(Popped(QStringLiteral("Please select a group.")));
    }

    // ---- Add-device dialog

    void aFreshDialogShowsTheLastLoginOfItsKind()
    {
        // The first argument is the kind of device: the login stored under 0 comes back in the
        // encoder dialog and the one under 8 in the access-control dialog. Both are saved before
        // the dialogs are built, because a new dialog is expected to show them at once.
        QVERIFY(DevLogin::Save(0, QStringLiteral("installer"), QStringLiteral("Pw#1"), true));
        QVERIFY(DevLogin::Save(8, QStringLiteral("door"), QString(), false));
        DevEncodeInfo encoders(false);
        QCOMPARE(encoders.PortEdit()->text(), QStringLiteral("80"));
        QCOMPARE(encoders.UserEdit()->text(), QStringLiteral("installer"));
        QCOMPARE(encoders.PasswordEdit()->text(), QStringLiteral("Pw#1"));
        QVERIFY(encoders.RememberCheck()->IsChecked());
        // The site names a domain service: offered for encoding devices only.
        QVERIFY(!encoders.DomainMode()->isHidden());
        QCOMPARE(encoders.DomainMode()->text(), QStringLiteral("Corvane DDNS"));
        // The constructor's flag selects access-control devices. Their login was saved without
        // remembering the password, so the user name returns while the password field stays empty
        // and the box unchecked.
        DevEncodeInfo access(true);
        QVERIFY(access.DomainMode()->isHidden());
        QCOMPARE(access.UserEdit()->text(), QStringLiteral("door"));
        QVERIFY(access.PasswordEdit()->text().isEmpty());
        QVERIFY(!access.RememberCheck()->IsChecked());
    }

    void inputIsCheckedBeforeAnything_data()
    {
        // Mode 0 adds a single address and uses "name" and "address"; mode 1 adds a segment and
        // uses "start" and "end". The segment rows leave the name empty and still expect a message
        // about the addresses, so a segment does not ask for a name.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        // Each of the first three rows leaves out one field and fills the others the mode needs,
        // so the expected message can come from that field alone.
        QTest::newRow("no name") << 0 << ""
                                 << "10.1.1.1"
                                 << ""
                                 << ""
                                 << "u"
                                 << "The device name cannot be empty.";
        QTest::newRow("no address") << 0 << "Cam"
                                    << ""
                                    << ""
                                    << ""
                                    << "u"
                                    << "The IP/domain cannot be empty.";
        QTest::newRow("no user") << 0 << "Cam"
                                 << "10.1.1.1"
                                 << ""
                                 << ""
                                 << ""
                                 << "Please enter the username.";
        QTest::newRow("start .0") << 1 << ""
                                  << ""
                                  << "10.1.1.0"
                                  << "10.1.1.5"
                                  << "u"
                                  << "Start IP is not a valid host address.";
        // 127.x.x.x is loopback, so no device on the network can be reached there, although the
        // last octet is an ordinary 1.
        QTest::newRow("start 127") << 1 << ""
                                   << ""
                                   << "127.0.0.1"
                                   << "127.0.0.5"
                                   << "u"
                                   << "Start IP is not a valid host address.";
        QTest::newRow("end .255") << 1 << ""
                                  << ""
                                  << "10.1.1.1"
                                  << "10.1.1.255"
                                  << "u"
                                  << "End IP is not a valid host address.";
        // Addresses from 224 upwards in the first octet are multicast or reserved. The start is
        // valid here, so the refusal has to name the end.
        QTest::newRow("end above 223") << 1 << ""
                                       << ""
                                       << "10.1.1.1"
                                       << "224.1.1.1"
                                       << "u"
                                       << "End IP is not a valid host address.";
        QTest::newRow("reversed") << 1 << ""
                                  << ""
                                  << "192.168.1.10"
                                  << "192.168.1.9"
                                  << "u"
                                  << "Start IP cannot be greater than end IP.";
    }
    void inputIsCheckedBeforeAnything()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, user);
        QFETCH(QString, message);
        DevEncodeInfo dlg(false);
        // The mode is switched before the remaining fields are filled, as a user would do it. Mode
        // 0 needs no click, since a new dialog starts with a single address.
        if (mode == 1)
            SetSegment(dlg, start, end);
        dlg.NameEdit()->setText(name);
        dlg.AddressEdit()->setText(address);
        dlg.UserEdit()->setText(user);
        dlg.OnAddToDefault();
        QTRY_VERIFY2(Popped(message), qPrintable(m_popTexts.join('|')));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(EncoderCount(), kSeededEncoders);
        // A refused add must not store the login. The rows of this function share one site, so a
        // stored user name would also show up in the rows after it.
        QVERIFY(!QSettings(Ini(), QSettings::IniFormat).contains(QStringLiteral("EncoderUserInfo/User")));
    }

    // Every form that takes a device's address refuses, with its reason, what
    // the service would refuse; a port out of range is not changed into one.
    void everyDeviceFormRefusesImpossibleAddresses_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        const QString address = QStringLiteral("Please enter a valid IP address or domain name.");
        const QString port = QStringLiteral("The port must be from 1 to 65535.");
        // Three forms times six rows gives 18 cases, with names such as "edit: port 0". A new form
        // that takes an address needs a word here and a branch in the test below, where an unknown
        // word falls through to the decoder form.
        for (const char* form : {"add", "edit", "decoder"}) {
            auto row = [&](const char* what, const char* a, const char* p, const QString& message) {
                // The row name is built in a temporary string; newRow() copies it, so the string
                // may go at the end of the statement.
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(form), QLatin1String(what))))
                    << QString::fromLatin1(form) << QString::fromLatin1(a) << QString::fromLatin1(p) << message;
            };
            // The address rows carry the good port 80 and the port rows a good, free address, so
            // each row has a single reason to be refused.
            row("octet over 255", "999.1.1.1", "80", address);
            row("three parts", "1.2.3", "80", address);
            row("unspecified", "0.0.0.0", "80", address);
            row("broadcast", "255.255.255.255", "80", address);
            row("port 0", "192.168.10.51", "0", port);
            row("port 70000", "192.168.10.51", "70000", port);
        }
    }
    void everyDeviceFormRefusesImpossibleAddresses()
    {
        QFETCH(QString, form);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, message);
        // Encoders and decoders are counted together because the decoder form would add a device
        // of the other type. The sum covers all three forms with one check.
        const int devices = EncoderCount() + DeviceCount(DEVICE_TYPE_DECODER);
        // The pointer owns whichever dialog the branch creates. The field pointers and the
        // callback below refer into that dialog and are usable as long as it lives, to the end of
        // the test.
        std::unique_ptr<QDialog> dlg;
        CustomEdit *name = nullptr, *addr = nullptr, *portEdit = nullptr, *user = nullptr;
        std::function<void()> ok;
        if (form == QLatin1String("add")) {
            auto* add = new DevEncodeInfo(false);
            dlg.reset(add);
            name = add->NameEdit(), addr = add->AddressEdit(), portEdit = add->PortEdit(), user = add->UserEdit();
            ok = [add] { add->OnAddToDefault(); };
        } else if (form == QLatin1String("edit")) {
            CDeviceBean dev;
            QCOMPARE(svc()->DevGetElement(5, dev), 0);
            // The first flag reduces the dialog to the login fields and the second marks an
            // access-control device. With both off, it is the full encoder form with an editable
            // address and port.
            auto* edit = new DevEncodeManageEditDlg(dev, nullptr, false, false);
            dlg.reset(edit);
            name = edit->NameEdit(), addr = edit->AddressEdit(), portEdit = edit->PortEdit(), user = edit->UserEdit();
            ok = [edit] { QMetaObject::invokeMethod(edit, "on_okBtn_clicked"); };
        } else {
            auto* decoder = new DevDecoderInfo(nullptr);
            decoder->SetDevice(nullptr);
            dlg.reset(decoder);
            name = decoder->NameEdit(), addr = decoder->AddressEdit(), portEdit = decoder->PortEdit(), user = decoder->UserEdit();
            ok = [decoder] { QMetaObject::invokeMethod(decoder, "on_addBtn_clicked"); };
        }
        name->setText(QStringLiteral("Cam"));
        addr->setText(address);
        user->setText(QStringLiteral("admin"));
        portEdit->setText(port);
        // Runs what the field does when the focus leaves it. A field that turned 70000 into some
        // allowed number would let the add go through on a port nobody entered, so the text must
        // come out as it went in.
        portEdit->OnEditEnd(); // leaving the field changes nothing
        QCOMPARE(portEdit->text(), port);
        ok();
        QTRY_VERIFY2(Popped(message), qPrintable(m_popTexts.join('|')));
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(EncoderCount() + DeviceCount(DEVICE_TYPE_DECODER), devices);
    }

    void addingOneDeviceByAddress()
    {
        // Covers the plain path: a single device for the default group. The dialog is already
        // accepted when OnAddToDefault() returns, so no polling is needed here, unlike with a
        // segment.
        DevEncodeInfo dlg(false);
        dlg.NameEdit()->setText(QStringLiteral("Dock Camera"));
        dlg.AddressEdit()->setText(QStringLiteral("192.168.10.51"));
        dlg.PortEdit()->clear(); // an empty port goes as 1
        dlg.UserEdit()->setText(QStringLiteral("admin"));
        dlg.PasswordEdit()->setText(QStringLiteral("Secret#7"));
        dlg.OnAddToDefault();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(Held("192.168.10.51"));
        std::list<long long> ids;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
        CDeviceBean added;
        // The newest device is taken from the end of the id list, which relies on the service
        // listing devices in the order they were added.
        QCOMPARE(svc()->DevGetElement(ids.back(), added), 0);
        QCOMPARE(added.strName, std::string("Dock Camera"));
        QCOMPARE(added.nPort, 1);
        // Address type 1 is an IP address; the domain test below expects 2.
        QCOMPARE(added.nAddrType, 1);
        // The password is not remembered unless asked for.
        QSettings ini(Ini(), QSettings::IniFormat);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QStringLiteral("admin"));
        // Checks that the key is absent, not merely that its value is empty. The user name is
        // stored either way.
        QVERIFY(!ini.contains(QStringLiteral("EncoderUserInfo/Password")));
    }

    void aRefusedAddKeepsTheDialogAndTheOldLogin()
    {
        DevEncodeInfo dlg(false);
        dlg.show();
        dlg.NameEdit()->setText(QStringLiteral("Twin"));
        dlg.AddressEdit()->setText(QStringLiteral("192.168.10.20")); // the recorder's address
        dlg.UserEdit()->setText(QStringLiteral("other"));
        // Return in a field adds, as the keypad's Enter does.
        QTest::keyClick(dlg.AddressEdit(), Qt::Key_Return);
        QTRY_VERIFY(Popped(QStringLiteral("The IP address already exists.")));
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Twin"));
        // The name "other" must not have been stored: a login is remembered after a successful
        // add, not after an attempt.
        QVERIFY(!QSettings(Ini(), QSettings::IniFormat).contains(QStringLiteral("EncoderUserInfo/User")));
        // Escape cancels.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // Without the service no device is added, and the add says so: every
    // device failed, with the code of a missing service.
    void anAddWithoutTheServiceAddsNothingAndSaysSo()
    {
        CDeviceBean dev;
        dev.strName = "Gone";
        // The same bean is passed twice, so the result must count two failures. Without a service
        // neither add gets as far as a check for duplicates.
        DevAddThread add({dev, dev}, -1, 2);
        SimControl::SetFacadeAvailable(false);
        add.start();
        // The service has to stay away until the thread has ended; making it available earlier
        // could let one of the adds reach it. After wait() the counters can also be read without
        // racing the thread.
        add.wait();
        SimControl::SetFacadeAvailable(true);
        QCOMPARE(add.result, kSvcMissing);
        QCOMPARE(add.AddedCount(), 0);
        QCOMPARE(add.FailedCount(), 2);
        // The overall result and the first error carry the same code here, because each add failed
        // for the same reason.
        QCOMPARE(add.FirstError(), kSvcMissing);
        QCOMPARE(EncoderCount(), kSeededEncoders);
    }

    void aSegmentAddsOneDevicePerAddress()
    {
        DevEncodeInfo dlg(false);
        dlg.show();
        // 192.168.10.20 is held already: the other two are added, the refusal is told.
        SetSegment(dlg, QStringLiteral("192.168.10.19"), QStringLiteral("192.168.10.21"));
        dlg.UserEdit()->setText(QStringLiteral("admin"));
        dlg.RememberCheck()->SetChecked(true);
        dlg.PasswordEdit()->setText(QStringLiteral("Seg#1"));
        dlg.OnAddToDefault();
        // The add runs in the background. Right after the call it may still be running or may have
        // finished already, and both are fine; the next line waits for the end.
        QVERIFY(dlg.IsTaskRunning() || dlg.result() == QDialog::Accepted);
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(Held("192.168.10.19"));
        QVERIFY(Held("192.168.10.21"));
        QCOMPARE(EncoderCount(), kSeededEncoders + 2);
        QTRY_VERIFY2(Popped(QStringLiteral("1 device(s) could not be added. The IP address already exists.")), qPrintable(m_popTexts.join('|')));
        std::list<long long> ids;
        SVC_VERIFY(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
        CDeviceBean last;
        QCOMPARE(svc()->DevGetElement(ids.back(), last), 0);
        // A device added by segment gets its address as its name. The last in the list is .21, so
        // the segment was added in ascending order.
        QCOMPARE(last.strName, std::string("192.168.10.21"));
        QCOMPARE(DevLogin::Read(0).strPassword, QStringLiteral("Seg#1"));
        const QString stored = QSettings(Ini(), QSettings::IniFormat).value("EncoderUserInfo/Password").toString();
        // Read() gives back the password as typed, while the file must hold something else: a
        // value has to be there, but without the clear text in it.
        QVERIFY(!stored.isEmpty() && !stored.contains(QStringLiteral("Seg#1")));
    }

    void segmentsAreHeldToTheRoomLeft_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // With 60 of 64 places taken, 4 are left. The segment .1 to .5 counts both ends and makes
        // 5, one more than fits.
        QTest::newRow("one too many") << 60 << "192.168.1.5"
                                      << "Up to 64 devices are allowed and 4 more can be added. Please set the IP segment again.";
        // .1 to .4 is exactly 4 addresses and fills the site to 64, so the limit itself is still
        // allowed. An empty message stands for success.
        QTest::newRow("fits") << 60 << "192.168.1.4"
                              << "";
        // With no place left, the message is a different one, even for a segment of a single
        // address.
        QTest::newRow("full") << 64 << "192.168.1.1"
                              << "The number of encoding devices reached the upper limit.";
        // The empty end selects the special segment in the test body, which also sets the expected
        // message. The count equals the seeded one, so no filler devices are needed.
        QTest::newRow("across the class boundary") << kSeededEncoders << ""
                                                   << "";
    }
    void segmentsAreHeldToTheRoomLeft()
    {
        QFETCH(int, existing);
        QFETCH(QString, end);
        QFETCH(QString, message);
        FillEncodersTo(existing);
        DevEncodeInfo dlg(false);
        dlg.show();
        if (end.isEmpty()) {
            // Unsigned order: passes, then is far larger than the room left.
            SetSegment(dlg, QStringLiteral("126.255.255.1"), QStringLiteral("128.0.0.1"));
            // 64 allowed minus the 10 seeded encoders leaves 54. The segment has to be refused by
            // its size, before anything is added.
            message = QStringLiteral("Up to 64 devices are allowed and 54 more can be added. Please set the IP segment again.");
        } else {
            SetSegment(dlg, QStringLiteral("192.168.1.1"), end);
        }
        dlg.UserEdit()->setText(QStringLiteral("admin"));
        dlg.OnAddToDefault();
        if (message.isEmpty()) {
            QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(EncoderCount(), 64);
            QVERIFY(Held("192.168.1.4"));
        } else {
            QTRY_VERIFY2(Popped(message), qPrintable(m_popTexts.join('|')));
            // The refusal comes before the background task starts: the dialog stays open for a
            // correction and not even the part that would fit is added.
            QVERIFY(!dlg.IsTaskRunning());
            QVERIFY(dlg.isVisible());
            QCOMPARE(EncoderCount(), existing);
        }
    }

    void addingByDomainIntoANewGroup()
    {
        DevEncodeInfo dlg(false);
        // Domain mode has no port to enter, so the field is hidden. The address field then takes
        // the name registered with the domain service instead of an IP address.
        QMetaObject::invokeMethod(dlg.DomainMode(), "click");
        QVERIFY(dlg.PortEdit()->isHidden());
        dlg.NameEdit()->setText(QStringLiteral("Front Door"));
        dlg.AddressEdit()->setText(QStringLiteral("frontdoor"));
        dlg.UserEdit()->setText(QStringLiteral("admin"));
        AnswerModal<DevSelectGroupDlg>([](DevSelectGroupDlg* groups) {
            // The answers are nested like the dialogs. The group dialog's answer first arms the
            // one for the name dialog and then, at its end, clicks the button that opens it.
            AnswerModal<GroupInfo>([groups](GroupInfo* info) {
                info->NameEdit()->setText(QStringLiteral("Doors"));
                QMetaObject::invokeMethod(info, "on_oOkBtn_clicked");
                // When this is queued, the name dialog has not returned yet and the new group is
                // not in the list. The zero timer defers the choice until the event loop runs
                // again, when "Doors" is the last row. With the group dialog as its context, the
                // timer is dropped if that dialog is destroyed first.
                QTimer::singleShot(0, groups, [groups] {
                    const QModelIndex last = groups->Model()->index(groups->Model()->rowCount() - 1, 0);
                    groups->View()->setCurrentIndex(last);
                    QMetaObject::invokeMethod(groups, "on_okBtn_clicked");
                });
            });
            QMetaObject::invokeMethod(groups, "on_addBtn_clicked");
        });
        // Blocks through both dialogs, so the armed answers run inside this call. When it returns,
        // the group is chosen and the device has been added.
        dlg.OnAddToGroup();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CGroupBean> groups;
        QCOMPARE(svc()->GroupQueryElement(groups, 1), 0);
        // A new group comes last in the query. The reference points into the list, which therefore
        // has to outlive it.
        const CGroupBean& doors = groups.back();
        QCOMPARE(doors.strName, std::string("Doors"));
        QCOMPARE(int(doors.lstCamera.size()), 1);
        // A group holds cameras, not devices, so the way back to the device goes from the camera's
        // channel id to the channel and from there to the device id.
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(doors.lstCamera.front().lChnId, chn), 0);
        CDeviceBean dev;
        QCOMPARE(svc()->DevGetElement(chn.lDevId, dev), 0);
        QCOMPARE(dev.strAddress, std::string("frontdoor"));
        QCOMPARE(dev.nAddrType, 2);
    }

    // ---- Edit dialog

    void editDialogModes()
    {
        CDeviceBean domain;
        domain.strName = "Front Door";
        domain.strAddress = "frontdoor";
        domain.nPort = 7000;
        domain.nAddrType = 2;
        domain.strUser = "admin";
        // The last flag makes this an access-control device. The address type 2 of the bean is
        // what labels the field "Domain" and hides the port.
        DevEncodeManageEditDlg dlg(domain, nullptr, false, true);
        QCOMPARE(dlg.AddressLabel()->text(), QStringLiteral("Domain"));
        QVERIFY(dlg.PortEdit()->isHidden());
        dlg.NameEdit()->setText(QString(64, QLatin1Char('d')));
        QMetaObject::invokeMethod(&dlg, "on_okBtn_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // GetDevice() writes into the bean it is given. Starting from a copy of the original keeps
        // whatever the dialog does not edit.
        CDeviceBean out = domain;
        dlg.GetDevice(out);
        QCOMPARE(out.nPort, 7000); // kept though hidden
        QCOMPARE(out.strName.size(), size_t(64));
        // Access-control logins go to their own group.
        QSettings ini(Ini(), QSettings::IniFormat);
        // The flag from the constructor decides where the login is stored: accepting the dialog
        // writes the access-control group and leaves the encoder group alone.
        QCOMPARE(ini.value("AccessUserInfo/User").toString(), QStringLiteral("admin"));
        QVERIFY(!ini.contains(QStringLiteral("EncoderUserInfo/User")));

        // Login-only form: name and port are hidden, and the user name is the one required input.
        // The same dialog is refused first and accepted after the user name is filled in, so a
        // refusal leaves it usable.
        DevEncodeManageEditDlg login(CDeviceBean(), nullptr, true, false);
        QVERIFY(login.NameEdit()->isHidden());
        QVERIFY(login.PortEdit()->isHidden());
        QMetaObject::invokeMethod(&login, "on_okBtn_clicked");
        QCOMPARE(login.result(), int(QDialog::Rejected));
        QTRY_VERIFY(Popped(QStringLiteral("Please enter the username.")));
        login.UserEdit()->setText(QStringLiteral("viewer"));
        QMetaObject::invokeMethod(&login, "on_okBtn_clicked");
        QCOMPARE(login.result(), int(QDialog::Accepted));
        // The login-only dialog must fill in the login and nothing else. The bean therefore keeps
        // the name "Front Door" while its user changes to "viewer".
        CDeviceBean untouched = domain;
        login.GetDevice(untouched);
        QCOMPARE(untouched.strName, domain.strName);
        QCOMPARE(untouched.strUser, std::string("viewer"));
    }

    // ---- The list

    void theListShowsTheEncodersAndFollowsEvents()
    {
        DevEncode page;
        // Watches the model for the whole test and reports a failure if its signals and contents
        // stop matching, for example when rows change without the proper begin and end calls.
        QAbstractItemModelTester tester(page.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(page.Devices().size(), kSeededEncoders);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(10)"));
        const int offline = RowOf(page, "192.168.30.38");
        // The offline device is drawn in a colour different from that of row 0, which is online.
        // The exact colours are left open.
        QVERIFY(page.Model()->data(page.Model()->index(offline, 0), Qt::ForegroundRole).value<QColor>()
                != page.Model()->data(page.Model()->index(0, 0), Qt::ForegroundRole).value<QColor>());

        // A burst of adds: one reload, half a second later.
        SimControl::ClearCallLog();
        for (int i = 1; i <= 10; ++i) {
            CDeviceBean dev;
            dev.strAddress = QStringLiteral("10.7.0.%1").arg(i).toStdString();
            dev.nDevType = DEVICE_TYPE_ENCODER;
            dev.nPort = 80;
            QCOMPARE(svc()->DevAddElement(dev, -1), 0);
        }
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(page.Devices().size(), kSeededEncoders + 10);
        // Waits until a timer started up to now would have fired. A second reload would then be in
        // the log, so the count of 1 below covers all ten events and not just the first.
        QVERIFY(TestWait::TimersArmedBefore(500)); // the page's coalescing delay
        QCOMPARE(Count(SimControl::CallLog(), "DevGetDeviceList"), 1);
        QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(20)"));

        // A status event re-reads the one device, without a reload.
        const int cam = RowOf(page, "10.7.0.3");
        const DEV_ID camId = page.Devices().at(cam).lDevId;
        QCOMPARE(SimControl::SetDeviceStatus(camId, 2005), 0);
        // The macro evaluates the expression again on each poll, so the row is looked up afresh in
        // case the list changes in between.
        QTRY_COMPARE(page.Devices().at(RowOf(page, "10.7.0.3")).nStatus, 2005);
        // Lets reads still pending from the status change finish before the log is cleared; they
        // would otherwise count towards the event raised next.
        QVERIFY(TestWait::TimersArmedBefore(500));
        SimControl::ClearCallLog();
        // Raises the event directly, without a change in the service, so the calls logged
        // afterwards come from the page's reaction to it.
        SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(0, camId, 2005, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_VERIFY(Count(SimControl::CallLog(), "DevGetElement") == 1);
        // The read of the one device has already been seen. This waits long enough for a delayed
        // reload to show before the next line states that there was none.
        QVERIFY(TestWait::TimersArmedBefore(500));
        QCOMPARE(Count(SimControl::CallLog(), "DevGetDeviceList"), 0);
    }

    // A screen reader hears each cell as shown, the operation cell as its
    // buttons' names.
    void theListIsReadAsShown()
    {
        DevEncode page;
        page.show();
        QCOMPARE(page.Devices().size(), kSeededEncoders);
        // Returns the cells whose accessible text does not match what is shown, so an empty list
        // is a pass. On failure the list itself becomes the message.
        const QStringList unread = TableCells::Unread(page.Table());
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
        QCOMPARE(page.Table()->OperationsText(), QStringLiteral("Edit, Configuration, Access Web Page, Restart"));
    }

    void filterSortAndChecks()
    {
        DevEncode page;
        page.show();
        EncodeDevModelEx* model = page.Model();
        // Sorted by address as numbers: .9 before .10.
        model->sort(2, Qt::AscendingOrder);
        QStringList order;
        for (const CDeviceBean& d : page.Devices())
            order << QString::fromStdString(d.strAddress);
        QVERIFY(order.indexOf(QStringLiteral("192.168.10.20")) < order.indexOf(QStringLiteral("192.168.10.31")));
        QCOMPARE(order.first(), QStringLiteral("192.168.10.20"));

        // "onl" matches every online device's status text.
        page.onFilter(QStringLiteral("onl"));
        int shown = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            shown += page.Table()->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, kSeededEncoders - 1);
        // The check-all click checks the shown rows only, then unchecks all.
        page.onEncTableViewHeaderClicked(0);
        QCOMPARE(model->Checked().size(), kSeededEncoders - 1);
        // The offline device is still in the list and can be looked up while hidden, but the
        // check-all click must have passed it by. Operations work on the checked devices, so a
        // checked hidden row would be included unseen.
        QVERIFY(!model->Checked().contains(page.Devices().at(RowOf(page, "192.168.30.38")).lDevId));
        page.onEncTableViewHeaderClicked(0);
        QVERIFY(model->Checked().isEmpty());
        // Takes the filter off again, so that the part below works with all rows.
        page.onFilter(QString());

        // Checks stay on their devices across a sort.
        const DEV_ID picked = page.Devices().at(3).lDevId;
        model->setData(model->index(3, 0), Qt::Checked, Qt::CheckStateRole);
        model->sort(1, Qt::DescendingOrder);
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(model->data(model->index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked, page.Devices().at(r).lDevId == picked);
    }

    void operationsAskForTheRightSelection_data()
    {
        // The operations fall into two kinds: edit, delete and time sync take one or more devices
        // and are refused with none, while configuration, web page and restart take a single one
        // and are refused with two.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("message");
        QTest::newRow("edit none") << "on_oModifyEncDevBtn_clicked" << 0 << "Please select one or more devices.";
        QTest::newRow("delete none") << "on_oDelBtn_clicked" << 0 << "Please select one or more devices.";
        QTest::newRow("sync none") << "on_btnTimeSync_clicked" << 0 << "Please select one or more devices.";
        QTest::newRow("config two") << "on_oEncConfigBtn_clicked" << 2 << "Please select a device.";
        QTest::newRow("web two") << "doRemoteConfig" << 2 << "Please select a device.";
        QTest::newRow("restart two") << "doRestart" << 2 << "Please select a device.";
    }
    void operationsAskForTheRightSelection()
    {
        QFETCH(QString, slot);
        QFETCH(int, checked);
        QFETCH(QString, message);
        DevEncode page;
        for (int r = 0; r < checked; ++r)
            page.Model()->setData(page.Model()->index(r, 0), Qt::Checked, Qt::CheckStateRole);
        // invokeMethod() returns false when no slot has that name, so a renamed slot fails here
        // and not later as a missing message.
        QVERIFY(QMetaObject::invokeMethod(&page, slot.toLatin1().constData()));
        QTRY_VERIFY2(Popped(message), qPrintable(m_popTexts.join('|')));
    }

    void deleteRestartAndTimeSync()
    {
        DevEncode page;
        page.show();
        EncodeDevModelEx* model = page.Model();
        // Connected before the delete, since a spy records nothing emitted earlier. The search
        // form has to refresh which found devices are already added once some are removed.
        QSignalSpy refreshed(page.SearchForm(), &DevSearchForm::added_state_refreshed);

        // Delete two: behind the overlay, then the list follows the events.
        const int a = RowOf(page, "192.168.10.33");
        const int b = RowOf(page, "192.168.10.34");
        const DEV_ID idA = page.Devices().at(a).lDevId;
        model->setData(model->index(a, 0), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(b, 0), Qt::Checked, Qt::CheckStateRole);
        page.on_oDelBtn_clicked();
        // The checks go as soon as the delete starts, while the rows themselves leave the list
        // later, when the events arrive.
        QVERIFY(model->Checked().isEmpty());
        QTRY_COMPARE(page.Devices().size(), kSeededEncoders - 2);
        QTRY_VERIFY(refreshed.count() > 0);
        CDeviceBean gone;
        // The id was saved before the delete, as the row is gone by now. The service answers 8 for
        // a device it no longer has, so the device is gone there and not just from the page.
        QCOMPARE(svc()->DevGetElement(idA, gone), 8);

        // Restart: the device answers "Connecting..." for a while.
        const int dome = RowOf(page, "192.168.10.31");
        const DEV_ID domeId = page.Devices().at(dome).lDevId;
        model->setData(model->index(dome, 0), Qt::Checked, Qt::CheckStateRole);
        page.doRestart();
        // Status 2004 is the connecting state that follows a restart. The time sync below relies
        // on the device still being in it.
        QTRY_COMPARE(page.Devices().at(RowOf(page, "192.168.10.31")).nStatus, 2004);
        model->ClearChecked();

        // Time sync: only the online devices among the checked are synchronised.
        const int offline = RowOf(page, "192.168.30.38");
        const int online = RowOf(page, "192.168.30.35");
        model->setData(model->index(offline, 0), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(online, 0), Qt::Checked, Qt::CheckStateRole);
        // The restarted device is the third one checked. One is offline, one is still connecting
        // and one is online, so a single DevSyncTime call is expected.
        model->setData(model->index(RowOf(page, "192.168.10.31"), 0), Qt::Checked, Qt::CheckStateRole);
        SimControl::ClearCallLog();
        page.on_btnTimeSync_clicked();
        QVERIFY(model->Checked().isEmpty());
        QTRY_VERIFY(Popped(QStringLiteral("Time sync completed.")));
        QCOMPARE(Count(SimControl::CallLog(), "DevSyncTime"), 1);
        Q_UNUSED(domeId);
    }

    void configurationNeedsTheRightAndAnOnlineDevice()
    {
        DevEncode page;
        EncodeDevModelEx* model = page.Model();
        model->setData(model->index(RowOf(page, "192.168.30.38"), 0), Qt::Checked, Qt::CheckStateRole);
        page.on_oEncConfigBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("The device is offline.")));
        model->ClearChecked();
        // The second device is online, so the missing right is the one thing left that can refuse
        // it. The override is removed again before the dialog is opened further down.
        SimControl::SetPermissionOverride(31, false);
        model->setData(model->index(RowOf(page, "192.168.10.20"), 0), Qt::Checked, Qt::CheckStateRole);
        page.on_oEncConfigBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("You do not have device or operate permission.")));
        SimControl::ClearPermissionOverrides();

        // The dialog offers the recorder's cameras that are online.
        CDeviceBean nvr;
        QCOMPARE(svc()->DevGetElement(1, nvr), 0);
        std::list<CChannelBean> cameras;
        QCOMPARE(svc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0, cameras), 0);
        // For a channel, status 0 means online. The expected number is counted from the service's
        // own list instead of being written down.
        const int online = static_cast<int>(std::count_if(cameras.begin(), cameras.end(), [](const CChannelBean& c) { return c.nStatus == 0; }));
        // Some but not all of the 16 cameras must be online. If all were, the combo box would have
        // the right number even without leaving out the offline ones.
        QVERIFY(online > 0 && online < 16);
        CDevEncodeCfg cfg;
        cfg.SetDevice(nvr);
        QCOMPARE(cfg.Form().oNvrChanlistcombo->count(), online);
        QVERIFY(cfg.ImageLoaded());
    }

    void foundDevicesAreAddedWithinTheLimit()
    {
        DevEncode page;
        QList<CDeviceBean> found;
        for (const char* ip : {"192.168.10.50", "192.168.10.51", "192.168.10.52"}) {
            CDeviceBean dev;
            dev.strAddress = ip;
            dev.strName = ip;
            dev.nDevType = 0;
            dev.nPort = 80;
            found << dev;
        }
        // Leaves room for two, while three devices were found. The whole selection is refused: the
        // count stays at 62, and the first two are not added either.
        FillEncodersTo(62);
        page.addToGroup_slot(-1, found);
        QTRY_VERIFY(Popped(QStringLiteral("Up to 64 devices are allowed and 2 more can be added. Please set the IP segment again.")));
        QCOMPARE(EncoderCount(), 62);
        // With the third one dropped, the remaining two fill the site to exactly 64.
        found.removeLast();
        page.addToGroup_slot(-1, found);
        QTRY_COMPARE(EncoderCount(), 64);
        // The last device can be counted before the task itself has ended, so its end is awaited
        // before the add button is used.
        QTRY_VERIFY(!page.IsTaskRunning());
        // Full: the add button refuses before the dialog.
        page.on_oAddEncDevBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("The number of encoding devices reached the upper limit.")));
    }

    void rightsGateTheEditingButtons()
    {
        DevEncode page;
        SimControl::SetPermissionOverride(31, false);
        // The page took its rights when it was built, before the override, so it has to be
        // initialised again to notice the change. The same applies after the override is cleared.
        page.InitPage();
        // The casts give the list one common element type, which the braces need to deduce it.
        for (QWidget* w : {static_cast<QWidget*>(page.AddButton()), static_cast<QWidget*>(page.DeleteButton()),
                           static_cast<QWidget*>(page.StatusButton())}) {
            QVERIFY(!w->isEnabled());
            QCOMPARE(w->toolTip(), QStringLiteral("No Rights"));
        }
        // Editing and time sync remain available without this right; the buttons for adding,
        // deleting and the status window do not.
        QVERIFY(page.EditButton()->isEnabled());
        QVERIFY(page.TimeSyncButton()->isEnabled());
        SimControl::ClearPermissionOverrides();
        page.InitPage();
        QVERIFY(page.AddButton()->isEnabled());
    }

    // ---- Status window

    void statusWindowListsDevicesAndTheirStorage()
    {
        CStatusWindow window;
        QAbstractItemModelTester tester(window.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        window.RefreshStatus();
        // Recorders, cameras and the access-control devices (two face
        // terminals, a door controller), in id order; decoders and the like not at all.
        QCOMPARE(window.ShownRows().size(), kSeededEncoders + 3);
        DEV_ID last = 0;
        for (const CDevStatusBean& row : window.ShownRows()) {
            // Strictly greater, so the check covers duplicates as well as the order: a device
            // listed twice would fail.
            QVERIFY(row.oDevice.lDevId > last);
            last = row.oDevice.lDevId;
        }
        EncodeDevStatusModelEx* model = window.Model();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("NVR"));
        QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("IPC"));
        QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("Alarm subscription failed"));
        // The rows are there at once, but background tasks ask for the storage and fill this
        // column later, so it has to be polled. Until then a row may show "--".
        QTRY_VERIFY(model->index(0, 6).data().toString().startsWith(QStringLiteral("Normal(")));
        QTRY_VERIFY(model->index(2, 6).data().toString() != QStringLiteral("--"));

        // Expanded: the recorder's 16 cameras right below it; a refresh folds it again.
        window.OnExpandRow(0);
        QCOMPARE(window.ShownRows().size(), kSeededEncoders + 3 + 16);
        // A screen reader hears the states as painted ("Online", "Yes"), not their flags.
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList unread = TableCells::Unread(window.Table());
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
        window.hide();
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("Camera"));
        // A camera row points to its recorder through the parent id, here from row 1 to row 0.
        QCOMPARE(window.ShownRows().at(1).lParentDevId, window.ShownRows().at(0).oDevice.lDevId);
        window.OnExpandRow(0);
        QCOMPARE(window.ShownRows().size(), kSeededEncoders + 3);
        // Expanded a second time, so that the refresh has something to fold; the call before had
        // already closed it.
        window.OnExpandRow(0);
        window.RefreshStatus();
        QCOMPARE(window.ShownRows().size(), kSeededEncoders + 3);

        // The interval runs from 10 to 99 s and only an enabled timer runs.
        window.IntervalBox()->setValue(5);
        QCOMPARE(window.IntervalBox()->value(), 10);
        window.IntervalBox()->setValue(45);
        QVERIFY(!window.RefreshTimer()->isActive());
        window.AutoRefreshCheck()->SetChecked(true);
        // The box is set first, then the slot a click would reach is invoked by name. The timer
        // then takes the 45 s from the interval box as 45000 ms.
        QMetaObject::invokeMethod(&window, "on_checkBox_clicked");
        QVERIFY(window.RefreshTimer()->isActive());
        QCOMPARE(window.RefreshTimer()->interval(), 45000);
    }

    void statusWindowStorageTexts_data()
    {
        // The sub type decides which storage is described: 1 and 36869 give disk texts, 2 and
        // 36868 card texts, and -1 an empty one. Status 0 means nothing inserted and 2 normal; a
        // card state that is not known, such as 7, gives an empty text.
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("text");
        QTest::newRow("disk unknown") << 1 << -1 << 0 << 0 << "--";
        QTest::newRow("no disk") << 36869 << 0 << 0 << 0 << "No Disk";
        QTest::newRow("disk abnormal") << 1 << 1 << 0 << 0 << "Disk Abnormal";
        // The first figure is the free space, the second the total, both divided by 1024. 4096000
        // gives 4000; 4096000 - 1536 = 4094464 gives 3998.5, which is rounded up to 3999.
        QTest::newRow("disk normal, rounded") << 1 << 2 << 4096000 << 1536 << "Normal(3999GB/4000GB)";
        QTest::newRow("no card") << 2 << 0 << 0 << 0 << "No SD Card";
        // For a card the "used" column is stored as free space, so nothing is subtracted: 32000 /
        // 1024 = 31.25 is shown as 31, and 65536 / 1024 as 64.
        QTest::newRow("card normal") << 36868 << 2 << 65536 << 32000 << "Normal(31GB/64GB)";
        QTest::newRow("card odd state") << 2 << 7 << 0 << 0 << "";
        QTest::newRow("other kind") << -1 << 2 << 0 << 0 << "";
    }
    void statusWindowStorageTexts()
    {
        QFETCH(int, subType);
        QFETCH(int, status);
        QFETCH(int, total);
        QFETCH(int, used);
        QFETCH(QString, text);
        // Disk and card get the same status and total, so the text can differ only through the sub
        // type and the way each kind records its space.
        CDevStatusBean row;
        row.oDevice.nDevSubType = subType;
        row.oDiskInfo.nStatus = status;
        row.oDiskInfo.nTotal = total;
        row.oDiskInfo.nUsed = used;
        row.oSDCardInfo.nStatus = status;
        row.oSDCardInfo.nTotal = static_cast<unsigned>(total);
        row.oSDCardInfo.nFree = static_cast<unsigned>(used);
        QCOMPARE(DevStatus::StorageText(row), text);
    }

    // The pool tasks may still be asking the service when the window goes:
    // they are stopped and awaited (run under the sanitizer build as well).
    void statusWindowDestroyedWhileItsTasksRun()
    {
        // The delays keep the tasks inside their service calls. 150 ms is well above the 30 ms
        // pause below, so the window is deleted while a disk query is still pending. Three rounds
        // repeat the overlap.
        SimControl::Delay("DevGetDiskStatus", 150);
        SimControl::Delay("AvIsRecording", 20);
        for (int i = 0; i < 3; ++i) {
            auto* window = new CStatusWindow;
            window->RefreshStatus();
            // Pacing, not a wait for anything: the delete lands while the
            // service holds the tasks' calls.
            QTest::qWait(30);
            delete window;
        }
        // Removes the delays, so that the refreshes below run at normal speed.
        SimControl::ClearFaults();
        // Refreshes in a row hand over their rows one after the other.
        CStatusWindow window;
        // Each refresh starts before the one before it need be finished. The storage text must
        // still arrive in the end, so results handed over in turn must not leave the column empty.
        for (int i = 0; i < 5; ++i)
            window.RefreshStatus();
        QTRY_VERIFY(window.Model()->index(0, 6).data().toString().startsWith(QStringLiteral("Normal(")));
    }

    // ---- Page

    void thePageOffersTheDeviceKinds()
    {
        DevManageForm page;
        // The site switches on the cloud devices and the network keyboard it seeds.
        QCOMPARE(page.TypeList()->count(), 5);
        QCOMPARE(page.TypeList()->item(2)->text(), QStringLiteral("Cloud Device"));
        QCOMPARE(page.TypeList()->item(3)->text(), QStringLiteral("Access Control Device"));
        QCOMPARE(page.TypeList()->item(4)->text(), QStringLiteral("Network Keyboard"));
        QCOMPARE(page.Stack()->currentWidget(), static_cast<QWidget*>(page.EncodePage()));
        QCOMPARE(page.Tabs()->count(), 2);
        // The slot is called with the list item directly, as the list would on a change of
        // selection. Each kind brings up its own page in the stack.
        page.slotCurrentDevTypeChanged(page.TypeList()->item(2));
        QCOMPARE(page.Stack()->currentWidget(), static_cast<QWidget*>(page.CloudPage()));
        page.slotCurrentDevTypeChanged(page.TypeList()->item(3));
        QCOMPARE(page.Stack()->currentIndex(), 3);
        page.slotCurrentDevTypeChanged(page.TypeList()->item(0));
        QCOMPARE(page.Stack()->currentIndex(), 0);
        SimControl::SetPermissionOverride(31, false);
        // Initialising the outer page has to reach the encoder page inside it, whose add button
        // then loses the right.
        page.InitPage();
        QVERIFY(!page.EncodePage()->AddButton()->isEnabled());
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file: the generated
// code needs the full class definition, and without it the test would not link.
CORVANE_TEST(TestDevEncode)
#include "tst_devencode.moc"
