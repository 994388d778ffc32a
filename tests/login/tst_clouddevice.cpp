/*
 * Runs the modal device chooser from test code and checks which session, start-up record and
 * messages each way out of it leaves. Since exec returns only when the chooser closes, a test
 * first arms WhenChooserOpen with the clicks to make and then starts the run, or the login that
 * leads to it. Tests of the chooser alone log in to the cloud account directly on the service
 * before they fill the list; the dialog flows type the same account into the form. Faults and
 * delays are set on the simulator by call name, before the call they are meant for.
 */
#include "testcodes.h"
#include "logintest.h"
#include "SimControl.h"
#include "testmain.h"

#include "login/clouddevlistitem.h"
#include "login/loginclouddevice.h"
#include "login/loginprogress.h"
#include "mainwindow/frame.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <functional>

using namespace LoginTest;

namespace {

// The cloud account's password, a setting of the site description.
std::string CloudPassword()
{
    // The password is read from the site file so that the tests hold no copy of it. A file that
    // cannot be opened or lacks the keys gives an empty string through every step, and the account
    // login then fails in the test that uses it.
    QFile file(TestEnv::BinDir() + QStringLiteral("res/site/default.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject cloud = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cloud")).toObject();
    return cloud.value(QStringLiteral("password")).toString().toStdString();
}

QListWidget* List(LoginCloudDevice* chooser) { return chooser->findChild<QListWidget*>(QStringLiteral("cloudDevList")); }
QLabel* NatLabel(LoginCloudDevice* chooser) { return chooser->findChild<QLabel*>(QStringLiteral("label_mess")); }
QPushButton* NatButton(LoginCloudDevice* chooser) { return chooser->findChild<QPushButton*>(QStringLiteral("delect")); }

// Looks at every row, the account header in row 0 included, for an exact match of the text. The
// answer is a list row, so the first device is 1, and -1 means not found.
int RowOf(LoginCloudDevice* chooser, const QString& name)
{
    QListWidget* list = List(chooser);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            return i;
    return -1;
}

void ClickRow(LoginCloudDevice* chooser, const QString& name)
{
    QListWidget* list = List(chooser);
    // The name must be in the list: for -1 item gives null, and there would be no rectangle to
    // click in.
    QListWidgetItem* item = list->item(RowOf(chooser, name));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void ClickOk(LoginCloudDevice* chooser)
{
    chooser->findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
}

// Acts on the chooser once its modal run has begun (polled by a timer, so
// that it also fires inside the run's own event loop).
void WhenChooserOpen(LoginCloudDevice* chooser, std::function<void()> act)
{
    // The timer looks every 10 ms whether the chooser is visible and then runs act once. If the
    // chooser has not opened after ten seconds, the timer ends without running act.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, chooser, act, deadline] {
        if (!chooser->isVisible() && !deadline.hasExpired())
            return;
        // Stopped before act runs, because act sends clicks and may process events; a running
        // timer could then fire again and repeat it. deleteLater is used because the timer is
        // still emitting the signal that called this code.
        timer->stop();
        timer->deleteLater();
        if (chooser->isVisible())
            act();
    });
    timer->start();
}

CUserBean SessionUser()
{
    // As in other value-returning helpers, a failed query marks the test as failed but still
    // returns the bean to the caller.
    CUserBean user;
    if (const int rc = Svc()->SessionQueryUserInfo(user); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("SessionQueryUserInfo answered %1").arg(rc)), __FILE__, __LINE__);
    return user;
}

} // namespace

// The cloud device chooser over the simulated cloud account, alone and in the
// login dialog's flows: cloud login, switching device, automatic login.
class TestCloudDevice : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    // Replaced by init before each test. The dialog is destroyed through DeleteInstance, not by
    // this class, and m_chooser is taken from it and must not be deleted either.
    LoginDlg* m_dlg = nullptr;
    LoginCloudDevice* m_chooser = nullptr;

    // A failed comparison leaves only this helper. The calling test is marked as failed but
    // carries on.
    void CloudAccountLogin() { QCOMPARE(Svc()->SessionLoginCloud(1, "demo", CloudPassword()), 0); }

    // The dialog in start-up mode with the cloud login kind, as the start-up
    // record of an earlier cloud login would set it.
    void TypeCloudLogin()
    {
        // Several buttons share this object name, so the text has to pick the right one.
        for (QPushButton* btn : m_dlg->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")))
            if (btn->isCheckable() && btn->text() == QStringLiteral("Cloud"))
                btn->setChecked(true);
        TypeAndLogin(m_dlg, QStringLiteral("demo"), QString::fromStdString(CloudPassword()));
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_chooser = m_dlg->CloudChooser();
        m_boxes.Install();
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    void listShowsTheAccountsDevices()
    {
        CloudAccountLogin();
        // Filling the list needs the account login above; without it the list stays at its header,
        // as unavailableListSaysWhy shows.
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        QListWidget* list = List(m_chooser);
        // One header row and five devices, which is why device i is found in row i + 1 below.
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Cloud Account  demo"));
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        const QStringList names{"Headquarters VMS", "Warehouse VMS", "Branch Office VMS", "Partner Site VMS", "Lab VMS"};
        const QList<bool> online{true, true, false, true, false};
        for (int i = 0; i < names.size(); ++i) {
            QListWidgetItem* item = list->item(i + 1);
            QCOMPARE(item->text(), names[i]);
            QCOMPARE(item->flags(), online[i] ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled) : Qt::NoItemFlags);
            QVERIFY(!item->icon().isNull());
        }
        // Clicks on the header and on an offline row choose nothing.
        m_chooser->onItemClicked(list->item(0));
        // The slot is called directly, so that its own check is tested and not just the flags that
        // disable the row. Row 3 is the Branch Office, offline in the table above; row 2 is the
        // Warehouse, online.
        m_chooser->onItemClicked(list->item(3));
        QVERIFY(m_chooser->SelectedDevice().strDevId.empty());
        m_chooser->onItemClicked(list->item(2));
        QCOMPARE(m_chooser->SelectedDevice().strDevId, std::string("VMS-3F7A2C02"));
    }

    void okLogsInToTheChosenDevice()
    {
        CloudAccountLogin();
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        int result = -2;
        WhenChooserOpen(m_chooser, [this] {
            // With no choice made, OK must ask for one and leave the chooser open, or the two
            // clicks that follow would have nothing to act on.
            ClickOk(m_chooser); // nothing chosen yet
            ClickRow(m_chooser, QStringLiteral("Warehouse VMS"));
            ClickOk(m_chooser);
        });
        result = m_chooser->exec();
        // A run ends with 0 when the device login succeeded. A refused login ends it with the
        // service's code, and a plain close with -1, as the next tests show.
        QCOMPARE(result, 0);
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Please select one device.")});
        const CUserBean user = SessionUser();
        QCOMPARE(user.strUserName, std::string("operator"));
        QCOMPARE(user.strServer, std::string("VMS-3F7A2C02"));
        const CStartupParam startup = StartupRecord();
        QCOMPARE(startup.strCloudDevId, std::string("VMS-3F7A2C02"));
        QCOMPARE(startup.strUser, std::string("operator"));
        // The highlighted row is cleared after the run although the chosen device is still
        // remembered, which the second run below relies on.
        QVERIFY(List(m_chooser)->currentItem() == nullptr);

        // The choice survives a refresh and a new run: OK alone logs in to it.
        SVC_VERIFY(Svc()->SessionLogout());
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        WhenChooserOpen(m_chooser, [this] {
            // The refresh rebuilds the list during the run. OK must still find the earlier choice,
            // with no row clicked again.
            m_chooser->onRefreshDevList();
            ClickOk(m_chooser);
        });
        QCOMPARE(m_chooser->exec(), 0);
        QCOMPARE(SessionUser().strUserName, std::string("operator"));
    }

    void refusedDeviceLoginLeavesTheRecord()
    {
        CloudAccountLogin();
        // Taken after the account login, so the comparison at the end covers the device login
        // alone.
        const CStartupParam before = StartupRecord();
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        SimControl::FailNext("SessionLoginCloudDev", 2005);
        WhenChooserOpen(m_chooser, [this] {
            ClickRow(m_chooser, QStringLiteral("Headquarters VMS"));
            ClickOk(m_chooser);
        });
        QCOMPARE(m_chooser->exec(), 2005);
        QVERIFY(StartupRecord() == before);
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    }

    void everyOtherCloseEndsTheRunWithMinusOne_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape") << 0;
        QTest::newRow("title bar") << 1;
        QTest::newRow("window system") << 2;
    }
    void everyOtherCloseEndsTheRunWithMinusOne()
    {
        QFETCH(int, how);
        CloudAccountLogin();
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        WhenChooserOpen(m_chooser, [this, how] {
            // A device is chosen first, to show that a choice without OK logs in to nothing.
            ClickRow(m_chooser, QStringLiteral("Headquarters VMS"));
            if (how == 0)
                QTest::keyClick(m_chooser, Qt::Key_Escape);
            else if (how == 1)
                m_chooser->OnCloseWindow();
            else
                m_chooser->close();
        });
        QCOMPARE(m_chooser->exec(), -1);
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    }

    void natDetection_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("detected") << 0 << "NAT Type: Full cone NAT";
        QTest::newRow("failed") << 3 << "Failed";
    }
    void natDetection()
    {
        QFETCH(int, fault);
        QFETCH(QString, text);
        // A fault of 0 means that the detection is left to succeed.
        if (fault)
            SimControl::FailNext("GetNatType", fault);
        m_chooser->SetServiceArea(1);
        m_chooser->OnGetNatType();
        // Checked before any events are processed, while the query is still out. The button stays
        // disabled until the result arrives, so waiting for it also waits for the final text.
        QCOMPARE(NatLabel(m_chooser)->text(), QStringLiteral("Detecting... Please wait."));
        QVERIFY(!NatLabel(m_chooser)->isHidden());
        QVERIFY(!NatButton(m_chooser)->isEnabled());
        QTRY_VERIFY(NatButton(m_chooser)->isEnabled());
        QCOMPARE(NatLabel(m_chooser)->text(), text);
    }

    void closingDuringDetectionStillEnablesTheButton()
    {
        CloudAccountLogin();
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        WhenChooserOpen(m_chooser, [this] {
            m_chooser->OnGetNatType();
            // Closes the chooser while the query is running. The label is hidden at once, but the
            // button is enabled only when the late result comes in; otherwise it would stay
            // disabled for the next run.
            m_chooser->OnCloseWindow();
        });
        QCOMPARE(m_chooser->exec(), -1);
        QVERIFY(NatLabel(m_chooser)->isHidden());
        QVERIFY(!NatButton(m_chooser)->isEnabled());
        QTRY_VERIFY(NatButton(m_chooser)->isEnabled());
    }

    void aChooserGoneDuringDetectionWaitsForIt()
    {
        SimControl::ClearCallLog();
        // A chooser of the test's own, since the one in m_chooser comes from the login dialog and
        // is still needed there.
        auto* chooser = new LoginCloudDevice(nullptr);
        chooser->OnGetNatType();
        delete chooser; // the query still runs: waited for, never cut off
        QCOMPARE(Calls("GetNatType"), 1);
        QCoreApplication::processEvents(); // its late result reaches nobody
    }

    void unavailableListSaysWhy()
    {
        // Not logged in to the cloud account.
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("The user is offline.")});
        // Just the account header; no device is listed.
        QCOMPARE(List(m_chooser)->count(), 1);
    }

    void listCallsDoNotHoldTheGuiThread()
    {
        CloudAccountLogin();
        SimControl::Delay("SessiongGetCloudDeviceInfo", 300);
        bool served = false;
        // A zero timer fires only when events are processed. As the list call is held up for 300
        // ms, served becomes true only if SetCloudAccount lets events run while it waits.
        QTimer::singleShot(0, [&served] { served = true; });
        m_chooser->SetCloudAccount(QStringLiteral("demo"));
        // Reset before the checks, because a failed check leaves the function and would pass the
        // delay on to later tests.
        SimControl::Delay("SessiongGetCloudDeviceInfo", 0);
        QVERIFY(served);
        QCOMPARE(List(m_chooser)->count(), 6);
    }

    void cloudLoginThroughTheDialog()
    {
        // Armed before the login is typed, since the chooser opens in the middle of that login.
        WhenChooserOpen(m_chooser, [this] {
            ClickRow(m_chooser, QStringLiteral("Partner Site VMS"));
            ClickOk(m_chooser);
        });
        TypeCloudLogin();
        QTRY_VERIFY(m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible());
        QTRY_VERIFY(!m_dlg->Progress()->isVisible());
        QVERIFY(m_boxes.texts.isEmpty());
        // The user name shows which device was reached: Partner Site gives "manager", Warehouse
        // "operator" and Headquarters "admin".
        QCOMPARE(SessionUser().strUserName, std::string("manager"));
        const CStartupParam startup = StartupRecord();
        QCOMPARE(startup.nCloudLogin, 1);
        QCOMPARE(startup.strCloudUser, std::string("demo"));
        QCOMPARE(startup.strCloudDevId, std::string("VMS-81D04E11"));
        QVERIFY(startup.strCloudPassword.empty()); // not asked to keep it

        // Switch device, chooser closed at once: nothing changes.
        Frame* main = m_dlg->MainWindow();
        WhenChooserOpen(m_chooser, [this] { m_chooser->OnCloseWindow(); });
        m_dlg->Relogin(2, -1);
        QVERIFY(main->isVisible());
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(SessionUser().strUserName, std::string("manager"));

        // Switch to another device: the same main window, the new session.
        WhenChooserOpen(m_chooser, [this] {
            ClickRow(m_chooser, QStringLiteral("Headquarters VMS"));
            ClickOk(m_chooser);
        });
        m_dlg->Relogin(2, -1);
        QTRY_VERIFY(main->isVisible() && !m_dlg->Progress()->isVisible());
        QCOMPARE(m_dlg->MainWindow(), main);
        QCOMPARE(SessionUser().strUserName, std::string("admin"));

        // A refused device login, then the chooser closed: the session is
        // gone, so the dialog opens in the switch-user form.
        SimControl::FailNext("SessionLoginCloudDev", 2005);
        // OK alone is enough, because Headquarters is remembered from the switch before. The inner
        // action is armed only after that click and closes the chooser when it next finds it open.
        WhenChooserOpen(m_chooser, [this] {
            ClickOk(m_chooser);
            WhenChooserOpen(m_chooser, [this] { m_chooser->OnCloseWindow(); });
        });
        m_dlg->Relogin(2, -1);
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected.")});
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->LoginMode(), 1);
        QVERIFY(!main->isVisible());
    }

    void cloudAccountRefusalsSayWhy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << "nope" << 0 << "Incorrect username or password.";
        // The right password is used here, so that only the simulated fault can be the cause of
        // the refusal.
        QTest::newRow("unreachable") << QString::fromStdString(CloudPassword()) << 2005 << "Disconnected.";
    }
    void cloudAccountRefusalsSayWhy()
    {
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(QString, text);
        if (fault)
            SimControl::FailNext("SessionLoginCloud", fault);
        for (QPushButton* btn : m_dlg->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")))
            if (btn->text() == QStringLiteral("Cloud"))
                btn->setChecked(true);
        TypeAndLogin(m_dlg, QStringLiteral("demo"), password);
        QTRY_COMPARE(m_boxes.texts, QStringList{text});
        // The account login was refused, so there are no devices to choose from and the chooser
        // must stay closed.
        QVERIFY(!m_chooser->isVisible());
        QVERIFY(m_dlg->isVisible());
    }

    void closingTheChooserAfterTheAccountLoginKeepsTheDialog()
    {
        SimControl::ClearCallLog();
        WhenChooserOpen(m_chooser, [this] { m_chooser->OnCloseWindow(); });
        TypeCloudLogin();
        QTRY_VERIFY(!m_dlg->IsTaskRunning());
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(StartupRecord().nCloudLogin, 0); // nothing stored
        // The next click logs in to the account again.
        WhenChooserOpen(m_chooser, [this] { m_chooser->OnCloseWindow(); });
        QTest::keyClick(m_dlg, Qt::Key_Return);
        QTRY_VERIFY(!m_dlg->IsTaskRunning());
        // Two calls prove that the second Return does not build on the account login that was left
        // without a device.
        QCOMPARE(Calls("SessionLoginCloud"), 2);
    }

    void automaticCloudLogin_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("result");
        QTest::newRow("saved device") << "VMS-3F7A2C01" << true;
        QTest::newRow("device gone") << "VMS-0000DEAD" << false;
        QTest::newRow("device offline") << "VMS-3F7A2C03" << false;
    }
    void automaticCloudLogin()
    {
        QFETCH(QString, device);
        QFETCH(bool, result);
        // Starts from the stored record, so that fields not set here keep their values.
        CStartupParam startup = StartupRecord();
        startup.nAutoLogin = 1;
        startup.nSavePassword = 1;
        startup.nCloudLogin = 1;
        startup.nCloudArea = 1;
        startup.strCloudUser = "demo";
        startup.strCloudPassword = CloudPassword();
        startup.strCloudDevId = device.toStdString();
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        // AutoLogin tells its caller whether a session was opened. A failure must show no message,
        // since nobody asked for this login.
        QCOMPARE(m_dlg->AutoLogin(), result);
        QVERIFY(m_boxes.texts.isEmpty());
        if (result) {
            QTRY_VERIFY(m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible());
            QCOMPARE(SessionUser().strUserName, std::string("admin"));
            return;
        }
        // No device session, but the cloud account stays logged in.
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
        std::list<CCloudDevBean> devices;
        // The list can be had only while the account is logged in. It holds the same five devices
        // as the chooser, without the header row.
        QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
        QCOMPARE(int(devices.size()), 5);
    }
};

CORVANE_TEST(TestCloudDevice)
#include "tst_clouddevice.moc"
