#include "testcodes.h"
#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "cloud/cloudlistpage.h"
#include "cloud/cloudmanagepage.h"
#include "cloud/cloudmodels.h"
#include "cloud/cloudrecords.h"
#include "cloud/devcloud.h"
#include "cloud/devclouddetail.h"
#include "cloud/devcloudinfo.h"
#include "cloud/devcloudlogin.h"
#include "cloud/devcloudshareinfo.h"
#include "cloud/devcloudsharelist.h"
#include "core/txterrcode.h"
#include "framework/unreadnote.h"
#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "beans/Config.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

namespace {

CServiceManager* svc() { return CServiceManager::GetInstance(); }

template <class T>
T* Child(QWidget* parent, const char* szName)
{
    return parent->findChild<T*>(QLatin1String(szName));
}

void Check(CloudTableModel* model, int row)
{
    QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

int RowOf(const QList<CDeviceBean>& list, const char* szName)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).strName == szName)
            return i;
    return -1;
}

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == szOp ? 1 : 0;
    return n;
}

// Logs in through the dialog as the operator would.
void LoginThroughDialog(DevCloud& page, const QString& user, const QString& password, bool bRemember)
{
    AnswerModal<DevCloudLogin>([=](DevCloudLogin* dlg) {
        Child<CustomEdit>(dlg, "oNameEdit")->setText(user);
        Child<CustomEdit>(dlg, "oPasswordEdit")->setText(password);
        Child<CustomCheck>(dlg, "cbRemember")->SetChecked(bRemember);
        Child<QPushButton>(dlg, "oLogin")->click();
        // A failed login leaves the dialog open: closed by its title bar.
        QTimer::singleShot(1500, dlg, [dlg] {
            if (dlg->isVisible())
                dlg->reject();
        });
    });
    page.on_oLoginBtn_clicked();
}

} // namespace

// The Cloud tab as the operator uses it: logging in (and being remembered
// by a token, never the password), the lists of managed devices, the
// details window that puts devices under management within the limit,
// adding by register code, sharing and its records.
class TestCloudPages : public QObject
{
    Q_OBJECT
private:
    QList<PopMsg> m_pops;
    QWidget m_host;

    bool Popped(const QString& text, int type = -1) const
    {
        for (const PopMsg& msg : m_pops)
            if (msg.strText == text && (type < 0 || msg.nType == type))
                return true;
        return false;
    }
    // How often the text was popped, once every note asked for so far is out.
    int PoppedCount(const QString& text)
    {
        static int n = 0;
        const QString marker = QStringLiteral("marker %1").arg(++n);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, marker));
        if (!QTest::qWaitFor([&] { return Popped(marker); }, 20000))
            return -1;
        int count = 0;
        for (const PopMsg& msg : m_pops)
            count += msg.strText == text ? 1 : 0;
        return count;
    }
    // The page's coalesced refresh, run now.
    static void Refresh(DevCloud& page)
    {
        SimControl::WaitIdle(15000);
        QCoreApplication::processEvents();
        page.OnRefreshDevStatus();
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg; });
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
        QFile::remove(CloudPages::ConfigPath());
        m_pops.clear();
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        MyMessagBox::SetTestResponder(nullptr);
    }

    // "Auto Login" keeps the service's token, sealed, in a file only the
    // user reads; the next page logs in by itself with it, and the dialog
    // shows a stand-in, never the password. Without it nothing is kept.
    void rememberedLoginKeepsATokenNotThePassword()
    {
        {
            DevCloud page;
            QVERIFY(!page.IsLoggedIn());
            LoginThroughDialog(page, "demo", "Cloud#2026", true);
            QVERIFY(page.IsLoggedIn());
            QCOMPARE(page.Account(), QStringLiteral("demo"));
            QCOMPARE(page.Mine()->Heading(), QStringLiteral("My Cloud Device(0)"));
        }
        QSettings ini(CloudPages::ConfigPath(), QSettings::IniFormat);
        ini.beginGroup("DevCloudUser");
        QCOMPARE(ini.value("User").toString(), QStringLiteral("demo"));
        QVERIFY(ini.value("RememberPassword").toBool());
        const QString stored = ini.value("Password").toString();
        ini.endGroup();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains("Cloud#2026"));
        QVERIFY(!CloudPages::ReadUser().strToken.contains("Cloud#2026"));
        QVERIFY(!(QFile::permissions(CloudPages::ConfigPath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));

        // The page logs in by itself; the token is sealed anew at once.
        QCOMPARE(svc()->MyCloudLogout(), 0);
        {
            DevCloud page;
            QTRY_VERIFY(page.IsLoggedIn());
            QCOMPARE(page.Account(), QStringLiteral("demo"));
        }
        QSettings again(CloudPages::ConfigPath(), QSettings::IniFormat);
        QVERIFY(again.value("DevCloudUser/Password").toString() != stored);

        // The dialog offers the stand-in; pressed as it is, it logs in.
        QCOMPARE(svc()->MyCloudLogout(), 0);
        {
            DevCloudLogin dlg;
            QCOMPARE(Child<CustomEdit>(&dlg, "oNameEdit")->text(), QStringLiteral("demo"));
            QCOMPARE(Child<CustomEdit>(&dlg, "oPasswordEdit")->text(), QLatin1String(kKeptSecret));
            QVERIFY(Child<CustomCheck>(&dlg, "cbRemember")->IsChecked());
            Child<QPushButton>(&dlg, "oLogin")->click();
            QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        }

        // Without "Auto Login": the user only, and no login at the next page.
        QCOMPARE(svc()->MyCloudLogout(), 0);
        {
            DevCloud page;
            QTRY_VERIFY(page.IsLoggedIn());
            LoginThroughDialog(page, "partner", "Partner#2026", false);
            QCOMPARE(page.Account(), QStringLiteral("partner"));
        }
        QSettings off(CloudPages::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(off.value("DevCloudUser/User").toString(), QStringLiteral("partner"));
        QVERIFY(!off.value("DevCloudUser/RememberPassword").toBool());
        QVERIFY(off.value("DevCloudUser/Password").toString().isEmpty());
        QCOMPARE(svc()->MyCloudLogout(), 0);
        DevCloud quiet;
        QVERIFY(!quiet.IsTaskRunning()); // a remembered account's login starts with the page
        QVERIFY(TestWait::TimersArmedBefore(0));
        QVERIFY(!quiet.IsLoggedIn());
    }

    // Over the kept stand-in only a key that edits the text starts a new
    // password; Return then logs in with what the field holds.
    void keysOverAKeptPassword_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");   // the field's text once the key is handled
        QTest::addColumn<QString>("refusal"); // empty: the login goes through
        const QString kept = QLatin1String(kKeptSecret);
        const QString wrong = QStringLiteral("Incorrect username or password.");
        const QString empty = QStringLiteral("Please enter the password.");
        const int none = Qt::NoModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << kept << QString();
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << kept << QString();
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << kept << QString();
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << kept << QString();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << kept << QString();
        QTest::newRow("Left") << int(Qt::Key_Left) << none << kept << QString();
        QTest::newRow("Right") << int(Qt::Key_Right) << none << kept << QString();
        QTest::newRow("Up") << int(Qt::Key_Up) << none << kept << QString();
        QTest::newRow("Down") << int(Qt::Key_Down) << none << kept << QString();
        QTest::newRow("Home") << int(Qt::Key_Home) << none << kept << QString();
        QTest::newRow("End") << int(Qt::Key_End) << none << kept << QString();
        QTest::newRow("a letter") << int(Qt::Key_A) << none << "a" << wrong;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << QString() << empty;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << QString() << empty;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "Cloud#2026" << QString();
    }
    void keysOverAKeptPassword()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, refusal);
        {
            DevCloud page;
            LoginThroughDialog(page, "demo", "Cloud#2026", true);
            QVERIFY(page.IsLoggedIn());
        }
        QCOMPARE(svc()->MyCloudLogout(), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("Cloud#2026"));
        m_pops.clear();
        DevCloudLogin dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        CustomEdit* password = Child<CustomEdit>(&dlg, "oPasswordEdit");
        QTest::mouseClick(password, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), password);
        QCOMPARE(password->text(), QLatin1String(kKeptSecret));
        QTest::keyClick(password, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(password->text(), after);
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (refusal.isEmpty()) {
            QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(m_pops.isEmpty());
        } else {
            QTRY_VERIFY(Popped(refusal));
            QVERIFY(dlg.isVisible());
        }
    }

    // A failed login says why, writes nothing and leaves the login panel,
    // also after an account was shown ("Switch Account").
    void failedLoginWritesNothing()
    {
        DevCloud page;
        LoginThroughDialog(page, "demo", "Cloud#2026", false);
        QVERIFY(page.IsLoggedIn());
        const QByteArray before = [] {
            QFile f(CloudPages::ConfigPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        LoginThroughDialog(page, "demo", "wrong", true);
        QVERIFY(!page.IsLoggedIn());
        QVERIFY(Popped(QStringLiteral("Incorrect username or password."), 0));
        QFile f(CloudPages::ConfigPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);

        DevCloudLogin dlg;
        Child<CustomEdit>(&dlg, "oNameEdit")->clear();
        Child<QPushButton>(&dlg, "oLogin")->click();
        QVERIFY(Popped(QStringLiteral("Please enter the username.")));
        QVERIFY(!dlg.IsTaskRunning());
    }

    // Device Details puts a device under management as a task; the page's
    // refresh then lists it, its channels are the site's, and "Cancel" on
    // the account page takes it out again.
    void manageFromDetailsAndRelease()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DevCloud page;
        LoginThroughDialog(page, "demo", "Cloud#2026", false);
        DevCloudDetail* details = page.Details();
        DevCloudMineManage* mine = details->Mine();
        QCOMPARE(mine->Devices().size(), 3);
        QCOMPARE(details->Shared()->Devices().size(), 2);
        QAbstractItemModelTester tester(mine->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int recorder = RowOf(mine->Devices(), "Shop Recorder");
        const DEV_ID id = mine->Devices().at(recorder).lDevId;
        Check(mine->Model(), recorder);
        Child<QPushButton>(mine, "oBatchManageBtn")->click();
        QVERIFY(mine->Model()->Checked().isEmpty());
        QTRY_VERIFY(!details->IsTaskRunning());
        Refresh(page);
        QCOMPARE(page.Mine()->Devices().size(), 1);
        QCOMPARE(page.Mine()->Heading(), QStringLiteral("My Cloud Device(Added 1)"));
        QCOMPARE(mine->Model()->index(recorder, 1).data(ModelEx::kTextRole).toString(), QStringLiteral("Yes"));
        std::list<CChannelBean> channels;
        QCOMPARE(svc()->DevGetChannelList(id, CHN_TYPE_VIDEO, 0, channels), 0);
        QCOMPARE(channels.size(), size_t(4));

        // Cancel on the account page: the device leaves the site.
        Check(page.Mine()->Model(), 0);
        Child<QPushButton>(page.Mine(), "oCancelManageBtn")->click();
        QTRY_VERIFY(!page.IsTaskRunning());
        Refresh(page);
        QVERIFY(page.Mine()->Devices().isEmpty());
        CDeviceBean gone;
        QCOMPARE(svc()->DevGetElement(id, gone), 8);
        // Its check mark went with the deleted device's event.
        QVERIFY(page.Mine()->Model()->Checked().isEmpty());
    }

    // At most 64 managed cloud devices over both lists: devices already
    // managed take no second place, and the count is known before the first
    // refresh.
    void theManagedLimit()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        QCOMPARE(SimControl::AddCloudDevices("demo", "LIM", 62), 62);
        std::list<long long> first;
        std::list<CDeviceBean> own;
        SVC_VERIFY(svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, own));
        for (const CDeviceBean& d : own)
            if (first.size() < 62)
                first.push_back(d.lDevId);
        QCOMPARE(svc()->DevUpdateManageState(first, 1), 0);

        DevCloudDetail details;
        details.LoadDevices(); // no refresh yet: the page asks the service
        DevCloudShareManage* shared = details.Shared();
        QSignalSpy asked(shared, &CloudManagePage::devManage_sig);
        for (int r = 0; r < 2; ++r)
            Check(shared->Model(), r);
        Child<QPushButton>(shared, "oBatchManageBtn")->click();
        QCOMPARE(asked.count(), 1);
        QTRY_VERIFY(!details.IsTaskRunning());

        // 64 managed now: one more is refused, one managed already is not.
        details.Mine()->LoadDevices();
        DevCloudMineManage* mine = details.Mine();
        QSignalSpy mineAsked(mine, &CloudManagePage::devManage_sig);
        int unmanaged = -1;
        for (int r = 0; r < mine->Devices().size() && unmanaged < 0; ++r)
            if (!mine->Devices().at(r).nManaged)
                unmanaged = r;
        QVERIFY(unmanaged >= 0);
        Check(mine->Model(), unmanaged);
        Child<QPushButton>(mine, "oBatchManageBtn")->click();
        QCOMPARE(mineAsked.count(), 0);
        QTRY_VERIFY(Popped(QStringLiteral("The number of managed cloud devices reached the upper limit."), 1));
        QCOMPARE(mine->Model()->Checked().size(), 1);
        mine->Model()->ClearChecked();
        for (int r = 0; r < mine->Devices().size(); ++r)
            if (mine->Devices().at(r).nManaged) {
                Check(mine->Model(), r);
                break;
            }
        Child<QPushButton>(mine, "oBatchManageBtn")->click();
        QCOMPARE(mineAsked.count(), 1);
    }

    // Adding by register code through "Device Info", refused past 1,024 own
    // devices; renaming gives the local name.
    void addByRegisterCodeAndRename()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DevCloudMineManage mine;
        mine.LoadDevices();
        AnswerModal<DevCloudInfo>([](DevCloudInfo* dlg) {
            QVERIFY(dlg->IsAddMode());
            Child<CustomEdit>(dlg, "oNameEdit")->setText(QStringLiteral("Back Door"));
            Child<CustomEdit>(dlg, "oRegNumEdit")->setText(QStringLiteral("NO-SUCH-CODE"));
            Child<QPushButton>(dlg, "oAddOk")->click();
            // Refused: the dialog stays open with its input.
            QVERIFY(dlg->isVisible());
            Child<CustomEdit>(dlg, "oRegNumEdit")->setText(QStringLiteral("CV9C44D7P5"));
            Child<QPushButton>(dlg, "oAddOk")->click();
        });
        Child<QPushButton>(&mine, "oAddBtn")->click();
        QVERIFY(Popped(QStringLiteral("The register code does not exist.")));
        QCOMPARE(mine.Devices().size(), 4);
        const int added = RowOf(mine.Devices(), "Back Door");
        QVERIFY(added >= 0);

        Check(mine.Model(), added);
        const DEV_ID renamed = mine.Devices().at(added).lDevId;
        AnswerModal<DevCloudInfo>([renamed](DevCloudInfo* dlg) {
            QVERIFY(!dlg->IsAddMode());
            auto* name = Child<CustomEdit>(dlg, "oNameEdit");
            QCOMPARE(name->text(), QStringLiteral("Back Door"));
            name->setText(QString(64, QLatin1Char('x')));
            Child<QPushButton>(dlg, "oAddOk")->click();
            // The whole name reaches the service, which refuses the NUL
            // instead of renaming the device to "Rear".
            name->setText(QStringLiteral("Rear") + QChar(0) + QStringLiteral(" entrance"));
            Child<QPushButton>(dlg, "oAddOk")->click();
            QVERIFY(dlg->isVisible());
            QCOMPARE(CServiceManager::GetInstance()->MyCloudGetAlias(renamed), std::string("Back Door"));
            name->setText(QStringLiteral("Rear entrance"));
            Child<QPushButton>(dlg, "oAddOk")->click();
        });
        Child<QPushButton>(&mine, "oModifyBtn")->click();
        QVERIFY(Popped(QStringLiteral("The device name too long.")));
        QTRY_VERIFY(Popped(QStringLiteral("Invalid parameter.")));
        QCOMPARE(mine.Model()->index(RowOf(mine.Devices(), "Rear entrance"), 3).data(ModelEx::kTextRole).toString(),
                 QStringLiteral("Rear entrance"));

        QCOMPARE(SimControl::AddCloudDevices("demo", "OWN", 1020), 1020);
        mine.LoadDevices();
        QCOMPARE(mine.Devices().size(), 1024);
        Child<QPushButton>(&mine, "oAddBtn")->click();
        QTRY_VERIFY(Popped(QStringLiteral("The number of cloud devices reached the upper limit."), 1));
    }

    // Sharing to another account, listed in the records and in that
    // account's shared devices; a click on the row's icon cancels it.
    void shareAndCancelFromRecords()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DevCloudMineManage mine;
        mine.LoadDevices();
        Check(mine.Model(), RowOf(mine.Devices(), "Shop Recorder"));
        AnswerModal<DevCloudShareInfo>([](DevCloudShareInfo* dlg) {
            Child<QPushButton>(dlg, "btnOk")->click();
            Child<CustomEdit>(dlg, "oSharedToEdit")->setText(QStringLiteral("lab"));
            QCOMPARE(Child<QComboBox>(dlg, "cbxUsers")->count(), 3);
            Child<QPushButton>(dlg, "btnOk")->click();
        });
        Child<QPushButton>(&mine, "oShareBtn")->click();
        QVERIFY(Popped(QStringLiteral("Please enter the username to share with.")));
        QTRY_VERIFY(Popped(QStringLiteral("Shared successfully.")));

        DevCloudShareList records;
        records.show();
        QVERIFY(QTest::qWaitForWindowExposed(&records));
        QCOMPARE(records.Table()->rowCount(), 2);
        QCOMPARE(records.Table()->item(1, 1)->text().trimmed(), QStringLiteral("lab"));
        QCOMPARE(svc()->MyCloudLogin("lab", "Lab#2026"), 0);
        std::list<CDeviceBean> shared;
        SVC_VERIFY(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared));
        QCOMPARE(shared.size(), size_t(1));
        QCOMPARE(shared.front().strName, std::string("Shop Recorder"));
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);

        // The icon of the second row, pressed.
        const QModelIndex icon = records.Table()->model()->index(1, 5);
        records.Table()->scrollTo(icon);
        records.Table()->viewport()->repaint();
        const QRect cell = records.Table()->visualRect(icon);
        QTest::mouseClick(records.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(records.Table()->rowCount(), 1);
        QCOMPARE(svc()->MyCloudLogin("lab", "Lab#2026"), 0);
        SVC_VERIFY(svc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared));
        QVERIFY(shared.empty());
    }

    // Ten device events within 500 ms cost one read of the four lists; a
    // deleted device's event drops its check mark first.
    void eventsAreCoalesced()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DevCloud page;
        QTRY_VERIFY(!page.IsTaskRunning());
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500)); // the page's coalescing delay
        SimControl::ClearCallLog();
        for (int i = 0; i < 10; ++i)
            SimControl::RaiseEvent(0, CEventBean(SVC_EVENT_DEVICE_STATUS, 1, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500));
        QCOMPARE(Calls("DevGetCloudDeviceList"), 1);
        // A cloud group device's change is no reason to read.
        SimControl::ClearCallLog();
        SimControl::RaiseEvent(0, CEventBean(SVC_EVENT_DEVICE_CHANGED, 1, 0, 36866));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500));
        QCOMPARE(Calls("DevGetCloudDeviceList"), 0);
    }

    // Local names are asked once per device and load, not per painted cell;
    // the keyword finds a row by its local name and its status text.
    void aliasesAreCachedAndFiltered()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        std::list<CDeviceBean> own;
        SVC_VERIFY(svc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, own));
        std::list<long long> ids;
        for (const CDeviceBean& d : own)
            ids.push_back(d.lDevId);
        QCOMPARE(svc()->DevUpdateManageState(ids, 1), 0);
        QCOMPARE(svc()->MyCloudRenameDevice(ids.front(), "Till", 0), 0);
        DevCloudMine list;
        list.resize(1200, 400);
        list.show();
        list.LoadDevices();
        SimControl::ClearCallLog();
        for (int i = 0; i < 3; ++i) {
            list.Table()->viewport()->repaint();
            QCoreApplication::processEvents();
        }
        QVERIFY(Calls("MyCloudGetAlias") <= 3);
        list.Model()->SetFilterText(QStringLiteral("till"));
        int shown = 0;
        for (int r = 0; r < list.Devices().size(); ++r)
            shown += list.Table()->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, 1);
        list.Model()->SetFilterText(QStringLiteral("offline"));
        QVERIFY(!list.Table()->isRowHidden(RowOf(list.Devices(), "Garage Camera")));
        QVERIFY(list.Table()->isRowHidden(RowOf(list.Devices(), "Shop Recorder")));
    }

    // Lists that could not be read say so on themselves, with one code for
    // the account page at login; the details window, not shown then, leaves
    // it to its notes. A refresh after an event is the client's own: a
    // failed one is told by the notes and the log, and one that reads gives
    // every list back.
    void unreadListsSaySoOnce()
    {
        DevCloud page;
        page.show();
        SimControl::FailNext("DevGetCloudDeviceList", SVC_ERR_TIMEOUT, 1000);
        LoginThroughDialog(page, "demo", "Cloud#2026", false);
        QVERIFY(page.IsLoggedIn());
        DevCloudDetail* details = page.Details();
        const QList<UnreadNote*> notes = {page.Mine()->Unread(), page.Shared()->Unread(), details->Mine()->Unread(),
                                          details->Shared()->Unread()};
        const QString reason = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT);
        for (UnreadNote* note : notes) {
            QCOMPARE(note->Code(), int(SVC_ERR_TIMEOUT));
            QVERIFY(!note->isHidden());
        }
        QVERIFY(page.Mine()->Unread()->isVisible());
        QVERIFY(!Child<QPushButton>(details->Mine(), "oBatchManageBtn")->isEnabled());
        QCOMPARE(PoppedCount(reason), 1);

        Refresh(page);
        QCOMPARE(PoppedCount(reason), 1);
        for (UnreadNote* note : notes)
            QVERIFY(note->Unread());

        SimControl::ClearFaults();
        Refresh(page);
        for (UnreadNote* note : notes)
            QVERIFY(!note->Unread() && note->isHidden());
        QCOMPARE(details->Mine()->Devices().size(), 3);
        QCOMPARE(details->Shared()->Devices().size(), 2);
        QVERIFY(Child<QPushButton>(details->Mine(), "oBatchManageBtn")->isEnabled());
        QCOMPARE(PoppedCount(reason), 1);
    }

    // Restart acts on a listed row only; a checked id whose device went is
    // not sent. Two checks ask for one device.
    void restartOnlyAListedRow()
    {
        QCOMPARE(svc()->MyCloudLogin("demo", "Cloud#2026"), 0);
        DevCloudMineManage mine;
        mine.LoadDevices();
        mine.Model()->Check(123456789);
        SimControl::ClearCallLog();
        QMetaObject::invokeMethod(&mine, "doRestart");
        QCOMPARE(Calls("DevRebootSystem"), 0);
        Check(mine.Model(), 0);
        QMetaObject::invokeMethod(&mine, "doRestart");
        QTRY_VERIFY(Popped(QStringLiteral("Please select a device.")));
        QCOMPARE(Calls("DevRebootSystem"), 0);
    }
};

CORVANE_TEST(TestCloudPages)
#include "tst_cloudpages.moc"
